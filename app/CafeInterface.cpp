/*
 * Builds the café's interface in code: the HUD with its pages and station bars, the reward pop-up
 * and the front canvas, then the windows through their own builders. The UI manager is the hub:
 * each step stores its objects in the manager's fields and lists while its object is inactive, and
 * it is activated last so that it wakes with them filled. Controls are first made at provisional
 * places, and a final pass finds them by name and moves them into bands, so their names and the
 * build order matter. At run time, shared values for cash, coins, ad passes and the page drive the
 * texts, the visible page and the next-station arrows through bindings.
 */
#include "app/CafeInterface.h"

#include "app/CafeBoosters.h"
#include "app/CafeBrewLadder.h"
#include "app/CafePalette.h"
#include "app/CafeQuests.h"
#include "app/CafeRestock.h"
#include "app/CafeScene.h"
#include "app/CafeSceneDressing.h"
#include "app/CafeSettingsWindow.h"
#include "app/CafeShop.h"
#include "app/CafeSkills.h"
#include "app/CafeSleeveShop.h"
#include "app/CafeTipScreen.h"
#include "app/CafeTutorial.h"
#include "app/CafeUpgradePanels.h"
#include "app/CafeWindows.h"
#include "app/LeaderboardPrefabs.h"

#include "app/CafeWindowParts.h"
#include "app/SceneUi.h"
#include "core/ui/PopupTemplateParts.h"
#include "core/ui/ScreenSafeAreaScaler.h"
#include "engine/animation/Animator.h"
#include "engine/core/Resources.h"
#include "engine/packages/formats/NumberFormat.h"
#include "engine/packages/shareddata/SharedEvent.h"
#include "engine/packages/shareddata/SharedValue.h"
#include "engine/rendering/Sprite.h"
#include "engine/rendering/Texture2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/progression/SkillsManager.h"
#include "game/progression/TimerController.h"
#include "game/progression/TimerManager.h"
#include "game/simulation/CafeContent.h"
#include "game/simulation/CupResourceController.h"
#include "game/simulation/GameManagerInGame.h"
#include "game/simulation/TrackUpgradesController.h"
#include "game/ui/CheckEnoughCashForNextTrack.h"
#include "game/ui/CheckPurchase.h"
#include "game/ui/SceneUtilities.h"
#include "game/ui/UIManager.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace tazzaroll::app
{
namespace
{
using SceneUi::OnUI;
using SceneUi::Panel;
using SceneUi::TapsUI;
using WindowParts::ColourSprite;
using WindowParts::Picture;
using WindowParts::PictureSprite;
using namespace Tazzaroll;
using engine::Color;
using engine::GameObject;
using engine::Vector2;
namespace Parts = VTCore::PopupTemplateParts;

constexpr Color BAR_COLOUR(0.12f, 0.1f, 0.08f, 0.7f);
constexpr Color EVENT_CURRENCY_COLOUR(0.6f, 0.35f, 0.85f, 1.f);
constexpr Color AUTO_CUPS_COLOUR(0.3f, 0.7f, 0.8f, 1.f);
constexpr Color INFINITE_CUPS_COLOUR(0.95f, 0.85f, 0.3f, 1.f);
constexpr Color COUNTER_COLOUR(0.25f, 0.2f, 0.15f, 0.9f);
// Groups thousands, shows no decimals and still prints a zero: 1234567 reads 1,234,567 and 0 reads
// 0.
constexpr const char* CASH_FORMAT = "#,0";
// The HUD's bands, in reference units.
constexpr float TOP_BAR_HEIGHT = 150.f;
// From the top edge with gaps of 12, the bar covers 0 to 150, the first button row 162 to 282 and
// the second 294 to 414. From the bottom edge, the station's bar covers 0 to 120 and the boosters
// 132 to 272. Changing one height moves what is stacked after it.
constexpr float BUTTON_ROW_HEIGHT = 120.f;
constexpr float STATION_BAR_HEIGHT = 120.f;
constexpr float BOOSTER_ROW_HEIGHT = 140.f;
constexpr float HUD_MARGIN = 24.f;
constexpr float UPGRADE_TAB_OVERHANG = 15.f;
// The middle of the station's view between the HUD's bands, from the canvas's centre.
constexpr float STATION_MIDDLE = -200.f;
constexpr float HUD_SPACING = 12.f;

engine::RectTransform* Stretched(const char* name, engine::Transform* parent)
{
    return Parts::Stretch(engine::RectTransform::Create(name, parent));
}

// Gives the page count that suits the largest level. An ordinary level needs one page more than it
// has stations, the event level exactly as many as its stations: levels of 4 and 6 stations with
// an event of 8 give max(5, 7, 8) = 8. Empty level entries are skipped, and without content the
// answer is 1, so there is always a first page.
int MostPages(const CafeContent* content)
{
    if (!content) return 1;
    int pages = 1;
    for (const auto& level : content->LevelList())
        if (level) pages = std::max(pages, static_cast<int>(level->stations.size()) + 1);
    if (content->m_eventLevelData)
        pages = std::max(pages, static_cast<int>(content->m_eventLevelData->stations.size()));
    return pages;
}

// The station's cup stock on its bar: count, refill timer, and the infinite-cups countdown,
// whose ticking half sits on the HUD so it runs while the bar is hidden.
void BuildCupCounter(TrackUpgradesController& bar, const CafeContent* content,
                     const WindowParts::DishSprites& dishes)
{
    // The bar must already hang under the HUD, since its parent is where the ticking timer goes.
    engine::Transform* hud = bar.transform()->parent();
    // Between the golden-cup button and the station's booster buttons.
    engine::Button* button = Parts::Button("Cup Counter", bar.transform(), Vector2(200.f, 100.f),
                                           Vector2(0.f, 0.f), nullptr, nullptr, COUNTER_COLOUR);
    auto* stock = button->gameObject()->AddComponent<CupResourceController>();
    // The bar's controller and the cup stock point at each other, so both links are set together.
    stock->trackUpgradesController = &bar;
    bar.cupCounter = stock;
    // Without content the stock keeps its own default spawn rate and has no skill assigned here.
    if (content)
    {
        stock->amountCupsSpawnedPerSecond = content->tuning.amountCupsSpawnedPerSecond;
        stock->cupResourceCountSkill =
            SkillsManager::SkillAsset(*content, content->tuning.cupResourceCountSkill);
    }
    // The stock is a component of the button's own object, so the plain pointer lives as long as
    // the button that calls it.
    button->onClick.AddListener([stock] { stock->OpenRestockMenuClicked(); });
    stock->dishIcon =
        Panel("Dish", button->transform(), Vector2(50.f, 50.f), Vector2(-65.f, 0.f), Palette::kWhite);
    stock->hotCupIcon = dishes.hotCup;
    stock->iceCupIcon = dishes.iceCup;
    stock->plateIcon = dishes.plate;
    stock->bowlIcon = dishes.bowl;
    stock->resourceText = SceneUi::Label("Count", button->transform(), Vector2(140.f, 80.f),
                                         Vector2(30.f, 0.f), 40, {}, Palette::kWhite);
    // A thin line along the button's lower edge: the button reaches down to -50 and the line
    // covers -48 to -40. Its Filled type lets the timer show progress through the fill amount
    // without resizing it.
    stock->timerFill =
        Panel("Refill", button->transform(), Vector2(180.f, 8.f), Vector2(0.f, -44.f), Palette::kWhite);
    stock->timerFill->SetType(engine::Image::Type::Filled);
    // Has the same box as the count, so the two are meant to take turns; it starts hidden.
    stock->infiniteSymbol = SceneUi::Label("Infinite", button->transform(), Vector2(140.f, 80.f),
                                           Vector2(30.f, 0.f), 40, {}, Palette::kWhite)
                                ->gameObject();
    stock->infiniteSymbol->GetComponent<engine::Text>()->SetText("inf");
    stock->infiniteSymbol->SetActive(false);

    GameObject* front = GameObject::Create("Infinite Countdown", button->transform());
    auto* countdown = front->AddComponent<TimerController>();
    // The name carries the bar's track index, so the caller has to set trackIndex before it calls
    // this function.
    auto* ticker = GameObject::Create("Cup Stock Timer " + std::to_string(bar.trackIndex), hud)
                       ->AddComponent<TimerManager>();
    ticker->digitalTimer =
        SceneUi::Label("Time Left", front->transform(), Vector2(160.f, 40.f), Vector2(0.f, -30.f), 30);
    // The visible half and the ticking half refer to each other. When the time is up, the ticking
    // half ends the stock's infinite-cup boost, whether or not the bar is showing.
    countdown->_timerManager = ticker;
    ticker->_timerController = countdown;
    ticker->timerComplete.Add([stock] { stock->StopInfiniteCupBooster(); });
    front->SetActive(false);
    stock->infiniteBoostTimer = countdown;
}

// Adds one holder under the pages and one entry to each of the manager's per-page lists. The
// entries carry no page number, their index is the page, so the calls must run from page 0 upwards
// without gaps or repeats.
void BuildPage(int page, engine::Transform* pages, UIManager& ui, SceneUi::Bindings& bindings)
{
    engine::Transform* holder = Stretched(("Page " + std::to_string(page)).c_str(), pages)->transform();
    // Page 0 shows until a page change or the end of the intro picks another.
    holder->gameObject()->SetActive(page == 0);

    GameObject* upgrade = Stretched("Upgrade Screen", holder)->gameObject();
    ui.upgradeScreens.push_back(upgrade);

    engine::Image* purchase = Panel("Purchase Screen", holder, Vector2(720.f, 380.f),
                                    Vector2(0.f, STATION_MIDDLE), Palette::kSheerCream);
    ui.purchaseScreens.push_back(purchase->gameObject());
    ui.purchaseScreenTexts.push_back(SceneUi::Label("Purchase Text", purchase->transform(),
                                                    Vector2(680.f, 100.f), Vector2(0.f, 120.f), 60));
    ui.trackPurchasePriceText.push_back(
        SceneUi::Label("Price", purchase->transform(), Vector2(680.f, 80.f), Vector2(0.f, 30.f), 54));
    engine::Button* buy = SceneUi::UIButton("Buy Button", purchase->transform(), Vector2(420.f, 130.f),
                                            Vector2(0.f, -110.f), "Buy", {}, Palette::kOrange, 48);
    // The tap only asks the check to try the purchase. Buying hangs on the check's event, whose
    // binding below calls PurchaseTrack with this page.
    auto* check = buy->gameObject()->AddComponent<CheckPurchase>();
    check->trackID = page;
    check->money = engine::SharedFloat::Load(CafeValuePaths::CASH);
    // Each page has an event of its own, so a purchase on one page doesn't reach the bindings of
    // the others.
    check->purchaseEvent = std::make_shared<engine::SharedEvent<>>("Purchase Page " + std::to_string(page));
    engine::Ref<CheckPurchase> target(check);
    // The click holds a Ref and resolves it on use, so a tap does nothing once the check is gone.
    buy->onClick.AddListener(
        [target]
        {
            if (CheckPurchase* button = target.Get()) button->TryPurchase();
        });
    bindings.Bind(check->purchaseEvent,
                  [page]
                  {
                      // The in-game manager is looked up when the event fires, so it need not
                      // exist while the interface is being built.
                      if (auto* manager = GameManagerInGame::instance.Get()) manager->PurchaseTrack(page);
                  });
    ui.trackUnlockPurchaseControllers.push_back(check);
    purchase->gameObject()->SetActive(false);

    // Stands at the same place as the purchase screen; both start hidden.
    engine::Image* map = Panel("Open Map Screen", holder, Vector2(720.f, 200.f), Vector2(0.f, STATION_MIDDLE),
                               Palette::kSheerCream);
    SceneUi::Label("Text", map->transform(), Vector2(680.f, 160.f), Vector2(0.f, 0.f), 56)
        ->SetText("Next café unlocked");
    map->gameObject()->SetActive(false);
    ui.openMapScreens.push_back(map->gameObject());
}

// Gathers the pop-up's parts in a local struct and moves it into the manager's rewards at the end,
// so a new part has to be set before that move. The root is hidden before the hand-over.
void BuildRewardPopUp(engine::Transform* parent, UIManager& ui)
{
    GameObject* root = engine::RectTransform::Create("Reward Pop Up", parent)->gameObject();
    engine::Transform* panel = Parts::Frame(*root, Vector2(760.f, 720.f));
    Tazzaroll::RewardPopUp::Views views;
    views.rewardPopup = root;
    views.rewardTitle = SceneUi::Label("Title", panel, Vector2(700.f, 110.f), Vector2(0.f, 270.f), 64);
    views.rewardPopUpImageIcon =
        Panel("Icon", panel, Vector2(180.f, 180.f), Vector2(0.f, 90.f), Color::white());
    // One image shows the reward; these sprites are the stock it is given to choose from, so a new
    // kind of reward with its own picture needs a sprite here as well.
    views.coffeeCoinIcon = PictureSprite("Coffee Coin", Picture::CoffeeCoin, Palette::kAmber);
    views.cashIcon = PictureSprite("Cash", Picture::Cash, Palette::kGreen);
    views.fastBeltIcon = ColourSprite("Fast Belt", Palette::kCoral);
    views.autoCupsIcon = ColourSprite("Auto Cups", AUTO_CUPS_COLOUR);
    views.infiniteCupsIcon = ColourSprite("Infinite Cups", INFINITE_CUPS_COLOUR);
    views.adPassIcon = PictureSprite("Ad Pass", Picture::AdPass, Palette::kBlue);
    views.rewardPopUpText = SceneUi::Label("Amount", panel, Vector2(700.f, 100.f), Vector2(0.f, -60.f), 72);
    views.coinInfoText =
        SceneUi::Label("Coin Info", panel, Vector2(700.f, 70.f), Vector2(0.f, -150.f), 36)->gameObject();
    views.coinInfoText->GetComponent<engine::Text>()->SetText("Coffee coins buy skills");
    SceneUi::UIButton("Claim Button", panel, Vector2(420.f, 130.f), Vector2(0.f, -260.f), "Claim",
                      OnUI(&UIManager::ClaimedReward), Palette::kOrange, 48);
    root->SetActive(false);
    ui.rewards().Attach(std::move(views));
}
// A row of HUD controls side by side, laid out by its group so that a control shown later takes
// its place in the row and the others move over.
engine::RectTransform* Row(const char* name, engine::Transform* hud, bool top, float inset, float height,
                           engine::TextAnchor alignment)
{
    engine::RectTransform* row = SceneUi::Band(engine::RectTransform::Create(name, hud), top, inset, height);
    auto* group = row->gameObject()->AddComponent<engine::HorizontalLayoutGroup>();
    group->SetSpacing(HUD_SPACING);
    engine::RectOffset padding;
    // The margin applies to the left and right ends only, leaving the row's full height to its
    // controls.
    padding.left = padding.right = static_cast<int>(HUD_MARGIN);
    group->SetPadding(padding);
    group->SetChildAlignment(alignment);
    return row;
}

// Returns null if there is no such child or it has no RectTransform. The name may also be a path
// with slashes, such as "Tip Meter Holder/Tip Meter".
engine::RectTransform* HudChild(engine::Transform* hud, const char* name)
{
    engine::Transform* child = hud->Find(name);
    return child ? child->gameObject()->GetComponent<engine::RectTransform>() : nullptr;
}

// A null control is ignored, so a lookup can be passed straight in and a missing button merely
// leaves no gap in the row. The row's layout group decides the position, and calls made in turn
// set the order from left to right.
void Into(engine::RectTransform* row, engine::RectTransform* control, Vector2 size)
{
    if (!control) return;
    control->transform()->SetParent(row->transform(), false);
    // With both anchors on one point the size delta is the control's real size. Anchors left
    // stretched would add the parent's size to it.
    control->SetAnchorMin(Vector2(0.5f, 0.5f));
    control->SetAnchorMax(Vector2(0.5f, 0.5f));
    control->SetPivot(Vector2(0.5f, 0.5f));
    control->SetSizeDelta(size);
}

// The HUD in bands at the screen's top and bottom, pinned to the canvas's edges, so that the
// station between them shows whole on every screen shape: the balances, two rows of buttons with
// the station's name and the shop, the upgrade panels; at the bottom the station's bar, the
// boosters with the arrows to the next station at their sides, and the tip meter.
void ArrangeHud(UIManager& ui)
{
    // Runs after the controls exist, finding them by name. A name that isn't found is passed over
    // silently, so renaming a control where it is built leaves it at its provisional place.
    if (!ui.inGameUI) return;
    engine::Transform* hud = ui.inGameUI->transform();

    if (engine::RectTransform* bar = HudChild(hud, "Top Bar"))
    {
        SceneUi::Band(bar, true, 0.f, TOP_BAR_HEIGHT);
        // From here on the group places the bar's children by their order, which overrides the x
        // positions they were built with.
        auto* group = bar->gameObject()->AddComponent<engine::HorizontalLayoutGroup>();
        group->SetSpacing(HUD_SPACING * 2.f);
        engine::RectOffset padding;
        padding.left = static_cast<int>(HUD_MARGIN);
        group->SetPadding(padding);
        group->SetChildAlignment(engine::TextAnchor::MiddleLeft);
    }
    // Distance from the top edge to the next band, carried down the function: 150 + 12 = 162 for
    // the first row.
    float inset = TOP_BAR_HEIGHT + HUD_SPACING;
    engine::RectTransform* first =
        Row("Top Buttons", hud, true, inset, BUTTON_ROW_HEIGHT, engine::TextAnchor::MiddleLeft);
    // The corner group holds the van, sleeve-shop and settings buttons: it takes its place in the
    // row and lays them out side by side, sized to them.
    engine::RectTransform* corner =
        ui.cornerButtonsAnim ? ui.cornerButtonsAnim->gameObject()->GetComponent<engine::RectTransform>()
                             : nullptr;
    if (corner)
    {
        // The width of 0 is only a start: the fitter added below sets it from the preferred width
        // of the buttons inside.
        Into(first, corner, Vector2(0.f, BUTTON_ROW_HEIGHT));
        auto* group = corner->gameObject()->AddComponent<engine::HorizontalLayoutGroup>();
        group->SetSpacing(HUD_SPACING);
        group->SetChildAlignment(engine::TextAnchor::MiddleLeft);
        corner->gameObject()->AddComponent<engine::ContentSizeFitter>()->SetHorizontalFit(
            engine::ContentSizeFitter::FitMode::PreferredSize);
    }
    // Each button is looked for directly under the HUD first and then inside the corner group, and
    // is skipped if it is in neither.
    for (const auto& [name, size] :
         {std::pair{"Settings Button", Vector2(230.f, 100.f)}, std::pair{"Van Button", Vector2(170.f, 100.f)},
          std::pair{"Sleeve Shop Button", Vector2(200.f, 100.f)}})
    {
        engine::RectTransform* button = HudChild(hud, name);
        if (!button && corner)
            if (engine::Transform* inside = corner->transform()->Find(name))
                button = inside->gameObject()->GetComponent<engine::RectTransform>();
        if (!button) continue;
        // A button found directly under the HUD joins the first row, one from the corner group
        // stays there. The corner can't be null in the second case, because the button was found
        // through it.
        Into(button->transform()->parent() == hud ? first : corner, button, size);
    }
    Into(first, HudChild(hud, "Skills Button"), Vector2(120.f, 110.f));
    // The shop button is pinned to the right edge instead of joining the row, so it keeps its
    // place whatever the row holds. The extra 10 centres its 100 units in the row's 120: it starts
    // at 172 and ends at 272.
    if (ui.shopButton)
        if (auto* shop = ui.shopButton->GetComponent<engine::RectTransform>())
        {
            shop->SetSizeDelta(Vector2(200.f, 100.f));
            SceneUi::Pin(shop, Vector2(1.f, 1.f), Vector2(-HUD_MARGIN, -inset - 10.f));
        }
    // 162 + 120 + 12 = 294, the top of the second row.
    inset += BUTTON_ROW_HEIGHT + HUD_SPACING;
    engine::RectTransform* second =
        Row("Meta Buttons", hud, true, inset, BUTTON_ROW_HEIGHT, engine::TextAnchor::MiddleLeft);
    Into(second, HudChild(hud, "Leaderboard Button"), Vector2(200.f, 120.f));
    Into(second, HudChild(hud, "Home Button"), Vector2(200.f, 110.f));
    Into(second, HudChild(hud, "Map Button"), Vector2(180.f, 100.f));
    Into(second, HudChild(hud, "Brew Ladder Button"), Vector2(170.f, 120.f));
    // The station's name takes the right end of the second row, at the row's full height.
    if (ui.m_stationNameText)
        if (auto* name = ui.m_stationNameText->GetComponent<engine::RectTransform>())
        {
            name->SetSizeDelta(Vector2(420.f, BUTTON_ROW_HEIGHT));
            SceneUi::Pin(name, Vector2(1.f, 1.f), Vector2(-HUD_MARGIN, -inset));
            ui.m_stationNameText->SetFontSize(50);
            Parts::FitToBox(*ui.m_stationNameText);
            // A caption: taps go through it to what lies under it.
            ui.m_stationNameText->SetRaycastTarget(false);
        }
    // 294 + 120 + 12 = 426, the first free line below the second row.
    inset += BUTTON_ROW_HEIGHT + HUD_SPACING;
    // Pinned at 426 + 15 = 441, so that tabs standing 15 above the area begin at 426 and keep the
    // gap to the row.
    if (engine::RectTransform* area = HudChild(hud, "Upgrade Area"))
        // Its tabs stand out above its top.
        SceneUi::Pin(area, Vector2(0.5f, 1.f), Vector2(0.f, -inset - UPGRADE_TAB_OVERHANG));

    // The bars are known by the prefix they are named with when built, so both places must agree
    // on it. They share one band at the bottom edge.
    for (engine::Transform* child : hud->children())
        if (child->gameObject()->name().starts_with("Station Bar "))
            if (auto* bar = child->gameObject()->GetComponent<engine::RectTransform>())
                SceneUi::Band(bar, false, 0.f, STATION_BAR_HEIGHT);
    engine::RectTransform* boosters = Row("Booster Buttons", hud, false, STATION_BAR_HEIGHT + HUD_SPACING,
                                          BOOSTER_ROW_HEIGHT, engine::TextAnchor::MiddleCenter);
    // The order of the names is the order in the row.
    for (const char* name : {"Global Auto Cups", "Global Speed Boost", "Earnings Booster", "VIP Tab"})
        Into(boosters, HudChild(hud, name), Vector2(190.f, BOOSTER_ROW_HEIGHT));
    if (engine::Transform* arrows = hud->Find("Next Station Arrows"))
    {
        // The same base line and height as the booster row, 132 to 272 from the bottom, so the
        // arrows stand level with the boosters, 10 units in from the screen's sides.
        const float y = STATION_BAR_HEIGHT + HUD_SPACING;
        for (const auto& [name, corner, x] : {std::tuple{"Noti Left", Vector2(0.f, 0.f), 10.f},
                                              std::tuple{"Noti Right", Vector2(1.f, 0.f), -10.f}})
            if (engine::Transform* arrow = arrows->Find(name))
            {
                auto* rect = arrow->gameObject()->GetComponent<engine::RectTransform>();
                rect->SetSizeDelta(Vector2(110.f, BOOSTER_ROW_HEIGHT));
                SceneUi::Pin(rect, corner, Vector2(x, y));
            }
    }
    // The meter stands in a stretched holder of its own, so it pins as a child of the HUD would.
    if (engine::RectTransform* meter = HudChild(hud, "Tip Meter Holder/Tip Meter"))
        SceneUi::Pin(meter, Vector2(0.5f, 0.f),
                     Vector2(0.f, STATION_BAR_HEIGHT + BOOSTER_ROW_HEIGHT + 2.f * HUD_SPACING));
}
} // namespace

// Content may be null: there is then one page and one bar, and the tuning values are left at their
// defaults. The order of the steps is part of the contract, as later ones use lists and named
// controls that earlier ones make.
void BuildCafeInterface(GameObject& root, const CafeContent* content)
{
    GameObject* events = GameObject::Create("EventSystem", root.transform());
    events->AddComponent<engine::EventSystem>();
    events->AddComponent<DestroyIfDuplicate>();

    GameObject* uiObject = GameObject::Create("UI Manager", root.transform());
    // Kept inactive until the last line, so that the manager doesn't wake while its fields are
    // still being filled.
    uiObject->SetActive(false);
    auto* ui = uiObject->AddComponent<UIManager>();
    auto* bindings = uiObject->AddComponent<SceneUi::Bindings>();
    if (content)
    {
        ui->tutorialHooks().Configure(content->tuning.tapAndholdFtueTimeOut,
                                      content->tuning.shownUnlockMachineFTUE);
        ui->lastCafeNextCafeText = content->tuning.lastCafeNextCafeText;
    }

    auto* canvas = engine::RectTransform::Create("Cafe Canvas", root.transform())
                       ->gameObject()
                       ->AddComponent<engine::Canvas>();
    auto* scaler = canvas->gameObject()->AddComponent<engine::CanvasScaler>();
    scaler->SetUiScaleMode(engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler->SetReferenceResolution(SceneUi::REFERENCE_RESOLUTION);
    // The whole phone layout shows on every screen shape; the longer side gives the bands room.
    scaler->SetScreenMatchMode(engine::CanvasScaler::ScreenMatchMode::Expand);
    engine::Transform* canvasRoot = canvas->transform();

    // HUD: balances, station name, pages, bars and arrows.
    GameObject* hud = Stretched("In Game UI", canvasRoot)->gameObject();
    ui->inGameUI = hud;
    // The HUD keeps to the safe area and leaves the bottom banner its strip, so that the bottom
    // band's controls stay in reach while a banner shows. Its values are set before it wakes.
    hud->SetActive(false);
    auto* safeArea = hud->AddComponent<VTCore::ScreenSafeAreaScaler>();
    safeArea->m_adjustBottomToBanners = true;
    safeArea->m_adjustToBannersDynamically = true;
    hud->SetActive(true);
    // The sizes and places given to HUD controls here are provisional. The children's creation
    // order is not: the bar's layout group later lines them up in it, so cash comes first, then
    // coins, then ad passes.
    engine::Transform* top =
        Panel("Top Bar", hud->transform(), Vector2(1080.f, 150.f), Vector2(0.f, 885.f), BAR_COLOUR)
            ->transform();
    engine::Image* cashIcon =
        Panel("Money Icon", top, Vector2(90.f, 90.f), Vector2(-470.f, 0.f), Color::white());
    cashIcon->SetSprite(PictureSprite("Cash", Picture::Cash, Palette::kGreen));
    ui->moneyIcon = cashIcon->gameObject();
    ui->m_moneyIconImage = cashIcon;
    ui->m_eventCurrencySprite = ColourSprite("Event Currency", EVENT_CURRENCY_COLOUR);
    engine::Text* cash =
        SceneUi::Label("Cash", top, Vector2(340.f, 100.f), Vector2(-220.f, 0.f), 64, {}, Palette::kWhite);
    Panel("Coffee Coin Icon", top, Vector2(70.f, 70.f), Vector2(80.f, 0.f), Color::white())
        ->SetSprite(PictureSprite("Coffee Coin", Picture::CoffeeCoin, Palette::kAmber));
    engine::Text* coins = SceneUi::Label("Coffee Coins", top, Vector2(170.f, 100.f), Vector2(210.f, 0.f), 56,
                                         {}, Palette::kWhite);
    GameObject* adPasses =
        Parts::Box("Ad Pass Counter", top, Vector2(200.f, 100.f), Vector2(420.f, 0.f))->gameObject();
    Panel("Icon", adPasses->transform(), Vector2(70.f, 70.f), Vector2(-60.f, 0.f), Color::white())
        ->SetSprite(PictureSprite("Ad Pass", Picture::AdPass, Palette::kBlue));
    engine::Text* passes = SceneUi::Label("Count", adPasses->transform(), Vector2(120.f, 100.f),
                                          Vector2(40.f, 0.f), 52, {}, Palette::kWhite);
    ui->adPassCounter = adPasses;
    ui->m_stationNameText =
        SceneUi::Label("Station Name", hud->transform(), Vector2(900.f, 100.f), Vector2(0.f, 740.f), 60);

    // The pages and the station bars use the same count, so one index fits both.
    const int pageCount = MostPages(content);
    engine::Transform* pages = Stretched("Pages", hud->transform())->transform();
    std::vector<engine::Ref<GameObject>> pageHolders;
    for (int page = 0; page < pageCount; ++page)
    {
        BuildPage(page, pages, *ui, *bindings);
        // Relies on BuildPage adding exactly one child to the pages holder per call; a second
        // child would make this pick the wrong object.
        pageHolders.push_back(pages->GetChild(page)->gameObject());
    }
    // One bar per station.
    const WindowParts::DishSprites dishes = WindowParts::DishPictures();
    for (int station = 0; station < pageCount; ++station)
    {
        engine::Image* bar = Panel(("Station Bar " + std::to_string(station)).c_str(), hud->transform(),
                                   Vector2(1080.f, 120.f), Vector2(0.f, -890.f), BAR_COLOUR);
        // Bars start hidden.
        bar->gameObject()->SetActive(false);
        auto* controller = bar->gameObject()->AddComponent<TrackUpgradesController>();
        // Set before the cup counter is built, which puts the index into its timer's name.
        controller->trackIndex = station;
        GameObject* boosters =
            Parts::Box("Boosters", bar->transform(), Vector2(400.f, 100.f), Vector2(300.f, 0.f))
                ->gameObject();
        controller->rvButtonContainer = boosters;
        controller->autoCupsButton =
            Parts::Box("Auto Cups", boosters->transform(), Vector2(180.f, 100.f), Vector2(-100.f, 0.f))
                ->gameObject();
        controller->loopSpeedRVButton =
            Parts::Box("Loop Speed", boosters->transform(), Vector2(180.f, 100.f), Vector2(100.f, 0.f))
                ->gameObject();
        controller->m_questButton =
            Parts::Box("Quests", bar->transform(), Vector2(180.f, 90.f), Vector2(-420.f, 0.f))->gameObject();
        BuildCupCounter(*controller, content, dishes);
        // Appended in station order, so the index in this list is the station.
        ui->trackUpgradeControllers.push_back(controller);
    }

    BuildUpgradePanels(hud->transform(), *ui, content);

    GameObject* arrows = Stretched("Next Station Arrows", hud->transform())->gameObject();
    auto* arrowCheck = arrows->AddComponent<CheckEnoughCashForNextTrack>();
    arrowCheck->money = engine::SharedFloat::Load(CafeValuePaths::CASH);
    // Starts at 1, leaving out the first station, so entry i of the arrows' list is page i + 1:
    // the first entry is page 1. With a single page the list stays empty.
    for (std::size_t page = 1; page < ui->trackUnlockPurchaseControllers.size(); ++page)
        arrowCheck->trackPurchases.push_back(ui->trackUnlockPurchaseControllers[page]);
    GameObject* right =
        SceneUi::UIButton("Noti Right", arrows->transform(), Vector2(140.f, 220.f), Vector2(450.f, -200.f),
                          ">", OnUI(&UIManager::ClickedNextUnlockableNotiRight), Palette::kGreen, 48)
            ->gameObject();
    GameObject* left =
        SceneUi::UIButton("Noti Left", arrows->transform(), Vector2(140.f, 220.f), Vector2(-450.f, -200.f),
                          "<", OnUI(&UIManager::ClickedNextUnlockableNotiLeft), Palette::kGreen, 48)
            ->gameObject();
    // Both arrows start hidden and are handed to the cash check, which runs again on each change
    // of cash or page.
    right->SetActive(false);
    left->SetActive(false);
    arrowCheck->notiRight = right;
    arrowCheck->notiLeft = left;

    BuildLeaderboardHud(hud->transform(), *ui);

    // The reward pop-up lies above the HUD and shows also while the HUD is hidden.
    BuildRewardPopUp(canvasRoot, *ui);

    // The front canvas, above everything, where flying icons go.
    auto* front = engine::RectTransform::Create("In Front Canvas", root.transform())
                      ->gameObject()
                      ->AddComponent<engine::Canvas>();
    // The sorting order, not the place in the hierarchy, puts this canvas in front of the others.
    front->SetSortingOrder(SceneUi::SortingOrder::FRONT);
    ui->inFrontCanvas = front->transform();

    // The scene's bindings: balances to their texts, the page to its screens and the arrows.
    const engine::Ref<engine::Text> cashText(cash), coinsText(coins), passesText(passes);
    const engine::Ref<CheckEnoughCashForNextTrack> arrowTarget(arrowCheck);
    // Besides writing the balance it runs the arrows' check again, since a change in cash can
    // bring the next station within reach or out of it.
    const auto showCash = [cashText, arrowTarget](const float& value)
    {
        if (cashText)
            cashText->SetText(engine::NumberFormat::Format(static_cast<double>(value), CASH_FORMAT));
        if (arrowTarget) arrowTarget->CheckEnoughCash();
    };
    const auto money = engine::SharedFloat::Load(CafeValuePaths::CASH);
    bindings->Bind(money, showCash);
    bindings->Bind(engine::SharedInt::Load(CafeValuePaths::COFFEE_COINS),
                   [coinsText](const int& value)
                   {
                       if (coinsText) coinsText->SetText(std::to_string(value));
                   });
    bindings->Bind(engine::SharedInt::Load(CafeValuePaths::AD_PASSES),
                   [passesText](const int& value)
                   {
                       if (passesText) passesText->SetText(std::to_string(value));
                   });
    const auto pageNo = engine::SharedInt::Load(CafeValuePaths::PAGE);
    // Shows the holder whose index equals the page and hides the rest: with five holders, page 2
    // leaves only the third one active, and a page of 5 or more shows none. The manager's page
    // display and the arrows follow after the switch, so they work with the new page already
    // showing.
    const auto showPage = [pageHolders, arrowTarget](int page)
    {
        for (std::size_t i = 0; i < pageHolders.size(); ++i)
            if (pageHolders[i]) pageHolders[i]->SetActive(static_cast<int>(i) == page);
        // Looked up on each call, so the handler does nothing here while no manager instance is
        // set.
        if (UIManager* current = UIManager::instance.Get()) current->SetPageNoUI();
        if (arrowTarget) arrowTarget->CheckEnoughCash();
    };
    bindings->Bind(pageNo, [showPage](const int& page) { showPage(page); });
    // The intro's page may be the one already stored, which changes nothing.
    bindings->Bind(engine::Resources::Load<engine::SharedEvent<>>(CafeValuePaths::INTRO_ENDED),
                   [showPage, pageNo] { showPage(pageNo ? pageNo->Value() : 0); });
    // Writes the stored balances into the texts once, so they are right before the first change
    // comes in. Each value is tested first, as a load may yield none; the text is then left as
    // built.
    if (money) showCash(money->Value());
    if (const auto value = engine::SharedInt::Load(CafeValuePaths::COFFEE_COINS))
        coins->SetText(std::to_string(value->Value()));
    if (const auto value = engine::SharedInt::Load(CafeValuePaths::AD_PASSES))
        passes->SetText(std::to_string(value->Value()));

    // These builders get the manager with its pages, bars and HUD already in place.
    BuildCafeShop(root, *ui, content);
    BuildCafeSleeveShop(root, *ui);
    BuildCafeSettingsWindow(root, *ui);
    BuildCafeEffects(root, *ui);
    BuildCafeBoosters(root, *ui);
    BuildCafeRestock(*ui);
    BuildCafeTipScreen(canvasRoot, *ui);
    BuildCafeWindows(root, *ui, content);
    BuildCafeBrewLadder(root, *ui);
    BuildCafeQuests(root, *ui);
    BuildCafeSkills(root, *ui, content);
    BuildCafeTutorial(root, *ui, content);
    DressCafeInterface(root, *ui);
    // Comes after the builders above so that the controls they add to the HUD can be found and
    // moved into the bands. A builder that adds HUD controls belongs before this line.
    ArrangeHud(*ui);
    OrderCafeWindows(*ui);
    // Has to stay last: activating the object wakes the manager and the bindings beside it, which
    // by now have what the steps above gave them.
    uiObject->SetActive(true);
}

} // namespace tazzaroll::app
