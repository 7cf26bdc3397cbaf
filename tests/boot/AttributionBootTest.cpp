/*
 * Boots the game with an attribution key in the environment and consent already stored, runs
 * frames until the work after the splash is done, then sends a purchase and reads what the SDK
 * received. Consent and the settings document must be in place before those frames, since the
 * attribution manager is made during them.
 */
#include "BootFixture.h"

#include "analytics/attribution/AttributionAccess.h"
#include "analytics/attribution/AttributionManager.h"
#include "analytics/attribution/TrakkoProvider.h"
#include "core/facade/CoreAccess.h"
#include "platform/attribution/TrakkoSdk.h"
#include "platform/social/SocialSdk.h"
#include "services/consent/GDPRManager.h"

#include <cstdlib>

namespace boottest
{
namespace
{

using platform::attribution::TrakkoSdk;
using VTAttribution::Attribution::TrakkoProvider;
using VTCore::Zirodadu;

class AttributionBootTest : public BootTest
{
protected:
    void SetUp() override
    {
        // Set before the boot, which is when the SDK is started.
        setenv(TrakkoProvider::DEV_KEY_VARIABLE, "Ab3dEf6hIj9kLm2nOp5qRs", 1);
        BootTest::SetUp();
    }
    void TearDown() override
    {
        BootTest::TearDown();
        unsetenv(TrakkoProvider::DEV_KEY_VARIABLE);
    }
};

// Phase two makes the attribution manager after consent and the social and crash-reporting glue
// after haptics; with consent given the SDK starts and a purchase reaches it under its rule.
TEST_F(AttributionBootTest, WithConsentGivenAttributionStartsAndAPurchaseReachesTheSdk)
{
    Boot();
    Zirodadu::Core()->SetInt(VTGDPR::GDPRManager::AGREED_KEY, 1, VTGDPR::GDPRManager::VERSION);
    FreshDocument(R"({"trakkoAttributionSettings": {"systemDisableAfterHours": 2500,
        "customEventsSettings": [{"eventName": "tk_purchase", "enabled": true}]}})");
    // The bound turns a boot that hangs into a failed assertion instead of an endless loop.
    for (int frame = 0; frame < 2000 && !Boots()->afterSplashDone(); ++frame)
        Step();
    ASSERT_TRUE(Boots()->afterSplashDone());
    ASSERT_NE(Boots()->attributionManager(), nullptr);
    EXPECT_NE(Boots()->socialManager(), nullptr);
    EXPECT_NE(Boots()->crashReportManager(), nullptr);
    EXPECT_EQ(platform::social::SocialSdk::initCalls(), 1);
    EXPECT_EQ(TrakkoSdk::starts(), 1);

    TrakkoSdk::WaitForCallbacks();
    Step();
    Zirodadu::Attribution()->SendPurchaseEvent("coin_pack", 1.99f, "USD", false, 1, "coins");
    // Reads the first event next, so the count must be certain.
    ASSERT_EQ(TrakkoSdk::events().size(), 1u);
    EXPECT_EQ(TrakkoSdk::events()[0].name, "tk_purchase");
    // The price reaches the SDK as text with five decimals: 1.99 becomes 1.99000.
    EXPECT_EQ(TrakkoSdk::events()[0].parameters.at("tk_revenue"), "1.99000");
}

} // namespace
} // namespace boottest
