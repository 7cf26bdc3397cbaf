#include "ServerTestFixture.h"

#include "core/crypto/Base64.h"
#include "core/facade/Zirodadu.h"
#include "core/utils/Application.h"
#include "engine/core/Application.h"
#include "engine/storage/PreferenceStore.h"
#include "server/ServerAccess.h"
#include "server/auth/AuthValueCipher.h"
#include "server/json/JSON.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <sys/stat.h>

namespace backendtest
{
namespace
{

using Verdict = testsupport::StandInBackend::Verdict;
using Call = testsupport::StandInBackend::Call;

class EnvelopeTest : public ServerTest
{
protected:
    // The file lies in the same directory as prefs.db. Tests check its mode, remove it, or
    // overwrite it to see how the stored identity fares.
    std::filesystem::path KeyFile() const
    {
        return engine::Application::persistentDataPath() / VTServer::AuthValueCipher::KEY_FILE_NAME;
    }

    std::string PrefsFileText() const
    {
        // Saved first, so that the text read below holds the current values and not an earlier
        // state of the file. A file that cannot be opened gives an empty string, in which a search
        // for a secret would find nothing; callers therefore check that the text is not empty.
        engine::PreferenceStore::Current().Save();
        std::ifstream file(engine::Application::persistentDataPath() / "prefs.db", std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(file), {});
    }

