/*
 * Builds the shop window and the effect templates, and wires both to the game's components.
 * BuildCafeShop makes the HUD button, the hint, the loading overlay and the window, then fills the
 * scroll content section by section through Rows, whose Finish comes last because it sizes the
 * content from the row count. Row buttons reach their components through While, which tests that
 * the target still lives. For store packs, the press starts the purchase, while the grant waits in
 * StorePurchaseGrants under the product id. BuildCafeEffects is independent of the shop and fills
 * a ParticleManager while its holder is inactive.
 */
#include "app/CafeShop.h"

#include "app/CafeBursts.h"
#include "app/CafePalette.h"
#include "app/CafeScene.h"

#include "app/CafeWindowParts.h"
#include "app/SceneUi.h"
#include "core/ui/PopupTemplateParts.h"
#include "engine/animation/AnimationEvents.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/Log.h"
#include "engine/packages/formats/NumberFormat.h"
#include "engine/packages/shareddata/SharedValue.h"
#include "engine/packages/tweening/Tweens.h"
#include "engine/rendering/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/progression/RVManager.h"
#include "game/simulation/CafeContent.h"
#include "game/simulation/CheckEnoughCoffeeCoins.h"
#include "game/simulation/GameManagerInGame.h"
#include "game/ui/BaristaPackAlternate.h"
#include "game/ui/ClaimDailyReward.h"
#include "game/ui/EmitterController.h"
#include "game/ui/ParticleManager.h"
#include "game/ui/PurchasePackPanelController.h"
#include "game/ui/PurchaseWithCoffeeCoins.h"
#include "game/ui/ShopController.h"
#include "game/ui/ShopFTUEController.h"
#include "game/ui/StoreButtons.h"
#include "game/ui/StorePurchaseGrants.h"
#include "game/ui/UIManager.h"
#include "market/MarketEvents.h"

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace tazzaroll::app
{
namespace
{
using SceneUi::Label;
using SceneUi::Panel;
using SceneUi::TapsUI;
using SceneUi::UIButton;
using namespace Tazzaroll;
using engine::Color;
using engine::GameObject;
using engine::Vector2;
using engine::Vector3;
using Kind = UIManager::RewardPopUpType;
namespace Parts = VTCore::PopupTemplateParts;

// The distance from one row's top to the next. A row itself is 20 less, 150 high, which leaves a
// gap of 20 between neighbours.
constexpr float ROW_HEIGHT = 170.f;
constexpr float ROW_WIDTH = 900.f;
constexpr float FADE_SECONDS = 0.25f;
constexpr float BURST_EFFECT_SECONDS = 0.8f;
// Spilt coffee.
constexpr Color SPILL_COLOUR(0.4f, 0.25f, 0.12f, 1.f);
// Ties the event placed in the window's animator states to the handler registered on its canvas
// group; both sides must use this same name or the window stays transparent.
constexpr const char* FADE_IN_EVENT = "FadeIn";
constexpr const char* OPEN_STATE = "Open";
constexpr Color BOUGHT_COLOUR(0.75f, 0.9f, 0.7f, 1.f);
constexpr const char* COUNT_FORMAT = "#,0";

// What each store pack row reads, by the grant handler its purchase runs.
const std::map<std::string, std::string, std::less<>> PACK_TITLES{
    {"PurchaseDrinkPackLarge", "Large Drink Pack"},
    {"PurchaseDrinkPackXLarge", "Extra-Large Drink Pack"},
    {"PurchaseCoffeeCoinPackSmall", "10 Coffee Coins"},
    {"PurchaseCoffeeCoinPackStandard", "25 Coffee Coins"},
    {"PurchaseCoffeeCoinPackDeluxe", "50 Coffee Coins"},
    {"PurchaseCoffeeCoinPackMega", "150 Coffee Coins"},
    {"WaitPurchaseCafeOwnerPack", "Cafe Owner Pack"},
    {"WaitPurchaseBaristaPack", "Barista Pack"},
};

// Turns the content's reward name into the enum. A name outside the table becomes Cash. AmountText
// matches names on its own, so a new kind may need wording there as well as an entry here.
Kind KindNamed(const std::string& name)
{
    static const std::map<std::string, Kind, std::less<>> kinds{
        {"CoffeeCoin", Kind::CoffeeCoin},     {"Cash", Kind::Cash},
        {"FastBelt", Kind::FastBelt},         {"AutoCups", Kind::AutoCups},
        {"InfiniteCups", Kind::InfiniteCups}, {"AdPass", Kind::AdPass},
    };
    const auto found = kinds.find(name);
    return found == kinds.end() ? Kind::Cash : found->second;
}

// Words an amount for titles and price buttons. One "CoffeeCoin" gives "1 Coffee Coin", two give
// "2 Coffee Coins", and a kind without wording of its own keeps its raw name, so 3 of "AutoCups"
// gives "3 AutoCups".
std::string AmountText(int amount, const std::string& kind)
{
    const std::string count = engine::NumberFormat::Format(amount, COUNT_FORMAT);
    if (kind == "Cash") return count + " Cash";
    if (kind == "CoffeeCoin") return count + (amount == 1 ? " Coffee Coin" : " Coffee Coins");
    if (kind == "AdPass") return count + " Ad Passes";
    return count + " " + kind;
}

// Runs an operation of a component while it lives.
template <typename T> std::function<void()> While(T* target, std::function<void(T&)> operation)
{
    // The closure keeps a Ref instead of the raw pointer, so a late call on a destroyed component
    // does nothing. Callers spell out the template argument because a lambda cannot be deduced as
    // std::function<void(T&)>.
    engine::Ref<T> ref(target);
    return [ref, operation = std::move(operation)]
    {
        if (T* live = ref.Get()) operation(*live);
    };
}

// Rows of the scroll view's content, top down.
class Rows
{
public:
    explicit Rows(engine::RectTransform* content) : m_content(content) {}

    engine::Transform* Add(const std::string& name, const std::string& title, Color colour = Palette::kSand)
    {
        // Anchors and pivot all sit at the top centre, so a row's position is simply its top edge
        // measured down from the content's top.
        engine::RectTransform* row = engine::RectTransform::Create(name, m_content->transform());
        row->SetAnchorMin(Vector2(0.5f, 1.f));
        row->SetAnchorMax(Vector2(0.5f, 1.f));
        row->SetPivot(Vector2(0.5f, 1.f));
        row->SetSizeDelta(Vector2(ROW_WIDTH, ROW_HEIGHT - 20.f));
        // The slot is used and then advanced: the first row lies at 0, the second at -170, the
        // third at -340. Heading advances the same counter, so the order of calls is the order on
        // screen.
        row->SetAnchoredPosition(Vector2(0.f, -ROW_HEIGHT * static_cast<float>(m_count++)));
        row->gameObject()->AddComponent<engine::Image>()->SetColor(colour);
        Label("Title", row->transform(), Vector2(520.f, ROW_HEIGHT - 40.f), Vector2(-180.f, 0.f), 44, title);
        return row->transform();
    }

    // Takes a full slot like Add, but has no background image and lets its text span the whole
    // width. The text also serves as the object's name.
    engine::Transform* Heading(const std::string& text)
    {
        engine::RectTransform* row = engine::RectTransform::Create(text, m_content->transform());
        row->SetAnchorMin(Vector2(0.5f, 1.f));
        row->SetAnchorMax(Vector2(0.5f, 1.f));
        row->SetPivot(Vector2(0.5f, 1.f));
        row->SetSizeDelta(Vector2(ROW_WIDTH, ROW_HEIGHT - 20.f));
        row->SetAnchoredPosition(Vector2(0.f, -ROW_HEIGHT * static_cast<float>(m_count++)));
        Label("Heading", row->transform(), Vector2(ROW_WIDTH, ROW_HEIGHT - 40.f), Vector2(0.f, 0.f), 56,
              text);
        return row->transform();
    }

    // The content's height holds every row.
    void Finish() { m_content->SetSizeDelta(Vector2(0.f, ROW_HEIGHT * static_cast<float>(m_count))); }

private:
    // Borrowed from the scroll view; Rows is a short-lived helper and destroys nothing.
    engine::RectTransform* m_content;
    // Both the index of the next free slot and, in Finish, the number of slots the content has to
    // hold.
    int m_count = 0;
};

// Shared by the controls on the right of a row. Measured from the row's centre, a button covers
// 120 to 420, clear of the title, which covers -440 to 80, and inside the row's edge at 450.
constexpr Vector2 ROW_BUTTON_SIZE{300.f, 110.f};
constexpr Vector2 ROW_BUTTON_POSITION{270.f, 0.f};

void AddDailyRewards(Rows& rows, const ShopValues& shop)
{
    for (const DailyRewardRecord& record : shop.dailyRewards)
    {
        // Rewards are joined with a plus sign: 5 "Cash" and 2 "CoffeeCoin" read "Free 5 Cash + 2
        // Coffee Coins".
        std::string title = "Free ";
        for (std::size_t i = 0; i < record.rewards.size(); ++i)
            title +=
                (i ? " + " : "") + AmountText(record.rewards[i].amount, record.rewards[i].rewardPopUpType);
        engine::Transform* row = rows.Add(record.playerPrefsPlacementName, title);
        auto* daily = row->gameObject()->AddComponent<ClaimDailyReward>();
        daily->playerPrefsPlacementName = record.playerPrefsPlacementName;
        for (const RewardRecord& reward : record.rewards)
        {
            // The two lists run in parallel: the same index in both describes one reward, so they
            // must be filled together and in the same order.
            daily->_rewardPopUpTypes.push_back(KindNamed(reward.rewardPopUpType));
            daily->rewardAmounts.push_back(reward.amount);
        }
        engine::Button* button =
            UIButton("Claim Button", row, ROW_BUTTON_SIZE, ROW_BUTTON_POSITION, ClaimDailyReward::CLAIM_TEXT,
                     While<ClaimDailyReward>(daily, [](ClaimDailyReward& d) { d.TryClaim(); }));
        daily->claimButton = button;
        daily->buttonBase = button->GetComponent<engine::Image>();
        // Passing true takes in inactive children as well, since the shop window is switched off
        // while its rows are built.
        daily->claimText = button->gameObject()->GetComponentInChildren<engine::Text>(true);
        daily->notClaimedSpriteColor = Palette::kOrange;
        daily->claimedSpriteColor = Palette::kGrey;
    }
}

// The offers claimed with a video: shown or hidden by the remote switches. The rewarded-video
// manager calls their handlers once a video has been watched.
void AddVideoOffers(Rows& rows, ShopController& shop)
{
    // The amounts in these titles are plain text and read nothing from CafeContent, so they have
    // to be kept in step with the grants by hand. The rows are stored in the controller so that
    // they can be shown or hidden later.
    shop.mediumDrinkRV = rows.Add("Medium Drink RV", "5,000 Cash + 2 Coffee Coins")->gameObject();
    shop.miniCoinPackRV = rows.Add("Mini Coin Pack RV", "2 Coffee Coins")->gameObject();
    shop.beginnerCashPackRV = rows.Add("Beginner Cash Pack RV", "1,000 Cash")->gameObject();
    for (GameObject* offer :
         {shop.mediumDrinkRV.Get(), shop.miniCoinPackRV.Get(), shop.beginnerCashPackRV.Get()})
        Label("Watch", offer->transform(), ROW_BUTTON_SIZE, ROW_BUTTON_POSITION, 40, "Watch a video");
}

// The animator of a button paid with coffee coins, with its "enough coins" flag.
engine::Animator* CoinFlagAnimator(GameObject& button)
{
    // Built on the first call and shared by the coin buttons, each of which gets its own Animator.
    // The parameter's name comes from CheckEnoughCoffeeCoins, so the component and the controller
    // agree on it.
    static const auto controller = []
    {
        auto built = std::make_shared<engine::AnimatorController>();
        built->name = "CoffeeCoinButton";
        built->AddState("Idle", 1.f, true);
        built->AddParameter(CheckEnoughCoffeeCoins::ENOUGH_COINS,
                            engine::AnimatorControllerParameterType::Bool);
        return built;
    }();
    auto* animator = button.AddComponent<engine::Animator>();
    animator->SetController(controller);
    return animator;
}

void AddCoinExchange(Rows& rows, const ShopValues& shop, SceneUi::Bindings& bindings)
{
    // The helper below borrows this value and the bindings by reference, which is fine because it
    // is called only within this function. What stays behind in the binding is the refresh
    // closure, moved in whole.
    const auto coins = engine::SharedInt::Load(CafeValuePaths::COFFEE_COINS);
    // The balance outlives the shop; its listeners go with the shop.
    const auto onCoins = [&bindings, &coins](std::function<void()> refresh)
    { bindings.Bind(coins, [refresh = std::move(refresh)](const int&) { refresh(); }); };
    int index = 0;
    for (const CoinExchangeOfferRecord& offer : shop.coinExchangeOffers)
    {
        engine::Transform* row = rows.Add("Coin Exchange " + std::to_string(index++),
                                          AmountText(offer.rewardAmount, offer.rewardPopUpType));
        auto* exchange = row->gameObject()->AddComponent<PurchaseWithCoffeeCoins>();
        // The row's title is worded from the same offer fields that set the reward here, so what
        // is shown and what is granted come from one record.
        exchange->_rewardPopUpType = KindNamed(offer.rewardPopUpType);
        exchange->rewardAmount = offer.rewardAmount;
        exchange->price = offer.price;
        exchange->canPurchaseColor = Palette::kOrange;
        exchange->cantPurchaseColor = Palette::kGrey;
        // The title says what the player gets and the button what it costs, so a price of 1 reads
        // "1 Coffee Coin".
        engine::Button* button = UIButton(
            "Buy Button", row, ROW_BUTTON_SIZE, ROW_BUTTON_POSITION, AmountText(offer.price, "CoffeeCoin"),
            While<PurchaseWithCoffeeCoins>(exchange, [](PurchaseWithCoffeeCoins& e) { e.TryPurchase(); }));
        exchange->baseButton = button->GetComponent<engine::Image>();
        // The button's colour and its animator's coin flag follow the balance.
        auto* flag = button->gameObject()->AddComponent<CheckEnoughCoffeeCoins>();
        // The exchange and the flag each hold a price. Both must come from the same offer, or the
        // button's look would disagree with what a tap can buy.
        flag->price = offer.price;
        flag->anim = CoinFlagAnimator(*button->gameObject());
        onCoins(While<PurchaseWithCoffeeCoins>(exchange,
                                               [](PurchaseWithCoffeeCoins& e) { e.CheckEnoughCoins(); }));
        onCoins(While<CheckEnoughCoffeeCoins>(flag, [](CheckEnoughCoffeeCoins& f) { f.CheckEnoughCoins(); }));
    }
}

// Runs a scene binding at start and again whenever the catalogue's store prices arrive.
class OnStorePrices : public engine::Behaviour
{
    ENGINE_COMPONENT(OnStorePrices, "Tazzaroll.App.OnStorePrices")
public:
    // Set after the component has been added, so both callers test it first; until then a price
    // event or the start does nothing.
    std::function<void()> action;

    void Awake() override
    {
        // Registered with this object as the owner, which is the key OnDestroy uses to take the
        // listener out again.
        VTMarket::Events::MarketEvents::ProductsFetched.Add(
            [this]
            {
                if (action) action();
            },
            this);
    }
    // Prices may have been fetched before this component began to listen, and that event will not
    // repeat for it, so the action also runs once here.
    void Start() override
    {
        if (action) action();
    }

protected:
    // The event is static and outlives the shop, while its listener captures this. Left
    // registered, it would call into a destroyed component at the next fetch.
    void OnDestroy() override { VTMarket::Events::MarketEvents::ProductsFetched.RemoveOwner(this); }
};

// The shop's grant of each store pack, by the handler its purchase runs.
using Grant = void (ShopController::*)();
// The keys must match those of PACK_TITLES: AddStorePacks leaves out a pack whose handler is
// absent from either table.
const std::map<std::string, Grant, std::less<>> PACK_GRANTS{
    {"PurchaseDrinkPackLarge", &ShopController::PurchaseDrinkPackLarge},
    {"PurchaseDrinkPackXLarge", &ShopController::PurchaseDrinkPackXLarge},
    {"PurchaseCoffeeCoinPackSmall", &ShopController::PurchaseCoffeeCoinPackSmall},
    {"PurchaseCoffeeCoinPackStandard", &ShopController::PurchaseCoffeeCoinPackStandard},
    {"PurchaseCoffeeCoinPackDeluxe", &ShopController::PurchaseCoffeeCoinPackDeluxe},
    {"PurchaseCoffeeCoinPackMega", &ShopController::PurchaseCoffeeCoinPackMega},
    {"WaitPurchaseCafeOwnerPack", &ShopController::WaitPurchaseCafeOwnerPack},
    {"WaitPurchaseBaristaPack", &ShopController::WaitPurchaseBaristaPack},
};

// The store button of a pack (the catalogue product's code is the pack's product id): its price,
// its purchase with the loading overlay, and the grant of its product code, which the store's
// completion runs whether or not the button still waits. A one-time pack takes an owned look and
// sells no more. The reference price beside it follows the store's.
PurchaseItemTazzarollAppImplementation* AddStoreButton(engine::Transform* row, const std::string& productId,
                                                       Vector2 position, std::function<void()> grant,
                                                       bool oneTime, StorePurchaseGrants& grants)
{
    // The caption is a dash until the store component, given this text as its price field below,
    // has a price to write. The click listener is added later, once that component exists.
    engine::Button* button = UIButton(productId, row, ROW_BUTTON_SIZE, position, "-", {});
    auto* store = button->gameObject()->AddComponent<PurchaseItemTazzarollAppImplementation>();
    store->productID = productId;
    store->price = button->gameObject()->GetComponentInChildren<engine::Text>(true);
    store->canBeOwned = oneTime;
    // Recorded while the shop is built, before a press is possible, so a completion finds the
    // grant by product id. A second registration under the same id would replace the first.
    grants.grants[productId] = std::move(grant);
    engine::Ref<engine::Button> pressable(button);
    // An owned pack keeps its button but no longer takes presses; hiding it is left to the panel
    // listeners in AddStorePacks.
    store->onSetOwnedEvent.AddListener(
        [pressable]
        {
            if (pressable) pressable->SetInteractable(false);
        });
    button->onClick.AddListener(While<PurchaseItemTazzarollAppImplementation>(
        store, [](PurchaseItemTazzarollAppImplementation& b) { b.OnPurchaseItemPressed(); }));
    // Under the button, so that it shows and hides with it.
    engine::Text* reference =
        Label("Reference Price", button->transform(), Vector2(200.f, 50.f), Vector2(-450.f, -50.f), 32);
    // The label sits 450 to the left of its button. With the button at 270 that is -180, the
    // title's own centre, so the reference price appears low under the title.
    auto* fake = reference->gameObject()->AddComponent<SetPriceBasedOnIAP>();
    fake->productID = productId;
    reference->gameObject()->AddComponent<OnStorePrices>()->action =
        While<SetPriceBasedOnIAP>(fake, [](SetPriceBasedOnIAP& f) { f.SetFakePrice(); });
    return store;
}

void AddStorePacks(Rows& rows, const ShopValues& shop, ShopController& controller,
                   StorePurchaseGrants& grants)
{
    // Remembers the row of the first barista entry, so that a second price point can join it
    // instead of taking a row of its own.
    GameObject* baristaRow = nullptr;
    std::vector<GameObject*> baristaButtons;
    for (const StorePackRecord& pack : shop.storePacks)
    {
        // A pack needs both a title and a grant. With either one absent it is logged and skipped,
        // and the remaining packs are still added.
        const auto title = PACK_TITLES.find(pack.handler);
        const auto grant = PACK_GRANTS.find(pack.handler);
        if (title == PACK_TITLES.end() || grant == PACK_GRANTS.end())
        {
            engine::Log::Warning("The shop has no pack for the handler \"", pack.handler, "\"");
            continue;
        }
        const bool barista = pack.handler == "WaitPurchaseBaristaPack";
        // One-time packs are recognised by their handler, not by their product id, so several
        // price points of one pack are treated alike.
        const bool oneTime = barista || pack.handler == "WaitPurchaseCafeOwnerPack";
        // The member pointer is copied into the closure, so the grant does not depend on the
        // table's iterator after this loop.
        std::function<void()> grantPack = While<ShopController>(
            &controller, [handler = grant->second](ShopController& s) { (s.*handler)(); });
        if (barista && baristaRow)
        {
            // The second price point shares the row; one of the two buttons shows.
            auto* second = AddStoreButton(baristaRow->transform(), pack.productId, ROW_BUTTON_POSITION,
                                          std::move(grantPack), oneTime, grants);
            // Kept in the order of the content's list, which later decides which button is the
            // first and which the second price point.
            baristaButtons.push_back(second->gameObject());
            // The pack is owned whichever price point sold it: the other button goes too.
            if (PurchasePackPanelController* panel = controller.baristaPanelPackController.Get())
            {
                engine::Ref<PurchaseItemTazzarollAppImplementation> other(second);
                // The panel was set when the first barista entry was handled, earlier in this same
                // loop. It knows only the first button, so the second one has to listen for the
                // purchase itself.
                panel->eventOnSetPurchased.AddListener(
                    [other]
                    {
                        if (PurchaseItemTazzarollAppImplementation* owned = other.Get())
                        {
                            owned->SetAlreadyPurchased();
                            owned->gameObject()->SetActive(false);
                        }
                    });
            }
            // The second price point is complete here; going on would give it another row and
            // another panel.
            continue;
        }
        engine::Transform* row = rows.Add(pack.productId, title->second);
        PurchaseItemTazzarollAppImplementation* store =
            AddStoreButton(row, pack.productId, ROW_BUTTON_POSITION, std::move(grantPack), oneTime, grants);
        GameObject* button = store->gameObject();
        if (oneTime)
        {
            // Only one-time packs get a panel controller, since the others can be bought again and
            // have no owned state to show.
            auto* panel = row->gameObject()->AddComponent<PurchasePackPanelController>();
            panel->panel = row->gameObject()->GetComponent<engine::Image>();
            panel->_purchasePackButton = store;
            // The listener captures Refs, so it can still run if the image or the button has been
            // destroyed.
            engine::Ref<engine::Image> look = panel->panel;
            engine::Ref<GameObject> buyButton = button;
            panel->eventOnSetPurchased.AddListener(
                [look, buyButton]
                {
                    // Owned for good: the panel shows it and sells nothing more.
                    if (look) look->SetColor(BOUGHT_COLOUR);
                    if (buyButton) buyButton->SetActive(false);
                });
            (barista ? controller.baristaPanelPackController : controller.cafeOwnerPanelPackController) =
                panel;
        }
        if (barista)
        {
            baristaRow = row->gameObject();
            baristaButtons.push_back(button);
        }
    }
    // Alternation needs exactly two price points. With a single one the row keeps its one button,
    // and no alternate component is added.
    if (baristaRow && baristaButtons.size() == 2)
    {
        auto* alternate = baristaRow->AddComponent<BaristaPackAlternate>();
        alternate->baristaPack1PurchaseBButton = baristaButtons[0];
        alternate->baristaPack2PurchaseButton = baristaButtons[1];
    }

    // Kept apart from the pack list because its grant takes an amount, while PACK_GRANTS holds
    // functions without arguments. The amount is captured by value, and the pack is not one-time,
    // so it can be bought repeatedly.
    engine::Transform* adPasses = rows.Add(shop.adPassProductId, AmountText(shop.adPassAmount, "AdPass"));
    AddStoreButton(adPasses, shop.adPassProductId, ROW_BUTTON_POSITION,
                   While<ShopController>(&controller, [amount = shop.adPassAmount](ShopController& s)
                                         { s.PurchaseSkipItPack(amount); }),
                   false, grants);
}

// The window fades in when its animator starts a state, as the scene's states do.
std::shared_ptr<const engine::AnimatorController> WindowController()
{
    static const std::shared_ptr<const engine::AnimatorController> controller = []
    {
        // Both states carry the same event at their start, so the normal opening and the
        // first-visit one fade alike. The state names have to match those ShopController plays.
        auto built = std::make_shared<engine::AnimatorController>();
        built->name = "ShopWindow";
        for (const char* state : {OPEN_STATE, ShopController::ANIM_FTUE_FADE_IN})
            built->AddState(state, FADE_SECONDS).events.push_back({FADE_IN_EVENT, 0.f, {}, 0.f, 0});
        return built;
    }();
    return controller;
}

// Returns the window and hands the controller back through the reference. The scroll content is
// left empty; the caller fills it through the controller's scroll rect.
GameObject* BuildWindow(engine::Transform* canvas, ShopController*& controllerOut)
{
    engine::RectTransform* windowRect = Parts::Stretch(engine::RectTransform::Create("Shop Window", canvas));
    GameObject* window = windowRect->gameObject();
    // Switched off before anything is added, so the components below receive their fields before
    // the window is first shown.
    window->SetActive(false);
    window->AddComponent<engine::Image>()->SetColor(Palette::kDim);
    auto* group = window->AddComponent<engine::CanvasGroup>();
    // Starts transparent and deaf to input. The fade below raises only the alpha; the two input
    // flags are left to the holder of the group, which is the ShopController.
    group->SetAlpha(0.f);
    group->SetInteractable(false);
    group->SetBlocksRaycasts(false);
    auto* anim = window->AddComponent<engine::Animator>();
    anim->SetController(WindowController());
    // Closed, it waits for the opening to start it.
    anim->SetEnabled(false);
    engine::Ref<engine::CanvasGroup> fading(group);
    engine::AnimationEvents::Register(group, FADE_IN_EVENT,
                                      [fading]
                                      {
                                          if (!fading) return;
                                          engine::CanvasGroup* target = fading.Get();
                                          // The start value is read from the group, so the fade
                                          // runs from its present alpha up to 1 over a quarter of
                                          // a second. The setter tests its Ref because the group
                                          // may be destroyed while the tween runs.
                                          engine::Tweens::Value([target] { return target->alpha(); },
                                                                [fading](float a)
                                                                {
                                                                    if (fading) fading->SetAlpha(a);
                                                                },
                                                                1.f, FADE_SECONDS, target);
                                      });

    auto* controller = window->AddComponent<ShopController>();
    controller->anim = anim;
    controller->_canvasGroup = group;
    controllerOut = controller;

    engine::Image* panel =
        Panel("Panel", window->transform(), Vector2(960.f, 1520.f), Vector2(0.f, 0.f), Palette::kCream);
    Label("Title", panel->transform(), Vector2(600.f, 120.f), Vector2(0.f, 700.f), 72, "Shop");
    UIButton("Close Button", panel->transform(), Vector2(140.f, 110.f), Vector2(380.f, 700.f), "X",
             While<ShopController>(controller, [](ShopController& s) { s.CloseShop(); }));

    // The viewport covers -740 to 600 of a panel reaching from -760 to 760, which leaves the strip
    // at the top to the title and the close button.
    engine::RectTransform* viewport =
        Parts::Box("Viewport", panel->transform(), Vector2(920.f, 1340.f), Vector2(0.f, -70.f));
    engine::RectTransform* content = engine::RectTransform::Create("Content", viewport->transform());
    // Anchored across the viewport's top edge, the content takes its width from the viewport,
    // which is why Finish sets a width delta of 0. With the pivot at the top, added height grows
    // downwards.
    content->SetAnchorMin(Vector2(0.f, 1.f));
    content->SetAnchorMax(Vector2(1.f, 1.f));
    content->SetPivot(Vector2(0.5f, 1.f));
    auto* scroll = viewport->gameObject()->AddComponent<engine::ScrollRect>();
    scroll->SetContent(content);
    scroll->SetViewport(viewport);
    scroll->SetHorizontal(false);
    scroll->SetVertical(true);
    controller->_scrollRect = scroll;
    return window;
}
} // namespace

// The content may be null. The shop then still opens, with the video offers as its only section.
void BuildCafeShop(GameObject& root, UIManager& ui, const CafeContent* content)
{
    auto* canvas = WindowParts::WindowCanvas("Shop Canvas", root.transform(), SceneUi::SortingOrder::SHOP);

    // The shop button belongs to the HUD: hidden with it, and under every window's dim.
    engine::Transform* hud = ui.inGameUI ? ui.inGameUI->transform() : canvas->transform();
    GameObject* button =
        UIButton("Shop Button", hud, Vector2(200.f, 110.f), Vector2(420.f, 740.f), "Shop",
                 []
                 {
                     // Looked up at each press, so the button holds on to no particular UIManager
                     // and does nothing when there is none.
                     UIManager* current = UIManager::instance.Get();
                     if (!current) return;
                     // A new day may have come since the shop was last open.
                     if (current->shopWindow)
                         for (auto* daily :
                              current->shopWindow->GetComponentsInChildren<ClaimDailyReward>(true))
                             daily->CheckClaimedRewardToday();
                     // Opened after the claim checks, so the daily buttons already show today's
                     // state when the window appears. The search above includes inactive objects
                     // because the window is still closed at that point.
                     current->OpenShop();
                 })
            ->gameObject();
    // Hidden until whoever holds ui.shopButton decides to show it; the hint below starts the same
    // way.
    button->SetActive(false);
    ui.shopButton = button;
    GameObject* hint =
        Label("Shop FTUE", hud, Vector2(400.f, 90.f), Vector2(320.f, 640.f), 36, "Free rewards in the shop!")
            ->gameObject();
    hint->SetActive(false);
    ui.shopFTUE = hint;

    // The overlay that covers the screen while a store purchase runs.
    if (!ui.loadingScreen)
    {
        // An overlay already present in ui is kept; this one is built only when the field is
        // empty. It stays inactive until a purchase needs it.
        GameObject* loading =
            Parts::Stretch(engine::RectTransform::Create("Loading Screen", canvas->transform()))
                ->gameObject();
        loading->AddComponent<engine::Image>()->SetColor(Palette::kDim);
        Label("Label", loading->transform(), Vector2(800.f, 120.f), Vector2(0.f, 0.f), 56, "Please wait...")
            ->SetColor(Color::white());
        loading->SetActive(false);
        ui.loadingScreen = loading;
    }

    ShopController* controller = nullptr;
    GameObject* window = BuildWindow(canvas->transform(), controller);
    // Published before the rows are built, and the controller with it, so both fields of ui point
    // at the same shop.
    ui.shopWindow = window;
    ui.ShopController = controller;
    // The packs a video pays for go to the shop the interface shows.
    for (const auto type : {RVManager::RVType::DailyMediumDrinkRV, RVManager::RVType::ClaimBeginnerCashPackRV,
                            RVManager::RVType::ClaimMiniCoinPack})
        RVManager::InstallReceiver(type, controller, controller);

    // The coin exchange first: it shows without scrolling.
    Rows rows(controller->_scrollRect->content());
    if (content)
    {
        rows.Heading("Coffee Coin Exchange");
        // The bindings live on the window itself, so the balance listeners end when the window is
        // destroyed.
        AddCoinExchange(rows, content->shop, *window->AddComponent<SceneUi::Bindings>());
        rows.Heading("Daily Rewards");
        AddDailyRewards(rows, content->shop);
    }
    rows.Heading("Free with a Video");
    AddVideoOffers(rows, *controller);
    if (content)
    {
        rows.Heading("Packs");
        // The grants component also sits on the window and is filled while the rows are built, one
        // entry for each product id sold here.
        AddStorePacks(rows, content->shop, *controller, *window->AddComponent<StorePurchaseGrants>());
    }
    // Must follow the last row, as a row added later would lie below the scrollable height.
    // Without content there are four slots, a heading and three offers, so the height is 680 and
    // fits the viewport's 1340.
    rows.Finish();

    // The first visit points at the free sleeve of the sleeve shop, under the panel, clear of the
    // banner's strip too.
    GameObject* sleeveHint = Label("Free Sleeve Hint", window->transform(), Vector2(700.f, 70.f),
                                   Vector2(0.f, -795.f), 36, "A free sleeve waits in the sleeve shop")
                                 ->gameObject();
    // White because the hint lies on the window's dim, not on the cream panel: 70 high and centred
    // at -795, it reaches from -830 up to -760, exactly the panel's lower edge.
    sleeveHint->GetComponent<engine::Text>()->SetColor(Color::white());
    sleeveHint->SetActive(false);
    window->AddComponent<ShopFTUEController>()->purchasedSleeveFTUE = sleeveHint;
}

void BuildCafeEffects(GameObject& root, UIManager& ui)
{
    GameObject* holder = GameObject::Create("Particle Manager", root.transform());
    // Kept inactive until the end, so that the ParticleManager has all its templates by the time
    // it becomes active.
    holder->SetActive(false);
    // Templates wait under an inactive object; the pool hands out active copies.
    GameObject* templates = GameObject::Create("Effect Templates", holder->transform());
    // Needs its own switch: the holder is activated at the end, and the templates must stay hidden
    // after that.
    templates->SetActive(false);
    const auto icon = [&](const char* name, WindowParts::Picture picture, Color colour)
    {
        engine::Image* image =
            Panel(name, templates->transform(), Vector2(64.f, 64.f), Vector2(0.f, 0.f), Color::white());
        image->SetSprite(WindowParts::PictureSprite(name, picture, colour));
        // Icons are only decoration, so they must not catch taps meant for the controls beneath
        // them.
        image->SetRaycastTarget(false);
        return image->gameObject();
    };
    const auto burst = [&](const char* name)
    { return Bursts::Burst(name, templates->transform(), Palette::kGold, BURST_EFFECT_SECONDS); };
    const auto popUp = [&](const char* name, Color colour)
    {
        GameObject* effect = GameObject::Create(name, templates->transform());
        auto* text = GameObject::Create("Text", effect->transform())->AddComponent<engine::Text>();
        // Only colour and size are fixed on the template; no words are set here.
        text->SetColor(colour);
        text->SetFontSize(36);
        return effect;
    };

    auto* effects = holder->AddComponent<ParticleManager>();
    effects->cashUIFX = icon("Cash Icon", WindowParts::Picture::Cash, Palette::kGreen);
    effects->coffeeCoinUIFX = icon("Coffee Coin Icon", WindowParts::Picture::CoffeeCoin, Palette::kAmber);
    effects->addPassUIFX = icon("Ad Pass Icon", WindowParts::Picture::AdPass, Palette::kBlue);
    effects->cashCircleRadius = 150.f;
    effects->plusCashEffect = popUp("Plus Cash", Palette::kGreen);
    effects->m_goldenCashEffect = popUp("Golden Cash", Palette::kAmber);
    effects->upgradeStationPriceIncreaseFX = popUp("Station Price Increase", Palette::kGreen);
    effects->upgradeMachinePriceIncreaseFX = popUp("Machine Price Increase", Palette::kGreen);
    effects->spawnTrackFX = burst("Station Confetti");
    // Lifts the station confetti one unit above the point where it is spawned.
    effects->spawnTrackFXOffset = Vector3(0.f, 1.f, 0.f);
    effects->unlockedMapFX = burst("Map Unlock");
    effects->confettiBlastUnlockedDecoration = burst("Decoration Confetti");
    effects->purchaseSkillFX = burst("Skill Confetti");
    effects->RVSuccessFX = burst("Booster Success");
    effects->uiUpgradeMachineFX = burst("Upgrade");
    effects->smallConfettiFX = burst("Small Confetti");
    // These references are read from ui once, here, so the canvas, the money icon and the ad pass
    // counter must be set before this function runs.
    effects->confettiPos = ui.inFrontCanvas;
    effects->inFrontCanvas = ui.inFrontCanvas;
    effects->moneyIcon = ui.moneyIcon;
    effects->adPassCounter = ui.adPassCounter;

    // The emitter stays hidden until a cup spills (the spill detector shows it there and hides it
    // again), so its controller lives beside it to publish it all the same.
    GameObject* spill = GameObject::Create("Spill Emitter", root.transform());
    // It plays when a cup spills, not before.
    auto* splash = spill->AddComponent<engine::ParticleSystem>();
    splash->main().playOnAwake = false;
    Bursts::Dress(*splash, SPILL_COLOUR);
    spill->AddComponent<EmitterController>()->emitter = spill;
    // Last on purpose: the fields above are complete before the manager's object is switched on.
    holder->SetActive(true);
}

} // namespace tazzaroll::app
