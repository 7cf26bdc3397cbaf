/*
 * Answers the questions the timed booster asks of the automatic-cups family: which skill gives the
 * length, which cap and permanent key apply, and whether the button may show. A tap goes through
 * AutoCupsClicked into the base's Use. A free use sets wasFTUE, which BeforeStop reads to tell the
 * interface. ShowAutoDish stands apart and draws a label from a station's dish type.
 */
#include "game/progression/AutoCupsBooster.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/progression/TimerController.h"
#include "game/settings/GameSettingsManager.h"
#include "game/settings/Skill.h"
#include "game/simulation/GameManagerInGame.h"
#include "game/simulation/GameUi.h"
#include "game/simulation/TrackSystem.h"

namespace Tazzaroll
{

using namespace Boosters;

void AutoCupsBooster::AutoCupsClicked()
{
    if (GameManagerInGame* manager = GameManagerInGame::instance.Get()) manager->tappingUIButtons = true;
    Use();
}

// The reward is granted by calling RVSuccess directly, with no video requested here. wasFTUE is
// set last, so it marks a use whose reward has already been handled.
void AutoCupsBooster::TakeFreeUse()
{
    SetNotFree();
    CloseTutorialStep();
    RVSuccess();
    wasFTUE = true;
}

void AutoCupsBooster::Celebrate()
{
    if (ICafeEffects* effects = ICafeEffects::Current()) effects->SpawnSmallConfetti(transform()->position());
}

void AutoCupsBooster::BeforeStop()
{
    // wasFTUE stays set: every later stop tells the interface again.
    if (wasFTUE)
        if (IGameUi* ui = IGameUi::Current()) ui->FinishedAutoCupFTUE();
}

const char* AutoCupsBooster::PermanentKey() const
{
    return GameManagerInGame::KEY_PERMANENT_AUTO_CUPS;
}

Skill* AutoCupsBooster::DurationSkill() const
{
    return AutoCupDurationSkill();
}

int AutoCupsBooster::TimeCap() const
{
    return AutoCupsTimeCap();
}

bool AutoCupsBooster::ShowAllowed() const
{
    // Without a settings manager the button is allowed.
    const auto* settings = GameSettingsManager::GameSettingsManager::instance.Get();
    return !settings || settings->CanShowAutoCups();
}

void AutoCupsBooster::SetAutoCupBoosterDuration()
{
    // If the skill or the timer is missing, the timer's length is left as it was.
    if (const Skill* skill = AutoCupDurationSkill(); skill && _timerController)
        _timerController->SetTimerMinutes(skill->Value());
}

namespace Boosters
{
void ShowAutoDish(const TrackSystem& station, const engine::Ref<engine::Text>& label,
                  const engine::Ref<engine::Image>& icon, const DishIcons& icons)
{
    // Stays null for a dish type outside the four cases, and then neither label nor icon is
    // touched.
    const char* text = nullptr;
    std::shared_ptr<const engine::Sprite> sprite;
    switch (station.dishType)
    {
    case TrackSystem::DishType::HotCup:
        text = "Auto Cups", sprite = icons.cup;
        break;
    case TrackSystem::DishType::IceCup:
        text = "Auto Cups", sprite = icons.icedCup;
        break;
    case TrackSystem::DishType::Plate:
        text = "Auto Plates", sprite = icons.plate;
        break;
    case TrackSystem::DishType::Bowl:
        text = "Auto Bowls", sprite = icons.bowl;
        break;
    }
    if (!text) return;
    SetText(label, text);
    if (icon) icon->SetSprite(sprite);
}
} // namespace Boosters

} // namespace Tazzaroll
