/*
 * Runs the backend client end to end and checks what it sends, what it stores and what survives a
 * restart. ClientTest boots the save manager, the settings manager and the server services in a
 * fixed order; a new player then triggers the signed settings request, and the arrival of settings
 * triggers the consent request. Requests progress while StepUntil runs frames, so the tests wait
 * for a condition before they read the call log. ABTest leaves the backend out and checks the
 * drawing and storing of A/B groups alone.
 */
#include "server/ServerTestFixture.h"

#include "core/facade/CoreAccess.h"
#include "core/facade/Zirodadu.h"
#include "core/save/SaveDataManager.h"
#include "core/save/buckets/BucketClientAB.h"
#include "engine/math/Random.h"
#include "engine/storage/PreferenceStore.h"
#include "server/ServerAccess.h"
#include "server/ServerBoot.h"
#include "server/ServerBucket.h"
#include "server/ServerEvents.h"
#include "server/ServerInterface.h"
#include "services/consent/GDPRAccess.h"
#include "services/consent/GDPRManager.h"
#include "settings/GameSettingsAccess.h"
#include "settings/manager/GameSettingsManager.h"
#include "settings/sections/GameSettings.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace backendtest
{
namespace
{

using VTCore::Zirodadu;
using VTServer::ClientABTest;
using VTServer::ClientABTestGroup;
using VTServer::ClientABTestScriptable;
using VTServer::ClientABTestSystem;

// The backend client as the boot makes it, over the save store, with the settings manager
// listening for new players, against the stand-in backend.
class ClientTest : public ServerTest
{
protected:
    // The definitions and the backend's answers must be in place before Boot, because the boot
    // leads straight to creating the player. test-1 has two equal weights, so its group can be
    // either; test-2 has one group, so its letter is certain to be A.
    void SetUp() override
    {
        ServerTest::SetUp();
        auto tests = std::make_shared<ClientABTestScriptable>();
        tests->clientABTests = {
            ClientABTest{true, "test-1", std::vector<ClientABTestGroup>{{"group-a", 1.f}, {"group-b", 1.f}}},
            ClientABTest{true, "test-2", std::vector<ClientABTestGroup>{{"solo", 1.f}}},
        };
        m_tests = tests;
        backend.SetCreationExtraData(Variant(Variant::Table{{"segment_ids", Variant::List{"s1", "s2"}}}));
        // The value served marks settings that came from the backend, so a test can wait for it to
        // know that the document has arrived.
        backend.SetGameSettings(Variant(Variant::Table{{"object_id", "settings"},
                                                       {"object_type", "game"},
                                                       {"gameID", "tazzaroll"},
                                                       {"abGroup", "served"}}));
        Boot();
    }
    void TearDown() override
    {
        Shutdown();
        ServerTest::TearDown();
    }

    void Boot()
    {
        // The bucket registration comes before the save manager is built, so that the manager can
        // include the server's bucket when it initialises.
        VTServer::ServerBucket::Register();
        m_save = std::make_unique<VTCore::SaveDataManager>();
        m_save->Initialise(nullptr);
        Zirodadu::InitialiseCoreZirodadu(m_save.get(), nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                         nullptr, nullptr, nullptr);
        m_interface =
            engine::GameObject::Create("ServerInterface")->AddComponent<VTServer::ServerInterface>();
        // The definitions must be set before InitServer, since the A/B groups are assigned when
        // the player is created.
        m_interface->m_clientAB = m_tests;
        m_settings = std::make_unique<VTGameSettings::GameSettingsManager>();
        m_settings->Initialise(nullptr);
        Zirodadu::InitialiseGameSettingsZirodadu(m_settings.get());
        // This comes last: the settings manager has to be listening before a player can be
        // announced, or the first settings request would not be sent.
        m_services = VTServer::InitServer(m_interface, nullptr);
    }
    // Takes things down in the reverse of the boot order: the services and settings go while the
    // save manager still exists. Save runs before the reset, so what the client stored is on disk
    // for the next Boot.
    void Shutdown()
    {
        m_services = {};
        m_settings.reset();
        if (m_save) m_save->Save();
        m_save.reset();
        // Undoes the registration made in Boot, so a save manager built later by another test does
        // not get the server bucket.
        VTCore::SaveDataManager::SetServerBucketFactory(nullptr);
    }
    // A new process on the same data and the same backend.
    void Restart()
    {
        // The order matters: state is saved before the engine goes, and the certificate bundle and
        // backend address are set again before Boot can send a request. The backend object is left
        // alone, so its players and call log carry over.
        Shutdown();
        RestartEngine();
        engine::WebRequest::SetCaBundle(backend.caPath());
        PointAtStandIn();
        Boot();
    }

    // Valid between Boot and Shutdown. A reference taken before a Restart must not be used after
    // it.
    VTServer::Server& Core() { return *m_services.server; }

    // Kept outside the boot so that a restarted client gets the same test definitions.
    std::shared_ptr<const ClientABTestScriptable> m_tests;
    std::unique_ptr<VTCore::SaveDataManager> m_save;
    // Not owned here: the component belongs to its game object, and Boot stores a new pointer
    // after a restart.
    VTServer::ServerInterface* m_interface = nullptr;
    std::unique_ptr<VTGameSettings::GameSettingsManager> m_settings;
    VTServer::ServerServices m_services;
};

TEST_F(ClientTest, AFreshInstallCreatesItsPlayerThenFetchesTheSettingsSignedAndARestartReusesIt)
{
    ASSERT_TRUE(StepUntil([&] { return Zirodadu::GameSettings()->GetGameSettings()->abGroup == "served"; }));
    const auto players = backend.players();
    ASSERT_EQ(players.size(), 1u);
    EXPECT_EQ(Core().GetAuthPlayer().authPlayerId, players[0].id);
    EXPECT_EQ(Core().GetAuthPlayer().authCreationKey, players[0].creationKey);
    // The letter for test-1 depends on the draw, so its type is checked and not its value.
    EXPECT_EQ(players[0].abGroups["test-1"].IsString(), true);
    EXPECT_EQ(players[0].abGroups["test-2"], Variant("A"));
    EXPECT_EQ(players[0].locale, "en_GB");

    const auto creations = CallsTo("users");
    ASSERT_EQ(creations.size(), 1u);
    // The creation request goes out unsigned, as the client receives its signing key with the
    // answer.
    EXPECT_FALSE(creations[0].isSigned);
    // The settings manager heard NewPlayer and fetched the document, signed and naming the player.
    const auto settings = CallsTo("games-settings");
    ASSERT_EQ(settings.size(), 1u);
    EXPECT_TRUE(settings[0].isSigned);
    EXPECT_EQ(settings[0].playerId, players[0].id);
    EXPECT_EQ(settings[0].verdict, testsupport::StandInBackend::Verdict::Accepted);
    EXPECT_EQ(Zirodadu::GameSettings()->GetGameSettings()->abGroup, "served");

    EXPECT_EQ(Zirodadu::Server()->GetGameSegmentId(), "s1,s2");
    EXPECT_EQ(Zirodadu::Server()->GetPlayerCountryCode(), m_services.playerHandler->GetPlayer()->country);
    // Remembered to compare after the restart, where the same group must come from saved data and
    // not from a second draw.
    const auto group = Zirodadu::Server()->GetClientABGroupIDFromTestID("test-1");
    ASSERT_TRUE(group);

    Restart();
    const std::string fetch = "users/" + players[0].id;
    // Both conditions are needed: the call shows up in the log before its answer has been
    // processed, and the player is null until then.
    ASSERT_TRUE(StepUntil([&] { return !CallsTo(fetch).empty() && m_services.playerHandler->GetPlayer(); }));
    EXPECT_EQ(backend.players().size(), 1u);
    // The log still holds the first run, so a count of 1 means that the restart added no second
    // creation.
    EXPECT_EQ(CallsTo("users").size(), 1u);
    const auto fetched = CallsTo(fetch);
    EXPECT_TRUE(fetched[0].isSigned);
    EXPECT_EQ(fetched[0].verdict, testsupport::StandInBackend::Verdict::Accepted);
    EXPECT_EQ(Zirodadu::Server()->GetClientABGroupIDFromTestID("test-1"), group);
    EXPECT_EQ(Zirodadu::Server()->GetGameSegmentId(), "s1,s2");
}

TEST_F(ClientTest, SegmentIdsAreKeptOnlyWhenTheyAreAListOfStrings)
{
    VTServer::PlayerHandler& handler = *m_services.playerHandler;
    struct Case
    {
        const char* name;
        Variant segments;
        std::string stored;
        bool warned;
    };
    // A list is joined with commas, so a, b, c becomes a,b,c. An empty list is valid and stores
    // nothing without a warning, while one wrong element rejects the whole list: x is not kept
    // beside the 3.
    const std::vector<Case> cases = {
        {"strings", Variant::List{"a", "b", "c"}, "a,b,c", false},
        {"empty list", Variant::MakeList(), "", false},
        {"a number", Variant(5), "", true},
        {"a list with a number", Variant::List{"x", 3}, "", true},
        {"a text", Variant("x,y"), "", true},
    };
    for (const Case& c : cases)
    {
        // A new capture for each row keeps a warning from an earlier row out of this one's check.
        testsupport::LogCapture log;
        handler.UpdatePlayerSegments(Variant::Table{{"segment_ids", c.segments}});
        EXPECT_EQ(handler.GetSegmentId(), c.stored) << c.name;
        EXPECT_EQ(log.Contains("segment_ids", engine::LogLevel::Warning), c.warned) << c.name;
    }
    handler.UpdatePlayerSegments(Variant::Table{{"other", 1}});
    EXPECT_EQ(handler.GetSegmentId(), "");
}

// The consent service as the boot makes it in phase two, talking through the backend client: the
// settings manager's GameSettingsUpdated sends the device's consent state, and the consent
// record that comes with the player is reconciled.
TEST_F(ClientTest, SettingsArrivalSendsTheConsentStateAndTheRecordRevokesAnAnswer)
{
    // The answer stays scripted for the whole test, so the consent request after the restart is
    // answered too.
    backend.Script("PUT", "gdpr/consent", Answer::Envelope(200, Variant::MakeTable()),
                   testsupport::StandInBackend::ALWAYS);
    auto gdpr = std::make_unique<VTGDPR::GDPRManager>();
    gdpr->Initialise(nullptr);
    Zirodadu::InitialiseGDPRZirodadu(gdpr.get());
    ASSERT_TRUE(StepUntil([&] { return !CallsTo("gdpr/consent").empty(); }));
    const auto sent = CallsTo("gdpr/consent");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].http.method, "PUT");
    EXPECT_TRUE(sent[0].isSigned);
    const Variant& list = sent[0].args()["consent_list"];
    ASSERT_EQ(list.Size(), 1u);
    EXPECT_EQ(list[0]["consent_id"].AsString(), VTGDPR::GDPRManager::DEVICE_CONSENT);

    // The player agreed earlier; the backend has revoked that answer since.
    m_save->SetBool("agreed_", "1.0", true);
    m_save->SetLong("time_agreed_", "1.0", 5000);
    // Copied before the restart, because Core() refers to services that Restart replaces.
    const std::string id = Core().GetAuthPlayer().authPlayerId;
    // The consent manager works through the managers that Shutdown destroys, so it has to go
    // first. The same holds at the end of the test, before TearDown.
    gdpr.reset();
    Restart();
    // The answer returns the player's own document plus a consent record. Its device_time of 1000
    // is lower than the stored 5000, and the admin_revoked status still wins.
    backend.SetRoute("GET", "users/" + id,
                     [this, id](const testsupport::StandInBackend::Call&)
                     {
                         Variant resources = Variant::MakeTable();
                         resources["object_id"] = id;
                         resources[id] = backend.FindPlayer(id)->document;
                         resources["consent"] = Variant(Variant::Table{
                             {"object_id", "consent-1"},
                             {"object_type", "gdpr_consent_record"},
                             {"consents", Variant::List{Variant(Variant::Table{{"consent_id", "1.0"},
                                                                               {"status", "admin_revoked"},
                                                                               {"device_time", 1000}})}}});
                         return Answer::Envelope(200, std::move(resources));
                     });
    gdpr = std::make_unique<VTGDPR::GDPRManager>();
    gdpr->Initialise(nullptr);
    Zirodadu::InitialiseGDPRZirodadu(gdpr.get());
    // The saved agreement is still there, so the change to false awaited below comes from the
    // record and not from a lost save.
    ASSERT_TRUE(m_save->GetBool("agreed_", "1.0", false));
    // The first read fetches the settings; the player answer brings the record.
    Zirodadu::GameSettings()->GetGameSettings();
    // The default is true, so a missing value would keep the wait going; it ends when false has
    // really been stored.
    ASSERT_TRUE(StepUntil([&] { return !m_save->GetBool("agreed_", "1.0", true); }));
    // The default of -1 tells a stored 0 from a value that was removed.
    EXPECT_EQ(m_save->GetLong("time_agreed_", "1.0", -1), 0);
    EXPECT_FALSE(Zirodadu::GDPR()->HasGivenConsent());
    gdpr.reset();
}

