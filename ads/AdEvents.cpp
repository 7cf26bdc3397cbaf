#include "ads/AdEvents.h"

#include "engine/core/Engine.h"

namespace VTAds
{

engine::Event<> AdEvents::AdStartedShow;
engine::Event<const std::string&> AdEvents::AdShown;
engine::Event<> AdEvents::AdFailedShow;
engine::Event<> AdEvents::OnBannersStatusChangedEvent;

namespace
{
const bool s_resetRegistered = (engine::Engine::AddResetHook(&AdEvents::Reset), true);
} // namespace

void AdEvents::SendAdStartedShowEvent()
{
    AdStartedShow.Raise();
}
void AdEvents::SendAdShownEvent(const std::string& location)
{
    AdShown.Raise(location);
}
void AdEvents::SendAdFailedShowEvent()
{
    AdFailedShow.Raise();
}
void AdEvents::SendOnBannersStatusChangedEvent()
{
    OnBannersStatusChangedEvent.Raise();
}

void AdEvents::Reset()
{
    (void)s_resetRegistered;
    AdStartedShow.Clear();
    AdShown.Clear();
    AdFailedShow.Clear();
    OnBannersStatusChangedEvent.Clear();
}

} // namespace VTAds
