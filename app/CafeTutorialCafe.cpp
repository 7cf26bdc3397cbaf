#include "app/CafeTutorial.h"
#include "app/CafeWindowParts.h"
#include "app/SceneUi.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/progression/UpgradeButton.h"
#include "game/tutorial/TapIndicators.h"
#include "game/ui/UIManager.h"
#include "game/ui/UIUtilityComponents.h"

namespace tazzaroll::app
{
namespace
{
using engine::Vector2;
using Tazzaroll::FTUEController;
using FTUEType = FTUEController::FTUEType;

constexpr engine::Color UNLOCK_BUTTON_COLOUR(0.3f, 0.75f, 0.35f, 1.f);
const Vector2 INDICATOR_SIZE{70.f, 70.f};
const Vector2 UNLOCK_BUTTON_SIZE{220.f, 120.f};
// Instructions stand in the upper half, clear of the controls the steps point at.
const Vector2 UPPER_TEXT{0.f, 420.f};

// A tap indicator in a step's window: a marker that follows its target and lets taps through to
// the control under it.
template <typename Follow> Follow* Indicator(engine::GameObject& window)
{
    return WindowParts::TapMarker("Tap Indicator", window.transform(), INDICATOR_SIZE)
        ->gameObject()
        ->AddComponent<Follow>();
}

// The station upgrade button that raises the selected station's income.
engine::GameObject* IncomeUpgradeButton(const Tazzaroll::UIManager& ui)
{
    if (!ui.inGameUI) return nullptr;
    for (Tazzaroll::UI::Upgrades::UpgradeButton* line :
         ui.inGameUI->GetComponentsInChildren<Tazzaroll::UI::Upgrades::UpgradeButton>(true))
        if (line->baseKeyName == Tazzaroll::UI::Upgrades::UpgradeButton::INCOME_KEY_NAME)
            return line->gameObject();
    return nullptr;
}
} // namespace

void BuildTutorialCafeSteps(const TutorialParts& parts)
{
    FTUEController& controller = *parts.controller;

    // The belt must stay in reach: the first taps, the first hold and the first swipe.
    StepWindow(parts, FTUEType::TapToMoveFTUE, false);
    StepWindow(parts, FTUEType::TapAndHoldToSpeedUpFTUE, false);
    StepWindow(parts, FTUEType::SwipeEnableFTUE, false);
    // Steps that close by themselves or by a control the player reaches as usual.
    StepWindow(parts, FTUEType::UpgradeStationFTUE, false, UPPER_TEXT);
    StepWindow(parts, FTUEType::UpgradeLoopMultipliesPrice, false, UPPER_TEXT);
    StepWindow(parts, FTUEType::UpgradeMachine, false, UPPER_TEXT);
    StepWindow(parts, FTUEType::UpgradeMachine2, false, UPPER_TEXT);
    StepWindow(parts, FTUEType::SaveUpToUnlockNewRecipes, false);
    StepWindow(parts, FTUEType::CompleteOrdersFTUE, false);
    controller.upgradeStationButtonForFTUE = IncomeUpgradeButton(*parts.ui);

    // The first machine: the tutorial's own button over the in-world one, with its price.
    engine::GameObject* unlockWindow = StepWindow(parts, FTUEType::UnlockMachineFTUE, true, UPPER_TEXT);
    engine::Button* unlock =
        SceneUi::UIButton("Unlock Machine", unlockWindow->transform(), UNLOCK_BUTTON_SIZE, Vector2(0.f, 0.f),
                          "", {}, UNLOCK_BUTTON_COLOUR);
    unlock->gameObject()->AddComponent<Tazzaroll::FollowSceneObjectUI>();
    controller.unlockMachineFTUEButton = unlock->gameObject();
    Indicator<Tazzaroll::FollowSceneObjectUI>(*unlockWindow)
        ->gameObject()
        ->AddComponent<Tazzaroll::SetTapTarget>();

    // The boosters, lifted into their windows, each with a marker on its button.
    for (FTUEType type : {FTUEType::AutoCupFTUE, FTUEType::AutoCupsGlobalFTUE})
        Indicator<Tazzaroll::FollowUITarget>(*StepWindow(parts, type, true, UPPER_TEXT))
            ->gameObject()
            ->AddComponent<Tazzaroll::SetFollowTargetToAutoCup>();
    for (FTUEType type : {FTUEType::RVLoopSpeedFTUE, FTUEType::RVLoopSpeedGlobalFTUE})
        Indicator<Tazzaroll::FollowUITarget>(*StepWindow(parts, type, true, UPPER_TEXT))
            ->gameObject()
            ->AddComponent<Tazzaroll::SetFollowTargetToSpeedBoostButton>();

    // The cup counter, lifted into its window.
    engine::GameObject* counterWindow = StepWindow(parts, FTUEType::CupCounterFTUE, true, UPPER_TEXT);
    controller.cupCounterFTUE = counterWindow;
    auto* counterTarget = Indicator<Tazzaroll::FollowUITarget>(*counterWindow);
    counterTarget->gameObject()->AddComponent<Tazzaroll::SetTargetToFirstRestockButton>();
    controller.tapTargetCupCounter = counterTarget;
}

} // namespace tazzaroll::app