// ---- Client A/B tests ---------------------------------------------------------------------------

class ABTest : public testsupport::EngineTest
{
protected:
    // Sets up the save manager and the interface component and nothing else: the A/B system takes
    // its definitions from the interface and keeps its assignments in the save data.
    void SetUp() override
    {
        EngineTest::SetUp();
        m_save = std::make_unique<VTCore::SaveDataManager>();
        m_save->Initialise(nullptr);
        Zirodadu::InitialiseCoreZirodadu(m_save.get(), nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                         nullptr, nullptr, nullptr);
        m_interface =
            engine::GameObject::Create("ServerInterface")->AddComponent<VTServer::ServerInterface>();
    }
    void TearDown() override
    {
        // The save manager goes before the engine it was built on.
        m_save.reset();
        EngineTest::TearDown();
    }
    std::unique_ptr<VTCore::SaveDataManager> m_save;
    VTServer::ServerInterface* m_interface = nullptr;
};

TEST_F(ABTest, GroupsAreDrawnByWeightFromTheSeededGenerator)
{
    ClientABTestSystem system;
    const ClientABTest test{true, "t", std::vector<ClientABTestGroup>{{"one", 1.f}, {"three", 3.f}}};
    // Seeds the shared generator, draws 4000 times and counts results under keys such as A:one,
    // made of the letter and the group ID.
    const auto Draw = [&](int seed)
    {
        engine::Random::InitState(seed);
        std::map<std::string, int> counts;
        for (int i = 0; i < 4000; ++i)
        {
            std::string letter;
            const auto group = system.SelectGroupForTest(test, letter);
            ++counts[letter + ":" + group.value_or("none")];
        }
        return counts;
    };
    const auto counts = Draw(7);
    // Two keys mean that a letter never came with the wrong group and that no draw ended in none.
    EXPECT_EQ(counts.size(), 2u);
    // With weights 1 and 3, group one should get a quarter of the 4000 draws, about 1000; the
    // bounds allow 200 either way.
    EXPECT_GT(counts.at("A:one"), 800);
    EXPECT_LT(counts.at("A:one"), 1200);
    EXPECT_EQ(counts.at("A:one") + counts.at("B:three"), 4000);
    EXPECT_EQ(Draw(7), counts);

    struct Case
    {
        const char* name;
        std::vector<ClientABTestGroup> groups;
        std::optional<std::string> group;
        std::string letter;
    };
    // Zero weights give nothing to draw by, so the first group is taken with letter A. Without
    // groups there is no result at all.
    const std::vector<Case> cases = {
        {"all weights zero", {{"first", 0.f}, {"second", 0.f}}, "first", "A"},
        {"no groups", {}, std::nullopt, ""},
    };
    for (const Case& c : cases)
    {
        // Starts as a question mark so that the row without groups shows the letter being cleared
        // and not just left untouched.
        std::string letter = "?";
        const ClientABTest one{true, "t", c.groups};
        engine::Random::InitState(3);
        const auto group = system.SelectGroupForTest(one, letter);
        EXPECT_EQ(group, c.group) << c.name;
        EXPECT_EQ(letter, c.letter) << c.name;
    }
}

