#include "BackendTestFixture.h"

#include "server/json/JSON.h"
#include "support/BackendEnvelope.h"

#include <gtest/gtest.h>

#include <set>
#include <stdexcept>

namespace backendtest
{
namespace
{
using testsupport::BackendEnvelope;
using testsupport::BackendIdentity;
using testsupport::StandInBackend;
using VTCore::Variant;
using VTServer::HTTP::Request;
using Answer = StandInBackend::Answer;
using Verdict = StandInBackend::Verdict;

constexpr std::int64_t REQUEST_TIME = 1700000000123;

class StandInBackendTest : public BackendTest
{
protected:
    // The request as the client sends it: the envelope in the query string for GET, as the JSON
    // body otherwise (the address then names the player, once there is one).
    std::unique_ptr<Request> MakeRequest(const std::string& method, const std::string& endpoint,
                                         const Variant& envelope)
    {
        const std::string uri = backend.Uri(endpoint);
        if (method == "GET")
            return std::make_unique<Request>(method, uri + "?" + BackendEnvelope::QueryString(envelope));
        const std::string* player = envelope["auth_player_id"].TryGetString();
        return std::make_unique<Request>(method, player ? uri + "?auth_player_id=" + *player : uri,
                                         envelope.AsTable());
    }

    Variant Envelope(const BackendIdentity& identity, const std::string& endpoint, const Variant& args)
    {
        return BackendEnvelope::Build(identity, backend.Uri(endpoint), args, REQUEST_TIME);
    }

    // The outer body and, for the envelope form, the inner document.
    struct Answered
    {
        Outcome outcome;
        Variant outer;
        Variant inner;
    };

    Answered Send(const std::string& method, const std::string& endpoint, const Variant& envelope)
    {
        auto request = MakeRequest(method, endpoint, envelope);
        Answered answered;
        answered.outcome = Exchange(*request);
        answered.outer = VTServer::JSON::JsonDecode(answered.outcome.text);
        if (const std::string* inner = std::as_const(answered.outer)["response"].TryGetString())
            answered.inner = VTServer::JSON::JsonDecode(*inner);
        return answered;
    }

    // Creates a player the way a fresh install does and returns its signed identity.
    BackendIdentity CreatePlayer()
    {
        BackendIdentity identity;
        Variant envelope = Envelope(identity, "users", Variant::MakeTable());
        envelope["locale"] = "en_GB";
        envelope["vendor_id"] = "vendor-1";
        const Answered created = Send("POST", "users", envelope);
        const Variant& resources = created.inner["resources"];
        identity.playerId = std::string(resources["object_id"].AsString());
        identity.creationKey = std::string(resources["creation_key"].AsString());
        EXPECT_FALSE(identity.playerId.empty());
        EXPECT_FALSE(identity.creationKey.empty());
        return identity;
    }
};

TEST_F(StandInBackendTest, CreatesPlayersAndServesTheSettingsToThem)
{
    backend.SetServerTimeOffset(86400000);
    BackendIdentity identity;
    identity.installId = "install+/= &1";
    Variant envelope = Envelope(identity, "users", Variant::MakeTable());
    envelope["locale"] = "pt_BR";
    envelope["vendor_id"] = "vendor-7";
    envelope["client_ab_groups"] = Variant(Variant::Table{{"test-1", "group-b"}});
    const std::int64_t before = backend.ServerTimeMillis();
    const Answered created = Send("POST", "users", envelope);
    const std::int64_t after = backend.ServerTimeMillis();

    EXPECT_EQ(created.outcome.status, 200);
    EXPECT_EQ(created.inner["status"]["code"], Variant(201));
    const std::int64_t time = created.inner["time"].AsLong();
    EXPECT_GE(time, before);
    EXPECT_LE(time, after);

    ASSERT_EQ(backend.players().size(), 1u);
    const StandInBackend::Player player = backend.players()[0];
    const Variant& resources = created.inner["resources"];
    EXPECT_EQ(resources["object_id"].AsString(), player.id);
    EXPECT_EQ(resources["creation_key"].AsString(), player.creationKey);
    EXPECT_FALSE(resources.Contains("extra_data"));
    const Variant& document = resources[player.id];
    EXPECT_EQ(document["object_type"], Variant("player"));
    EXPECT_EQ(document["object_id"].AsString(), player.id);
    EXPECT_EQ(document["vendor_id"], Variant("vendor-7"));
    EXPECT_EQ(document["country"], Variant("BR"));
    EXPECT_EQ(player.installId, identity.installId);
    EXPECT_EQ(player.abGroups, Variant(Variant::Table{{"test-1", "group-b"}}));
    EXPECT_EQ(player.creationKey.size(), 44u);

    // From now on the player's requests are signed.
    identity.playerId = player.id;
    identity.creationKey = player.creationKey;
    backend.SetGameSettings(
        Variant(Variant::Table{{"object_id", "settings"},
                               {"object_type", "game"},
                               {"links", Variant::Table{{"appstoreAndroidURL", "market://x"}}}}));
    const Answered settings =
        Send("GET", "games-settings", Envelope(identity, "games-settings", Variant::MakeTable()));
    EXPECT_EQ(settings.inner["status"]["code"], Variant(200));
    EXPECT_EQ(settings.inner["resources"]["settings"], backend.gameSettings());
    EXPECT_TRUE(settings.inner["resources"]["settings"]["updated_on"].IsInteger());

    const auto calls = backend.calls();
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].verdict, Verdict::Accepted);
    EXPECT_FALSE(calls[0].isSigned);
    EXPECT_EQ(calls[1].verdict, Verdict::Accepted);
    EXPECT_TRUE(calls[1].isSigned);
    EXPECT_EQ(calls[1].playerId, player.id);
    // The query string decodes to the envelope exactly, escapes included.
    EXPECT_EQ(calls[1].envelope["install_id"], Variant("install+/= &1"));
    EXPECT_EQ(calls[1].requestData["uri"].AsString(), backend.Uri("games-settings"));
    EXPECT_EQ(calls[1].requestData["time"].AsLong(), REQUEST_TIME);
}

