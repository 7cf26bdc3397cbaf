/*
 * Builds the booster buttons and connects each to the game component that runs it, handing the
 * results to the UI manager. The usual path is to find or make the button's object, add the
 * component, fill in its texts, icons and countdown, and then register the click. Countdowns are
 * split in two, and their ticking halves share one parent that has to exist before the buttons are
 * built. Click handlers look up their target at the moment of the tap, so a tap does nothing once
 * the target is gone. Bars, buttons and shop offers that are missing are skipped.
 */
#include "app/CafeBoosters.h"

#include "app/CafeWindowParts.h"

#include "analytics/RewardAdOfferedTrigger.h"
#include "app/CafePalette.h"
#include "app/SceneUi.h"
#include "core/ui/PopupTemplateParts.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/progression/AutoCupPurchase.h"
#include "game/progression/AutoCupPurchaseGlobal.h"
#include "game/progression/EarningsRv.h"
#include "game/progression/GoldCupRv.h"
#include "game/progression/LoopSpeedRV.h"
#include "game/progression/LoopSpeedRVGlobal.h"
#include "game/progression/RVManager.h"
#include "game/progression/RVOrSkipItIcon.h"
#include "game/progression/RVPurchaseButton.h"
#include "game/progression/TimerController.h"
#include "game/progression/TimerManager.h"
#include "game/simulation/TrackUpgradesController.h"
#include "game/ui/ShopController.h"
#include "game/ui/UIManager.h"
#include "game/ui/VIPTabButton.h"

#include <functional>
#include <string>

