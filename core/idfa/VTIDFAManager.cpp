#include "core/idfa/VTIDFAManager.h"

#include "core/events/CoreEvents.h"
#include "core/facade/CoreAccess.h"
#include "core/save/buckets/BucketCore.h"

namespace VTCore
{

void VTIDFAManager::Initialise(CoreUI::IDelegate*, DeviceSettingsManager*, EventsQueue*)
{
    Events::CoreEvents::SendOnIDFACompleted();
}

bool VTIDFAManager::IsIDFAAnswered() const
{
    Zirodadu::CoreAccess* core = Zirodadu::Core();
    if (!core || !core->IsIDFAHardPopUpAvailable()) return false;
    return core->GetBool(BucketCore::IDFA_HARD_ANSWERED, false);
}

bool VTIDFAManager::IsIDFARejected() const
{
    Zirodadu::CoreAccess* core = Zirodadu::Core();
    return IsIDFAAnswered() && !core->GetBool(BucketCore::IDFA_HARD_ACCEPTED, true);
}

void VTIDFAManager::TryShowSoftIDFAPopUp(const std::function<void()>& finishedCallback)
{
    if (finishedCallback) finishedCallback();
}

void VTIDFAManager::TryShowHardIDFAPopUp(const std::function<void()>& finishedCallback)
{
    if (finishedCallback) finishedCallback();
}

} // namespace VTCore