TEST_F(StandInBackendTest, CreationKeyAndExtraDataGoWhereTheyAreAsked)
{
    backend.SetCreationExtraData(Variant(Variant::Table{{"freeze_requests", Variant()}}));
    backend.SetCreationKeyInExtraData(true);
    const Answered created =
        Send("POST", "users", Envelope(BackendIdentity(), "users", Variant::MakeTable()));
    const Variant& resources = created.inner["resources"];
    ASSERT_EQ(backend.players().size(), 1u);
    EXPECT_FALSE(resources.Contains("creation_key"));
    EXPECT_EQ(resources["extra_data"]["creation_key"].AsString(), backend.players()[0].creationKey);
    EXPECT_TRUE(resources["extra_data"].Contains("freeze_requests"));
}

TEST_F(StandInBackendTest, RefusesRequestsThatFailItsChecks)
{
    const BackendIdentity identity = CreatePlayer();
    const auto signedEnvelope = [&](const Variant& args)
    { return Envelope(identity, "games-settings", args); };

    struct Case
    {
        const char* name;
        std::string method;
        Variant envelope;
        int status;
        Verdict verdict;
    };
    std::vector<Case> cases;

    Variant tampered = signedEnvelope(Variant(Variant::Table{{"limit", 1000}}));
    tampered["request_data"] = BackendEnvelope::RequestDataText(Variant(Variant::Table{{"limit", 1001}}),
                                                                REQUEST_TIME, backend.Uri("games-settings"));
    cases.push_back({"tampered request_data", "GET", tampered, 401, Verdict::BadSignature});

    BackendIdentity otherKey = identity;
    otherKey.creationKey = "not-the-issued-key";
    cases.push_back({"signed with another key", "GET",
                     Envelope(otherKey, "games-settings", Variant::MakeTable()), 401, Verdict::BadSignature});

    BackendIdentity stranger = identity;
    stranger.playerId = "000000000000000000000000";
    cases.push_back({"unknown player", "GET", Envelope(stranger, "games-settings", Variant::MakeTable()), 401,
                     Verdict::UnknownPlayer});

    BackendIdentity unsignedPlayer = identity;
    unsignedPlayer.creationKey.clear();
    cases.push_back({"unsigned", "GET", Envelope(unsignedPlayer, "games-settings", Variant::MakeTable()), 401,
                     Verdict::Unauthenticated});
    cases.push_back({"no player", "GET", Envelope(BackendIdentity(), "games-settings", Variant::MakeTable()),
                     401, Verdict::Unauthenticated});

    BackendIdentity otherGame = identity;
    otherGame.gameId = "another-game";
    cases.push_back({"foreign game", "GET", Envelope(otherGame, "games-settings", Variant::MakeTable()), 400,
                     Verdict::WrongGame});

    Variant missing = signedEnvelope(Variant::MakeTable());
    missing.Erase("utc_offset");
    cases.push_back({"missing utc_offset", "GET", missing, 400, Verdict::MissingKey});

    Variant notJson = signedEnvelope(Variant::MakeTable());
    notJson["request_data"] = "{args:";
    cases.push_back({"request_data is no JSON", "GET", notJson, 400, Verdict::Malformed});

    for (const auto& c : cases)
    {
        const std::size_t before = backend.callCount();
        const Answered answered = Send(c.method, "games-settings", c.envelope);
        EXPECT_EQ(answered.outcome.status, c.status) << c.name;
        EXPECT_EQ(answered.outer["status"], Variant(c.status)) << c.name;
        ASSERT_EQ(backend.callCount(), before + 1) << c.name;
        const StandInBackend::Call call = backend.calls().back();
        EXPECT_EQ(call.verdict, c.verdict) << c.name;
        EXPECT_EQ(answered.outer["message"].AsString(), call.problem) << c.name;
        EXPECT_FALSE(answered.outer.Contains("response")) << c.name;
    }

    // The same request, untampered, passes.
    const Answered accepted = Send("GET", "games-settings", signedEnvelope(Variant::MakeTable()));
    EXPECT_EQ(accepted.inner["status"]["code"], Variant(200));
    EXPECT_EQ(backend.calls().back().verdict, Verdict::Accepted);
}

