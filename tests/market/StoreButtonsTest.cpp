/*
 * Puts the buy buttons, the reference price label and the banner's close button through lookups
 * and purchases, and checks their labels, events and started purchases. SetUp gives the purchase
 * service its prices, Catalogue feeds matching server products to the market, and the next Step
 * merges the two, so a test that expects a store price calls Catalogue and then Step. A purchase
 * result also needs a Step before it reaches a button, whose events Button writes into the shared
 * list heard. Tests clear that list between phases, since it otherwise keeps growing.
 */
#include "StoreFrontFixture.h"

#include "app/AdPopUpPrefabs.h"
#include "engine/core/Engine.h"
#include "engine/core/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/ui/StoreButtons.h"
#include "platform/iap/PurchaseService.h"
#include "server/documents/Product.h"
#include "support/LogCapture.h"

namespace markettest
{
namespace
{

using platform::iap::PurchaseService;
using Tazzaroll::PurchaseItemTazzarollAppImplementation;
using Tazzaroll::SetPriceBasedOnIAP;
using Tazzaroll::TryCloseBannerPopUp;
using ProductPtr = std::shared_ptr<VTServer::Product>;

// The three IDs are derived from the code but differ: "gems" gives objectID "product-gems" and
// clientID "client-gems". Buy buttons are given the code, while the price label and the banner
// setting are given the client ID, so a test has to pass the form its component expects.
ProductPtr StoreProduct(const std::string& code, bool consumable = true)
{
    auto product = std::make_shared<VTServer::Product>();
    product->objectID = "product-" + code;
    product->code = code;
    product->clientID = "client-" + code;
    product->requiresStoreReceipt = true;
    product->consumable = consumable;
    return product;
}

class StoreButtonsTest : public StoreFrontTest
{
protected:
    void SetUp() override
    {
        StoreFrontTest::SetUp();
        // Store prices are keyed by the product code, the same string that StoreProduct puts in
        // Product::code. A test that needs a price for another code has to add it here first.
        PurchaseService::SetStoreProduct("gems", {"$1.99", "USD", 1.99});
        PurchaseService::SetStoreProduct("vip", {"$4.99", "USD", 4.99});
        PurchaseService::SetStoreProduct("noads", {"$2.99", "USD", 2.99});
    }
    // A catalogue answer with these store products; the store merges its prices a frame later.
    void Catalogue(const std::vector<ProductPtr>& products)
    {
        // A vector of Product pointers does not convert to a vector of base pointers, so the range
        // constructor upcasts them one by one. Both vectors share ownership of the same products.
        std::vector<std::shared_ptr<VTServer::ServerObjectDocument>> hits(products.begin(), products.end());
        Products().GetProductsSuccess(Answer(hits));
    }
    PurchaseItemTazzarollAppImplementation* Button(const std::string& code, bool canBeOwned)
    {
        engine::GameObject* object = engine::GameObject::Create("Buy " + code);
        auto* button = object->AddComponent<PurchaseItemTazzarollAppImplementation>();
        button->productID = code;
        button->canBeOwned = canBeOwned;
        button->price =
            engine::GameObject::Create("Price", object->transform())->AddComponent<engine::Text>();
        // A text the store would not produce, so a test can tell an untouched label from one that
        // was written.
        button->price->SetText("scene price");
        // The code is captured by value because the parameter is a reference that may be gone by
        // the time the event fires.
        button->purchaseSuccessEvent.AddListener([this, code] { heard.push_back(code + " success"); });
        button->purchaseFailEvent.AddListener([this, code] { heard.push_back(code + " fail"); });
        button->onSetOwnedEvent.AddListener([this, code] { heard.push_back(code + " owned"); });
        return button;
    }
    std::vector<std::string> heard;
};

TEST_F(StoreButtonsTest, TheReferencePriceIsTheStorePriceTimesFiveOTwoAfterTheSymbol)
{
    struct Case
    {
        double price;
        const char* expected;
    };
    Catalogue({StoreProduct("gems")});
    Step();
    // Taken from the market after the merge, because the loop below writes prices into this very
    // object and the label reads them back through the client ID.
    const ProductPtr gems = Products().GetProductWithCode("gems");
    ASSERT_TRUE(gems);
    auto* label = engine::GameObject::Create("Reference")->AddComponent<engine::Text>();
    auto* setter = label->gameObject()->AddComponent<SetPriceBasedOnIAP>();
    // An ID with no product must leave the label as it was, rather than blank it or show a zero
    // price.
    setter->productID = "client-missing";
    label->SetText("scene");
    setter->SetFakePrice();
    EXPECT_EQ(label->text(), "scene");
    setter->productID = "client-gems";
    // The result is rounded to two decimals: 1.99 * 5.02 = 9.9898 gives $9.99, and 4.99 * 5.02 =
    // 25.0498 gives $25.05. The price of 1.0 shows the factor itself.
    for (const Case& c : {Case{0.99, "$4.97"}, Case{1.99, "$9.99"}, Case{4.99, "$25.05"}, Case{1.0, "$5.02"}})
    {
        gems->price = c.price;
        setter->SetFakePrice();
        EXPECT_EQ(label->text(), c.expected) << c.price;
    }
}

TEST_F(StoreButtonsTest, ThePriceShowsADashUntilTheStoreAnswersThenTheStorePrice)
{
    // The button starts before there is a catalogue, so its first frame finds no product and keeps
    // the scene's text.
    PurchaseItemTazzarollAppImplementation* button = Button("gems", false);
    Step();
    EXPECT_EQ(button->price->text(), "scene price") << "no catalogue yet";
    Catalogue({StoreProduct("gems")});
    // Called between the catalogue answer and the next frame, when the product is known but its
    // store price is not merged yet. That gap is what the dash stands for; a Step before this call
    // would close it.
    button->SetCurrencyPrice();
    EXPECT_EQ(button->price->text(), "-");
    // The frame that merges the price also refreshes the label, with no second call to
    // SetCurrencyPrice.
    Step();
    EXPECT_EQ(button->price->text(), "$1.99");
}

TEST_F(StoreButtonsTest, ASuccessfulPurchaseReportsOwnedOnceAndOwnableButtonsLock)
{
    Catalogue({StoreProduct("gems"), StoreProduct("vip", false)});
    Step();
    // The buttons are made after the merge, and the Step below lets them start with their products
    // already known.
    PurchaseItemTazzarollAppImplementation* gems = Button("gems", false);
    PurchaseItemTazzarollAppImplementation* vip = Button("vip", true);
    Step();

    // Hands the gems button a success that belongs to vip. A button has to compare the product
    // with its own, or one purchase would fire the events of others.
    gems->ProductPurchased(Products().GetProductWithCode("vip"),
                           VTMarket::Market::ProductManager::PurchaseResult::SUCCESS);
    EXPECT_TRUE(heard.empty()) << "another product's result";

    gems->OnPurchaseItemPressed();
    Step();
    EXPECT_EQ(heard, (std::vector<std::string>{"gems success", "gems owned"}));
    // The owned event fires for this button too, but with canBeOwned false the button does not
    // lock, so the same product can be bought again.
    EXPECT_FALSE(gems->alreadyPurchased);
    heard.clear();
    gems->OnPurchaseItemPressed();
    Step();
    EXPECT_EQ(heard, (std::vector<std::string>{"gems success", "gems owned"})) << "still pressable";

    heard.clear();
    vip->OnPurchaseItemPressed();
    Step();
    EXPECT_EQ(heard, (std::vector<std::string>{"vip success", "vip owned"}));
    EXPECT_TRUE(vip->alreadyPurchased);
    // A second press on a locked button adds no event, which keeps the size at 2, and starts no
    // purchase, which is why vip stands only once in the list below.
    vip->OnPurchaseItemPressed();
    Step();
    EXPECT_EQ(heard.size(), 2u) << "owned: presses do nothing";
    EXPECT_EQ(PurchaseService::PurchasesStarted(), (std::vector<std::string>{"gems", "gems", "vip"}));

    heard.clear();
    // The fail event comes at once, without a Step, and also from a button that is already owned.
    vip->SimulatePurchaseFail();
    EXPECT_EQ(heard, std::vector<std::string>{"vip fail"});
}

TEST_F(StoreButtonsTest, TheBannerCloseButtonOffersNoAdsOnlyWithItsProduct)
{
    Settings(R"({"marketSettings":{"noAdsIDForBannerClose":"client-noads"}})");
    engine::GameObject* object = engine::GameObject::Create("BannerClose");
    // The object stays inactive while the two fields are filled, because the component decides on
    // activation whether to show them. Adding it to an active object would run that check before
    // the fields are set.
    object->SetActive(false);
    auto* close = object->AddComponent<TryCloseBannerPopUp>();
    close->m_closeButton = engine::GameObject::Create("X");
    close->m_closeButtonBackground = engine::GameObject::Create("XBack");
    object->SetActive(true);
    EXPECT_FALSE(close->m_closeButton->activeSelf()) << "no product yet";

    Catalogue({StoreProduct("noads", false)});
    Step();
    // Switching the object off and on runs the visibility check again, now that the product is in
    // the catalogue.
    object->SetActive(false);
    object->SetActive(true);
    EXPECT_TRUE(close->m_closeButton->activeSelf());
    EXPECT_TRUE(close->m_closeButtonBackground->activeSelf());

    // Offline, a press must leave no trace: neither a purchase nor an analytics event. Both checks
    // run before the network is restored.
    engine::Application::SetInternetReachability(engine::NetworkReachability::NotReachable);
    close->OnTryCloseBanner();
    EXPECT_TRUE(PurchaseService::PurchasesStarted().empty());
    EXPECT_TRUE(analytics->Names().empty());
    engine::Application::SetInternetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);

