/*
 * Supplies the belt-speed answers to the steps of TimedBooster: the duration skill, the cap, the
 * permanent key, the remote switch and the success effect.
 */
#include "game/progression/SpeedBooster.h"

#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "game/progression/TimerController.h"
#include "game/settings/GameSettingsManager.h"
#include "game/settings/Skill.h"
#include "game/simulation/GameManagerInGame.h"
#include "game/simulation/GameUi.h"

#include <cmath>

namespace Tazzaroll
{

using namespace Boosters;

void SpeedBooster::SetLoopSpeedTimerValue()
{
    const Skill* skill = SpeedBoostDurationSkill();
    if (!skill) return;
    // A skill value of 2.5 gives a 3-minute countdown. Only the controller's length and animation
    // speed change here; the TimerManager's minutes left are untouched.
    if (timer) timer->SetTimerMinutes(std::ceil(skill->Value()));
}

void SpeedBooster::Celebrate()
{
    if (ICafeEffects* effects = ICafeEffects::Current())
        effects->SpawnLoopSpeedRVActivatedFX(confettiSpawnPos ? confettiSpawnPos->position()
                                                              : transform()->position());
}

void SpeedBooster::Settle()
{
    if (button) button->SetEnabled(true);
}

const char* SpeedBooster::PermanentKey() const
{
    return GameManagerInGame::KEY_PERMANENT_FAST_BELT;
}

Skill* SpeedBooster::DurationSkill() const
{
    return SpeedBoostDurationSkill();
}

int SpeedBooster::TimeCap() const
{
    return SpeedBoostTimeCap();
}

bool SpeedBooster::ShowAllowed() const
{
    const auto* settings = GameSettingsManager::GameSettingsManager::instance.Get();
    // Without a settings manager there is nothing to forbid the button, so it is allowed.
    return !settings || settings->CanShowLoopSpeedRV();
}

} // namespace Tazzaroll
