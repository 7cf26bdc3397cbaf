/*
 * Measures download speed, frame rate and memory through the events that trigger them: an
 * application pause for bandwidth and memory, stage start and end for frame rate. A settings
 * document delivered through the feed turns the measuring on. Two clocks are at work: the engine
 * clock, moved by the tests, gives the measured durations, while the local server and the download
 * worker run in real time. Tests that need a download therefore poll for its end instead of
 * counting frames.
 */
#include "SaveStoreFixture.h"
#include "core/gamecore/GameCoreEvents.h"
#include "core/stats/LowEndDeviceTestSuite.h"
#include "core/stats/meminfo.h"
#include "core/web/ContentDelivery.h"
#include "engine/core/Screen.h"
#include "settings/sections/GameSettings.h"
#include "support/LocalHttpServer.h"
#include "support/SettingsFeed.h"
#include "support/TempDir.h"

#include <chrono>
#include <fstream>
#include <functional>
#include <thread>

namespace
{
using namespace std::chrono_literals;
using VTCore::LowEndDeviceTestSuite;
using VTGameCore::Events::GameCoreEvents;

// The section is optional and has to be created before its switch can be set. A default
// GameSettings has no such section, which one test relies on.
VTGameSettings::GameSettings SettingsWithSwitch(bool on)
{
    VTGameSettings::GameSettings settings;
    settings.xPromoSettings.emplace();
    settings.xPromoSettings->enableLowEndDeviceSupportTest = on;
    return settings;
}

class LowEndDeviceTest : public savetest::SaveStoreTest
{
protected:
    void SetUp() override
    {
        SaveStoreTest::SetUp();
        VTCore::ContentDelivery::SetBaseUrl(m_server.Url("/"));
        test::LocalHttpServer::Reply file;
        file.body = std::string(128000, 'x');
        // The real delay keeps the answer back long enough for a test to advance the engine clock
        // while the download is still under way.
        file.delay = 50ms;
        m_server.Answer("GET", std::string("/") + VTCore::BandwidthTest::DOWNLOAD_PATH, file);
        // This rate is the upper limit of the frame rate figures below.
        engine::Screen::SetRefreshRate(60);
        m_feed.emplace();
    }
    void TearDown() override
    {
        // The feed was created after the base SetUp, so it is released before the base TearDown.
        m_feed.reset();
        SaveStoreTest::TearDown();
    }

    // The settings manager accepts a document with the switch; every test hears it.
    void SwitchTo(bool on) { m_feed->Deliver(SettingsWithSwitch(on)); }

    // Runs frames of `dt` until the condition holds; the worker thread answers in real time.
    bool StepUntil(const std::function<bool()>& done, float dt)
    {
        // Ten seconds of real time, independent of dt, so a download that never ends fails the
        // test instead of hanging it.
        const auto deadline = std::chrono::steady_clock::now() + 10s;
        while (!done())
        {
            if (std::chrono::steady_clock::now() > deadline) return false;
            Step(1, dt);
            std::this_thread::sleep_for(1ms);
        }
        return true;
    }

