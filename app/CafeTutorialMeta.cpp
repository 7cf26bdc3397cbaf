// The windows, indicators and references of the tutorial steps of the screens around the café:
// tip meter, quests, skills, van, shop, sleeve shop, ad passes, brew ladder and race.
#include "app/CafePalette.h"
#include "app/CafeSkills.h"
#include "app/CafeTutorial.h"
#include "app/CafeWindowParts.h"
#include "app/SceneUi.h"
#include "core/ui/PopupTemplateParts.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/packages/shareddata/SharedEvent.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/quests/CheckQuestFTUEButton.h"
#include "game/simulation/GameManagerInGame.h"
#include "game/simulation/TrackUpgradesController.h"
#include "game/tutorial/AdPassFTUEWindowController.h"
#include "game/tutorial/FTUEController.h"
#include "game/ui/UIManager.h"
#include "game/ui/UIUtilityComponents.h"

#include <algorithm>
#include <memory>

namespace tazzaroll::app
{
namespace
{
using engine::GameObject;
using engine::Vector2;
using Tazzaroll::FollowUITarget;
using Tazzaroll::FTUEController;
using FTUEType = FTUEController::FTUEType;
namespace Parts = VTCore::PopupTemplateParts;

constexpr engine::Color BUTTON_COLOUR(0.95f, 0.75f, 0.3f, 1.f);
const Vector2 INDICATOR_SIZE{70.f, 70.f};

// A pointer that follows a HUD control; the step points it at its target when it goes up.
FollowUITarget* TapIndicator(const char* name, engine::Transform* parent)
{
    // The component is returned, not its object, so a caller can set uiTarget at once or keep the
    // reference and leave the target for later.
    return WindowParts::TapMarker(name, parent, INDICATOR_SIZE)->gameObject()->AddComponent<FollowUITarget>();
}

// The controller is built on the first call and shared by later ones through the static pointer,
// so a state or parameter added to it reaches each animator that uses it. The "Open" Bool has to
// exist here under exactly this name for code that sets it by name.
std::shared_ptr<engine::AnimatorController> CornerMenu()
{
    static const std::shared_ptr<engine::AnimatorController> menu = []
    {
        auto controller = std::make_shared<engine::AnimatorController>();
        controller->AddState("Closed", 1.f, true);
        controller->AddParameter("Open", engine::AnimatorControllerParameterType::Bool);
        return controller;
    }();
    return menu;
}

// The lookup goes by object name, so renaming the HUD object makes it return null. A HUD that is
// not there gives null too, and the caller stores the result without a check.
GameObject* HudChild(const Tazzaroll::UIManager& ui, const char* name)
{
    engine::Transform* found = ui.inGameUI ? ui.inGameUI->transform()->Find(name) : nullptr;
    return found ? found->gameObject() : nullptr;
}

// The quest button has to be stored before the menu-button step is built, because that step's
// indicator takes its target from the stored reference. With no station bar to read, the reference
// keeps whatever it held.
void BuildQuestSteps(const TutorialParts& parts)
{
    FTUEController& tutorial = *parts.controller;
    Tazzaroll::UIManager& ui = *parts.ui;
    // The quest button of the first station's bar is the one the steps point at.
    if (!ui.trackUpgradeControllers.empty() && ui.trackUpgradeControllers.front())
        tutorial.questButtonForFTUE = ui.trackUpgradeControllers.front()->m_questButton;

    // The steps that no part of the game closes leave the screen usable: no dim backdrop.
    GameObject* unlocked = StepWindow(parts, FTUEType::QuestUnlockedFTUE, false);
    // This indicator is kept in the controller without a target. The one for the menu-button step
    // below is bound to the quest button right away, so no reference to it is kept.
    tutorial.tapIndicatorQuestFTUE = TapIndicator("Tap Indicator", unlocked->transform());
    GameObject* menuButton = StepWindow(parts, FTUEType::UnlockedMachineQuestMenuButtonFTUE, false);
    // Without a quest button the step still gets its window but no indicator, since the marker
    // would have nothing to follow.
    if (tutorial.questButtonForFTUE)
        TapIndicator("Tap Indicator", menuButton->transform())->uiTarget =
            tutorial.questButtonForFTUE->transform();
    StepWindow(parts, FTUEType::ClaimFirstQuest, false);
    StepWindow(parts, FTUEType::UnlockedMachineQuestFTUE, false);
    // Above both quest steps' windows: the tutorial quest's row is lifted here.
    GameObject* claim =
        Parts::Stretch(engine::RectTransform::Create("Claim Quest FTUE Screen", parts.canvas))->gameObject();
    tutorial.tapIndicatorQuestClaimButton = TapIndicator("Tap Indicator", claim->transform());
    // The screen is stretched over the whole canvas, so it starts inactive and is reached through
    // the controller's reference when a quest row has to be lifted.
    claim->SetActive(false);
    tutorial.claimQuestFTUEScreen = claim;

    // The quest screen's close controls, which the quest steps hold off.
    if (engine::Transform* panel = ui.metaWindows().views().questScreenPanel.Get())
        if (engine::Transform* close = panel->Find("Close Button"))
            if (auto* button = close->gameObject()->GetComponent<engine::Button>())
                ui.closeQuestScreenButtons.emplace_back(button);

    // The quest steps' event shows the HUD's quest buttons.
    auto showQuestButton = std::make_shared<engine::SharedEvent<>>("Show Quest Button FTUE");
    // The listener looks the interface up each time the event is raised instead of capturing ui.
    // Buttons registered after this point are therefore included, and raising the event with no
    // interface alive does nothing.
    showQuestButton->AddListener(
        []
        {
            if (Tazzaroll::UIManager* current = Tazzaroll::UIManager::instance.Get())
                for (const auto& check : current->_checkQuestFtueButtons)
                    if (check) check->ShowQuestFTUE();
        });
    // The controller and the interface share one event object, so raising it through either
    // reference runs the same listener.
    tutorial.showQuestButtonFTUE = showQuestButton;
    ui.showQuestButtonFTUE = showQuestButton;
}

// Three windows make up the sequence, and just the middle one has the dim backdrop. The link to
// the skills window is made last, when the windows and the indicator are already stored in the
// controller.
void BuildSkillSteps(const TutorialParts& parts)
{
    FTUEController& tutorial = *parts.controller;
    tutorial.skillScreenFTUE = StepWindow(parts, FTUEType::SkillFTUE, false);
    tutorial.purchaseSkillFTUEOne = StepWindow(parts, FTUEType::SkillFTUE2, true);
    // The upgrade pop-up's close stays reachable while the purchase is pointed at.
    GameObject* purchase = StepWindow(parts, FTUEType::SkillFTUE3, false);
    tutorial.purchaseSkillFTUETwo = purchase;
    // The controller holds this indicator as an object, unlike the quest and brew ladder
    // indicators, which it holds as the follow component.
    tutorial.tapIndicatorPurchaseSkillUpgradeWindowFTUE =
        TapIndicator("Tap Indicator", purchase->transform())->gameObject();
    LinkSkillsTutorial(parts);
}

void BuildAdPassStep(const TutorialParts& parts)
{
    GameObject* window = StepWindow(parts, FTUEType::AdPassFTUE, true);
    auto* controller = window->AddComponent<Tazzaroll::AdPassFTUEWindowController>();
    // Both button handlers copy this handle and check it when tapped, so a tap that comes after
    // the component is gone goes no further than TapsUI.
    const engine::Ref<Tazzaroll::AdPassFTUEWindowController> held(controller);
    SceneUi::UIButton(
        "Deny Button", window->transform(), Vector2(320.f, 120.f), Vector2(-180.f, 0.f), "Later",
        [held]
        {
            SceneUi::TapsUI();
            if (auto* live = held.Get()) live->DenyAdPassPopUpFTUE();
        },
        BUTTON_COLOUR);
    // The buttons are 320 wide and their positions 360 apart, which leaves a gap of 40 between
    // them. A wider button needs both offsets moved.
    SceneUi::UIButton(
        "Got It Button", window->transform(), Vector2(320.f, 120.f), Vector2(180.f, 0.f), "Got it",
        [held]
        {
            SceneUi::TapsUI();
            if (auto* live = held.Get()) live->PurchaseComplete();
        },
        BUTTON_COLOUR);
}
} // namespace

void BuildTutorialMetaSteps(const TutorialParts& parts)
{
    // The helpers below dereference the controller and the interface without checking them, so
    // this test has to stay ahead of every call.
    if (!parts.controller || !parts.ui) return;
    FTUEController& tutorial = *parts.controller;
    Tazzaroll::UIManager& ui = *parts.ui;

    tutorial.tipScreenFTUE = StepWindow(parts, FTUEType::TipBarFTUE, true);
    BuildQuestSteps(parts);
    BuildSkillSteps(parts);

    // The van step's window is the van's own tutorial window too.
    tutorial.vanFTUEWindow = StepWindow(parts, FTUEType::UnlockVanButtonFTUE, true);
    // One window object serves both owners, so hiding or changing it through one reference shows
    // in the other.
    ui.metaWindows().views().vanFTUEWindow = tutorial.vanFTUEWindow;

    GameObject* shop = StepWindow(parts, FTUEType::ShopFTUE, false);
    engine::Image* perk = SceneUi::Panel("Ad Perk Icon", shop->transform(), Vector2(120.f, 120.f),
                                         Vector2(0.f, 250.f), Palette::kWhite);
    perk->SetSprite(WindowParts::PictureSprite("Ad Perk Icon", WindowParts::Picture::AdPass, Palette::kBlue));
    tutorial.shopPopUpFTUEAdPerkIcon = perk->gameObject();
    ui.shopFTUE = shop;
    SceneUi::UIButton(
        "Got It Button", shop->transform(), Vector2(320.f, 120.f), Vector2(0.f, 0.f), "Got it",
        []
        {
            SceneUi::TapsUI();
            // Both singletons are fetched at tap time, and a missing one ends the handler before
            // any step is closed, so the shop step is not left half finished.
            FTUEController* current = FTUEController::instance.Get();
            Tazzaroll::UIManager* interface = Tazzaroll::UIManager::instance.Get();
            if (!current || !interface) return;
            current->TryCloseFTUE(FTUEType::ShopFTUE);
            interface->DenyShopPopUpFTUE();
            // On to the shop's button; without that step the café gets its controls back here.
            current->TryShowFTUE(FTUEType::ShopButtonFTUE);
            // The queue is read after the request because it tells whether the request left an
            // entry. If ShopButtonFTUE is in it, the controls stay as they are for that step. If
            // the queue is empty, none_of returns true and the controls are switched on here.
            const auto& queue = current->ftuesToShowQueue;
            if (std::none_of(queue.begin(), queue.end(),
                             [](const FTUEController::FTUEToShow* step)
                             { return step->FtueType == FTUEType::ShopButtonFTUE; }))
                if (auto* manager = Tazzaroll::GameManagerInGame::instance.Get())
                    manager->controlsActive = true;
        },
        BUTTON_COLOUR);
    // Without a shop button in the interface the controller's reference is left as it was, and the
    // step's window is still built.
    if (ui.shopButton) tutorial.shopButton = ui.shopButton->GetComponent<engine::Button>();
    tutorial.shopButtonUnlockedFTUE = StepWindow(parts, FTUEType::ShopButtonFTUE, false);

    tutorial.sleeveShopFTUE = StepWindow(parts, FTUEType::SleeveShop, true);
    BuildAdPassStep(parts);

    // The name is looked up once, during building, so the HUD must already contain the button for
    // the brew ladder step to find it.
    tutorial.brewLadderButton = HudChild(ui, "Brew Ladder Button");
    tutorial.brewLadderFTUE = StepWindow(parts, FTUEType::BrewLadderFTUE, false);
    tutorial.tapIndicatorBrewLadder = TapIndicator("Tap Indicator", tutorial.brewLadderFTUE->transform());

    StepWindow(parts, FTUEType::LeaderboardFTUE, true);

    // The corner-button group the van and sleeve-shop steps open.
    if (ui.inGameUI)
    {
        // The group is created empty under the HUD. The controller keeps its animator rather than
        // the object, since the animator carries the "Open" parameter.
        GameObject* corner =
            engine::RectTransform::Create("Corner Buttons", ui.inGameUI->transform())->gameObject();
        auto* animator = corner->AddComponent<engine::Animator>();
        animator->SetController(CornerMenu());
        tutorial.cornerButtonContainer = animator;
    }
}

} // namespace tazzaroll::app
