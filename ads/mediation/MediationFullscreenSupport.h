#pragma once

#include "ads/mediation/MediationAdProviderUtils.h"
#include "engine/routines/Routine.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace VTGameSettings
{
class AdSettings;
class GameSettings;
} // namespace VTGameSettings

namespace VTAds::MediationSupport
{

// The current settings document, none without one.
std::shared_ptr<const VTGameSettings::GameSettings> CurrentSettings();
// Starts a routine on the shared host that waits `seconds` of game time and runs the action
// while `alive` still exists.
engine::Coroutine WaitAndDo(float seconds, std::weak_ptr<int> alive, std::function<void()> action);
void Stop(engine::Coroutine routine);
// 2^min(maxExponent, attempt) seconds.
float RetryDelaySeconds(int attempt, int maxExponent);

} // namespace VTAds::MediationSupport