namespace tazzaroll::app
{
namespace
{
using namespace Tazzaroll;
using engine::GameObject;
using engine::Vector2;
namespace Parts = VTCore::PopupTemplateParts;

constexpr int SMALL_FONT = 26;
// Used only for objects that bring no graphic of their own; see Clickable.
constexpr engine::Color BUTTON_FACE(0.2f, 0.45f, 0.6f, 0.9f);
constexpr engine::Color AD_PASS_COLOUR(0.35f, 0.55f, 0.9f, 1.f);
// A booster's payment icon, and its room from the button's left edge.
constexpr float PAYMENT_ICON_SIZE = 44.f;
constexpr float PAYMENT_ICON_INSET = 6.f;
// The station bar brings these two buttons ready made, so their width is stated here rather than
// read from them. It only sizes the labels: with another width on the bar, the texts would no
// longer fit between icon and edge.
constexpr float STATION_BOOSTER_WIDTH = 180.f;
// As the HUD lays the global boosters out in their row.
constexpr float GLOBAL_BOOSTER_WIDTH = 190.f;

// A bare 60 by 60 object in the middle of its parent, for parts that are mainly shown and hidden.
// It draws nothing and takes no tap until a component is added; Icons later stretches the video
// ones over the whole button.
GameObject* Child(const char* name, engine::Transform* parent)
{
    return Parts::Box(name, parent, Vector2(60.f, 60.f), Vector2(0.f, 0.f))->gameObject();
}

// A countdown whose ticking half lives under `timers`, apart from the button it shows on.
TimerController* Countdown(engine::Transform* button, engine::Transform* timers)
{
    GameObject* front = Child("Countdown", button);
    auto* controller = front->AddComponent<TimerController>();
    // The manager's object takes the button's name, as in "Global Auto Cups Timer", but hangs
    // under the shared parent. Hiding the button therefore leaves the object that counts active,
    // while the label it writes to is hidden with the front.
    auto* manager =
        GameObject::Create(button->gameObject()->name() + " Timer", timers)->AddComponent<TimerManager>();
    // In the middle, between the button's caption and its added time.
    manager->digitalTimer = SceneUi::Label("Time Left", front->transform(), Vector2(160.f, 28.f),
                                           Vector2(0.f, 0.f), SMALL_FONT, {}, Palette::kWhite);
    // The two halves hold each other, so both links have to be set. The front starts hidden, and
    // the controller is returned for the booster to keep.
    controller->_timerManager = manager;
    manager->_timerController = controller;
    front->SetActive(false);
    return controller;
}

// A button takes a tap anywhere on it, also where no label lies (its middle, where the tutorial
// points): it gets a face of its own when it has none.
engine::Button* Clickable(GameObject* object)
{
    // Only the object itself is searched, not its children, so a label below it does not count as
    // a face. An existing graphic keeps its colour.
    if (!object->GetComponent<engine::Graphic>())
        object->AddComponent<engine::Image>()->SetColor(BUTTON_FACE);
    // A button that is already there is reused with its listeners, so calling this twice on one
    // object gives the same button and never a second one.
    engine::Button* button = object->GetComponent<engine::Button>();
    return button ? button : object->AddComponent<engine::Button>();
}

// The click of a button whose component may be gone.
template <typename T, typename Owner>
void OnClick(GameObject* object, T* component, void (Owner::*operation)())
{
    // Owner is deduced apart from T because the address of an inherited method has the base
    // class's type; with a single parameter the two deductions would clash. The listener is added
    // to those already on the button and replaces none.
    engine::Button* button = Clickable(object);
    // The handler keeps this reference instead of the raw pointer, which would dangle if the
    // component were destroyed before its button.
    engine::Ref<T> target(component);
    button->onClick.AddListener(
        [target, operation]
        {
            if (T* current = target.Get()) (current->*operation)();
        });
}

// Each time a video offer comes into view it counts as a rewarded ad offered.
void CountOffers(GameObject* offer)
{
    if (offer)
        offer->AddComponent<VTAnalytics::Analytics::RewardAdOfferedTrigger>()->m_triggerOnEnable = true;
}

// One of the pictures that tell how a booster is paid for, at the left of its button, level with
// the middle of its texts.
GameObject* PaymentIcon(const char* name, engine::Transform* video, WindowParts::Picture picture,
                        engine::Color colour, float size = PAYMENT_ICON_SIZE,
                        float inset = PAYMENT_ICON_INSET)
{
    auto* rect = Parts::Box(name, video, Vector2(size, size), Vector2(0.f, 0.f));
    // Anchor and pivot both sit at the left middle, so the inset is measured from the parent's
    // left edge whatever its width. With the default size and inset the icon covers 6 to 50 units
    // from that edge, which is the room BoosterLabel leaves free.
    rect->SetAnchorMin(Vector2(0.f, 0.5f));
    rect->SetAnchorMax(Vector2(0.f, 0.5f));
    rect->SetPivot(Vector2(0.f, 0.5f));
    rect->SetAnchoredPosition(Vector2(inset, 0.f));
    auto* image = rect->gameObject()->AddComponent<engine::Image>();
    // The sprite's name has two values: a picture other than Video goes by "Ad Pass", so a third
    // kind would need a name of its own here.
    image->SetSprite(WindowParts::PictureSprite(picture == WindowParts::Picture::Video ? "Video" : "Ad Pass",
                                                picture, colour));
    // The picture is no target for taps, which leaves them to the button behind it.
    image->SetRaycastTarget(false);
    return rect->gameObject();
}

// The booster's video offer over the whole button: a video icon, or with ad passes the ticket the
// booster takes instead of a video, in the room its texts leave at the left.
RVOrSkipItIcon* Icons(GameObject* video, bool autoCups, bool speed)
{
    // The offer is stretched over its button before the icons are placed, so the left edge they
    // are measured from is the button's own. Callers set exactly one of the two flags, and it
    // tells the icon which booster it stands for.
    CountOffers(video);
    if (auto* rect = video->GetComponent<engine::RectTransform>()) Parts::Stretch(rect);
    auto* icon = video->AddComponent<RVOrSkipItIcon>();
    icon->m_isAutoCupsButton = autoCups;
    icon->m_isSpeedBoostButton = speed;
    icon->rvVersion =
        PaymentIcon("Video Icon", video->transform(), WindowParts::Picture::Video, Palette::kBlue);
    icon->skipItVersion =
        PaymentIcon("Ad Pass Icon", video->transform(), WindowParts::Picture::AdPass, AD_PASS_COLOUR);
    // One of the two shows, as the player's ad passes have it; an owned permanent booster shows
    // neither once it runs.
    icon->skipItVersion->SetActive(false);
    return icon;
}

// A booster's text, right of its payment icon.
engine::Text* BoosterLabel(const char* name, engine::Transform* button, float buttonWidth, float height,
                           float y)
{
    // On a 180 wide button, left is 6 + 44 = 50 and width is 180 - 50 - 6 = 124. Moved 25 right of
    // the middle, the label runs from 53 to 177 units, 3 clear of the icon and 3 clear of the
    // right edge.
    const float left = PAYMENT_ICON_INSET + PAYMENT_ICON_SIZE;
    const float width = buttonWidth - left - PAYMENT_ICON_INSET;
    return SceneUi::Label(name, button, Vector2(width, height), Vector2(left / 2.f, y), SMALL_FONT, {},
                          Palette::kWhite);
}

// Fills one station's bar. The auto-cup and speed buttons come from the bar and are left out when
// it has none, while the golden-cup button is created here for each bar. All of them get the bar
// itself, so they act on their own station.
void BuildStationButtons(TrackUpgradesController& bar, UIManager& ui, engine::Transform* timers)
{
    if (GameObject* object = bar.autoCupsButton.Get())
    {
        auto* button = object->AddComponent<AutoCupPurchase>();
        button->_trackUpgradesController = &bar;
        // The two labels are 34 high and centred at 32 and -32, so they cover 15 to 49 and -49 to
        // -15. That leaves 30 units in the middle for the countdown's 28.
        button->cupsText = BoosterLabel("Label", object->transform(), STATION_BOOSTER_WIDTH, 34.f, 32.f);
        button->addTimeText =
            BoosterLabel("Add Time", object->transform(), STATION_BOOSTER_WIDTH, 34.f, -32.f);
        button->m_rvButton = Child("Video", object->transform());
        button->m_rvIcon = Icons(button->m_rvButton.Get(), true, false)->rvVersion;
        button->addTimeRVButton = Child("Add Time Button", object->transform());
        button->_timerController = Countdown(object->transform(), timers);
        OnClick(object, button, &AutoCupPurchase::AutoCupsClicked);
    }
    if (GameObject* object = bar.loopSpeedRVButton.Get())
    {
        auto* button = object->AddComponent<LoopSpeedRV>();
        button->_trackUpgradesController = &bar;
        button->addMoreMinutesText =
            BoosterLabel("Add Time", object->transform(), STATION_BOOSTER_WIDTH, 34.f, -32.f);
        button->m_rvButton = Child("Video", object->transform());
        button->m_rvIcon = Icons(button->m_rvButton.Get(), false, true)->rvVersion;
        button->addTimeRVButton = Child("Add Time Button", object->transform());
        button->timer = Countdown(object->transform(), timers);
        button->confettiSpawnPos = object->transform();
        OnClick(object, button, &LoopSpeedRV::TryRV);
        // OnClick has just made sure that the object has a button, so this lookup has to come
        // after it.
        button->button = object->GetComponent<engine::Button>();
        // The UI manager keeps a list of the speed boosters, one entry for each bar that has such
        // a button. The global one is not in it and has a field of its own.
        ui.loopSpeedRvs.push_back(button);
    }
    GameObject* golden =
        Parts::Box("Golden Cups", bar.transform(), Vector2(180.f, 90.f), Vector2(-200.f, 0.f))->gameObject();
    auto* goldCups = golden->AddComponent<GoldCupRv>();
    goldCups->m_trackUpgradesController = &bar;
    // The component receives the button itself, and no click is registered here, unlike the two
    // boosters above.
    goldCups->m_rvButton = Clickable(golden);
    goldCups->m_timeGiven = SceneUi::Label("Time Given", golden->transform(), Vector2(170.f, 40.f),
                                           Vector2(0.f, 20.f), SMALL_FONT, {}, Palette::kWhite);
    goldCups->m_timeElapsed = SceneUi::Label("Time Left", golden->transform(), Vector2(170.f, 40.f),
                                             Vector2(0.f, -20.f), SMALL_FONT, {}, Palette::kWhite);
}

// The same wiring as for a station, but without a bar to act on. Both objects are created here,
// 140 units apart and 120 high, so 20 units lie between them. They are hidden once complete and
// handed to the UI manager in that state.
void BuildGlobalButtons(engine::Transform* hud, UIManager& ui, engine::Transform* timers)
{
    GameObject* autoObject =
        Parts::Box("Global Auto Cups", hud, Vector2(200.f, 120.f), Vector2(420.f, 300.f))->gameObject();
    auto* autoCups = autoObject->AddComponent<AutoCupPurchaseGlobal>();
    // The texts are laid out for the width the button has in its row, 190, and not for the 200 it
    // is created with.
    autoCups->cupsText = BoosterLabel("Label", autoObject->transform(), GLOBAL_BOOSTER_WIDTH, 40.f, 30.f);
    autoCups->addTimeText =
        BoosterLabel("Add Time", autoObject->transform(), GLOBAL_BOOSTER_WIDTH, 40.f, -30.f);
    autoCups->m_rvButton = Child("Video", autoObject->transform());
    autoCups->m_rvIcon = Icons(autoCups->m_rvButton.Get(), true, false)->rvVersion;
    autoCups->autoCupsRVButton = Child("Video Button", autoObject->transform());
    autoCups->_timerController = Countdown(autoObject->transform(), timers);
    OnClick(autoObject, autoCups, &AutoCupPurchaseGlobal::AutoCupsClicked);
    autoObject->SetActive(false);
    ui.m_globalAutoCupsButton = autoObject;

    GameObject* speedObject =
        Parts::Box("Global Speed Boost", hud, Vector2(200.f, 120.f), Vector2(420.f, 160.f))->gameObject();
    auto* speed = speedObject->AddComponent<LoopSpeedRVGlobal>();
    speed->addMoreMinutesText =
        BoosterLabel("Add Time", speedObject->transform(), GLOBAL_BOOSTER_WIDTH, 40.f, -30.f);
    speed->m_rvButton = Child("Video", speedObject->transform());
    speed->m_rvIcon = Icons(speed->m_rvButton.Get(), false, true)->rvVersion;
    speed->freeButton = Child("Free", speedObject->transform());
    speed->freeButton->SetActive(false);
    speed->timer = Countdown(speedObject->transform(), timers);
    speed->confettiSpawnPos = speedObject->transform();
    OnClick(speedObject, speed, &LoopSpeedRVGlobal::TryRV);
    speed->button = speedObject->GetComponent<engine::Button>();
    speedObject->SetActive(false);
    ui.m_globalSpeedBoostButton = speedObject;
}

void BuildEarnings(engine::Transform* hud)
{
    GameObject* object =
        Parts::Box("Earnings Booster", hud, Vector2(200.f, 140.f), Vector2(-420.f, 300.f))->gameObject();
    auto* earnings = object->AddComponent<EarningsRv>();
    // Three lines, each 40 high and 45 apart, leave 5 units between them and fill 130 of the
    // button's 140.
    earnings->m_headerText = SceneUi::Label("Header", object->transform(), Vector2(190.f, 40.f),
                                            Vector2(0.f, 45.f), SMALL_FONT, {}, Palette::kWhite);
    earnings->m_totalDurationText = SceneUi::Label("Minutes", object->transform(), Vector2(190.f, 40.f),
                                                   Vector2(0.f, 0.f), SMALL_FONT, {}, Palette::kWhite);
    earnings->m_countdownTimerText = SceneUi::Label("Time Left", object->transform(), Vector2(190.f, 40.f),
                                                    Vector2(0.f, -45.f), SMALL_FONT, {}, Palette::kWhite);
    earnings->m_rvButton = Clickable(object);
}

void BuildVip(engine::Transform* hud, engine::Transform* canvas, UIManager& ui)
{
    GameObject* tabObject =
        Parts::Box("VIP Tab", hud, Vector2(200.f, 120.f), Vector2(-420.f, 140.f))->gameObject();
    auto* tab = tabObject->AddComponent<VIPTabButton>();
    // The component sits on the outer object, which stays active, and what is shown, hidden and
    // tapped is this inner one. Hiding the outer object instead would take the component down with
    // it.
    tab->vipTab = Child("Tab", tabObject->transform());
    tab->cashRewardText = SceneUi::Label("Cash", tab->vipTab->transform(), Vector2(190.f, 40.f),
                                         Vector2(0.f, 20.f), SMALL_FONT, {}, Palette::kWhite);
    tab->coffeeCoinRewardText = SceneUi::Label("Coffee Coins", tab->vipTab->transform(), Vector2(190.f, 40.f),
                                               Vector2(0.f, -20.f), SMALL_FONT, {}, Palette::kWhite);
    Clickable(tab->vipTab.Get())
        ->onClick.AddListener(
            []
            {
                if (UIManager* current = UIManager::instance.Get()) current->OpenVipScreen();
            });
    tab->vipTab->SetActive(false);
    // This is a copy. The tab and the screen are added to it and the whole is attached again at
    // the end, so views that were set before are kept. Nothing added here counts before that call.
    Tazzaroll::VipCashBooster::Views views = ui.vip().views();
    views._vipTabButtons.push_back(tab);

    // Dimmed over the whole screen, as every window, so that nothing under it takes a tap.
    GameObject* screen = engine::RectTransform::Create("VIP Screen", canvas)->gameObject();
    engine::Transform* panel = Parts::Frame(*screen, Vector2(860.f, 620.f));
    // Makes a click handler for a method of the UI manager. The method pointer is copied into the
    // handler, since the parameter is gone when the tap comes, and the manager is looked up only
    // then.
    const auto onUI = [](void (UIManager::*operation)())
    {
        return [operation]
        {
            if (UIManager* current = UIManager::instance.Get()) (current->*operation)();
        };
    };
    // The gift is the tab's; the screen offers it for a video.
    engine::Button* watch = Parts::Button("Watch", panel, Vector2(400.f, 120.f), Vector2(0.f, -120.f),
                                          nullptr, onUI(&UIManager::ClickedRVCashBooster));
    // On the 400 wide button the icon covers 20 to 100 and the label, 260 wide and 50 right of the
    // middle, covers 120 to 380, so 20 units stay free on each side of both.
    PaymentIcon("Video Icon", watch->transform(), WindowParts::Picture::Video, Palette::kBlue, 80.f, 20.f);
    SceneUi::Label("Label", watch->transform(), Vector2(260.f, 100.f), Vector2(50.f, 0.f), 48, "Watch");
    engine::Button* noThanks = Parts::Button("No Thanks", panel, Vector2(400.f, 100.f), Vector2(0.f, -260.f),
                                             nullptr, onUI(&UIManager::CloseCashBoosterNoReward));
    SceneUi::Label("Label", noThanks->transform(), Vector2(360.f, 80.f), Vector2(0.f, 0.f), 44, "No thanks");
    screen->SetActive(false);
    views.rvCashBoostScreen = screen;
    ui.vip().Attach(std::move(views));
}

void BuildShopOffers(UIManager& ui)
{
    ShopController* shop = ui.ShopController.Get();
    if (!shop) return;
    const std::pair<engine::Ref<GameObject>, RVManager::RVType> offers[] = {
        {shop->mediumDrinkRV, RVManager::RVType::DailyMediumDrinkRV},
        {shop->beginnerCashPackRV, RVManager::RVType::ClaimBeginnerCashPackRV},
        {shop->miniCoinPackRV, RVManager::RVType::ClaimMiniCoinPack},
    };
    for (const auto& [object, type] : offers)
    {
        // Each offer may be absent on its own without affecting the others. They share one
        // component class and one click method, and rvType alone tells them apart.
        if (!object) continue;
        auto* offer = object->AddComponent<RVPurchaseButton>();
        offer->rvType = type;
        CountOffers(object.Get());
        OnClick(object.Get(), offer, &RVPurchaseButton::ClickedPurchaseButton);
    }
}
} // namespace

void BuildCafeBoosters(GameObject& root, UIManager& ui)
{
    GameObject::Create("RV Manager", root.transform())->AddComponent<RVManager>();
    // The timers hang under the root and not under the HUD or a bar, so hiding either of those
    // does not deactivate them.
    engine::Transform* timers = GameObject::Create("Booster Timers", root.transform())->transform();
    for (const auto& bar : ui.trackUpgradeControllers)
        if (bar) BuildStationButtons(*bar, ui, timers);
    if (GameObject* hud = ui.inGameUI.Get())
    {
        BuildGlobalButtons(hud->transform(), ui, timers);
        BuildEarnings(hud->transform());
        // The VIP screen becomes a sibling of the HUD under the HUD's parent, so it can show while
        // the HUD is hidden.
        BuildVip(hud->transform(), hud->transform()->parent(), ui);
    }
    // Stands outside the HUD check because the shop's offers do not need the HUD.
    BuildShopOffers(ui);
}

} // namespace tazzaroll::app
