/*
 * Gives the full-screen providers the current settings, delayed actions on the shared coroutine
 * host, and the retry delay.
 */
#include "ads/mediation/MediationFullscreenSupport.h"

#include "core/behaviour/CoroutineHelper.h"
#include "settings/GameSettingsAccess.h"
#include "settings/sections/GameSettings.h"

#include <algorithm>
#include <cmath>

namespace VTAds::MediationSupport
{

std::shared_ptr<const VTGameSettings::GameSettings> CurrentSettings()
{
    const auto* access = VTCore::Zirodadu::GameSettings();
    return access ? access->GetGameSettings() : nullptr;
}

namespace
{
// Parameters are taken by value since the routine outlives the call that made it; the check
// follows the wait because the owner may vanish during it.
engine::Routine WaitRoutine(float seconds, std::weak_ptr<int> alive, std::function<void()> action)
{
    co_yield engine::WaitForSeconds{seconds};
    if (alive.lock()) action();
}
} // namespace

engine::Coroutine WaitAndDo(float seconds, std::weak_ptr<int> alive, std::function<void()> action)
{
    auto* host = VTCore::CoroutineHelper::Instance();
    // Without a host the action never runs and the caller gets an empty handle, which Stop
    // ignores.
    if (!host) return {};
    return host->Run(WaitRoutine(seconds, std::move(alive), std::move(action)));
}

void Stop(engine::Coroutine routine)
{
    if (!routine || !VTCore::CoroutineHelper::Exist()) return;
    VTCore::CoroutineHelper::Instance()->Stop(routine);
}

float RetryDelaySeconds(int attempt, int maxExponent)
{
    // With a limit of 6, attempt 3 gives 8 seconds and attempt 9 gives 64, the same as attempt 6.
    return std::pow(2.f, static_cast<float>(std::min(maxExponent, attempt)));
}

} // namespace VTAds::MediationSupport