TEST_F(ABTest, AssignmentSkipsTestsThatMustNotOrCannotBeAssignedAndKeepsWhatIsStored)
{
    // One usable definition among four that must be skipped: one not marked for assignment, one
    // with an empty ID, one with no group list and one with an empty list.
    auto tests = std::make_shared<ClientABTestScriptable>();
    tests->clientABTests = {
        ClientABTest{true, "assigned", std::vector<ClientABTestGroup>{{"g", 1.f}}},
        ClientABTest{false, "not-assigned", std::vector<ClientABTestGroup>{{"g", 1.f}}},
        ClientABTest{true, "", std::vector<ClientABTestGroup>{{"g", 1.f}}},
        ClientABTest{true, "no-groups", std::nullopt},
        ClientABTest{true, "empty-groups", std::vector<ClientABTestGroup>{}},
    };
    m_interface->m_clientAB = tests;
    ClientABTestSystem system;
    // The definitions are already on the interface, but the system has not been given the
    // interface yet, so it finds none.
    EXPECT_EQ(system.AssignGroups(), std::nullopt) << "no definitions";
    system.Initialise(m_interface);

    const auto first = system.AssignGroups();
    ASSERT_TRUE(first);
    // The result maps the test ID to the letter A, while the lookup below gives the group's own
    // ID, g.
    EXPECT_EQ(Variant(*first), Variant(Variant::Table{{"assigned", "A"}}));
    EXPECT_EQ(system.GetGroupIDFromTestID("assigned"), "g");
    for (const char* id : {"not-assigned", "no-groups", "empty-groups", ""})
        EXPECT_EQ(system.GetGroupIDFromTestID(id), std::nullopt) << id;
    // The stored assignment is skipped on a second call, and the result is an empty optional
    // rather than an empty table.
    EXPECT_EQ(system.AssignGroups(), std::nullopt) << "nothing left to assign";
}

} // namespace
} // namespace backendtest
