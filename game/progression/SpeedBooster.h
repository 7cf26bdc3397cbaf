#pragma once

#include "engine/core/Object.h"
#include "game/progression/TimedBooster.h"

namespace engine
{
class Button;
class Transform;
} // namespace engine

namespace Tazzaroll
{

// The belt-speed family of boosters, for one station or for all: the duration skill (a fresh
// countdown runs whole minutes), the cap and the permanent upgrade of the fast belt, the effect of
// a paid use at `confettiSpawnPos`, and `button`, held while a video is pending.
class SpeedBooster : public TimedBooster
{
public:
    engine::Ref<TimerController> timer;
    engine::Ref<engine::Button> button;
    engine::Ref<engine::Text> addMoreMinutesText;
    bool speedBoostActive = false;
    engine::Ref<engine::Transform> confettiSpawnPos;

    void TryRV() { Use(); }
    void StartSpeedBooster() { Begin(); }
    void AddMoreTimeToSpeedBooster() { Extend(); }
    void DisableSpeedBoost() { End(); }
    void CheckFastBeltPermanentUpgradeEnabled() { TakeStoredPermanent(); }
    // The countdown's length: the skill's minutes raised to a whole minute; a running countdown
    // keeps its minutes left.
    virtual void SetLoopSpeedTimerValue();
    void RVFail() { Settle(); }

protected:
    TimerController* Countdown() const override { return timer.Get(); }
    bool& Running() override { return speedBoostActive; }
    const engine::Ref<engine::Text>& MinutesText() const override { return addMoreMinutesText; }
    const char* PermanentKey() const override;
    Skill* DurationSkill() const override;
    int TimeCap() const override;
    bool ShowAllowed() const override;
    void Celebrate() override;
    void PrepareCountdown() override { SetLoopSpeedTimerValue(); }
    void Settle() override;
};

} // namespace Tazzaroll
