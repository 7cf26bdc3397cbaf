#include "MarketFixture.h"

#include "core/json/JsonSerializer.h"
#include "market/MarketEvents.h"
#include "settings/GameSettingsAccess.h"
#include "settings/SettingsManagerFixture.h"

#include <array>
#include <atomic>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <sys/wait.h>
#include <unistd.h>

namespace markettest
{
namespace
{

using Mutation = MutationHistoryManager::Mutation;

class MutationLogTest : public MarketTest
{
protected:
    // A player, so that the queue keeps the uploads; nothing is sent before a frame runs.
    void SetUp() override
    {
        MarketTest::SetUp();
        server->GetAuthPlayer().SaveAuth("player-1", "creation-key");
    }
    // A new log picks up what the preference store holds during Initialise, so a test that
    // prepares stored entries must write them before this call. A second call replaces the earlier
    // log.
    MutationHistoryManager& StartLog()
    {
        m_log = std::make_unique<MutationHistoryManager>();
        m_log->Initialise();
        return *m_log;
    }
    // Passes on whether the log took the entry. A bank entry without a description is stored with
    // "none", whereas an inventory transaction without one gets an empty string.
    bool Bank(const std::string& code, int amount, std::optional<std::string> description = std::nullopt)
    {
        return m_log->AddMutation(ObjectType::BANK, MutationHistoryManager::TYPE_TRANSACTION, code, amount,
                                  description);
    }
    // Reads the preference store rather than the log's memory, so it shows what a later start
    // would find. No value means that the key is gone or was never written.
    static std::optional<Mutation> Stored(int index)
    {
        const std::string key = MutationHistoryManager::TRANSACTION + std::to_string(index);
        if (!engine::PreferenceStore::Current().HasKey(key)) return std::nullopt;
        return Mutation::FromJson(engine::PreferenceStore::Current().GetString(key));
    }
    // The first entry goes out at once; the test starts after its acknowledgement.
    void SendFirstEntry()
    {
        // Uses up index 1, so the entries a test makes afterwards start at 2. The queued upload is
        // dropped as well; otherwise it would show up in each later look at the queue.
        ASSERT_TRUE(Bank("seed", 1));
        ASSERT_EQ(QueuedSends(), (std::vector<std::vector<int>>{{1}}));
        m_log->ClearQueue(1);
        ForgetQueuedSends();
    }
    void TearDown() override
    {
        // Reverse of the start: the log, then the settings it may have been started with, then the
        // services.
        m_log.reset();
        m_settings.reset();
        MarketTest::TearDown();
    }