    // Sends one request through the queue and returns what the stand-in received for it.
    Call SendOne(Server::Request request)
    {
        // Taken before queueing, so that exactly one new call can be required afterwards. With 2
        // calls before, the size must become 3, and the last call is then known to belong to this
        // request and not to a retry or to another entry. The checks are EXPECT because a gtest
        // ASSERT returns without a value and does not compile in a function that returns a Call.
        const std::size_t before = backend.callCount();
        Heard heard;
        Queue(std::move(request), heard);
        EXPECT_TRUE(StepUntil([&] { return heard.Done(); }));
        const auto calls = backend.calls();
        EXPECT_EQ(calls.size(), before + 1);
        return calls.back();
    }
};

TEST_F(EnvelopeTest, FirstStartMakesAndStoresTheInstallIdentity)
{
    StartServer();
    const VTServer::AuthDetails& auth = server->GetAuthPlayer();
    // Base64 writes 4 characters for every 3 bytes, padding the last group: 32 bytes make 11
    // groups, so 44 characters. Decoding below confirms that the text really holds 32 bytes.
    ASSERT_EQ(auth.authInstallId.size(), 44u);
    const auto raw = VTCore::Base64::Decode(auth.authInstallId);
    ASSERT_TRUE(raw.has_value());
    EXPECT_EQ(raw->size(), 32u);
    EXPECT_EQ(auth.authGameEditionId, "android");
    EXPECT_EQ(auth.authGameEditionVersion, VTCore::Application::GetApplicationVersion());
    EXPECT_TRUE(auth.authPlayerId.empty());
    EXPECT_TRUE(auth.authCreationKey.empty());
    EXPECT_TRUE(server->IsNewVersion());
    EXPECT_TRUE(server->IsNewInstallation());
    // A first start counts as a new version and goes through the clean load, which names the
    // object types to keep. A restart on the same version takes the plain load instead, as
    // AuthValuesSurviveARestartAndAreNotStoredInTheClear expects.
    EXPECT_EQ(cache.cleanLoads, 1);
    EXPECT_EQ(cache.keptTypes, (std::vector<std::string>{"base_inventory", "bank"}));

    // Stored before any request leaves, as the next reader finds them.
    EXPECT_EQ(backend.callCount(), 0u);
    // A separate object filled from the preferences shows that the values were stored, and not
    // merely held by the running server.
    VTServer::AuthDetails reread;
    reread.LoadFromPlayerPreferences();
    EXPECT_EQ(reread.authInstallId, auth.authInstallId);
    EXPECT_EQ(reread.authGameEditionId, "android");
    EXPECT_EQ(reread.authGameEditionVersion, auth.authGameEditionVersion);
    engine::PreferenceStore& store = engine::PreferenceStore::Current();
    EXPECT_EQ(store.GetString("installed_on_version_key"), VTCore::Application::GetApplicationVersion());
    // The default of -1 tells a stored 0 from a key that was never written.
    EXPECT_EQ(store.GetInt("freezeRequests", -1), 0);

    // The struct keyword is needed here, because stat also names the function called below.
    struct stat info
    {
    };
    ASSERT_EQ(::stat(KeyFile().c_str(), &info), 0);
    // The mask drops the file type bits and leaves the permissions: read and write for the owner,
    // nothing for group or others.
    EXPECT_EQ(info.st_mode & 0777, 0600u);

    // Two installs never share an id.
    std::filesystem::remove(KeyFile());
    // With the preferences emptied there is no stored id to take up again, so the next start has
    // to make one. The variable reread was filled before this and still holds the first id for the
    // comparison.
    store.DeleteAll();
    StartServer();
    EXPECT_NE(server->GetAuthPlayer().authInstallId, reread.authInstallId);
}

TEST_F(EnvelopeTest, ThePlayerCreationGoesOutUnsigned)
{
    StartServer();
    // No creation key exists until this request is answered, so there is nothing to sign it with.
    // The hash and the player id must be missing altogether, not sent as empty values, which is
    // why Contains is used below.
    const Call call = SendOne(PlayerCreation());
    EXPECT_EQ(call.verdict, Verdict::Accepted) << call.problem;
    EXPECT_EQ(call.http.method, "POST");
    EXPECT_EQ(call.http.path, "/users");
    EXPECT_TRUE(call.http.query.empty());
    EXPECT_EQ(call.http.Header("Content-Type"), "application/json");
    EXPECT_FALSE(call.isSigned);
    EXPECT_FALSE(call.envelope.Contains("request_data_hash"));
    EXPECT_FALSE(call.envelope.Contains("auth_player_id"));
    EXPECT_EQ(call.envelope["install_id"].AsString(), server->GetAuthPlayer().authInstallId);
    EXPECT_EQ(call.envelope["game_id"], Variant("tazzaroll"));
    EXPECT_EQ(call.envelope["game_edition_id"], Variant("android"));
    EXPECT_EQ(call.envelope["game_edition_version"], Variant(VTCore::Application::GetApplicationVersion()));
    EXPECT_EQ(call.envelope["auth_resource_variant"], Variant(""));
    // No answer has brought the server time yet, so the offset is 0. The fallback of -1 keeps a
    // missing or unreadable entry from passing as that 0.
    EXPECT_EQ(call.envelope["utc_offset"].AsLong(-1), 0);
    EXPECT_EQ(call.envelope["locale"], Variant("en_GB"));
    EXPECT_EQ(call.envelope["vendor_id"], Variant("vendor-1"));
    EXPECT_EQ(call.envelope["client_ab_groups"], Variant(Variant::Table{{"test-1", "group-a"}}));
    EXPECT_EQ(call.requestData["uri"].AsString(), backend.Uri("users"));
    // A request without arguments still sends an empty table, not a null.
    EXPECT_EQ(call.args(), Variant::MakeTable());
    ASSERT_EQ(backend.players().size(), 1u);
    EXPECT_EQ(backend.players()[0].installId, server->GetAuthPlayer().authInstallId);
}

TEST_F(EnvelopeTest, OnceThePlayerExistsRequestsAreSignedAndNamed)
{
    StartServer();
    CreatePlayer();
    const VTServer::AuthDetails& auth = server->GetAuthPlayer();
    EXPECT_EQ(auth.authPlayerId, backend.players()[0].id);
    EXPECT_EQ(auth.authCreationKey, backend.players()[0].creationKey);

    // Read before the request is queued, since the envelope carries the offset of that moment.
    const std::int64_t offset = server->GetUTCOffset();
    EXPECT_NE(offset, 0) << "the creation answer carried the server time";
    const Call get = SendOne(MakeRequest("GET", "games-settings", {{"limit", 1000}, {"sort_by", "new"}}));
    EXPECT_EQ(get.verdict, Verdict::Accepted) << get.problem;
    EXPECT_EQ(get.http.path, "/games-settings");
    EXPECT_TRUE(get.http.body.empty());
    EXPECT_TRUE(get.isSigned);
    EXPECT_EQ(get.playerId, auth.authPlayerId);
    // The signature is computed again over the text as received, not over a table written out
    // anew: another spacing or key order would be the same data but give a different hash.
    EXPECT_EQ(get.envelope["request_data_hash"].AsString(),
              testsupport::StandInBackend::Sign(auth.authCreationKey, get.requestDataText));
    EXPECT_EQ(get.requestData["uri"].AsString(), backend.Uri("games-settings"));
    EXPECT_EQ(get.args(), Variant(Variant::Table{{"limit", 1000}, {"sort_by", "new"}}));
    // A GET has no body, so its envelope is read from the query, where a number is plain text.
    // Hence the expected value is a string, while the creation test reads its offset as a number.
    EXPECT_EQ(get.envelope["utc_offset"], Variant(std::to_string(offset))) << "the offset when it was queued";

    const Call post = SendOne(MakeRequest("POST", "echo", {{"amount", 5}}));
    EXPECT_EQ(post.verdict, Verdict::Accepted) << post.problem;
    EXPECT_EQ(post.queryPlayerId, auth.authPlayerId);
    // A POST keeps its envelope in the body. The player id is the one entry in its query, and it
    // is repeated inside the envelope.
    EXPECT_EQ(post.http.query.size(), 1u);
    EXPECT_EQ(post.playerId, auth.authPlayerId);
    EXPECT_TRUE(post.isSigned);
    EXPECT_EQ(post.args(), Variant(Variant::Table{{"amount", 5}}));
}

TEST_F(EnvelopeTest, AHeadRequestCarriesItsEnvelopeInTheQueryWhateverItsMethod)
{
    StartServer();
    CreatePlayer();
    for (const char* method : {"GET", "POST", "PUT"})
    {
        const std::size_t before = backend.callCount();
        Server::Request request = MakeRequest(method, "echo", {{"probe", method}});
        // The flag overrides the method given above: each of the three goes out as HEAD, and since
        // that has no body, the arguments must arrive through the query even for POST and PUT.
        request.doHeadRequest = true;
        Heard heard;
        Queue(std::move(request), heard);
        // Waits for the call to arrive, not for the entry to finish. Index before is then the
        // first call recorded after queueing: with 3 earlier calls, indexes 0 to 2 are old and 3
        // is the new one.
        ASSERT_TRUE(StepUntil([&] { return backend.callCount() > before; })) << method;
        const Call call = backend.calls()[before];
        EXPECT_EQ(call.http.method, "HEAD") << method;
        EXPECT_TRUE(call.http.body.empty()) << method;
        EXPECT_EQ(call.verdict, Verdict::Accepted) << method << ": " << call.problem;
        EXPECT_TRUE(call.isSigned) << method;
        EXPECT_EQ(call.args(), Variant(Variant::Table{{"probe", method}})) << method;
    }
}

TEST_F(EnvelopeTest, ARetrySendsTheSameSignedData)
{
    StartServer();
    CreatePlayer();
    // libcurl resends once on a reused connection that closes unanswered, so the failure is
    // scripted twice for the client to see it.
    backend.Script("GET", "games-settings", Answer::ClosedConnection(), 2);
    Heard heard;
    // The returned key finds the queue entry again once it is done, so that its retry count can be
    // read.
    const std::string key = Queue(MakeRequest("GET", "games-settings"), heard);
    ASSERT_TRUE(StepUntil([&] { return heard.Done(); }));
    EXPECT_EQ(heard.events, std::vector<std::string>{"finished"});
    // The bounds here are minimums because the number of attempts depends on the connection. If
    // libcurl resends by itself, the two closed connections reach the client as one failure;
    // otherwise they can count as two.
    EXPECT_GE(Item(key)->numRetries, 1);

    const auto calls = CallsTo("games-settings");
    ASSERT_GE(calls.size(), 2u);
    EXPECT_EQ(calls.back().verdict, Verdict::Accepted);
    for (const Call& call : calls)
    {
        // Text and hash are both compared with the first attempt, so a retry that built its data
        // again, for instance with a newer offset, would be noticed.
        EXPECT_EQ(call.requestDataText, calls.front().requestDataText);
        EXPECT_EQ(call.envelope["request_data_hash"], calls.front().envelope["request_data_hash"]);
    }
}

TEST_F(EnvelopeTest, ARequestFirstSentWithoutAKeyIsSignedOnceTheKeyArrives)
{
    StartServer();
    // Every attempt has to fail until the scripts are cleared, or the request would be over before
    // a key exists.
    backend.Script("POST", "echo", Answer::ClosedConnection(), testsupport::StandInBackend::ALWAYS);
    Server::Request early = MakeRequest("POST", "echo", {{"n", 1}});
    // Lets the request leave while there is no player. The wait below for a first echo call must
    // come before CreatePlayer, or that attempt might already be signed.
    early.forceDoRequest = true;
    Heard heard;
    Queue(std::move(early), heard);
    ASSERT_TRUE(StepUntil([&] { return !CallsTo("echo").empty(); }));
    CreatePlayer();
    // An attempt sent before the key arrived can still be on its way (or be resent by libcurl) and
    // would meet the cleared scripts unsigned. The retry goes out only once the attempt before it
    // has its answer, so a refused signed attempt means no unsigned one is left.
    ASSERT_TRUE(StepUntil(
        [&]
        {
            const auto sent = CallsTo("echo");
            return std::any_of(sent.begin(), sent.end(), [](const Call& call) { return call.isSigned; });
        }));
    backend.ClearScripts();
    ASSERT_TRUE(StepUntil([&] { return heard.Done(); }));
    EXPECT_EQ(heard.events, std::vector<std::string>{"finished"});

    const auto calls = CallsTo("echo");
    ASSERT_GE(calls.size(), 2u);
    EXPECT_FALSE(calls.front().isSigned);
    EXPECT_TRUE(calls.back().isSigned);
    EXPECT_EQ(calls.back().verdict, Verdict::Accepted) << calls.back().problem;
    // The data stays the same to the byte although only the later attempt is signed. The signature
    // is thus added to data already fixed, not to data built afresh when the key arrives.
    EXPECT_EQ(calls.back().requestDataText, calls.front().requestDataText);
}

TEST_F(EnvelopeTest, UnauthenticatedEntriesReplaceEnvelopeEntries)
{
    StartServer();
    CreatePlayer();
    Server::Request request = MakeRequest("GET", "echo");
    // The first entry shares its name with an envelope entry and must win over it. The others have
    // names of their own and show how each kind of value is written into the query.
    request.unAuthPayload = Variant::Table{{"game_edition_id", "custom-edition"},
                                           {"note", nullptr},
                                           {"flag", true},
                                           {"ratio", 0.25},
                                           {"text", "a b&c=d"}};
    const Call call = SendOne(std::move(request));
    EXPECT_EQ(call.verdict, Verdict::Accepted) << call.problem;
    EXPECT_EQ(call.envelope["game_edition_id"], Variant("custom-edition"));
    // Gives a visible marker for a missing key, so that a failed check tells an entry that was
    // left out from one sent with an empty value.
    const auto value = [&](const std::string& key)
    {
        const auto found = call.http.query.find(key);
        return found == call.http.query.end() ? std::string("<absent>") : found->second;
    };
    EXPECT_EQ(value("note"), "null");
    EXPECT_EQ(value("flag"), "True");
    EXPECT_EQ(value("ratio"), "0.25");
    EXPECT_EQ(value("text"), "a b&c=d");
    EXPECT_EQ(call.http.query.count("game_edition_id"), 1u);
}

TEST_F(EnvelopeTest, TheQueryStringEscapesEverythingButUnreservedCharacters)
{
    const Variant::Table payload{{"a key", "x/y?z"}, {"n", 7}, {"none", nullptr}, {"ü", "é"}};
    // A space becomes %20 and not a plus sign. Text beyond ASCII is escaped byte by byte in UTF-8,
    // for keys as well as values: ü is the bytes C3 BC and becomes %C3%BC. The entries keep the
    // order of the table.
    EXPECT_EQ(Server::SerializePayload(payload), "a%20key=x%2Fy%3Fz&n=7&none=null&%C3%BC=%C3%A9");
    EXPECT_EQ(Server::SerializePayload(Variant::Table{}), "");
}

TEST_F(EnvelopeTest, AuthValuesSurviveARestartAndAreNotStoredInTheClear)
{
    StartServer();
    CreatePlayer();
    // Holds its own copy of the values. A reference into the server would dangle after the reset
    // below.
    VTServer::AuthDetails before;
    before.LoadFromPlayerPreferences();
    ASSERT_FALSE(before.authPlayerId.empty());
    ASSERT_EQ(before.authInstallId, server->GetAuthPlayer().authInstallId);

    server.reset();
    RestartEngine();
    PointAtStandIn();
    StartServer();
    const VTServer::AuthDetails& after = server->GetAuthPlayer();
    EXPECT_EQ(after.authInstallId, before.authInstallId);
    EXPECT_EQ(after.authPlayerId, before.authPlayerId);
    EXPECT_EQ(after.authCreationKey, before.authCreationKey);
    EXPECT_EQ(after.authGameEditionId, "android");
    EXPECT_FALSE(server->IsNewVersion());
    EXPECT_EQ(cache.loads, 1);

    const std::string file = PrefsFileText();
    ASSERT_FALSE(file.empty());
    // Searches the raw bytes of the file for each value. An empty value would fail the check as
    // well, since find gives 0 for an empty string and not npos.
    for (const std::string* secret : {&after.authInstallId, &after.authPlayerId, &after.authCreationKey})
        EXPECT_EQ(file.find(*secret), std::string::npos);
    // The edition id is no secret, but it is protected like the others, while the names of the
    // entries stay readable.
    EXPECT_EQ(file.find("android"), std::string::npos);
    EXPECT_NE(file.find("authInstallId"), std::string::npos) << "the keys stay as they are";

    // The restarted install's requests are still accepted.
    const Call call = SendOne(MakeRequest("GET", "games-settings"));
    EXPECT_EQ(call.verdict, Verdict::Accepted) << call.problem;
}

TEST_F(EnvelopeTest, ADamagedOrReplacedKeyFileKeepsTheIdentityThroughItsCopy)
{
    StartServer();
    const std::string installId = server->GetAuthPlayer().authInstallId;
    server.reset();
    const std::filesystem::path copy = KeyFile().string() + ".bak";
    ASSERT_TRUE(std::filesystem::exists(copy));
    auto write = [](const std::filesystem::path& path, const std::string& bytes)
    { std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes; };
    // Counts the key files that were put aside, recognised by the start of their names. They pile
    // up over the rounds, so each round compares with its own count from before: the second
    // already finds the file of the first.
    auto setAside = [&]
    {
        int found = 0;
        for (const auto& entry : std::filesystem::directory_iterator(KeyFile().parent_path()))
            found += entry.path().filename().string().starts_with("backend_auth.key.corrupt-");
        return found;
    };

    struct Case
    {
        const char* what;
        std::string key;
    };
    // The first text has 9 bytes and can be told from a key by its length. The second has 32
    // bytes, so its length does not give it away and the mismatch has to be noticed in another
    // way.
    const std::vector<Case> cases = {{"damaged", "too short"}, {"replaced", std::string(32, 'r')}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        testsupport::LogCapture capture;
        const int before = setAside();
        write(KeyFile(), c.key);
        // Gives each round its own time. If two kept files were to get the same name, the count
        // below would not rise.
        m_clock.SetNow(m_clock.NowMilliseconds() + 1000);
        StartServer();
        EXPECT_EQ(server->GetAuthPlayer().authInstallId, installId);
        EXPECT_TRUE(capture.Contains("restored from its copy", engine::LogLevel::Warning));
        EXPECT_EQ(setAside(), before + 1) << "the bad file is kept";
        server.reset();
    }

    // Key and copy both bad: the values cannot be read, are kept aside, and the install starts
    // afresh, said so.
    engine::PreferenceStore& store = engine::PreferenceStore::Current();
    // Must be read before the start below, which stores a new identity under the same name. The
    // old protected text is then expected under the name ending in .unreadable.
    const std::string sealedInstallId = store.GetString("authInstallId");
    write(KeyFile(), "too short");
    // The copy is spoiled as well, for otherwise the identity would be restored from it as in the
    // rounds above.
    write(copy, std::string(32, 'c'));
    testsupport::LogCapture capture;
    StartServer();
    const std::string second = server->GetAuthPlayer().authInstallId;
    EXPECT_EQ(second.size(), 44u);
    EXPECT_NE(second, installId);
    EXPECT_TRUE(capture.Contains("cannot be decrypted", engine::LogLevel::Error));
    EXPECT_TRUE(capture.Contains("starts as a new one", engine::LogLevel::Warning));
    EXPECT_EQ(store.GetString("authInstallId.unreadable"), sealedInstallId);
    EXPECT_NE(store.GetString("authInstallId"), sealedInstallId) << "the new identity is stored";

    // A value moved under another key does not open there.
    server.reset();
    // This value was sealed with the key now in use and opens under its own name, as the install
    // id below confirms. That it reads as empty here shows that a sealed value is tied to the name
    // it was stored under.
    store.SetString("authPlayerId", store.GetString("authInstallId"));
    // Text that was never sealed must read as empty, and not be passed on as if it were the
    // creation key.
    store.SetString("authCreationKey", "plain text is no protected value");
    VTServer::AuthDetails reread;
    reread.LoadFromPlayerPreferences();
    EXPECT_EQ(reread.authInstallId, second);
    EXPECT_TRUE(reread.authPlayerId.empty());
    EXPECT_TRUE(reread.authCreationKey.empty());
}

TEST_F(EnvelopeTest, SecretsStayOutOfTheLog)
{
    // The capture starts before the server does, so the making of the identity and the creation of
    // the player are covered too.
    testsupport::LogCapture capture;
    StartServer();
    CreatePlayer();
    backend.Script("GET", "games-settings", Answer::ClosedConnection(), 2);
    Heard retried;
    Queue(MakeRequest("GET", "games-settings"), retried);
    ASSERT_TRUE(StepUntil([&] { return retried.Done(); }));
    SendOne(MakeRequest("POST", "echo"));
    Heard refused;
    // JSON has no form for NaN, so the data of this request cannot be written and the failure gets
    // logged.
    Queue(MakeRequest("GET", "echo", {{"x", std::numeric_limits<double>::quiet_NaN()}}), refused);
    // A player id in the path stays out of the log too.
    Server::Request unbuildable = MakeRequest("PUT", "users", {{"n", 2}});
    // Puts the player id into the path of a request that cannot be built, so a log line that
    // quoted the path as it stands would give the id away.
    unbuildable.uriObject = server->GetAuthPlayer().authPlayerId;
    unbuildable.unAuthPayload = Variant::Table{{"x", std::numeric_limits<double>::infinity()}};
    Heard stuck;
    Queue(std::move(unbuildable), stuck);
    Tick();
    engine::PreferenceStore::Current().SetString("authPlayerId", "garbage");
    // Loads the garbage into a temporary object, which logs the failure without replacing the
    // values the running server holds. Those are the ones searched for below.
    VTServer::AuthDetails().LoadFromPlayerPreferences();

    const VTServer::AuthDetails& auth = server->GetAuthPlayer();
    // The paths that log did run.
    EXPECT_TRUE(capture.Contains("stays due", engine::LogLevel::Warning));
    EXPECT_TRUE(capture.Contains("cannot be written as JSON", engine::LogLevel::Warning));
    EXPECT_TRUE(capture.Contains("cannot be decrypted", engine::LogLevel::Warning));
    // Finding nothing proves little if nothing was logged, which is why the three messages are
    // required first. An empty secret would fail here, as find gives 0 for it, so the player has
    // to exist.
    for (const auto& line : capture.lines())
        for (const std::string* secret : {&auth.authInstallId, &auth.authPlayerId, &auth.authCreationKey})
            EXPECT_EQ(line.text.find(*secret), std::string::npos) << line.text;
}

TEST_F(EnvelopeTest, TheFacadeReadsTheAuthDetails)
{
    StartServer();
    CreatePlayer();
    // The facade gets a plain pointer and the fixture goes on owning the server, which has to stay
    // alive while the facade is used.
    VTCore::Zirodadu::InitialiseServerZirodadu(server.get(), nullptr, nullptr);
    VTCore::Zirodadu::ServerAccess* access = VTCore::Zirodadu::Server();
    ASSERT_NE(access, nullptr);
    EXPECT_TRUE(access->GetHasAuthPlayer());
    EXPECT_EQ(access->GetPlayerID(), server->GetAuthPlayer().authPlayerId);
    EXPECT_EQ(access->GetInstallID(), server->GetAuthPlayer().authInstallId);
    EXPECT_EQ(access->GetPlatformID(), "android");
    EXPECT_TRUE(access->GetIsLiveEnvironment());
    EXPECT_TRUE(access->IsNewVersion());

    Heard heard;
    access->AddRequest(MakeRequest("GET", "echo"), "g", heard.Error(), heard.Finished(), heard.Cache(), 0,
                       -1.f);
    ASSERT_TRUE(StepUntil([&] { return heard.Done(); }));
    // All three callbacks are handed over, so a single event also shows that neither the error nor
    // the cache callback ran.
    EXPECT_EQ(heard.events, std::vector<std::string>{"finished"});
}

} // namespace
} // namespace backendtest
