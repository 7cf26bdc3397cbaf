#include "server/ServerTestFixture.h"

#include "analytics/AnalyticsAccess.h"
#include "analytics/schemas/BaseSchema.h"
#include "core/device/AppDelegateLoudspeaker.h"
#include "core/device/DeviceSettingsManager.h"
#include "core/events/CoreEvents.h"
#include "core/facade/CoreAccess.h"
#include "core/facade/Zirodadu.h"
#include "core/save/SaveDataManager.h"
#include "engine/scene/GameObject.h"
#include "platform/device/DeviceProfile.h"
#include "platform/plugins/CorePlugins.h"
#include "server/ServerBoot.h"
#include "server/ServerBucket.h"
#include "server/ServerEvents.h"
#include "server/ServerInterface.h"
#include "server/json/JSON.h"
#include "services/consent/GDPRAccess.h"
#include "services/consent/GDPRManager.h"
#include "support/LogCapture.h"
#include "support/RecordingAnalytics.h"
#include "support/SettingsFeed.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace backendtest
{
namespace
{

using VTCore::Zirodadu;
using Call = testsupport::StandInBackend::Call;

// MD5 of the upper-cased ids, as 32 upper-case hex digits (worked out independently).
constexpr const char* DEVICE_ID = "38400000-8cf0-11bd-b23e-10b96e40000d";
constexpr const char* DEVICE_ID_HASH = "5D828FDA92C6368A00C39FF119E97587";
constexpr const char* OTHER_ID = "abcdef01-2345-6789-abcd-ef0123456789";
constexpr const char* OTHER_ID_HASH = "2CEB263D0A1ECACF294488ABD659FC60";
// An id of zeros and dashes still has its hash reported to analytics, but it does not lead to an
// update of the player record.
constexpr const char* ZERO_ID = "00000000-0000-0000-0000-000000000000";
constexpr const char* ZERO_ID_HASH = "9F89C84A559F573636A47FF8DAED0D33";

// The backend client as the boot makes it, with the device settings and the analytics access,
// against the stand-in backend.
class PlayerHandlerTest : public ServerTest
{
protected:
    using Event = testsupport::RecordedEvent;

    // Prepares everything the boot depends on but does not boot. The base set-up has to come
    // first, and the segments and the advertising id must be set before the creation, as the first
    // answers and the first update carry them.
    void SetUp() override
    {
        ServerTest::SetUp();
        backend.SetCreationExtraData(Variant(Variant::Table{{"segment_ids", Variant::List{"s1", "s2"}}}));
        platform::RegisterCorePlugins();
        platform::DeviceProfile::Current().advertisingId = DEVICE_ID;
        VTServer::ServerBucket::Register();
        m_save = std::make_unique<VTCore::SaveDataManager>();
        m_save->Initialise(nullptr);
        m_device = engine::GameObject::Create(VTCore::DeviceSettingsManager::OBJECT_NAME)
                       ->AddComponent<VTCore::DeviceSettingsManager>();
        // Fills the facade with the save data and the device settings alone; the other slots are
        // null, so a test that needs another service has to register it itself, as the consent
        // test does.
        Zirodadu::InitialiseCoreZirodadu(m_save.get(), nullptr, nullptr, m_device, nullptr, nullptr, nullptr,
                                         nullptr, nullptr, nullptr);
        m_analytics = std::make_unique<testsupport::RecordingAnalytics>();
        // Counting the events lets a test wait until an answer has been handled, not merely until
        // its call was recorded.
        VTServer::ServerEvents::NewPlayer.Add([this](const VTServer::Player&) { ++newPlayers; });
        VTServer::ServerEvents::GotPlayer.Add([this](const VTServer::Player&) { ++gotPlayers; });
        m_interface =
            engine::GameObject::Create("ServerInterface")->AddComponent<VTServer::ServerInterface>();
    }
    // Releases the services first, while the analytics and the save data they were running with
    // still exist, and leaves the base tear-down for last.
    void TearDown() override
    {
        m_services = {};
        m_analytics.reset();
        m_save.reset();
        // The factory is set through a static function, so it outlives this fixture's save manager
        // and would otherwise carry over into the next test.
        VTCore::SaveDataManager::SetServerBucketFactory(nullptr);
        ServerTest::TearDown();
    }

    // Kept apart from SetUp so that a test can script the creation answer or start capturing the
    // log before the first call goes out.
    void Boot() { m_services = VTServer::InitServer(m_interface, m_device); }
    // Dereferences the services, so it may be called only after Boot.
    VTServer::PlayerHandler& Handler() { return *m_services.playerHandler; }
    // Stays empty after a refused creation, which the failure test relies on.
    std::string PlayerId() const { return m_services.server->GetAuthPlayer().authPlayerId; }
    static void CompleteSplash() { VTCore::Events::CoreEvents::SendOnSplashScreenCompleted(true); }

    // Returns copies in the order of recording, so a result stays valid while further events
    // arrive.
    std::vector<Event> Named(const std::string& name) const
    {
        std::vector<Event> found;
        for (const Event& e : m_analytics->events)
            if (e.name == name) found.push_back(e);
        return found;
    }
    // The updates of the player record, in order.
    std::vector<Call> Updates() const
    {
        std::vector<Call> found;
        // The slash in the prefix matters: the creation is a POST to "users", while an update is a
        // PUT to "users/" plus the player's id.
        for (const Call& call : backend.calls())
            if (call.http.method == "PUT" && call.endpoint.starts_with("users/")) found.push_back(call);
        return found;
    }
    // The player answer for the n-th update has been handled.
    bool UpdateAnswered(std::size_t n) const
    {
        // A recorded PUT may still be waiting for its answer, so the GotPlayer count must reach n
        // as well. The creation raises no GotPlayer, which keeps the two counts in step; n counts
        // from 1 over the whole test, not since the last check.
        return Updates().size() >= n && gotPlayers >= static_cast<int>(n);
    }

    std::unique_ptr<VTCore::SaveDataManager> m_save;
    VTCore::DeviceSettingsManager* m_device = nullptr;
    VTServer::ServerInterface* m_interface = nullptr;
    // Empty until Boot; assigning {} releases the services.
    VTServer::ServerServices m_services;
    std::unique_ptr<testsupport::RecordingAnalytics> m_analytics;
    int newPlayers = 0;
    int gotPlayers = 0;
};

TEST_F(PlayerHandlerTest, APlayerCreatedBeforeTheSplashIsReportedWhenItCompletesWithItsSegments)
{
    Boot();
    // A token before the first record is not sent.
    VTCore::AppDelegateLoudspeaker::RegisteredForRemoteNotifications.Raise("early-token");
    ASSERT_TRUE(StepUntil([&] { return UpdateAnswered(1); }));
    EXPECT_EQ(newPlayers, 1);
    EXPECT_EQ(gotPlayers, 1) << "the creation raises no GotPlayer; the update's answer does";
    EXPECT_TRUE(Named("player_created").empty()) << "not before the splash has completed";

    const auto updates = Updates();
    ASSERT_EQ(updates.size(), 1u);
    EXPECT_EQ(updates[0].endpoint, "users/" + PlayerId());
    EXPECT_EQ(updates[0].args()["advertising_id"], Variant(DEVICE_ID_HASH));
    EXPECT_FALSE(updates[0].args().Contains("push_notification_token"));
    const auto hashed = Named("hashed_ad_id");
    ASSERT_EQ(hashed.size(), 1u);
    EXPECT_EQ(*hashed[0].parameters.Find("game_advertiser_id"), Variant(DEVICE_ID_HASH));

    // The second completion must add nothing: one created player gives one report, however often
    // the splash event comes.
    CompleteSplash();
    CompleteSplash();
    const auto created = Named("player_created");
    ASSERT_EQ(created.size(), 1u);
    // The segments s1 and s2 given to the backend in SetUp arrive as one string joined by a comma.
    EXPECT_EQ(*created[0].parameters.Find("game_segment_id"), Variant("s1,s2"));
    EXPECT_EQ(Handler().GetSegmentId(), "s1,s2");
}

TEST_F(PlayerHandlerTest, APlayerCreatedAfterTheSplashIsReportedAtOnce)
{
    Boot();
    // The splash completes while the creation is on its way.
    CompleteSplash();
    // Waits for the creation alone. The report has to be there as soon as NewPlayer was raised,
    // with no further splash event to set it off.
    ASSERT_TRUE(StepUntil([&] { return newPlayers == 1; }));
    const auto created = Named("player_created");
    ASSERT_EQ(created.size(), 1u);
    EXPECT_EQ(*created[0].parameters.Find("game_segment_id"), Variant("s1,s2"));
}

// The rows run in order on one player, and each builds on the state left before it: "the new id
// again" sends nothing because the row above has just sent that id. Moving or removing a row can
// change what the later ones should expect.
TEST_F(PlayerHandlerTest, TheAdvertisingIdAndThePushTokenGoOutOnlyWhenTheyChange)
{
    Boot();
    CompleteSplash();
    ASSERT_TRUE(StepUntil([&] { return UpdateAnswered(1); }));
    struct Case
    {
        const char* name;
        const char* advertisingId; // null: a push token instead
        const char* token;
        bool updated;
        // Also serves as the expected advertising_id of the update, so it must not be null in a
        // row that has both an id and an update.
        const char* hashEvent; // null: none
    };
    const std::vector<Case> cases = {
        {"the same id", DEVICE_ID, nullptr, false, nullptr},
        {"zeros and dashes", ZERO_ID, nullptr, false, ZERO_ID_HASH},
        {"a new id", OTHER_ID, nullptr, true, OTHER_ID_HASH},
        {"the new id again", OTHER_ID, nullptr, false, nullptr},
        {"a push token", nullptr, "token-1", true, nullptr},
        {"the same push token", nullptr, "token-1", false, nullptr},
        {"another push token", nullptr, "token-2", true, nullptr},
    };
    for (const Case& c : cases)
    {
        // Counts taken before the action let each row check just what it adds itself.
        const std::size_t updates = Updates().size();
        const std::size_t hashEvents = Named("hashed_ad_id").size();
        const int got = gotPlayers;
        if (c.advertisingId)
        {
            // The device learns a new id and says so; the handler asks for it again.
            m_device->Settings().SetAdvertisingInfo(c.advertisingId, true);
            m_device->Settings().SendIDFAReceivedEvent(true);
        }
        else
        {
            VTCore::AppDelegateLoudspeaker::RegisteredForRemoteNotifications.Raise(c.token);
        }
        // An expected update can be waited for, but a missing one cannot, so those rows step 1.5
        // seconds to give an unwanted update time to appear.
        if (c.updated)
            ASSERT_TRUE(StepUntil([&] { return UpdateAnswered(updates + 1); })) << c.name;
        else
            StepSeconds(1.5);
        ASSERT_EQ(Updates().size(), updates + (c.updated ? 1 : 0)) << c.name;
        EXPECT_EQ(gotPlayers, got + (c.updated ? 1 : 0)) << c.name << ": GotPlayer after each update";
        if (c.updated)
        {
            const Variant args = Updates().back().args();
            if (c.advertisingId)
                EXPECT_EQ(args["advertising_id"], Variant(c.hashEvent)) << c.name;
            else
                EXPECT_EQ(args["push_notification_token"], Variant(c.token)) << c.name;
        }
        const auto hashed = Named("hashed_ad_id");
        ASSERT_EQ(hashed.size(), hashEvents + (c.hashEvent ? 1 : 0)) << c.name;
        if (c.hashEvent)
        {
            EXPECT_EQ(*hashed.back().parameters.Find("game_advertiser_id"), Variant(c.hashEvent));
        }
    }
}

// Starts from a consent that is saved as given, lets the backend answer an update with a revoked
// record beside the player, and expects the running consent manager to take the revocation over.
TEST_F(PlayerHandlerTest, EveryUpdateHandsTheConsentRecordOver)
{
    testsupport::SettingsFeed settings;
    Boot();
    CompleteSplash();
    ASSERT_TRUE(StepUntil([&] { return UpdateAnswered(1); }));
    // The consent service is running with the remote settings, and the player agreed earlier.
    m_save->SetBool("agreed_", "1.0", true);
    // The answer is stored under the consent id "1.0", the same id the revoked record names below.
    // The assertion after the settings arrive proves that it was read, so the later change can
    // come only from what follows.
    m_save->SetLong("time_agreed_", "1.0", 5000);
    VTGDPR::GDPRManager consent;
    consent.Initialise(m_device);
    Zirodadu::InitialiseGDPRZirodadu(&consent);
    settings.Deliver(VTGameSettings::GameSettings());
    ASSERT_TRUE(consent.HasGivenConsent());

    // The backend has revoked the answer since; its record comes with the next update's answer.
    const std::string id = PlayerId();
    // Replaces the backend's usual reply to the update. The resources table holds the player under
    // its own id, with object_id naming that key, and the consent record as a second entry. The id
    // is captured by value because the handler runs later, when the PUT arrives.
    backend.SetRoute("PUT", "users/" + id,
                     [this, id](const Call&)
                     {
                         Variant resources = Variant::MakeTable();
                         resources["object_id"] = id;
                         Variant player = backend.FindPlayer(id)->document;
                         player["updated_on"] = backend.ServerTimeMillis() + 1000;
                         resources[id] = player;
                         const Variant revoked(Variant::Table{
                             {"consent_id", "1.0"}, {"status", "admin_revoked"}, {"device_time", 1}});
                         resources["consent"] = Variant(Variant::Table{{"object_id", "consent-1"},
                                                                       {"object_type", "gdpr_consent_record"},
                                                                       {"consents", Variant::List{revoked}}});
                         return Answer::Envelope(200, std::move(resources));
                     });
    // A new push token is simply what sets off the second update; the consent record travels in
    // its answer.
    VTCore::AppDelegateLoudspeaker::RegisteredForRemoteNotifications.Raise("token-9");
    ASSERT_TRUE(StepUntil([&] { return UpdateAnswered(2); }));
    EXPECT_FALSE(consent.HasGivenConsent()) << "the record of the update's answer was applied";
    // The revocation also clears the saved time from 5000 to 0. The default of -1 tells a stored 0
    // from an entry that is missing.
    EXPECT_EQ(m_save->GetLong("time_agreed_", "1.0", -1), 0);
    // The consent manager is local and is destroyed before TearDown runs, so the services are
    // released here while it still exists.
    m_services = {};
}

TEST_F(PlayerHandlerTest, AFailedCreationIsLoggedAndNotRepeatedInTheRun)
{
    // Refuses each attempt, not just the first, so a repeated creation could not succeed and would
    // show up as a second call to "users".
    backend.Script("POST", "users", Answer::OuterFailure(400, 400, "refused"),
                   testsupport::StandInBackend::ALWAYS);
    testsupport::LogCapture log;
    Boot();
    ASSERT_TRUE(StepUntil([&] { return log.Contains("NewPlayerError code: "); }));
    EXPECT_TRUE(log.Contains("NewPlayerError code: 400, status: ", engine::LogLevel::Warning));
    // Leaves five seconds for a repeat to appear before the calls are counted.
    StepSeconds(5.0);
    EXPECT_EQ(CallsTo("users").size(), 1u);
    EXPECT_TRUE(PlayerId().empty());
    EXPECT_EQ(newPlayers, 0);
    EXPECT_EQ(gotPlayers, 0);
    EXPECT_TRUE(Named("player_created").empty());
}

// The decoder reads 99999999999999999999 as the double 1e20 and reports success, so the answer as
// a whole is readable. The number is refused only where it is put into lastActive, which stays 0
// while country and status are filled.
TEST_F(PlayerHandlerTest, ANumberTooBigForItsFieldFailsThatFieldAloneAndThePlayerIsMade)
{
    // Whole digits past 64 bits for "last_active"; everything else of the answer is sound.
    const std::string inner =
        R"({"status":{"code":201,"message":"Created"},"resources":{"object_id":"p-big","creation_key":"ck-big",)"
        R"("p-big":{"object_id":"p-big","object_type":"player","country":"NZ","status":"active",)"
        R"("last_active":99999999999999999999}}})";
    // The inner document travels as a string in the "response" field, so it is encoded a second
    // time, which escapes its quotes.
    backend.Script("POST", "users",
                   Answer::Raw(200, *VTServer::JSON::JsonEncode(Variant(Variant::Table{{"response", inner}})),
                               "application/json"));
    testsupport::LogCapture log;
    Boot();
    ASSERT_TRUE(StepUntil([&] { return newPlayers == 1; }));
    EXPECT_EQ(PlayerId(), "p-big");
    ASSERT_NE(Handler().GetPlayer(), nullptr);
    EXPECT_EQ(Handler().GetPlayer()->country, "NZ");
    EXPECT_EQ(Handler().GetPlayer()->status, "active");
    EXPECT_EQ(Handler().GetPlayer()->lastActive, 0) << "the field it does not fit is left as it was";
    EXPECT_FALSE(log.Contains("NewPlayerError"));
}

// The outer JSON is complete, but the text inside "response" breaks off after the status key, so
// the failure shows only when that inner text is decoded.
TEST_F(PlayerHandlerTest, AnUnreadableCreationAnswerIsLoggedWithItsRealReason)
{
    backend.Script("POST", "users", Answer::Raw(200, R"({"response":"{\"status\":")", "application/json"),
                   testsupport::StandInBackend::ALWAYS);
    testsupport::LogCapture log;
    Boot();
    ASSERT_TRUE(StepUntil([&] { return log.Contains("NewPlayerError code: "); }));
    std::string said;
    // Keeps the last matching line, so that a failed check below can print what was really logged.
    for (const auto& line : log.lines())
        if (line.text.find("NewPlayerError code: ") != std::string::npos) said = line.text;
    EXPECT_NE(said.find("Malformed response: "), std::string::npos) << said;
    // The transport itself answered 200, so logging that status would present a failed creation as
    // a success and hide the malformed text.
    EXPECT_FALSE(log.Contains("code: 200, status: OK"));
}

} // namespace
} // namespace backendtest