    std::unique_ptr<MutationHistoryManager> m_log;
    // Stays null except in the settings tests; the others run the log on its own limits.
    std::unique_ptr<VTGameSettings::GameSettingsManager> m_settings;
    settingstest::Answers m_settingsAnswers;
};

TEST_F(MutationLogTest, AStoredEntryIsTheJsonOfItsSixFields)
{
    StartLog();
    ASSERT_TRUE(Bank("coin", 50));
    // The key is written out instead of built from the constant. Together with the field names
    // below it pins the stored form, so a change that would leave existing entries unread fails
    // here.
    const Variant stored = VTCore::JsonSerializer::JsonDecode(
        engine::PreferenceStore::Current().GetString("transhist_transaction_1"));
    const Variant expected(Variant::Table{{"mutationIndex", 1},
                                          {"amount", 50},
                                          {"type", "transaction"},
                                          {"description", "none"},
                                          {"objectType", 0},
                                          {"objectKey", "coin"}});
    EXPECT_EQ(stored, expected);
    // The order of the fields is checked on its own, apart from the comparison of their values.
    std::vector<std::string> order;
    for (const auto& [key, value] : stored.AsTable())
        order.push_back(key);
    EXPECT_EQ(order, (std::vector<std::string>{"mutationIndex", "amount", "type", "description", "objectType",
                                               "objectKey"}));
    // The stored number is the index the next entry will get: 2 after one entry.
    EXPECT_EQ(engine::PreferenceStore::Current().GetInt(MutationHistoryManager::MUTATION_INDEX), 2);
    ASSERT_TRUE(m_log->DoInventoryTransaction("hat", 2));
    EXPECT_EQ(Stored(2)->description, "");
    EXPECT_EQ(Stored(2)->objectType, ObjectType::INVENTORY);
    // A zero amount is refused and uses up no index, so after two accepted entries the current
    // index is still 3.
    EXPECT_FALSE(m_log->DoBankTransaction("coin", 0, "nothing"));
    EXPECT_FALSE(m_log->DoInventoryTransaction("hat", 0));
    EXPECT_EQ(m_log->GetCurrentMutationIndex(), 3);
}

TEST_F(MutationLogTest, MergesPositiveAmountsUntilASendDecisionAndSendsInIndexOrder)
{
    StartLog();
    int currencyUpdates = 0;
    VTMarket::Events::MarketEvents::CurrencyUpdated.Add([&] { ++currencyUpdates; });
    SendFirstEntry();
    // Coin 10 takes index 2 and coin 5 merges into it, giving 15. Gem has another key and takes 3.
    // The negative coin amount takes 4 and decides the send, which carries all three entries. The
    // pending coins are then 15 - 4 = 11.
    ASSERT_TRUE(Bank("coin", 10));
    ASSERT_TRUE(Bank("coin", 5));
    ASSERT_TRUE(Bank("gem", 3));
    EXPECT_TRUE(QueuedSends().empty());
    ASSERT_TRUE(Bank("coin", -4));

    EXPECT_EQ(QueuedSends(), (std::vector<std::vector<int>>{{2, 3, 4}}));
    EXPECT_EQ(Stored(2)->amount, 15);
    // The merged amount brought no description of its own, which leaves the first one followed by
    // a semicolon.
    EXPECT_EQ(Stored(2)->description, "none;");
    EXPECT_EQ(Stored(3)->objectKey, "gem");
    EXPECT_EQ(Stored(4)->amount, -4);
    EXPECT_EQ(m_log->GetBankMutation("coin"), 11);
    // One update for each accepted amount, the seed and the merged one included: seed, 10, 5, gem
    // and -4.
    EXPECT_EQ(currencyUpdates, 5);
    // The decision ended the entry: the next amount starts a new one.
    ASSERT_TRUE(Bank("coin", 1, "bonus"));
    EXPECT_EQ(Stored(5)->description, "bonus");
}

TEST_F(MutationLogTest, SendsAtTheTenthNewEntryWithinTheTimeOut)
{
    StartLog();
    SendFirstEntry();
    // Each amount needs a currency of its own, as equal ones would merge and not count as new.
    // Nine entries take indexes 2 to 10 and wait; the tenth takes 11 and sends them all.
    for (int i = 0; i < 9; ++i)
        ASSERT_TRUE(Bank("currency" + std::to_string(i), 1));
    EXPECT_TRUE(QueuedSends().empty());
    ASSERT_TRUE(Bank("currency9", 1));
    EXPECT_EQ(QueuedSends(), (std::vector<std::vector<int>>{{2, 3, 4, 5, 6, 7, 8, 9, 10, 11}}));
}

TEST_F(MutationLogTest, SendsOnceTheTimeOutHasPassed)
{
    StartLog();
    SendFirstEntry();
    ASSERT_TRUE(Bank("coin", 1));
    // The clock counts seconds and the limit milliseconds, 10000 by default. Exactly 10 seconds is
    // not yet over the limit, so the next amount still merges without a send.
    m_clock.Advance(10.0);
    EXPECT_FALSE(m_log->TimeOut());
    ASSERT_TRUE(Bank("coin", 1));
    EXPECT_TRUE(QueuedSends().empty());
    // Passes the limit although an amount was added a moment ago: adding one does not restart the
    // wait.
    m_clock.Advance(0.01);
    EXPECT_TRUE(m_log->TimeOut());
    ASSERT_TRUE(Bank("coin", 1));
    // The third coin merges into entry 2 before that entry goes out, so a single index is sent
    // with 1 + 1 + 1 = 3.
    EXPECT_EQ(QueuedSends(), (std::vector<std::vector<int>>{{2}}));
    EXPECT_EQ(Stored(2)->amount, 3);
}

// The log's time-out and count after a start with this settings section.
class MutationLogSettingsTest : public MutationLogTest,
                                public ::testing::WithParamInterface<std::array<int, 4>>
{
};

// The first two numbers of a row are the settings, the last two the limits expected from them. A
// time-out of 5000 and a count of 5 lie below the log's own 10000 and 10 and change nothing, while
// 60000 and 20 lie above and are taken over.
TEST_P(MutationLogSettingsTest, RaiseButNeverLowerTheLimits)
{
    const auto [timeOut, count, expectedTimeOut, expectedCount] = GetParam();
    m_settings = std::make_unique<VTGameSettings::GameSettingsManager>();
    m_settings->Initialise(nullptr, std::make_unique<settingstest::FakeSettingsServer>(*m_settings));
    Zirodadu::InitialiseGameSettingsZirodadu(m_settings.get());
    auto document = settingstest::ParseSettings(
        R"({"mutationHistorySettings":{"defaultTimeOut":)" + std::to_string(timeOut) +
        R"(,"defaultPositiveMutationsCount":)" + std::to_string(count) + "}}");
    document->objectID = "settings";
    m_settings->GetGameSettingsSuccess(m_settingsAnswers.With(document));
    // Started last, when the settings have already arrived behind the facade; the limits are
    // checked as this start leaves them.
    StartLog();
    EXPECT_EQ(m_log->GetTimeOutMax(), expectedTimeOut);
    EXPECT_EQ(m_log->GetMutationCountMax(), expectedCount);
}

INSTANTIATE_TEST_SUITE_P(Sections, MutationLogSettingsTest,
                         ::testing::Values(std::array<int, 4>{5000, 5, 10000, 10},
                                           std::array<int, 4>{60000, 20, 60000, 20}));

TEST_F(MutationLogTest, AnAcknowledgementDeletesTheEntriesItCovers)
{
    struct Case
    {
        int acknowledged;
        std::vector<int> left;
        int coin;
    };
    // The entries are coin 1, coin 2, hat 1 and coin 4, so 7 coins are pending. Acknowledging 0
    // removes nothing, acknowledging 2 removes 1 + 2 and leaves 4 coins, and acknowledging 4
    // empties the log.
    for (const Case& c : {Case{0, {1, 2, 3, 4}, 7}, Case{2, {3, 4}, 4}, Case{4, {}, 0}})
    {
        // Clears the store between cases, so that the new log numbers from 1 again instead of
        // loading what the case before left behind.
        engine::PreferenceStore::Current().DeleteAll();
        StartLog();
        ASSERT_TRUE(Bank("coin", 1));
        ASSERT_TRUE(Bank("coin", 2));
        ASSERT_TRUE(m_log->DoInventoryTransaction("hat", 1));
        ASSERT_TRUE(Bank("coin", 4));
        ASSERT_EQ(m_log->GetBankMutation("coin"), 7);
        m_log->ClearQueue(c.acknowledged);
        std::vector<int> left;
        for (const Mutation& mutation : m_log->GetPendingMutations())
            left.push_back(mutation.mutationIndex);
        // The first entry was a send decision, so nothing merged: coin 1, coin 2, hat, coin 4.
        EXPECT_EQ(left, c.left) << c.acknowledged;
        EXPECT_EQ(m_log->GetBankMutation("coin"), c.coin) << c.acknowledged;
        // The store must agree with memory: an acknowledged entry that stayed there would come
        // back at the next start.
        for (int index = 1; index <= 4; ++index)
            EXPECT_EQ(Stored(index).has_value(), index > c.acknowledged) << index;
        EXPECT_EQ(engine::PreferenceStore::Current().GetInt(MutationHistoryManager::LAST_MUTATION_INDEX),
                  c.acknowledged);
        ForgetQueuedSends();
    }
}

TEST_F(MutationLogTest, OfflineEntriesAreKeptAndTheFirstOnlineEntrySendsThemAll)
{
    StartLog();
    SendFirstEntry();
    engine::Application::SetInternetReachability(engine::NetworkReachability::NotReachable);
    // Offline, even the negative amount sends nothing, although online it would. Both entries are
    // kept under indexes 2 and 3 and count at once: 5 - 2 = 3.
    ASSERT_TRUE(Bank("coin", 5));
    ASSERT_TRUE(Bank("coin", -2));
    EXPECT_TRUE(QueuedSends().empty());
    EXPECT_EQ(m_log->GetBankMutation("coin"), 3);
    // A cap refuses an offline entry that would leave the sum at or below it.
    m_log->SetMutationCap("coin", ObjectType::BANK, 1);
    // 3 - 2 would leave 1, which is the cap itself, and is refused. The refusal uses up no index:
    // the next coin takes 4 and gem takes 5, as the upload at the end shows.
    EXPECT_FALSE(Bank("coin", -2));
    EXPECT_TRUE(Bank("coin", 1));
    EXPECT_EQ(m_log->GetBankMutation("coin"), 4);
    // Mobile data counts as online too, not just a local network.
    engine::Application::SetInternetReachability(engine::NetworkReachability::ReachableViaCarrierDataNetwork);
    ASSERT_TRUE(Bank("gem", 1));
    EXPECT_EQ(QueuedSends(), (std::vector<std::vector<int>>{{2, 3, 4, 5}}));
}

TEST_F(MutationLogTest, AnUnreadableStoredEntryIsSkippedAndKept)
{
    engine::PreferenceStore& prefs = engine::PreferenceStore::Current();
    // Claims that entries 1 to 3 exist. The second is no JSON and the third is a number where text
    // is expected, so only the first can be read.
    prefs.SetInt(MutationHistoryManager::MUTATION_INDEX, 4);
    prefs.SetString("transhist_transaction_1",
                    Mutation{1, 5, "transaction", "none", ObjectType::BANK, "coin"}.ToJson());
    prefs.SetString("transhist_transaction_2", "{not json");
    prefs.SetInt("transhist_transaction_3", 7);
    StartLog();
    EXPECT_EQ(m_log->GetBankMutation("coin"), 5);
    // Loading is enough to queue an upload of the entries found; no new amount was added. The
    // damaged ones are left out of it.
    EXPECT_EQ(QueuedSends(), (std::vector<std::vector<int>>{{1}}));
    // Both damaged values stay in the store untouched, so skipping an entry does not destroy its
    // data.
    EXPECT_EQ(prefs.GetString("transhist_transaction_2"), "{not json");
    EXPECT_TRUE(prefs.HasKey("transhist_transaction_3"));
}

TEST_F(MutationLogTest, ADamagedIndexKeyStillLoadsOnlyTheStoredEntries)
{
    engine::PreferenceStore& prefs = engine::PreferenceStore::Current();
    // The largest 32-bit number. A start that counted up to it would try about two billion keys,
    // so the entries have to be found by the keys that really exist.
    prefs.SetInt(MutationHistoryManager::MUTATION_INDEX, std::numeric_limits<std::int32_t>::max());
    prefs.SetString("transhist_transaction_2",
                    Mutation{2, 5, "transaction", "none", ObjectType::BANK, "coin"}.ToJson());
    // The value is readable and also claims index 2, but "02" is not how the log writes that
    // number. Had it been loaded too, the balance could not be the 5 expected below.
    prefs.SetString("transhist_transaction_02",
                    Mutation{2, 9, "transaction", "none", ObjectType::BANK, "coin"}.ToJson());
    prefs.SetString("transhist_transaction_x", "{}");
    StartLog();
    EXPECT_EQ(m_log->GetBankMutation("coin"), 5);
    EXPECT_EQ(QueuedSends(), (std::vector<std::vector<int>>{{2}}));
    // No index can follow the largest one without overflowing, so the entry is refused and the
    // balance stays as it was.
    EXPECT_FALSE(Bank("coin", 1));
    EXPECT_EQ(m_log->GetBankMutation("coin"), 5);
}

// A real player at the stand-in backend, which the log's uploads reach over HTTPS.
class MutationLogBackendTest : public MutationLogTest
{
protected:
    // Passes over the set-up of MutationLogTest with its made-up player. The test creates a real
    // one, whose ID and key come from the backend.
    void SetUp() override { MarketTest::SetUp(); }
    // Added to the index that the backend acknowledges. The test writes it and the route's handler
    // reads it; being atomic, it needs no lock even if the handler runs on another thread.
    std::atomic<int> m_overstate{0};
};

TEST_F(MutationLogBackendTest, TheBackendReceivesTheQueueAndItsAcknowledgementClearsTheLog)
{
    CreatePlayerThroughTheCache();
    backend.SetRoute(
        "POST", PARTIAL_ONLINE_DATA,
        [this](const testsupport::StandInBackend::Call& call)
        {
            const Variant& queue = call.args()["queue"];
            // Beyond what was sent: the log takes no more than it made.
            const int newest = queue.AsList().back()["mutation_index"].AsInt() + m_overstate;
            const std::int64_t now = backend.ServerTimeMillis();
            // Each answer its own document, so that the object cache never serves an older one.
            const std::string id = "history-" + std::to_string(newest);
            // The top-level "object_id" names the document, which follows under a key equal to
            // that ID.
            return testsupport::StandInBackend::Answer::Envelope(
                200, Variant(Variant::Table{{"object_id", id},
                                            {id, Variant::Table{{"object_id", id},
                                                                {"object_type", "mutation_history_data"},
                                                                {"created_on", now},
                                                                {"updated_on", now},
                                                                {"current_mutation_index", newest}}}}));
        });
    StartLog();
    // One send at a time: answers of sends in flight together may come back in either order.
    ASSERT_TRUE(Bank("coin", 50));
    // The log empties only when the answer has been handled, so this waits for the acknowledgement
    // and not just for the request to leave.
    ASSERT_TRUE(StepUntil([&] { return m_log->GetPendingMutations().empty(); }));
    // The positive amount waits in the log; the negative one after it decides the send and takes
    // both along in a single call.
    ASSERT_TRUE(m_log->DoInventoryTransaction("hat", 2));
    ASSERT_TRUE(Bank("coin", -1));
    ASSERT_TRUE(StepUntil([&] { return m_log->GetPendingMutations().empty(); }));

    const auto calls = CallsTo(PARTIAL_ONLINE_DATA);
    ASSERT_EQ(calls.size(), 2u);
    // The field that holds the key depends on the type: bank entries name a currency_code,
    // inventory entries an item_code. The numeric object type of the stored form becomes a word
    // here.
    const Variant first(Variant::List{Variant::Table{
        {"mutation_index", 1},
        {"object_type", "bank"},
        {"parameters",
         Variant::Table{
             {"type", "transaction"}, {"amount", 50}, {"description", "none"}, {"currency_code", "coin"}}}}});
    EXPECT_EQ(calls[0].args()["queue"], first);
    EXPECT_EQ(calls[0].args()["returned_object_types"], Variant(Variant::List{"bank", "base_inventory"}));
    const Variant second(
        Variant::List{Variant::Table{{"mutation_index", 2},
                                     {"object_type", "base_inventory"},
                                     {"parameters", Variant::Table{{"type", "transaction"},
                                                                   {"amount", 2},
                                                                   {"description", ""},
                                                                   {"item_code", "hat"}}}},
                      Variant::Table{{"mutation_index", 3},
                                     {"object_type", "bank"},
                                     {"parameters", Variant::Table{{"type", "transaction"},
                                                                   {"amount", -1},
                                                                   {"description", "none"},
                                                                   {"currency_code", "coin"}}}}});
    EXPECT_EQ(calls[1].args()["queue"], second);
    EXPECT_EQ(m_log->GetLastMutationIndexSent(), 3);
    EXPECT_FALSE(engine::PreferenceStore::Current().HasKey("transhist_transaction_1"));
    EXPECT_FALSE(engine::PreferenceStore::Current().HasKey("transhist_transaction_3"));
    // Only unacknowledged amounts count, so this is 0 and not 50 - 1 = 49. The confirmed part is
    // no longer the log's to report.
    EXPECT_EQ(m_log->GetBankMutation("coin"), 0);

    // The upload carries index 4 and the answer claims 4 + 5 = 9. The log must stop at 4.
    m_overstate = 5;
    ASSERT_TRUE(Bank("coin", -7));
    ASSERT_TRUE(StepUntil([&] { return m_log->GetPendingMutations().empty(); }));
    EXPECT_EQ(m_log->GetLastMutationIndexSent(), 4);
    ASSERT_TRUE(Bank("gem", -1));
    // Looked at before any frame runs. The new entry has index 5, so a log that had believed the 9
    // would already treat it as acknowledged.
    EXPECT_EQ(m_log->GetPendingMutations().size(), 1u);
    ASSERT_TRUE(StepUntil([&] { return m_log->GetPendingMutations().empty(); }));
    EXPECT_EQ(m_log->GetLastMutationIndexSent(), 5);
}

// The child of the kill test: writes entries over two frames, one more in a frame it never
// ends, and is killed.
constexpr const char* CHILD_DIR = "TAZZAROLL_MUTATION_LOG_CHILD_DIR";

class MutationLogChild : public testsupport::EngineTest
{
protected:
    engine::EngineOptions Options() override
    {
        engine::EngineOptions options = EngineTest::Options();
        options.dataDirectory = std::getenv(CHILD_DIR);
        return options;
    }
    void SetUp() override
    {
        // Comes before the base set-up, because Options() turns the variable into a path and a
        // null pointer is not valid there. Skipping in SetUp also keeps the test body from
        // running, which would otherwise kill an ordinary test run.
        if (!std::getenv(CHILD_DIR)) GTEST_SKIP() << "runs only as the kill test's child";
        EngineTest::SetUp();
    }
};

TEST_F(MutationLogChild, WritesAndIsKilled)
{
    // Offline, so that the entries stay in the store and no upload is attempted.
    engine::Application::SetInternetReachability(engine::NetworkReachability::NotReachable);
    MutationHistoryManager log;
    log.Initialise();
    log.AddMutation(ObjectType::BANK, "transaction", "coin", 10, std::nullopt);
    log.AddMutation(ObjectType::INVENTORY, "transaction", "hat", 1, std::nullopt);
    // Ends the frame, which is when the entries made so far must have reached the disk.
    Step();
    log.AddMutation(ObjectType::BANK, "transaction", "coin", -3, std::nullopt);
    Step();
    log.AddMutation(ObjectType::BANK, "transaction", "gem", 7, std::nullopt);
    // SIGKILL cannot be caught: no destructor and no exit handler gets to save anything, so gem,
    // added after the last finished frame, is lost.
    std::raise(SIGKILL);
}

TEST_F(MutationLogTest, AKilledAppKeepsEveryEntryOfItsFinishedFrames)
{
    engine::PreferenceStore::Current().Save();
    testsupport::TempDir profile{"tazzaroll-killed"};
    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0)
    {
        // The variable both unlocks the skipped test and tells it where to keep its data.
        setenv(CHILD_DIR, profile.path().c_str(), 1);
        const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
        // Starts this same program afresh with just the one test, instead of going on in a copy of
        // the parent's half-run state.
        execl(self.c_str(), self.c_str(), "--gtest_filter=MutationLogChild.WritesAndIsKilled",
              static_cast<char*>(nullptr));
        // Reached only if execl fails. It ends the child without running the exit handlers copied
        // from the parent, and the parent then sees an ordinary exit instead of the signal.
        _exit(127);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // A child that was skipped or failed would exit normally and leave no entries worth reading,
    // so anything but death by SIGKILL stops the test here.
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << status;

    engine::PreferenceStore killed(profile.path() / "prefs.db");
    // Makes the killed process's store the current one just for the start of the log, which loads
    // its entries from there and, being online, queues them.
    engine::PreferenceStore::SetCurrent(&killed);
    StartLog();
    std::vector<std::vector<int>> sends = QueuedSends();
    // Put back before the checks: the other store is a local object, and a current pointer to it
    // would dangle after the test.
    engine::PreferenceStore::SetCurrent(&Engine().Prefs());
    // Coin 10, hat 1 and coin -3 were made in finished frames and survive as entries 1 to 3. That
    // leaves 10 - 3 = 7 coins and one hat, and nothing of the gem.
    EXPECT_EQ(sends, (std::vector<std::vector<int>>{{1, 2, 3}}));
    EXPECT_EQ(m_log->GetBankMutation("coin"), 7);
    EXPECT_EQ(m_log->GetInventoryItemBalance("hat"), 1);
    EXPECT_EQ(m_log->GetBankMutation("gem"), 0);
}

} // namespace
} // namespace markettest
