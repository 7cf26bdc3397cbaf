#pragma once

#include "engine/core/Object.h"
#include "game/progression/TimedBooster.h"

#include <memory>

namespace engine
{
class Image;
class Sprite;
} // namespace engine

namespace Tazzaroll
{

// The automatic-cups family of boosters, for one station or for all: the duration skill, the cap
// and the permanent upgrade of automatic cups, the small confetti of a paid use, and the tutorial
// notice at a stop once a free use has been made.
class AutoCupsBooster : public TimedBooster
{
public:
    engine::Ref<TimerController> _timerController;
    engine::Ref<engine::Text> addTimeText;
    bool boosterActive = false;
    bool wasFTUE = false;

    // The tap belongs to the interface: its release places no cup.
    void AutoCupsClicked();
    void StartBooster() { Begin(); }
    void AddMoreTimeToAutoCupBooster() { Extend(); }
    void StopBooster() { End(); }
    void SetToFreeMode() { SetFreeLook(true); }
    void SetNotFree() { SetFreeLook(false); }
    void CheckPermanentAutoCupsUnlocked() { TakeStoredPermanent(); }
    // The countdown's length, not started.
    void SetAutoCupBoosterDuration();

protected:
    // The tutorial step a free use closes.
    virtual void CloseTutorialStep() = 0;

    TimerController* Countdown() const override { return _timerController.Get(); }
    bool& Running() override { return boosterActive; }
    const engine::Ref<engine::Text>& MinutesText() const override { return addTimeText; }
    const char* PermanentKey() const override;
    Skill* DurationSkill() const override;
    int TimeCap() const override;
    bool ShowAllowed() const override;
    void TakeFreeUse() override;
    void Celebrate() override;
    void BeforeStop() override;
};

namespace Boosters
{
// The four dish icons a booster's label may show.
struct DishIcons
{
    std::shared_ptr<const engine::Sprite> cup, icedCup, plate, bowl;
};
// "Auto Cups", "Auto Plates" or "Auto Bowls" with the dish's icon, by the station's dish type.
void ShowAutoDish(const TrackSystem& station, const engine::Ref<engine::Text>& label,
                  const engine::Ref<engine::Image>& icon, const DishIcons& icons);
} // namespace Boosters

} // namespace Tazzaroll