    test::LocalHttpServer m_server{test::LocalHttpServer::Scheme::Http};
    // Optional so that it can be created and released inside SetUp and TearDown instead of with
    // the fixture object.
    std::optional<testsupport::SettingsFeed> m_feed;
};

TEST_F(LowEndDeviceTest, WithTheSwitchOffAPauseMeasuresNothing)
{
    // The suite is built before the document is delivered, here and in the tests below that use
    // the switch, so that it is there to hear it.
    LowEndDeviceTestSuite suite;
    SwitchTo(false);
    suite.DoOnApplicationPause(true);
    Step(5);
    EXPECT_EQ(m_server.requestCount(), 0u);
    EXPECT_EQ(suite.GetAvailableDiskSpaceInMB(), 0);
    EXPECT_EQ(suite.GetAvailableRAMSpaceInMB(), 0);

    // A document without the section, and an answer without a document, keep the switch.
    SwitchTo(true);
    m_feed->Deliver(VTGameSettings::GameSettings());
    m_feed->DeliverEmpty();
    suite.DoOnApplicationPause(true);
    // The request proves that neither delivery turned the switch off again.
    EXPECT_TRUE(m_server.WaitForRequests(1, 5s));
}

TEST_F(LowEndDeviceTest, BandwidthIsTheKnownFileSizeOverItsDownloadTime)
{
    LowEndDeviceTestSuite suite;
    SwitchTo(true);
    suite.DoOnApplicationPause(true);
    // The download takes half a second on the engine's clock; frames of no time then wait
    // for the answer.
    m_clock.Advance(0.5);
    ASSERT_TRUE(StepUntil([&] { return !suite.bandwidthTest().isRunning(); }, 0.f));
    // 128000 bytes over 0.5 seconds give 256000 bytes per second. The frames spent waiting have no
    // length and add nothing to the time.
    EXPECT_FLOAT_EQ(suite.GetDownloadSpeed(), 256000.f);

    // The next pause measures again.
    suite.DoOnApplicationPause(true);
    m_clock.Advance(2.0);
    ASSERT_TRUE(StepUntil([&] { return !suite.bandwidthTest().isRunning(); }, 0.f));
    // The same 128000 bytes over 2 seconds, so the new result replaces the old one and is not
    // averaged with it.
    EXPECT_FLOAT_EQ(suite.GetDownloadSpeed(), 64000.f);
    EXPECT_EQ(m_server.requestCount(), 2u);
}

TEST_F(LowEndDeviceTest, AZeroDownloadTimeGivesNoSpeed)
{
    LowEndDeviceTestSuite suite;
    SwitchTo(true);
    suite.DoOnApplicationPause(true);
    // The engine clock never moves here, so the elapsed time is 0. The speed must stay 0 and not
    // become the infinity of a division by zero.
    ASSERT_TRUE(StepUntil([&] { return !suite.bandwidthTest().isRunning(); }, 0.f));
    EXPECT_EQ(suite.GetDownloadSpeed(), 0.f);
}

TEST_F(LowEndDeviceTest, AFailedDownloadIsNotRepeated)
{
    // Replaces the address from SetUp with a path for which no answer was registered.
    VTCore::ContentDelivery::SetBaseUrl(m_server.Url("/missing/"));
    LowEndDeviceTestSuite suite;
    SwitchTo(true);
    suite.DoOnApplicationPause(true);
    ASSERT_TRUE(m_server.WaitForRequests(1, 5s));
    Step(30);
    suite.DoOnApplicationPause(true);
    Step(30);
    // A second pause after a success sends a second request, but after this failure the count
    // stays at 1.
    EXPECT_EQ(m_server.requestCount(), 1u);
    EXPECT_EQ(suite.GetDownloadSpeed(), 0.f);
}

TEST_F(LowEndDeviceTest, FrameRateIsTheStagesAverageClampedToTheScreen)
{
    struct Case
    {
        int frames;
        float dt;
        float expected;
    };
    LowEndDeviceTestSuite suite;
    SwitchTo(true);
    // Frames of 1/30 s average 30. Frames of 1/240 s would average 240 and are cut to the screen's
    // 60. The last case gives 45, which the checks after the loop expect to find unchanged.
    for (const Case& c : {Case{10, 1.f / 30.f, 30.f}, Case{1, 1.f / 240.f, 60.f}, Case{20, 1.f / 45.f, 45.f}})
    {
        SCOPED_TRACE(c.dt);
        GameCoreEvents::SendGameStageStartedEvent();
        // Runs one frame more than the case names. All frames of a case have the same length, so
        // the average does not depend on how many are counted.
        Step(c.frames + 1, c.dt);
        GameCoreEvents::SendGameStageCompletedEvent();
        EXPECT_NEAR(suite.GetAverageFPSPerStage(), c.expected, 0.01f);
    }

    // A stage that ends before its first counted frame leaves the figure as it was.
    GameCoreEvents::SendGameStageStartedEvent();
    // A failed stage closes the measurement just as a completed one does.
    GameCoreEvents::SendGameStageFailedEvent();
    EXPECT_NEAR(suite.GetAverageFPSPerStage(), 45.f, 0.01f);

    // Frames without duration are not counted.
    GameCoreEvents::SendGameStageStartedEvent();
    Step(5, 0.f);
    GameCoreEvents::SendGameStageCompletedEvent();
    EXPECT_NEAR(suite.GetAverageFPSPerStage(), 45.f, 0.01f);
}

TEST_F(LowEndDeviceTest, TheSwitchOffMeasuresNoFrameRate)
{
    // No document is delivered, so this checks the default state of the switch. With it on, these
    // frames would give 30.
    LowEndDeviceTestSuite suite;
    GameCoreEvents::SendGameStageStartedEvent();
    Step(10, 1.f / 30.f);
    GameCoreEvents::SendGameStageCompletedEvent();
    EXPECT_EQ(suite.GetAverageFPSPerStage(), 0.f);
}

TEST_F(LowEndDeviceTest, MemInfoReadsFreeAndCachedMemoryInMegabytes)
{
    testsupport::TempDir dir{"meminfo"};
    const std::string path = (dir.path() / "meminfo").string();
    // SwapCached, Inactive and Active(anon) contain or extend the names of other entries, and
    // their values differ from those, so a loose name match would show up in the figures.
    std::ofstream(path) << "MemTotal:        4096000 kB\n"
                           "MemFree:          204800 kB\n"
                           "MemAvailable:     512000 kB\n"
                           "Cached:           102400 kB\n"
                           "SwapCached:       999999 kB\n"
                           "Active:            51200 kB\n"
                           "Inactive:         999999 kB\n"
                           "Active(anon):      77777 kB\n"
                           "SwapTotal:        10240 kB\n";
    ASSERT_TRUE(VTCore::meminfo::getMemInfo(path));
    const auto& m = VTCore::meminfo::minf;
    // Values are divided by 1024 and cut to whole megabytes: 4096000 kB gives 4000, and 999999 kB
    // gives 976 from 976.6.
    EXPECT_EQ(m.memtotal, 4000);
    EXPECT_EQ(m.memfree, 200);
    EXPECT_EQ(m.memavailable, 500);
    EXPECT_EQ(m.memcache, 100);
    EXPECT_EQ(m.active, 50);
    EXPECT_EQ(m.inactive, 976);
    EXPECT_EQ(m.swapcached, 976);
    EXPECT_EQ(m.swaptotal, 10);
    // No line of the file supplies this value, so it stays 0.
    EXPECT_EQ(m.memused, 0);

    VTCore::MemoryInfoTest test(path);
    EXPECT_EQ(test.GetAvailableRAMSpaceInMB(), 0); // switch off
    VTCore::MemoryInfoTest missing((dir.path() / "absent").string());
    SwitchTo(true);
    test.DoOnApplicationPause(true);
    // Free plus cached memory, 200 + 100. The 500 of MemAvailable is not used.
    EXPECT_EQ(test.GetAvailableRAMSpaceInMB(), 300);
    // Depends on the machine that runs the test, so only the sign can be checked.
    EXPECT_GE(test.GetAvailableDiskSpaceInMB(), 0);

    EXPECT_FALSE(VTCore::meminfo::getMemInfo((dir.path() / "absent").string()));
    // A failed read also clears the 200 left by the earlier one, so stale figures are not taken
    // for new ones.
    EXPECT_EQ(VTCore::meminfo::minf.memfree, 0);
    missing.DoOnApplicationPause(true);
    EXPECT_EQ(missing.GetAvailableRAMSpaceInMB(), 0);
    EXPECT_EQ(VTCore::meminfo::mVal("no digits"), 0);
    // A number too large for the result gives 0, the same as text without digits.
    EXPECT_EQ(VTCore::meminfo::mVal("memfree:99999999999999kb"), 0);
}

} // namespace
