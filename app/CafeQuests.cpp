/*
 * Builds the quests manager with its screen, the offline earnings window and the loyalty card, and
 * hands their controllers the handles and tuning values they work with. Loaded progression content
 * is copied into the controllers; where there is none, they keep their own values. Owners express
 * a control's state through an animator, and two small behaviours read that animator every frame
 * and paint the matching colours or stamp. The order of the builders matters: the loyalty card
 * takes the offline earnings controller from the UI manager, so offline earnings come before it.
 */
#include "app/CafeQuests.h"

#include "app/CafePalette.h"
#include "app/CafeScene.h"
#include "app/CafeWindowParts.h"
#include "app/SceneUi.h"
#include "core/ui/PopupTemplateParts.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/packages/shareddata/SharedValue.h"
#include "engine/rendering/Sprite.h"
#include "engine/rendering/Texture2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "game/progression/RVManager.h"
#include "game/quests/CheckQuestFTUEButton.h"
#include "game/quests/CheckSpentCashForQuests.h"
#include "game/quests/DayCupController.h"
#include "game/quests/LoyaltyCardController.h"
#include "game/quests/OfflineEarningsController.h"
#include "game/quests/ProgressionContent.h"
#include "game/quests/QuestSlot.h"
#include "game/quests/QuestsManager.h"
#include "game/simulation/TrackUpgradesController.h"
#include "game/ui/UIManager.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace tazzaroll::app
{
namespace
{
using SceneUi::Label;
using SceneUi::While;
using namespace Tazzaroll;
using engine::Color;
using engine::GameObject;
using engine::Vector2;
namespace Parts = VTCore::PopupTemplateParts;

constexpr Color ROW_COLOUR(1.f, 0.93f, 0.8f, 1.f);
constexpr Color TAB_COLOUR(0.9f, 0.8f, 0.6f, 1.f);
constexpr Color WAITING_COLOUR(0.7f, 0.68f, 0.64f, 1.f);
constexpr Color CUP_COLOUR(0.55f, 0.4f, 0.3f, 1.f);
constexpr Color CUP_STAMPED_COLOUR(0.35f, 0.22f, 0.15f, 1.f);
constexpr Color STAMP_COLOUR(0.85f, 0.2f, 0.2f, 0.9f);
// These names tie the two halves of a day cup together: DayCupAnimations creates its states under
// them and StampLook asks for one by name, so both have to use the same constants.
constexpr const char* CUP_EMPTY = "Empty";
constexpr const char* CUP_STAMPED = "Stamped";
const Vector2 ROW_SIZE{900.f, 150.f};
constexpr float ROW_SPACING = 16.f;

// An animator of one idle state with the parameters its owner sets.
// Draws the state a control's animator holds in one flag: a claim button claimable or still
// waiting, a page tab open or closed.
class FlagLook : public engine::Behaviour
{
    ENGINE_COMPONENT(FlagLook, "Tazzaroll.App.FlagLook")
public:
    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::Image> face;
    // Name of the bool parameter to read; it has to be one that the animator's controller
    // declares.
    std::string flag;
    Color on, off;

protected:
    // Polls the flag instead of waiting to be told, so the control's owner sets an animator
    // parameter and needs to know nothing of colours. The image is written to when its colour
    // differs from the wanted one.
    void LateUpdate() override
    {
        if (!animator || !face) return;
        const Color colour = animator->GetBool(flag) ? on : off;
        if (face->color() != colour) face->SetColor(colour);
    }
};

// Expects the image on the animator's own object; without one the look stays idle, because its
// face is empty. The fields are filled after the component is added, a gap that the empty-handle
// test in LateUpdate covers.
void AddFlagLook(engine::Animator& animator, const char* flag, Color on, Color off)
{
    auto* look = animator.gameObject()->AddComponent<FlagLook>();
    look->animator = &animator;
    look->face = animator.gameObject()->GetComponent<engine::Image>();
    look->flag = flag;
    look->on = on;
    look->off = off;
}

// No transitions are added, so setting a parameter does not change the state: the parameters serve
// as named storage, written by the owner and read back by FlagLook. Each call makes a controller
// of its own.
engine::Animator* AnimatorWith(GameObject& object, std::initializer_list<const char*> bools,
                               std::initializer_list<const char*> triggers)
{
    auto controller = std::make_shared<engine::AnimatorController>();
    for (const char* name : bools)
        controller->AddParameter(name, engine::AnimatorControllerParameterType::Bool);
    for (const char* name : triggers)
        controller->AddParameter(name, engine::AnimatorControllerParameterType::Trigger);
    controller->AddState("Idle", 1.f, true);
    auto* animator = object.AddComponent<engine::Animator>();
    animator->SetController(std::move(controller));
    return animator;
}

// A day cup's animations: empty until stamped; "Stamp" presses the stamp, "StampedAlready" shows
// it pressed on an earlier day, "UnStamp" clears it for a card that starts again.
std::shared_ptr<const engine::AnimatorController> DayCupAnimations()
{
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->name = "DayCup";
    controller->AddState(CUP_EMPTY, 1.f, true);
    controller->AddState(CUP_STAMPED, 1.f, true);
    for (const char* trigger : {DayCupController::TRIGGER_STAMP, DayCupController::TRIGGER_STAMPED_ALREADY,
                                DayCupController::TRIGGER_UNSTAMP})
    {
        controller->AddParameter(trigger, engine::AnimatorControllerParameterType::Trigger);
        // Compared as text, since two equal C strings can lie at different addresses.
        const bool clears = std::string_view(trigger) == DayCupController::TRIGGER_UNSTAMP;
        // Both stamping triggers lead to the stamped state and the clearing one to the empty
        // state, so a cup stamped now and one stamped on an earlier day end up drawn alike.
        controller->AddTransition("", clears ? CUP_EMPTY : CUP_STAMPED)
            .conditions.push_back({engine::AnimatorConditionMode::If, trigger, 0.f});
    }
    return controller;
}

// Draws the state a day cup's animator is in: its stamp pressed on it, or the plain cup.
class StampLook : public engine::Behaviour
{
    ENGINE_COMPONENT(StampLook, "Tazzaroll.App.StampLook")
public:
    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::Image> face;
    engine::Ref<GameObject> stamp;

protected:
    // The animator is required, while the stamp and the face are each optional. Both are written
    // to on a change alone, so a cup that stays stamped costs a few comparisons a frame.
    void LateUpdate() override
    {
        if (!animator) return;
        const bool stamped = animator->GetCurrentAnimatorStateInfo(0).IsName(CUP_STAMPED);
        if (stamp && stamp->activeSelf() != stamped) stamp->SetActive(stamped);
        const Color colour = stamped ? CUP_STAMPED_COLOUR : CUP_COLOUR;
        if (face && face->color() != colour) face->SetColor(colour);
    }
};

// Starts hidden; whoever holds the returned object decides when it shows.
GameObject* Dot(const char* name, engine::Transform* parent, Vector2 position)
{
    GameObject* dot =
        SceneUi::Panel(name, parent, Vector2(36.f, 36.f), position, Palette::kRed)->gameObject();
    dot->SetActive(false);
    return dot;
}

// One row of a page: title, progress text and bar, reward and the claim button.
QuestSlot* BuildSlot(engine::Transform* container, std::shared_ptr<const engine::Sprite> coin,
                     std::shared_ptr<const engine::Sprite> cash)
{
    // The position is left at zero because the page's vertical layout group places the row; the
    // parts inside keep fixed offsets from the row itself.
    engine::Image* row = SceneUi::Panel("Quest Slot", container, ROW_SIZE, Vector2(0.f, 0.f), ROW_COLOUR);
    auto* slot = row->gameObject()->AddComponent<QuestSlot>();
    slot->questName = Label("Name", row->transform(), Vector2(560.f, 60.f), Vector2(-150.f, 35.f), 38);
    SceneUi::Panel("Bar", row->transform(), Vector2(420.f, 24.f), Vector2(-220.f, -30.f), Palette::kTaupe);
    // Same size and place as the bar and created after it, so it is drawn on top. It fills along
    // its width from empty: an amount of 0.25 covers 105 of the 420 units.
    engine::Image* fill = SceneUi::Panel("Fill", row->transform(), Vector2(420.f, 24.f),
                                         Vector2(-220.f, -30.f), Palette::kGreen);
    fill->SetType(engine::Image::Type::Filled);
    fill->SetFillMethod(engine::Image::FillMethod::Horizontal);
    fill->SetFillAmount(0.f);
    slot->questProgressFillBar = fill;
    slot->amountToComplete =
        Label("Progress", row->transform(), Vector2(180.f, 50.f), Vector2(90.f, -30.f), 32);
    slot->rewardAmountIcon = SceneUi::Panel("Reward Icon", row->transform(), Vector2(50.f, 50.f),
                                            Vector2(200.f, 35.f), Color::white());
    slot->rewardAmountText =
        Label("Reward", row->transform(), Vector2(130.f, 50.f), Vector2(300.f, 35.f), 36);
    slot->coinPicture = std::move(coin);
    slot->moneyPicture = std::move(cash);
    // Orange is just the starting colour; once FlagLook has run, the button is green while the
    // flag is set and WAITING_COLOUR otherwise.
    engine::Button* claim =
        SceneUi::UIButton("Claim Button", row->transform(), Vector2(200.f, 80.f), Vector2(330.f, -30.f),
                          "Claim", While(slot, &QuestSlot::ClaimReward), Palette::kOrange, 40);
    slot->claimButton = claim;
    // The animator has to come first, because AddFlagLook dereferences it and puts the look on its
    // object.
    slot->claimButtonAnim = AnimatorWith(*claim->gameObject(), {QuestSlot::ANIM_ENOUGH_CASH}, {});
    AddFlagLook(*slot->claimButtonAnim, QuestSlot::ANIM_ENOUGH_CASH, Palette::kGreen, WAITING_COLOUR);
    return slot;
}

// A page: a scroll view whose content lists the rows from the top.
engine::ScrollRect* BuildPage(const char* name, engine::Transform* panel,
                              engine::Ref<engine::Transform>& container)
{
    engine::RectTransform* viewport = Parts::Box(name, panel, Vector2(920.f, 980.f), Vector2(0.f, -110.f));
    engine::RectTransform* content = engine::RectTransform::Create("Content", viewport->transform());
    // Pinned to the viewport's top edge across its full width, with the pivot on that edge, so
    // added height goes downwards and the first row stays at the top.
    content->SetAnchorMin(Vector2(0.f, 1.f));
    content->SetAnchorMax(Vector2(1.f, 1.f));
    content->SetPivot(Vector2(0.5f, 1.f));
    auto* layout = content->gameObject()->AddComponent<engine::VerticalLayoutGroup>();
    // Rows are 150 high, so each starts 166 below the one before, and six rows with five gaps take
    // 900 + 80 = 980, exactly the viewport's height.
    layout->SetSpacing(ROW_SPACING);
    layout->SetChildAlignment(engine::TextAnchor::UpperCenter);
    auto* scroll = viewport->gameObject()->AddComponent<engine::ScrollRect>();
    scroll->SetContent(content);
    scroll->SetViewport(viewport);
    scroll->SetHorizontal(false);
    scroll->SetVertical(true);
    // Handed out by reference, because the caller needs the object the rows are added to as well
    // as the scroll view it gets back.
    container = content->transform();
    return scroll;
}

// The redraw offer and its confirmation for one page.
void BuildRedraw(engine::Transform* panel, const char* what, QuestsManager& quests,
                 void (QuestsManager::*redraw)(), engine::Ref<GameObject>& offerOut,
                 engine::Ref<GameObject>& confirmOut, engine::Ref<engine::Animator>& confirmAnimOut)
{
    // The word in `what` goes into both the object name and the sentence: "weekly" gives "Redraw
    // weekly" and "New weekly quests for 1 coffee coin?". The price there is text alone; no coin
    // is taken in this function.
    GameObject* offer = SceneUi::Panel((std::string("Redraw ") + what).c_str(), panel, Vector2(760.f, 420.f),
                                       Vector2(0.f, 0.f), ROW_COLOUR)
                            ->gameObject();
    Label("Text", offer->transform(), Vector2(700.f, 160.f), Vector2(0.f, 90.f), 40,
          std::string("New ") + what + " quests for 1 coffee coin?");
    SceneUi::UIButton("Confirm Button", offer->transform(), Vector2(300.f, 110.f), Vector2(-170.f, -110.f),
                      "Yes", While(&quests, redraw), Palette::kOrange, 40);
    // Cancelling needs nothing from the quests manager: the listener hides the offer through its
    // own copy of the handle, which outlives this function's locals.
    engine::Ref<GameObject> held(offer);
    SceneUi::UIButton(
        "Cancel Button", offer->transform(), Vector2(300.f, 110.f), Vector2(170.f, -110.f), "No",
        [held]
        {
            if (held) held->SetActive(false);
        },
        Palette::kOrange, 40);
    offer->SetActive(false);
    offerOut = offer;

    GameObject* confirm = SceneUi::Panel((std::string("Redrawn ") + what).c_str(), panel,
                                         Vector2(600.f, 160.f), Vector2(0.f, 0.f), ROW_COLOUR)
                              ->gameObject();
    Label("Text", confirm->transform(), Vector2(560.f, 120.f), Vector2(0.f, 0.f), 40, "New quests drawn");
    // The confirmation has no button of its own, so showing and closing it is left to the holder
    // of the handles given out here.
    confirmAnimOut = AnimatorWith(*confirm, {QuestsManager::ANIM_FADED_OUT}, {});
    confirm->SetActive(false);
    confirmOut = confirm;
}

void BuildQuestScreen(engine::Transform* panel, QuestsManager& quests, UIManager& ui)
{
    // One sprite of each kind is made here and shared by the rows of both pages.
    auto coin = WindowParts::PictureSprite("Coffee Coin", WindowParts::Picture::CoffeeCoin, Palette::kAmber);
    auto cash = WindowParts::PictureSprite("Cash", WindowParts::Picture::Cash, Palette::kGreen);
    quests.header =
        Label("Header", panel, Vector2(600.f, 80.f), Vector2(0.f, 580.f), 52, QuestsManager::DAILY_HEADER);
    engine::Button* daily =
        SceneUi::UIButton("Daily Tab", panel, Vector2(300.f, 100.f), Vector2(-200.f, 470.f), "Daily",
                          While(&quests, &QuestsManager::SetToDailyScreen), TAB_COLOUR, 40);
    engine::Button* weekly =
        SceneUi::UIButton("Weekly Tab", panel, Vector2(300.f, 100.f), Vector2(200.f, 470.f), "Weekly",
                          While(&quests, &QuestsManager::SetToWeeklyScreen), TAB_COLOUR, 40);
    quests.dailyTab = daily->gameObject();
    quests.weeklyTab = weekly->gameObject();
    quests.dailyTabAnim = AnimatorWith(*daily->gameObject(), {QuestsManager::ANIM_OPEN}, {});
    quests.weeklyTabAnim = AnimatorWith(*weekly->gameObject(), {QuestsManager::ANIM_OPEN}, {});
    AddFlagLook(*quests.dailyTabAnim, QuestsManager::ANIM_OPEN, Palette::kCream, TAB_COLOUR);
    AddFlagLook(*quests.weeklyTabAnim, QuestsManager::ANIM_OPEN, Palette::kCream, TAB_COLOUR);
    quests.finishedQuestIconNotiDailyTab = Dot("Dot", daily->transform(), Vector2(135.f, 35.f));
    quests.finishedQuestIconNotiWeeklyTab = Dot("Dot", weekly->transform(), Vector2(135.f, 35.f));

    quests.dailyQuestScrollView = BuildPage("Daily Page", panel, quests.dailyQuestSlotContainer);
    quests.weeklyQuestScrollView = BuildPage("Weekly Page", panel, quests.weeklyQuestSlotContainer);
    // Both pages take up the same rectangle, so one has to be hidden. The daily page stays, in
    // keeping with the header text set above.
    quests.weeklyQuestScrollView->gameObject()->SetActive(false);
    // The sprites are captured by value because the template can be called after this function has
    // ended. Each call passes copies, so BuildSlot can move from its parameters without emptying
    // the ones held here.
    quests.slotTemplate = [coin, cash](engine::Transform* container)
    { return BuildSlot(container, coin, cash); };

    SceneUi::UIButton("Redraw Daily Button", panel, Vector2(420.f, 100.f), Vector2(-220.f, -680.f),
                      "New daily quests", While(&quests, &QuestsManager::OpenResetDailyQuestsWindow),
                      Palette::kOrange, 40);
    SceneUi::UIButton("Redraw Weekly Button", panel, Vector2(420.f, 100.f), Vector2(220.f, -680.f),
                      "New weekly quests", While(&quests, &QuestsManager::OpenResetWeeklyQuestsWindow),
                      Palette::kOrange, 40);
    // The offers are built after the pages in the same panel, so they are drawn over the rows.
    BuildRedraw(panel, "daily", quests, &QuestsManager::ResetDailyQuests, quests.resetDailyQuestsPopup,
                quests.confirmResetDailyQuestsPopup, quests.confirmResetDailyQuestsPopupAnim);
    BuildRedraw(panel, "weekly", quests, &QuestsManager::ResetWeeklyQuests, quests.resetWeeklyQuestsPopup,
                quests.confirmResetWeeklyQuestsPopup, quests.confirmResetWeeklyQuestsPopupAnim);

    // The HUD's quest buttons carry the dot of claimable quests.
    for (const auto& bar : ui.trackUpgradeControllers)
    {
        // The list may hold an empty handle, and a bar may have no quest button; both are passed
        // over. Each bar that is left adds one entry to both lists, so two such bars give two dots
        // and two checks.
        GameObject* button = bar ? bar->m_questButton.Get() : nullptr;
        if (!button) continue;
        quests.finishedQuestIconNotis.emplace_back(
            Dot("Quest Dot", button->transform(), Vector2(80.f, 35.f)));
        auto* check = button->AddComponent<CheckQuestFTUEButton>();
        check->questButton = button;
        ui._checkQuestFtueButtons.emplace_back(check);
    }
}

void BuildOfflineEarnings(GameObject& root, engine::Transform* canvas, UIManager& ui,
                          const ProgressionContent* data)
{
    // The stamp runs all the time, so the controller lives beside the window, not on it.
    auto* controller =
        GameObject::Create("Offline Earnings", root.transform())->AddComponent<OfflineEarningsController>();
    // Without content the controller keeps the values it was created with.
    if (data)
    {
        controller->moneyPerMinuteOffline = data->moneyPerMinuteOffline;
        controller->earningsDecreaseRatio = data->earningsDecreaseRatio;
        controller->saveTimeTimestep = data->saveTimeTimestep;
        controller->minutesInADay = data->minutesInADay;
    }
    GameObject* window = engine::RectTransform::Create("Offline Earnings Window", canvas)->gameObject();
    engine::Transform* panel = Parts::Frame(*window, Vector2(800.f, 700.f));
    Label("Title", panel, Vector2(720.f, 100.f), Vector2(0.f, 260.f), 56, "While you were away");
    Label("Earned", panel, Vector2(720.f, 70.f), Vector2(0.f, 160.f), 40, "your café earned");
    controller->offlineMoneyEarnedText =
        Label("Amount", panel, Vector2(720.f, 120.f), Vector2(0.f, 50.f), 80);
    // Both buttons share this box, so hiding it through claimButtons takes both away, while
    // rvClaimButton lets the video button be hidden alone.
    GameObject* buttons =
        Parts::Box("Buttons", panel, Vector2(760.f, 160.f), Vector2(0.f, -200.f))->gameObject();
    SceneUi::UIButton("Collect Button", buttons->transform(), Vector2(320.f, 120.f), Vector2(-180.f, 0.f),
                      "Collect",
                      While(controller, &OfflineEarningsController::PressClaimOfflineEarningsBaseReward),
                      Palette::kOrange, 40);
    controller->rvClaimButton =
        SceneUi::UIButton("Double Button", buttons->transform(), Vector2(320.f, 120.f), Vector2(180.f, 0.f),
                          "Double (video)",
                          While(controller, &OfflineEarningsController::PressDoubleRewardRV), Palette::kBlue,
                          40)
            ->gameObject();
    controller->claimButtons = buttons;
    controller->window = window;
    controller->inGameUIGO = ui.inGameUI;
    window->SetActive(false);
    // BuildLoyaltyCard copies this handle, so it has to be set before that call.
    ui.offlineEarningsController = controller;
    RVManager::InstallReceiver(RVManager::RVType::DoubleOfflineEarningsRV, controller, controller);
}

void BuildLoyaltyCard(engine::Transform* canvas, UIManager& ui, const ProgressionContent* data)
{
    GameObject* window = engine::RectTransform::Create("Loyalty Card Window", canvas)->gameObject();
    // Hidden before the controller wakes, so that its set-up waits for the first showing.
    window->SetActive(false);
    engine::Transform* panel = Parts::Frame(*window, Vector2(900.f, 800.f));
    Label("Title", panel, Vector2(800.f, 100.f), Vector2(0.f, 310.f), 56, "Loyalty Card");
    auto* controller = window->AddComponent<LoyaltyCardController>();
    controller->card = Parts::Box("Card", panel, Vector2(860.f, 240.f), Vector2(0.f, 100.f))->transform();
    const auto stampPicture = WindowParts::PictureSprite("Stamp", WindowParts::Picture::Stamp, STAMP_COLOUR);
    for (int i = 0; i < LoyaltyCardController::DAY_CUPS; ++i)
    {
        // Cups are 140 wide and placed 170 apart, which leaves gaps of 30: i = 0 gives -340, i = 2
        // gives 0 and i = 4 gives 340, even about the card's centre.
        engine::Image* cup =
            SceneUi::Panel(("Day Cup " + std::to_string(i)).c_str(), controller->card.Get(),
                           Vector2(140.f, 180.f), Vector2(-340.f + 170.f * i, 0.f), CUP_COLOUR);
        // The object names count from 0 and the text on the cup from 1, so "Day Cup 0" reads "Day
        // 1".
        Label("Day", cup->transform(), Vector2(130.f, 50.f), Vector2(0.f, 55.f), 32,
              "Day " + std::to_string(i + 1))
            ->SetColor(Color::white());
        // White, so that the sprite shows in the colour it was made with instead of being tinted a
        // second time.
        engine::Image* stamp = SceneUi::Panel("Stamp", cup->transform(), Vector2(110.f, 110.f),
                                              Vector2(0.f, -25.f), Color::white());
        stamp->SetSprite(stampPicture);
        // The stamp is a picture only, so it must not catch taps meant for what lies under it.
        stamp->SetRaycastTarget(false);
        // StampLook switches it on when the cup's animator reaches the stamped state.
        stamp->gameObject()->SetActive(false);
        auto* day = cup->gameObject()->AddComponent<DayCupController>();
        day->_loyaltyCardController = controller;
        day->anim = cup->gameObject()->AddComponent<engine::Animator>();
        day->anim->SetController(DayCupAnimations());
        auto* look = cup->gameObject()->AddComponent<StampLook>();
        look->animator = day->anim;
        look->face = cup;
        look->stamp = stamp->gameObject();
        // Added in loop order, so index 0 in the controller's list is the cup of Day 1.
        controller->dayCups.emplace_back(day);
    }
    if (data) controller->coffeeCoinRewardsPerDayStreak = data->coffeeCoinRewardsPerDayStreak;
    GameObject* buttons =
        Parts::Box("Extra Stamp", panel, Vector2(860.f, 200.f), Vector2(0.f, -220.f))->gameObject();
    Label("Offer", buttons->transform(), Vector2(800.f, 60.f), Vector2(0.f, 60.f), 36, "One more stamp?");
    SceneUi::UIButton("Video Button", buttons->transform(), Vector2(340.f, 110.f), Vector2(-190.f, -40.f),
                      "Stamp (video)", While(controller, &LoyaltyCardController::PressDoubleRVButton),
                      Palette::kBlue, 40);
    SceneUi::UIButton("Miss Out Button", buttons->transform(), Vector2(340.f, 110.f), Vector2(190.f, -40.f),
                      "No thanks", While(controller, &LoyaltyCardController::MissOut), Palette::kOrange, 40);
    controller->buttons = buttons;
    ui.loyaltyCardWindow = window;
    ui.loyaltyCardController = controller;
    // Copies the handle that BuildOfflineEarnings stored; built the other way round, the card
    // would take whatever the UI manager held before.
    controller->offlineEarnings = ui.offlineEarningsController;
    RVManager::InstallReceiver(RVManager::RVType::ExtraDailyStampClaim, controller, controller);
}
} // namespace

void BuildCafeQuests(GameObject& root, UIManager& ui)
{
    // May be empty, which each use below allows for. The builders get a plain pointer and copy
    // values out of it during the call; they do not keep it, so the content need not outlive this
    // function.
    const auto data = ProgressionContent::Load();
    auto* canvas =
        WindowParts::WindowCanvas("Quests Canvas", root.transform(), SceneUi::SortingOrder::WINDOWS);

    GameObject* holder = GameObject::Create("Quests Manager", root.transform());
    // Switched off while it is being filled, so that the manager first wakes at the
    // SetActive(true) below, with its counts, tutorial quests and screen already in place.
    holder->SetActive(false);
    auto* quests = holder->AddComponent<QuestsManager>();
    if (data)
    {
        quests->amountOfQuestsInDailyQuests = data->amountOfQuestsInDailyQuests;
        quests->amountOfQuestsInWeeklyQuests = data->amountOfQuestsInWeeklyQuests;
        // Each of these quests is copied into a new object of its own, so progress written to it
        // through the manager leaves the loaded content as it was.
        quests->unlockFirstStationFTUEQuest = std::make_shared<Quest>(data->unlockFirstStationFTUEQuest);
        quests->unlockOneMachineFTUEQuest = std::make_shared<Quest>(data->unlockOneMachineFTUEQuest);
    }
    auto* spent = holder->AddComponent<CheckSpentCashForQuests>();
    spent->cash = engine::SharedFloat::Load(CafeValuePaths::CASH);

    // The panel has to exist in the UI manager's views by now. Without it the manager is still
    // switched on, but it gets no tabs, pages or slot template from here.
    if (engine::Transform* panel = ui.metaWindows().views().questScreenPanel.Get())
        BuildQuestScreen(panel, *quests, ui);
    holder->SetActive(true);

    BuildOfflineEarnings(root, canvas->transform(), ui, data.get());
    BuildLoyaltyCard(canvas->transform(), ui, data.get());
}

} // namespace tazzaroll::app
