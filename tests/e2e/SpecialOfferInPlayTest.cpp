// A special offer of the catalogue in the shipped game, from a fresh profile on the purchase
// stand-in: the framework offers it to the project at a location, valid where and when its
// document says; its purchase grants the product's pack, kept in the profile across a restart.
#include "core/facade/Vantoro.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/input/InputSimulator.h"
#include "engine/scene/GameObject.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/ui/Text.h"
#include "game/simulation/GameManagerInGame.h"
#include "game/ui/UIManager.h"
#include "market/SpecialOfferPopup.h"
#include "platform/iap/PurchaseService.h"
#include "support/LogCapture.h"
#include "support/PackagedSettings.h"
#include "support/ScriptedControls.h"
#include "support/ScriptedGameTest.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace
{

using Tazzaroll::GameManagerInGame;
using VTMarket::UI::SpecialOfferPopup;

constexpr float DT = 1.f / 30.f;
constexpr const char* LOCATION = "cafe_offer";
constexpr const char* PRODUCT = "tazzaroll_coins_10";
// The coffee coins of that pack, and the store price of it and of the product it stands in for.
constexpr int PACK_COINS = 10;
constexpr const char* PRICE = "$4.99";
constexpr const char* OLD_PRICE = "$9.99";
// The offer is due from this boot on, and shows once.
constexpr int DUE_BOOT = 2;

class SpecialOfferInPlayTest : public testsupport::ScriptedGameTest
{
protected:
    void SetUp() override
    {
        ScriptedGameTest::SetUp();
        VTCore::Variant cache = testsupport::ShippedCache();
        VTCore::Variant offer = VTCore::Variant::MakeTable();
        offer["object_type"] = VTCore::Variant("product_special_offer");
        offer["object_id"] = VTCore::Variant("offer_coins_10");
        offer["updated_on"] = VTCore::Variant(std::int64_t{0});
        offer["product_code"] = VTCore::Variant(PRODUCT);
        offer["old_product_code"] = VTCore::Variant("tazzaroll_coins_25");
        offer["title"] = VTCore::Variant("Coin Rush");
        offer["subtitle"] = VTCore::Variant("Today only");
        offer["body"] = VTCore::Variant("Ten coffee coins for the price of a few");
        offer["current_pricing_descriptor"] = VTCore::Variant("Now");
        offer["previous_pricing_descriptor"] = VTCore::Variant("instead of");
        offer["locations"] = VTCore::Variant(VTCore::Variant::List{VTCore::Variant(LOCATION)});
        VTCore::Variant trigger = VTCore::Variant::MakeTable();
        trigger["condition_type"] = VTCore::Variant("boot_count");
        trigger["value"] = VTCore::Variant(std::int64_t{DUE_BOOT});
        offer["triggers"] = VTCore::Variant(VTCore::Variant::List{trigger});
        offer["repeat_count"] = VTCore::Variant(0);
        cache["cached_objects"]["offer_coins_10"] = offer;
        testsupport::PackageResourcesWithCache(cache, packaged.path());
        RestartEngine();
    }
    engine::EngineOptions Options() override
    {
        engine::EngineOptions options = ScriptedGameTest::Options();
        if (std::filesystem::exists(packaged.path() / "Configs"))
            options.resourcesDirectory = packaged.path();
        return options;
    }

    // Starts the app on the profile and runs until the café is built and a few seconds more; the
    // phone has a connection.
    void Start()
    {
        Boot();
        for (double t = 0; t < 40.0 && !CafeRunning(); t += DT)
            Engine().Tick(DT);
        ASSERT_TRUE(CafeRunning());
        Run(3.0);
        engine::Application::SetInternetReachability(
            engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    }
    void Quit()
    {
        QuitAsAPhoneDoes(DT);
        RestartEngine();
    }
    void Run(double seconds)
    {
        for (double t = 0; t < seconds; t += DT)
            Engine().Tick(DT);
    }
    void Tap(engine::GameObject* control)
    {
        const auto at = testsupport::ReachablePressPoint(control);
        ASSERT_TRUE(at) << (control ? control->name() : std::string("a missing control"))
                        << " cannot be pressed";
        finger.Tap(*at);
        Run(2.0);
    }
    static int Coins() { return GameManagerInGame::instance->coffeeCoins->Value(); }
    static SpecialOfferPopup* Shown() { return engine::FindObjectOfType<SpecialOfferPopup>(); }

    testsupport::TempDir packaged{"tazzaroll-resources"};
    engine::InputSimulator finger;
};

TEST_F(SpecialOfferInPlayTest, TheOfferShowsWhereAndWhenItsTriggersSayAndItsPurchaseGrantsThePack)
{
    testsupport::LogCapture log;
    for (int boot = 1; boot < DUE_BOOT; ++boot)
    {
        Start();
        if (HasFatalFailure()) return;
        EXPECT_FALSE(VTCore::Vantoro::TryToShowSpecialOfferAtLocation(LOCATION))
            << "offered at boot " << boot;
        EXPECT_FALSE(Shown());
        Quit();
    }

    Start();
    if (HasFatalFailure()) return;
    EXPECT_FALSE(VTCore::Vantoro::TryToShowSpecialOfferAtLocation("another_place"));
    EXPECT_FALSE(Shown()) << "offered at a location it does not name";
    ASSERT_TRUE(VTCore::Vantoro::TryToShowSpecialOfferAtLocation(LOCATION));
    Run(1.0);
    SpecialOfferPopup* offer = Shown();
    ASSERT_TRUE(offer);
    EXPECT_EQ(offer->m_titleText->text(), "Coin Rush");
    EXPECT_EQ(offer->m_bodyText->text(), "Ten coffee coins for the price of a few");
    EXPECT_EQ(offer->m_cbaButtonText->text(), std::string("Now ") + PRICE);
    EXPECT_EQ(offer->m_offerText->text(), OLD_PRICE);
    EXPECT_EQ(offer->m_offerDescriptorText->text(), "instead of");

    // The player buys it with a tap on its button; the pack's coins come with the reward pop-up.
    const int coinsBefore = Coins();
    Tap(testsupport::FindDeep(offer->gameObject(), "BuyButton"));
    if (HasFatalFailure()) return;
    EXPECT_EQ(platform::iap::PurchaseService::PurchasesStarted(), std::vector<std::string>{PRODUCT});
    EXPECT_FALSE(Shown()) << "still open after the purchase";
    auto* ui = Tazzaroll::UIManager::instance.Get();
    ASSERT_TRUE(ui->RewardPopUpShowing()) << "the pack was not granted";
    Tap(testsupport::ChildAt(ui->rewardPopup(), "Panel/Claim Button"));
    Run(3.0);
    EXPECT_EQ(Coins(), coinsBefore + PACK_COINS);
    EXPECT_FALSE(VTCore::Vantoro::TryToShowSpecialOfferAtLocation(LOCATION)) << "shown a second time";
    Quit();

    // The next start has the coins and remembers the showing.
    EXPECT_EQ(Engine().Prefs().GetInt(GameManagerInGame::KEY_COFFEE_COINS), coinsBefore + PACK_COINS);
    Start();
    if (HasFatalFailure()) return;
    EXPECT_EQ(Coins(), coinsBefore + PACK_COINS);
    EXPECT_FALSE(VTCore::Vantoro::TryToShowSpecialOfferAtLocation(LOCATION)) << "shown again after a restart";
    EXPECT_FALSE(Shown());
    EXPECT_TRUE(platform::iap::PurchaseService::PurchasesStarted().empty());
    ExpectNoErrors(log);
}

} // namespace
