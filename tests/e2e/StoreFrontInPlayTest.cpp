// The shipped game's subscription offer from a fresh profile: it opens by itself at the start its
// packaged settings name, priced by the purchase stand-in, and buys on it.
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/input/InputSimulator.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/simulation/GameManagerInGame.h"
#include "game/ui/UIManager.h"
#include "market/SubscriptionFullScreenPopUp.h"
#include "platform/iap/PurchaseService.h"
#include "support/LogCapture.h"
#include "support/ScriptedControls.h"
#include "support/ScriptedGameTest.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

using VTMarket::UI::SubscriptionFullScreenPopUp;

constexpr float DT = 1.f / 30.f;
// The start at which the packaged settings first offer the subscription.
constexpr int FIRST_OFFER_BOOT = 3;

class StoreFrontInPlayTest : public testsupport::ScriptedGameTest
{
protected:
    // Starts the app on the profile and runs until the café is built, a few seconds more, then
    // answers the offer that is up, if any.
    SubscriptionFullScreenPopUp* Start()
    {
        Boot();
        for (double t = 0; t < 40.0 && !CafeRunning(); t += DT)
            Engine().Tick(DT);
        EXPECT_TRUE(CafeRunning());
        for (double t = 0; t < 3.0; t += DT)
            Engine().Tick(DT);
        return engine::FindObjectOfType<SubscriptionFullScreenPopUp>();
    }
    void Quit()
    {
        QuitAsAPhoneDoes(DT);
        RestartEngine();
    }
};

TEST_F(StoreFrontInPlayTest, TheSubscriptionOfferOpensAtItsStartAndBuysOnTheStandIn)
{
    testsupport::LogCapture log;
    for (int boot = 1; boot < FIRST_OFFER_BOOT; ++boot)
    {
        EXPECT_FALSE(Start()) << "offered at start " << boot;
        Quit();
    }
    SubscriptionFullScreenPopUp* offer = Start();
    ASSERT_TRUE(offer) << "not offered at start " << FIRST_OFFER_BOOT;
    ASSERT_TRUE(offer->m_priceStringWeekly && offer->m_priceStringMonthly);
    EXPECT_NE(offer->m_priceStringWeekly->text().find("$4.99"), std::string::npos)
        << offer->m_priceStringWeekly->text();
    EXPECT_NE(offer->m_priceStringMonthly->text().find("$12.99"), std::string::npos)
        << offer->m_priceStringMonthly->text();

    // The player has a connection and takes the weekly one, through a tap on its button.
    engine::Application::SetInternetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    const auto at =
        testsupport::ReachablePressPoint(testsupport::FindDeep(offer->gameObject(), "WeeklyButton"));
    ASSERT_TRUE(at) << "the weekly button cannot be pressed";
    engine::InputSimulator finger;
    finger.Tap(*at);
    for (double t = 0; t < 3.0; t += DT)
        Engine().Tick(DT);
    EXPECT_EQ(platform::iap::PurchaseService::PurchasesStarted(),
              std::vector<std::string>{"tazzaroll_vip_weekly"});
    EXPECT_FALSE(engine::FindObjectOfType<SubscriptionFullScreenPopUp>()) << "still open after the purchase";
    ExpectNoErrors(log);
}

} // namespace