TEST_F(StandInBackendTest, BodiesMustBeJsonObjectsForTheirPlayer)
{
    const BackendIdentity identity = CreatePlayer();
    backend.SetRoute("POST", "partial-online-data",
                     [](const StandInBackend::Call& call) {
                         return Answer::Envelope(200, Variant(Variant::Table{{"echo", call.args()}}));
                     });

    const Variant args(Variant::Table{{"queue", Variant::MakeList()}});
    const Answered accepted =
        Send("POST", "partial-online-data", Envelope(identity, "partial-online-data", args));
    EXPECT_EQ(accepted.inner["resources"]["echo"], args);
    EXPECT_EQ(backend.calls().back().queryPlayerId, identity.playerId);

    // A route that fails answers 500 and says why.
    backend.SetRoute("POST", "inventory/consume",
                     [](const StandInBackend::Call&) -> Answer { throw std::runtime_error("no stock"); });
    const Answered failed = Send("POST", "inventory/consume", Envelope(identity, "inventory/consume", args));
    EXPECT_EQ(failed.outcome.status, 500);
    EXPECT_NE(backend.calls().back().problem.find("no stock"), std::string::npos);

    Request notAnObject("POST", backend.Uri("partial-online-data"), std::string("[1, 2]"));
    EXPECT_EQ(Exchange(notAnObject).status, 400);
    EXPECT_EQ(backend.calls().back().verdict, Verdict::Malformed);

    // The address and the envelope must name the same player.
    auto mismatch =
        MakeRequest("POST", "partial-online-data", Envelope(identity, "partial-online-data", args));
    Request renamed("POST", backend.Uri("partial-online-data") + "?auth_player_id=someone-else",
                    std::string(*mismatch->bodyRaw()));
    EXPECT_EQ(Exchange(renamed).status, 401);
    EXPECT_EQ(backend.calls().back().verdict, Verdict::Unauthenticated);
}

