#include "BootFixture.h"

#include "analytics/AnalyticsAccess.h"
#include "analytics/AnalyticsManager.h"
#include "core/facade/CoreAccess.h"
#include "core/save/buckets/BucketAnalytics.h"
#include "settings/GameSettingsAccess.h"

#include <algorithm>

namespace boottest
{
namespace
{

using VTCore::Zirodadu;

// Phase one makes the analytics manager behind the facade; on a first boot without settings the
// first document decides the upload and the install event waits for it.
// Needs the settings request pending, so that a document can come first.
TEST_F(SettingsWaitBootTest, AFirstBootDecidesTheUploadAtTheFirstSettings)
{
    Boot();
    auto* analytics = Boots()->analyticsManager();
    ASSERT_NE(analytics, nullptr);
    ASSERT_NE(Zirodadu::Analytics(), nullptr);
    EXPECT_EQ(Zirodadu::Analytics()->GetAnalyticsManager(), analytics);
    EXPECT_EQ(VTAnalytics::Analytics::AnalyticsManager::GetGameSessionID().size(), 32u);
    ASSERT_FALSE(Zirodadu::GameSettings()->HasRemoteSettings());
    EXPECT_FALSE(analytics->ProvidersDecided());
    StepSeconds(3.0);
    EXPECT_FALSE(Zirodadu::Core()->GetBool(VTCore::BucketAnalytics::SENT_PLAYER_INSTALL_EVENT, false));

    FreshDocument(R"({"streamUploadSettings":{"enabled":true,"countToSend":10}})");
    EXPECT_TRUE(analytics->ProvidersDecided());
    // The test's recorder, then the upload and the debug copy.
    EXPECT_EQ(analytics->Providers().size(), 3u);
    EXPECT_TRUE(Zirodadu::Core()->GetBool(VTCore::BucketAnalytics::SENT_PLAYER_INSTALL_EVENT, false));
    const auto installs = std::count_if(analyticsEvents.begin(), analyticsEvents.end(),
                                        [](const auto& event) { return event.name == "player_install"; });
    EXPECT_EQ(installs, 1);
}

// Losing focus suspends the providers before the session ends and is flushed; regaining it
// resumes them before the new session starts; quitting suspends, then flushes.
// Needs the settings request pending, so that the install event waits for the first event.
TEST_F(SettingsWaitBootTest, PauseAndQuitReachTheAnalyticsInTheirOrder)
{
    Boot();
    StepSeconds(3.0);
    ASSERT_NE(recordingProvider, nullptr);
    recordingProvider->trace.clear();

    // Offline on a fresh install the providers take the cached settings with the first event, which
    // brings the install event with it.
    Engine().SetApplicationFocus(false);
    EXPECT_EQ(recordingProvider->trace,
              (std::vector<std::string>{"suspend", "event:player_install", "event:app_session", "flush"}));
    recordingProvider->trace.clear();
    Engine().SetApplicationFocus(true);
    EXPECT_EQ(recordingProvider->trace, (std::vector<std::string>{"resume", "event:app_session"}));
    EXPECT_EQ(analyticsEvents.back().parameters["app_action_context"].AsString(), "STARTED");
    recordingProvider->trace.clear();
    Engine().RequestQuit();
    EXPECT_EQ(recordingProvider->trace, (std::vector<std::string>{"suspend", "flush"}));
}

} // namespace
} // namespace boottest