    // Taken before the press, because success destroys the component and the raw pointer must not
    // be used afterwards. The reference reads as empty once its target is gone.
    engine::Ref<TryCloseBannerPopUp> kept(close);
    close->OnTryCloseBanner();
    // A fresh install's first event brings the install event with it.
    ASSERT_EQ(analytics->Names(), (std::vector<std::string>{"player_install", "player_popup"}));
    // Looks for the value "no_ads" under whatever key of the second event, player_popup, so
    // renaming the key does not break the test.
    bool typed = false;
    for (const auto& [key, value] : analytics->events[1].parameters)
        typed = typed || (value.IsString() && value.AsString() == "no_ads");
    EXPECT_TRUE(typed);
    EXPECT_EQ(PurchaseService::PurchasesStarted(), std::vector<std::string>{"noads"});
    Step(2);
    EXPECT_FALSE(kept.Get()) << "destroyed on success";
}

// The banner's background carries the close button: shown with the no-ads product, gone for good
// once it is bought, and the banner stays.
TEST_F(StoreButtonsTest, TheBannerBackgroundCarriesTheCloseButton)
{
    // Starts listening before the first banner is made, so that the final check covers everything
    // logged while the banners are built and used.
    testsupport::LogCapture log;
    Tazzaroll::AdPopUpPrefabs::Register();
    const auto banner = []
    { return engine::Resources::Instantiate(Tazzaroll::AdPopUpPrefabs::BANNER_BACKGROUND_PATH); };
    const auto closeOf = [](engine::GameObject* background)
    { return background->GetComponentInChildren<TryCloseBannerPopUp>(true); };

    Settings(R"({"marketSettings":{"noAdsIDForBannerClose":"client-noads"}})");
    // This banner is made before the product exists, so its close button stays hidden. A second
    // one is made after the merge to see the button shown.
    engine::GameObject* without = banner();
    ASSERT_NE(closeOf(without), nullptr);
    EXPECT_FALSE(closeOf(without)->m_closeButton->activeSelf()) << "no product yet";

    Catalogue({StoreProduct("noads", false)});
    Step();
    engine::GameObject* with = banner();
    TryCloseBannerPopUp* close = closeOf(with);
    ASSERT_TRUE(close->m_closeButton->activeSelf());
    EXPECT_TRUE(close->m_closeButtonBackground->activeSelf());

    // Follows the whole banner and not just its button, since the test must tell the two apart
    // after the purchase.
    engine::Ref<engine::GameObject> kept(with);
    // Goes through the button's click event instead of calling the handler, so the wiring inside
    // the prefab is tested as well.
    close->m_closeButton->GetComponent<engine::Button>()->onClick.Invoke();
    EXPECT_EQ(PurchaseService::PurchasesStarted(), std::vector<std::string>{"noads"});
    Step(2);
    ASSERT_TRUE(kept.Get()) << "the banner stays";
    // Searches the surviving tree again, because the pointer in close is no longer valid once the
    // button has been destroyed.
    EXPECT_FALSE(closeOf(kept.Get())) << "the close button goes on success";
    EXPECT_FALSE(log.Contains("DontDestroyOnLoad")) << "the banner's tree is not marked to survive";
}

} // namespace
} // namespace markettest