TEST_F(StandInBackendTest, ScriptedAnswersReachTheClientAsWritten)
{
    const BackendIdentity identity = CreatePlayer();
    const Variant envelope = Envelope(identity, "games-settings", Variant::MakeTable());

    backend.Script(
        "GET", "games-settings",
        Answer::Envelope(409, Variant(Variant::Table{{"why", "conflict"}}), "Conflict").WithTime(42));
    backend.Script("GET", "games-settings",
                   Answer::Envelope(200, Variant::MakeTable()).WithoutCode().WithoutTime());
    backend.Script("GET", "games-settings", Answer::OuterFailure(200, 503, "maintenance"));
    backend.Script("GET", "games-settings", Answer::Envelope(200, Variant::MakeTable()).WithHttpStatus(202));
    backend.Script("GET", "games-settings", Answer::Raw(500, "<html>garbage"), 1);
    backend.Script("GET", "games-settings", Answer::Raw(200, "late").WithDelay(50ms), 2);

    const Answered conflict = Send("GET", "games-settings", envelope);
    EXPECT_EQ(conflict.inner["status"]["code"], Variant(409));
    EXPECT_EQ(conflict.inner["status"]["message"], Variant("Conflict"));
    EXPECT_EQ(conflict.inner["resources"]["why"], Variant("conflict"));
    EXPECT_EQ(conflict.inner["time"], Variant(42));

    const Answered bare = Send("GET", "games-settings", envelope);
    EXPECT_TRUE(bare.inner["status"].IsTable());
    EXPECT_FALSE(bare.inner["status"].Contains("code"));
    EXPECT_FALSE(bare.inner.Contains("time"));

    const Answered outer = Send("GET", "games-settings", envelope);
    EXPECT_EQ(outer.outer, Variant(Variant::Table{{"status", 503}, {"message", "maintenance"}}));

    EXPECT_EQ(Send("GET", "games-settings", envelope).outcome.status, 202);

    const Answered garbage = Send("GET", "games-settings", envelope);
    EXPECT_EQ(garbage.outcome.status, 500);
    EXPECT_EQ(garbage.outcome.text, "<html>garbage");

    EXPECT_EQ(Send("GET", "games-settings", envelope).outcome.text, "late");
    EXPECT_EQ(Send("GET", "games-settings", envelope).outcome.text, "late");

    // Scripts used up: the built-in answer again.
    const Answered builtIn = Send("GET", "games-settings", envelope);
    EXPECT_EQ(builtIn.inner["resources"]["settings"], backend.gameSettings());

    const auto calls = backend.calls();
    ASSERT_EQ(calls.size(), 1u + 8u);
    for (std::size_t i = 1; i + 1 < calls.size(); ++i)
    {
        EXPECT_TRUE(calls[i].scripted) << i;
        EXPECT_EQ(calls[i].verdict, Verdict::Accepted) << i;
    }
    EXPECT_FALSE(calls.back().scripted);
}

TEST_F(StandInBackendTest, UnknownEndpointsAndPathsAreLoggedAndRefused)
{
    const BackendIdentity identity = CreatePlayer();
    const Answered products = Send("GET", "products", Envelope(identity, "products", Variant::MakeTable()));
    EXPECT_EQ(products.outcome.status, 404);
    EXPECT_EQ(products.outer["status"], Variant(404));
    EXPECT_EQ(backend.calls().back().endpoint, "products");
    EXPECT_EQ(backend.calls().back().verdict, Verdict::Accepted);

    // The created player's own address is an endpoint too.
    const std::string mine = "users/" + identity.playerId;
    Send("GET", mine, Envelope(identity, mine, Variant::MakeTable()));
    EXPECT_EQ(backend.calls().back().endpoint, mine);

    Request stray("GET", backend.Uri("no/such/path"));
    EXPECT_EQ(Exchange(stray).status, 404);
    EXPECT_EQ(backend.calls().size(), 3u);
    EXPECT_EQ(backend.rawRequests().size(), 4u);
    EXPECT_EQ(backend.rawRequests().back().path, "/no/such/path");
}

TEST_F(StandInBackendTest, ConcurrentCreationsGiveDistinctPlayers)
{
    constexpr int count = 16;
    std::vector<std::unique_ptr<Request>> requests;
    int completed = 0;
    for (int i = 0; i < count; ++i)
    {
        requests.push_back(
            MakeRequest("POST", "users", Envelope(BackendIdentity(), "users", Variant::MakeTable())));
        requests.back()->Send([&](Request&) { ++completed; });
    }
    ASSERT_TRUE(StepUntil([&] { return completed == count; }));
    std::set<std::string> ids;
    std::set<std::string> keys;
    for (const auto& player : backend.players())
    {
        ids.insert(player.id);
        keys.insert(player.creationKey);
    }
    EXPECT_EQ(ids.size(), static_cast<std::size_t>(count));
    EXPECT_EQ(keys.size(), static_cast<std::size_t>(count));
}

} // namespace
} // namespace backendtest
