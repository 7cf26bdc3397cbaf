/*
 * Builds the reward ladder's controller, its HUD button and the content of its window from one set
 * of loaded values. Loading comes first, and when it fails nothing is built. The ladder controller
 * is then filled while inactive and switched on before the HUD button and the window are made. The
 * window's rows go into parallel lists, top row first, and a component on the viewport hides the
 * rows that have scrolled out of it. Taps on rewards, on the HUD button and on the close control
 * go to the controllers added here.
 */
#include "app/CafeBrewLadder.h"

#include "app/CafePalette.h"
#include "app/CafeWindowParts.h"
#include "app/SceneUi.h"
#include "core/ui/PopupTemplateParts.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/brewladder/BLRewardButtonController.h"
#include "game/brewladder/BrewLadderButtonController.h"
#include "game/brewladder/BrewLadderController.h"
#include "game/brewladder/BrewLadderPanelController.h"
#include "game/brewladder/BrewLadderValues.h"
#include "game/brewladder/StarController.h"
#include "game/ui/UIManager.h"

#include <memory>
#include <string>
#include <vector>

namespace tazzaroll::app
{
namespace
{
using SceneUi::While;
using namespace Tazzaroll;
using engine::Color;
using engine::GameObject;
using engine::Vector2;
using SceneUi::Label;
namespace Parts = VTCore::PopupTemplateParts;

// One row for each level of a tier. The content's height and the row loop both follow this number,
// so they stay in step when it changes.
constexpr int ROWS = BrewLadderController::LEVELS_PER_TIER;
constexpr float ROW_HEIGHT = 200.f;
// Five rows of 200 fit into the view at once.
constexpr float VIEW_HEIGHT = 1000.f;
constexpr Color REWARD_COLOUR(0.85f, 0.8f, 0.7f, 1.f);
constexpr Color CLAIMABLE_COLOUR(0.96f, 0.75f, 0.3f, 1.f);
constexpr Color CLAIMABLE_GRADIENT(1.f, 0.85f, 0.45f, 1.f);
constexpr Color CLAIMABLE_BACK(1.f, 0.93f, 0.7f, 1.f);
constexpr Color CLAIMED_COLOUR(0.6f, 0.75f, 0.55f, 1.f);
constexpr Color STAR_LIT(1.f, 0.8f, 0.1f, 1.f);
constexpr Color STAR_DARK(0.5f, 0.5f, 0.5f, 1.f);
constexpr Color METER_COLOUR(0.45f, 0.3f, 0.85f, 1.f);

// The dark back and the coloured fill have the same size and place, and the back is created first
// so that the fill lies over it. Only the fill is returned: its owner moves the meter by setting
// the fill amount, from 0 for empty to 1 for full.
engine::Image* Meter(const char* name, engine::Transform* parent, Vector2 size, Vector2 position)
{
    SceneUi::Panel("Meter Back", parent, size, position, Color(0.2f, 0.2f, 0.2f, 0.8f));
    engine::Image* fill = SceneUi::Panel(name, parent, size, position, METER_COLOUR);
    fill->SetType(engine::Image::Type::Filled);
    fill->SetFillMethod(engine::Image::FillMethod::Horizontal);
    fill->SetFillAmount(0.f);
    return fill;
}

std::shared_ptr<const engine::AnimatorController> TierController()
{
    // Built on the first call and shared by later ones, which is why it is handed out as const.
    // The triggers are declared through the panel controller's own constants, so the names it
    // fires and the names known here cannot drift apart.
    static const std::shared_ptr<const engine::AnimatorController> controller = []
    {
        auto built = std::make_shared<engine::AnimatorController>();
        built->name = "BrewLadderTier";
        built->AddState("Locked", 1.f, true);
        for (const char* trigger :
             {BrewLadderPanelController::TRIGGER_UNLOCK, BrewLadderPanelController::TRIGGER_RELOCK})
            built->AddParameter(trigger, engine::AnimatorControllerParameterType::Trigger);
        return built;
    }();
    return controller;
}

// The engine draws no masks: rows scrolled out of the view are hidden and let touches through,
// so that they neither show over the panel's header nor take its taps.
class ClipRowsToViewport : public engine::Behaviour
{
    ENGINE_COMPONENT(ClipRowsToViewport, "Tazzaroll.App.ClipRowsToViewport")
public:
    engine::Ref<engine::RectTransform> viewport;
    // The rows' own canvas groups, not those of the reward buttons inside them. All three settings
    // are written every frame, so a fade set on one of these groups by other code would not last.
    std::vector<engine::Ref<engine::CanvasGroup>> rows;

protected:
    void LateUpdate() override
    {
        if (!viewport) return;
        const engine::Rect view = viewport->worldRect();
        for (const auto& row : rows)
        {
            if (!row) continue;
            const auto* rect = row->gameObject()->GetComponent<engine::RectTransform>();
            const engine::Rect area = rect ? rect->worldRect() : engine::Rect();
            // A row is switched as a whole by its centre. With a view from 0 to 1000, a row 184
            // high centred at 1010 is hidden although 82 units of it still lie inside, and one
            // centred at 990 is shown in full.
            const bool inside = view.Contains(Vector2(area.x + area.width / 2.f, area.y + area.height / 2.f));
            row->SetAlpha(inside ? 1.f : 0.f);
            // Alpha alone would leave an unseen row catching taps, so the raycasts are turned off
            // with it.
            row->SetBlocksRaycasts(inside);
            row->SetInteractable(inside);
        }
    }
};

// Makes one reward cell; the free and the premium track differ only in name and x. At -280 and 280
// the 330 wide cells cover -445 to -115 and 115 to 445, which leaves the middle of the 900 wide
// row to the star.
BLRewardButtonController* RewardButton(const char* name, engine::Transform* row, float x)
{
    engine::Button* button = Parts::Button(name, row, Vector2(330.f, 170.f), Vector2(x, 0.f), nullptr,
                                           SceneUi::TapsUI, REWARD_COLOUR);
    auto* reward = button->gameObject()->AddComponent<BLRewardButtonController>();
    engine::Transform* at = button->transform();
    reward->baseImage = button->gameObject()->GetComponent<engine::Image>();
    reward->gradient =
        SceneUi::Panel("Gradient", at, Vector2(310.f, 60.f), Vector2(0.f, 50.f), Palette::kTaupe);
    // Created before the icon, which has the same centre, so it lies beneath and shows as a border
    // 10 units wide.
    reward->BgImage =
        SceneUi::Panel("Background", at, Vector2(90.f, 90.f), Vector2(-100.f, -20.f), Palette::kTaupe);
    reward->icon = SceneUi::Panel("Icon", at, Vector2(70.f, 70.f), Vector2(-100.f, -20.f), Color::white());
    reward->rewardAmountText = Label("Amount", at, Vector2(180.f, 80.f), Vector2(30.f, -25.f), 44);
    reward->checkMark =
        Label("Check Mark", at, Vector2(60.f, 60.f), Vector2(125.f, 45.f), 56, "v", Palette::kGreen)
            ->gameObject();
    reward->checkMark->SetActive(false);
    // A group of the cell's own lets the reward be dimmed or blocked without touching the row's
    // group, which the clipper overwrites.
    reward->_canvasGroup = button->gameObject()->AddComponent<engine::CanvasGroup>();
    // The claimed colours are kept by each cell, while the claimable ones are set once on the
    // panel controller.
    reward->baseClaimedColor = CLAIMED_COLOUR;
    reward->gradientClaimedColor = CLAIMED_COLOUR;
    reward->bgImageClaimedColor = CLAIMED_COLOUR;
    button->onClick.AddListener(While(reward, &BLRewardButtonController::ClaimReward));
    return reward;
}

// Both star pictures lie in the same place and one of them is meant to show at a time, the dark
// one at first. The text is created last so that it stays on top, with a dark colour for the lit
// star and white for the dark one.
StarController* Star(engine::Transform* row)
{
    engine::Transform* holder =
        Parts::Box("Star", row, Vector2(150.f, 150.f), Vector2(0.f, 0.f))->transform();
    auto* star = holder->gameObject()->AddComponent<StarController>();
    star->reachedStar =
        SceneUi::Panel("Reached", holder, Vector2(120.f, 120.f), Vector2(0.f, 0.f), STAR_LIT)->gameObject();
    star->notReachedStar =
        SceneUi::Panel("Not Reached", holder, Vector2(120.f, 120.f), Vector2(0.f, 0.f), STAR_DARK)
            ->gameObject();
    star->reachedStar->SetActive(false);
    star->text = Label("Level", holder, Vector2(120.f, 80.f), Vector2(0.f, 0.f), 48);
    star->textColorReached = Palette::kInk;
    star->textColorNotReached = Palette::kWhite;
    return star;
}

// Needs the window's panel to exist, as it is used without a test; the caller checks it first.
// Values are only read during the call, so they need not outlive it.
void BuildPanel(UIManager& ui, const BrewLadderValues& values)
{
    engine::Transform* panel = ui.metaWindows().views().brewLadderWindowPanel.Get();
    auto* controller = panel->gameObject()->AddComponent<BrewLadderPanelController>();
    controller->_canvasGroup = panel->gameObject()->AddComponent<engine::CanvasGroup>();
    controller->scrollTargetOffset = values.scrollTargetOffset;
    controller->scrollDuration = values.scrollDuration;
    controller->freeClaimableColor = CLAIMABLE_COLOUR;
    controller->gradientFreeClaimableColor = CLAIMABLE_GRADIENT;
    controller->bgImageClaimableColor = CLAIMABLE_BACK;
    controller->coinIcon =
        WindowParts::PictureSprite("Coffee Coin", WindowParts::Picture::CoffeeCoin, Palette::kAmber);
    controller->moneyIcon = WindowParts::PictureSprite("Cash", WindowParts::Picture::Cash, Palette::kGreen);
    controller->levelText = Label("Level", panel, Vector2(160.f, 110.f), Vector2(-360.f, 560.f), 72);
    controller->xpText = Label("XP", panel, Vector2(500.f, 60.f), Vector2(60.f, 590.f), 40);
    controller->brewLadderXPBar = Meter("XP Bar", panel, Vector2(500.f, 30.f), Vector2(60.f, 540.f));
    controller->completedCafeText =
        Label("Completed Cafes", panel, Vector2(800.f, 60.f), Vector2(0.f, 470.f), 36);
    // The headings cover 370 to 430 in height. The viewport below is 1000 high and centred at
    // -140, so its top is at 360 and 10 units stay free between them.
    Label("Free Track", panel, Vector2(330.f, 60.f), Vector2(-280.f, 400.f), 40, "Free");
    Label("Premium Track", panel, Vector2(330.f, 60.f), Vector2(280.f, 400.f), 40, "Premium");
    auto* tier = panel->gameObject()->AddComponent<engine::Animator>();
    tier->SetController(TierController());
    controller->unlockNextTier = tier;

    // The scroll view: normalised position 0 shows the bottom row, 1 the top.
    engine::RectTransform* viewport =
        Parts::Box("Viewport", panel, Vector2(920.f, VIEW_HEIGHT), Vector2(0.f, -140.f));
    engine::RectTransform* content = engine::RectTransform::Create("Rewards", viewport->transform());
    // The content hangs from the viewport's top edge and stretches across its width, so a width
    // delta of 0 means exactly as wide as the viewport. With the pivot at the top, its height
    // extends downwards only.
    content->SetAnchorMin(Vector2(0.f, 1.f));
    content->SetAnchorMax(Vector2(1.f, 1.f));
    content->SetPivot(Vector2(0.5f, 1.f));
    content->SetSizeDelta(Vector2(0.f, ROW_HEIGHT * ROWS));
    auto* scroll = viewport->gameObject()->AddComponent<engine::ScrollRect>();
    scroll->SetContent(content);
    scroll->SetViewport(viewport);
    scroll->SetHorizontal(false);
    scroll->SetVertical(true);
    controller->scrollRect = scroll;
    // This group covers all rows at once and is separate from the one each row gets for clipping.
    controller->rewardsCanvasGroup = content->gameObject()->AddComponent<engine::CanvasGroup>();

    auto* clipper = viewport->gameObject()->AddComponent<ClipRowsToViewport>();
    clipper->viewport = viewport;
    // Given top row first, as the panel expects them.
    for (int fromTop = 0; fromTop < ROWS; ++fromTop)
    {
        engine::RectTransform* row =
            engine::RectTransform::Create("Row " + std::to_string(ROWS - fromTop), content->transform());
        row->SetAnchorMin(Vector2(0.5f, 1.f));
        row->SetAnchorMax(Vector2(0.5f, 1.f));
        row->SetPivot(Vector2(0.5f, 1.f));
        row->SetSizeDelta(Vector2(900.f, ROW_HEIGHT - 16.f));
        // Offsets count down from the content's top: the third row, with fromTop 2, starts at -400
        // and ends at -584, which leaves 16 units before the next one at -600.
        row->SetAnchoredPosition(Vector2(0.f, -ROW_HEIGHT * static_cast<float>(fromTop)));
        row->gameObject()->AddComponent<engine::Image>()->SetColor(Palette::kSand);
        clipper->rows.emplace_back(row->gameObject()->AddComponent<engine::CanvasGroup>());
        // The three lists grow together, so one index means the same row in each of them. Index 0
        // is the top row, named with the highest number, and the last index is "Row 1".
        controller->freeRewardButtons.emplace_back(RewardButton("Free Reward", row->transform(), -280.f));
        controller->starControllers.emplace_back(Star(row->transform()));
        controller->premiumRewardButtons.emplace_back(
            RewardButton("Premium Reward", row->transform(), 280.f));
    }

    // The window's close control closes through the panel, which refreshes the HUD first.
    if (engine::Transform* close = panel->Find("Close Button"))
        if (auto* button = close->gameObject()->GetComponent<engine::Button>())
        {
            // This clears everything the control did on a click, so TapsUI has to be added along
            // with the new way to close. When no such control is found, the panel simply gets no
            // back arrow.
            button->onClick.RemoveAllListeners();
            button->onClick.AddListener(SceneUi::TapsUI);
            button->onClick.AddListener(While(controller, &BrewLadderPanelController::CloseBrewLadderPanel));
            controller->backArrow = close->gameObject();
        }
}

// Without a HUD there is no button, and the rest of the ladder is still built.
void BuildHudButton(UIManager& ui)
{
    engine::Transform* hud = ui.inGameUI ? ui.inGameUI->transform() : nullptr;
    if (!hud) return;
    engine::Button* button = SceneUi::UIButton("Brew Ladder Button", hud, Vector2(170.f, 140.f),
                                               Vector2(420.f, 470.f), "", {}, Palette::kOrange);
    engine::Transform* at = button->transform();
    // The caption was created empty and is hidden in favour of the level label. It is looked up
    // before that label is added, so the search cannot find the wrong text.
    if (auto* caption = button->gameObject()->GetComponentInChildren<engine::Text>())
        caption->gameObject()->SetActive(false);
    // The tutorial's pointer finds the button by its "Icon".
    SceneUi::Panel("Icon", at, Vector2(60.f, 60.f), Vector2(-40.f, 30.f), STAR_LIT);
    // The HUD button is created on an active HUD: its controller's first enable finds the ladder.
    auto* controller = button->gameObject()->AddComponent<BrewLadderButtonController>();
    controller->_canvasGroup = button->gameObject()->AddComponent<engine::CanvasGroup>();
    controller->levelText = Label("Level", at, Vector2(150.f, 50.f), Vector2(20.f, 30.f), 34);
    controller->brewLadderMeter = Meter("Meter", at, Vector2(140.f, 20.f), Vector2(0.f, -40.f));
    controller->brewLadderLevelUpIcon =
        SceneUi::Panel("Level Up", at, Vector2(36.f, 36.f), Vector2(70.f, 60.f), Palette::kRed)->gameObject();
    controller->brewLadderLevelUpIcon->SetActive(false);
    button->onClick.AddListener(While(controller, &BrewLadderButtonController::ClickedBrewLadderButton));
    // Comes last, when the group, label, meter and icon that the controller works with have all
    // been assigned.
    controller->CheckUnlockedBrewLadder();
}
} // namespace

void BuildCafeBrewLadder(GameObject& root, UIManager& ui)
{
    std::string error;
    const auto values = BrewLadderValues::Load(error);
    if (!values)
    {
        engine::Log::Error("The brew ladder cannot be built: ", error);
        return;
    }
    // The ladder exists before the HUD button first subscribes to it.
    GameObject* holder = GameObject::Create("Brew Ladder Controller", root.transform());
    // The object stays inactive while the values go in, so the controller first becomes active
    // with them set and not with its defaults.
    holder->SetActive(false);
    auto* ladder = holder->AddComponent<BrewLadderController>();
    ladder->baseXPToPassLevel = values->baseXPToPassLevel;
    ladder->amountXPToAddPerLevel = values->amountXPToAddPerLevel;
    ladder->amountXPToAddPerCup = values->amountXPToAddPerCup;
    holder->SetActive(true);

    BuildHudButton(ui);
    // The HUD button is already in place here, so a missing window is logged and costs only the
    // panel.
    if (ui.metaWindows().views().brewLadderWindowPanel)
        BuildPanel(ui, *values);
    else
        engine::Log::Error("The brew ladder has no window to fill");
}

} // namespace tazzaroll::app
