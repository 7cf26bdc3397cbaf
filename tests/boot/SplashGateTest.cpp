/*
 * Boots the game on simulated time and checks what holds back the main scene: first the wait for
 * settings, which starts the load when it ends, then the splash, which holds the activation until
 * its 2 s are over. The cases end the wait by its time limit, by a fresh document, or at once when
 * there is no backend address. The fixture's gameLoaded list records each end of the wait as a
 * flag and a boot number, so it has to be cleared before a boot whose entries are compared.
 */
#include "BootFixture.h"

#include "core/events/CoreEvents.h"
#include "core/gamecore/VTLoadGameSettings.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneManager.h"
#include "server/Server.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace
{
using boottest::BootTest;
using boottest::SettingsWaitBootTest;
using VTCore::Events::CoreEvents;
using VTGameCore::LoadGame::VTLoadGameSettings;

// The tests with an address test the settings wait itself.
TEST_F(SettingsWaitBootTest, TheSettingsWaitDecidesWhenTheMainSceneStartsLoading)
{
    struct Case
    {
        const char* name;
        int boot;
        bool cached;
        std::optional<std::int64_t> timeoutOnSubsequentBoots;
        double waitSeconds;
    };
    // The second row gives a first boot a configured wait of 2500 ms and still expects 10 s. The
    // third has a cached document without a configured wait and expects 1 s.
    const Case cases[] = {
        {"first boot", 1, false, {}, 10.0},
        {"first boot ignores the configured wait", 1, true, 2500, 10.0},
        {"later boot, no game-core section", 2, true, {}, 1.0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        FreshProfile();
        // Plays the earlier boots on the same profile, so the boot number goes up: a case for boot
        // 2 runs this once, a case for boot 1 not at all.
        for (int boot = 1; boot < c.boot; ++boot)
        {
            Boot();
            Step();
            RestartEngine();
            Prepare();
        }
        gameLoaded.clear();
        Boot();
        if (c.cached)
            CachedDocument(R"({"abGroup":"cached","updated_on":4102444800000})", c.timeoutOnSubsequentBoots);
        if (c.waitSeconds > 0)
        {
            // The end is bracketed: for a wait of 10 s nothing may load at 9.9 s, and the load
            // must have started at 10.1 s.
            StepSeconds(c.waitSeconds - 0.1);
            EXPECT_FALSE(Splash()->sceneIsLoading());
            EXPECT_FALSE(Boots()->afterSplashDone());
        }
        StepSeconds(0.2);
        EXPECT_TRUE(Splash()->sceneIsLoading());
        EXPECT_TRUE(Boots()->afterSplashDone());
        // The flag is false even with a cached document, as the wait ran out without a fresh one.
        EXPECT_EQ(gameLoaded, std::vector<std::string>{"false@" + std::to_string(c.boot)});
    }
}

// Without a backend address nothing can answer the settings request: the boot goes on at once on
// the packaged settings, held only by the splash, on the first boot and on later ones.
TEST_F(BootTest, WithoutABackendAddressTheSettingsWaitEndsAtOnce)
{
    for (int boot = 1; boot <= 2; ++boot)
    {
        SCOPED_TRACE(boot);
        if (boot > 1) Engine().RequestQuit();
        RestartEngine();
        // Set before Prepare and Boot, so that the whole start runs without the address.
        withBackendAddress = false;
        Prepare();
        gameLoaded.clear();
        Boot();
        Step(2);
        EXPECT_TRUE(Splash()->sceneIsLoading());
        EXPECT_TRUE(Boots()->afterSplashDone());
        EXPECT_EQ(gameLoaded, std::vector<std::string>{"false@" + std::to_string(boot)});
        // The splash's 2 s still hold the main scene.
        StepSeconds(1.5);
        EXPECT_FALSE(MainSceneLoaded());
        StepSeconds(1.0);
        EXPECT_TRUE(MainSceneLoaded());
    }
}

// The document the last run kept in the backend cache file decides a later boot's wait.
TEST_F(SettingsWaitBootTest, ALaterBootWaitsAsTheCachedDocumentSays)
{
    struct Case
    {
        const char* name;
        int timeoutMs;
        double waitSeconds;
    };
    // With 2500 ms the wait still runs at 2.4 s and is over by 2.6 s. With 0 the early check is
    // skipped and the wait must be over within 0.2 s.
    for (const Case& c : {Case{"2.5 s", 2500, 2.5}, Case{"no wait", 0, 0.0}})
    {
        SCOPED_TRACE(c.name);
        FreshProfile();
        Boot();
        CachedDocument(
            R"({"gameID":"tazzaroll","updated_on":4102444800000,"gameCoreSettings":{"timeoutOnSubsequentBoots":)" +
            std::to_string(c.timeoutMs) + "}}");
        // The document has to be in the cache file before the quit, because the next boot reads
        // its wait from there.
        Boots()->server()->WriteOutCache(false);
        Engine().RequestQuit();
        Reboot();
        if (c.waitSeconds > 0)
        {
            StepSeconds(c.waitSeconds - 0.1);
            EXPECT_FALSE(Boots()->afterSplashDone());
        }
        StepSeconds(0.2);
        EXPECT_TRUE(Boots()->afterSplashDone());
    }
}

TEST_F(SettingsWaitBootTest, ASlowFrameCountsAsAThirtiethOfASecond)
{
    Boot();
    Step(1, 0.5f);
    const auto* wait = engine::FindObjectOfType<VTLoadGameSettings>();
    ASSERT_NE(wait, nullptr);
    // A frame of 0.5 s takes about 0.033 s off the 10 s, so a long hitch cannot use up the wait.
    EXPECT_FLOAT_EQ(wait->timeRemaining(), 10.f - 0.033333335f);
    Step(3, 0.5f);
    EXPECT_FLOAT_EQ(wait->timeRemaining(), 10.f - 4 * 0.033333335f);
}

TEST_F(SettingsWaitBootTest, ADocumentArrivingFirstStartsTheLoadOnceAndTheSplashStillHoldsIt)
{
    Boot();
    StepSeconds(1.0);
    FreshDocument(R"({"abGroup":"fresh"})");
    EXPECT_TRUE(Splash()->sceneIsLoading());
    EXPECT_TRUE(Boots()->afterSplashDone());
    EXPECT_EQ(gameLoaded, std::vector<std::string>{"true@1"});
    // Kept to compare later: the same operation after a second document means that no second load
    // was started.
    const auto operation = Splash()->asyncOperation();

    // A later update only sets the flag again; the splash (2 s) still holds the activation.
    FreshDocument(R"({"abGroup":"again"})");
    EXPECT_EQ(Splash()->asyncOperation(), operation);
    StepSeconds(0.5);
    EXPECT_FALSE(MainSceneLoaded());
    // The load has already come as far as it can before activation, so the splash alone is holding
    // the scene.
    EXPECT_GE(operation->progress(), VTCore::SplashScreen::SplashScreenInterface::SPLASH_LOAD_VALUE);
    StepSeconds(1.0);
    EXPECT_TRUE(MainSceneLoaded());
    // Still one entry, although two documents arrived.
    EXPECT_EQ(gameLoaded, std::vector<std::string>{"true@1"});
}

TEST_F(BootTest, WithoutTheCanvasWaitTheSplashCompletesAtActivation)
{
    struct Case
    {
        bool waitForCanvas;
        const char* completesWhen;
    };
    for (const Case c : {Case{true, "main canvas"}, Case{false, "activation"}})
    {
        SCOPED_TRACE(c.completesWhen);
        FreshProfile();
        Boot();
        // Set after the boot has created the splash and before any time is stepped.
        Splash()->m_waitForCanvasOverride = c.waitForCanvas;
        std::vector<std::string> order;
        CoreEvents::OnSplashScreenCompleted.Add([&](bool) { order.push_back("completed"); });
        CoreEvents::OnCanvasChanged.Add([&] { order.push_back("canvas"); });
        // Long enough for the first boot's 10 s settings wait to run out, as no document arrives
        // here.
        StepSeconds(11.0);
        ASSERT_TRUE(MainSceneLoaded());
        EXPECT_EQ(order, c.waitForCanvas ? (std::vector<std::string>{"canvas", "completed"})
                                         : (std::vector<std::string>{"completed", "canvas"}));
    }
}

} // namespace
