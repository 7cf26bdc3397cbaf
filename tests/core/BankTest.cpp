/*
 * Runs two banks through the same money operations: one keeps balances in the save, the other
 * passes changes to a store, played here by FakeStore. Each balance change is expected as an
 * announcement of new balance, currency and difference, which the fixture collects from
 * MoneyValueChanged. FakeStore sends the market event from inside a transaction, so the
 * store-backed bank can be notified while its own call is still running. Most tests initialise the
 * bank, clear the announcements this caused, act, and compare the whole list in order. Analytics
 * are sent only after EnableBankAnalytics has installed settings with the switch on.
 */
#include "core/bank/LocalBank.h"
#include "core/bank/OrvexBank.h"

#include "core/facade/Zirodadu.h"
#include "core/gamecore/GameCoreAccess.h"
#include "core/gamecore/GameCoreEvents.h"
#include "core/progress/GameCoreInterface.h"
#include "market/MarketEvents.h"
#include "services/ServiceFixture.h"
#include "settings/SettingsManagerFixture.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <numeric>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

using VTCore::Zirodadu;
using VTGameCore::BaseBank;
using VTGameCore::LocalBank;
using VTGameCore::OrvexBank;
using VTGameCore::Events::GameCoreEvents;

namespace
{

using Announcement = std::tuple<std::int64_t, std::string, std::int64_t>;

// The store as the bank sees it: 32-bit balances that are the sum of the log, never below 0;
// a non-zero transaction is logged and announced before the call returns, unless refused.
class FakeStore final : public OrvexBank::IStore
{
public:
    // Adds up in 64 bits so that large entries cannot overflow on the way, then raises a negative
    // sum to 0: a log of {10, -30} reads as 0, not -20. An unknown code gets an empty log and
    // reads as 0.
    std::int32_t GetBalanceForCurrency(const std::string& code) override
    {
        const auto& log = mutations[code];
        const std::int64_t sum = std::accumulate(log.begin(), log.end(), std::int64_t(0));
        return static_cast<std::int32_t>(std::max<std::int64_t>(0, sum));
    }
    // Every request is recorded in `transactions`, even one that is zero or refused, so a test can
    // see what the bank asked for. The log entry is added before the event goes out, because a
    // listener that reads the balance during the event must find the new value.
    void DoCurrencyTransaction(const std::string& code, std::int32_t amount,
                               const std::string& description) override
    {
        transactions.push_back({code, amount, description});
        if (amount == 0 || refuse) return;
        mutations[code].push_back(amount);
        VTMarket::Events::MarketEvents::SendEventCurrencyUpdate();
    }

    struct Transaction
    {
        std::string code;
        std::int32_t amount;
        std::string description;
    };
    // Tests also write here directly to change a balance without an event, as if the change had
    // happened behind the bank's back.
    std::map<std::string, std::vector<std::int32_t>> mutations;
    std::vector<Transaction> transactions;
    bool refuse = false;
};

class BankTest : public servicetest::ServiceTest<>
{
protected:
    void SetUp() override
    {
        ServiceTest::SetUp();
        // The event passes its values in the order of Announcement, so {30, "coins", -50} means
        // the balance is now 30 after falling by 50.
        GameCoreEvents::MoneyValueChanged.Add(
            [this](std::int64_t value, const std::string& id, std::int64_t diff)
            { announced.emplace_back(value, id, diff); });
        m_interface = engine::GameObject::Create("GameCore")->AddComponent<VTGameCore::GameCoreInterface>();
        m_interface->SetGameRewardCurrencyID("coins");
    }

    // Builds a document such as {"gameCoreSettings":{"enableBankAnalytics":true}}. The document is
    // assigned before Initialise receives it, and the manager is handed to the facade last. Tests
    // that never call this run without settings.
    void EnableBankAnalytics(bool enabled)
    {
        m_start.document =
            settingstest::ParseSettings(std::string(R"({"gameCoreSettings":{"enableBankAnalytics":)") +
                                        (enabled ? "true" : "false") + "}}");
        m_settings.Initialise(&m_start);
        Zirodadu::InitialiseGameSettingsZirodadu(&m_settings);
    }

    // Returns pointers into `events`, in the order sent. Call it after the last bank operation of
    // a test, and do not use the result once `events` has been cleared.
    std::vector<const Event*> BankEvents() const
    {
        std::vector<const Event*> out;
        for (const auto& e : events)
            if (e.name == "bank_transaction") out.push_back(&e);
        return out;
    }

    std::vector<Announcement> announced;
    VTGameCore::GameCoreInterface* m_interface = nullptr;
    settingstest::StartingDocument m_start;
    VTGameSettings::GameSettingsManager m_settings;
};

TEST_F(BankTest, LocalBankAddressesTheBareKeyForAMissingCurrencyAndASubKeyOtherwise)
{
    LocalBank bank;
    bank.AddMoney(50, "", "", "");
    bank.AddMoney(5, "", "", "gems");

    EXPECT_EQ(bank.FetchCurrentMoney(""), 50);
    EXPECT_EQ(bank.FetchCurrentMoney("gems"), 5);
    const VTCore::VariantTable& stored = m_save->GetBucketForKey(LocalBank::SIMPLE_BANK_KEY)->GetData();
    // The currency id is appended directly to the base key, and an empty id leaves the base key
    // alone, so the two balances cannot overwrite each other. Amounts are held as text.
    ASSERT_NE(stored.Find("simple_bank_money_coregems"), nullptr);
    EXPECT_EQ(stored.Find("simple_bank_money_coregems")->AsString(), "5");
    EXPECT_EQ(stored.Find("simple_bank_money_core")->AsString(), "50");
    EXPECT_EQ(announced, (std::vector<Announcement>{{50, "", 50}, {5, "gems", 5}}));

    // After the restart a new bank object has nothing in memory, so the 5 gems can only come from
    // the save.
    RestartProcess();
    EXPECT_EQ(LocalBank().FetchCurrentMoney("gems"), 5);
}

// The same operations on both banks, starting from a balance of 80 in the reward currency.
struct Case
{
    // Test listings show the case by its name rather than its bytes.
    friend void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

    const char* name;
    bool orvex;
    std::function<void(BaseBank&)> act;
    std::int64_t balanceAfter;
    // The full expected list, in order. An unwanted repeat fails the case just as a missing
    // announcement does.
    std::vector<Announcement> announced;
};

class BankCaseTest : public BankTest, public ::testing::WithParamInterface<Case>
{
};

TEST_P(BankCaseTest, BalanceAndAnnouncements)
{
    const Case& c = GetParam();
    FakeStore store;
    std::unique_ptr<BaseBank> bank;
    if (c.orvex)
    {
        // Seeds the log directly, so neither a transaction nor an event precedes the bank.
        store.mutations["coins"] = {80};
        bank = std::make_unique<OrvexBank>(store);
    }
    else
    {
        m_save->SetLong(LocalBank::SIMPLE_BANK_KEY, "coins", 80);
        bank = std::make_unique<LocalBank>();
    }
    bank->InitialiseBank(m_interface);
    // Initialising announces the starting balance. Dropping that leaves only what `act` causes.
    announced.clear();

    c.act(*bank);

    EXPECT_EQ(bank->FetchCurrentMoney("coins"), c.balanceAfter);
    EXPECT_EQ(announced, c.announced);
}

// The expected lists differ by bank. Overriding 80 with 30 is one step of 30 - 80 = -50 for the
// local bank, while the store-backed one goes through 0: first -80, then +30, with the last step
// announced twice. Its purchase is also announced twice, but a plain AddMoney once. Spending
// exactly 80 succeeds, and 81 is refused with the balance and the announcements untouched.
INSTANTIATE_TEST_SUITE_P(
    Banks, BankCaseTest,
    ::testing::Values(Case{"LocalOverride",
                           false,
                           [](BaseBank& b) { b.OverrideMoney(30, "coins"); },
                           30,
                           {{30, "coins", -50}}},
                      Case{"OrvexOverride",
                           true,
                           [](BaseBank& b) { b.OverrideMoney(30, "coins"); },
                           30,
                           {{0, "coins", -80}, {30, "coins", 30}, {30, "coins", 30}}},
                      Case{"LocalPurchaseOfTheWholeBalance",
                           false,
                           [](BaseBank& b) { EXPECT_TRUE(b.Purchase(80, "hat", "coins")); },
                           0,
                           {{0, "coins", -80}}},
                      Case{"OrvexPurchaseOfTheWholeBalance",
                           true,
                           [](BaseBank& b) { EXPECT_TRUE(b.Purchase(80, "hat", "coins")); },
                           0,
                           {{0, "coins", -80}, {0, "coins", -80}}},
                      Case{"LocalPurchaseBeyondTheBalance",
                           false,
                           [](BaseBank& b) { EXPECT_FALSE(b.Purchase(81, "hat", "coins")); },
                           80,
                           {}},
                      Case{"OrvexPurchaseBeyondTheBalance",
                           true,
                           [](BaseBank& b) { EXPECT_FALSE(b.Purchase(81, "hat", "coins")); },
                           80,
                           {}},
                      Case{"OrvexAddToTheDefaultCurrency",
                           true,
                           [](BaseBank& b) { b.AddMoney(20, "quest", "chest", ""); },
                           100,
                           {{100, "coins", 20}}},
                      Case{"LocalCanAffordExactly",
                           false,
                           [](BaseBank& b)
                           {
                               EXPECT_TRUE(b.CanAfford(80, "coins"));
                               EXPECT_FALSE(b.CanAfford(81, "coins"));
                           },
                           80,
                           {}},
                      Case{"OrvexCanAffordExactly",
                           true,
                           [](BaseBank& b)
                           {
                               // For this bank an empty id means the reward currency, so the
                               // question is about the 80 coins. The local bank treats the empty
                               // id as a balance of its own.
                               EXPECT_TRUE(b.CanAfford(80, ""));
                               EXPECT_FALSE(b.CanAfford(81, ""));
                           },
                           80,
                           {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(BankTest, OrvexBankTracksTheRewardCurrencyWhenTheListLacksIt)
{
    FakeStore store;
    store.mutations["coins"] = {40};
    store.mutations["gems"] = {7};
    OrvexBank bank(store);
    bank.InitialiseBank(m_interface);
    // With no currency list set, only the reward currency is tracked. The 7 gems in the store are
    // neither listed nor announced.
    EXPECT_EQ(bank.Currencies(), std::vector<std::string>{"coins"});
    EXPECT_EQ(announced, (std::vector<Announcement>{{40, "coins", 40}}));

    m_interface->SetGameCurrencies({"gems"});
    OrvexBank second(store);
    announced.clear();
    second.InitialiseBank(m_interface);
    // A reward currency absent from the list is added after the listed ones, and the announcements
    // follow that order. Each difference equals the full balance, as a new bank counts from 0.
    EXPECT_EQ(second.Currencies(), (std::vector<std::string>{"gems", "coins"}));
    EXPECT_EQ(announced, (std::vector<Announcement>{{7, "gems", 7}, {40, "coins", 40}}));
}

TEST_F(BankTest, OrvexBankAnnouncesOnlyCurrenciesTheStoreChanged)
{
    FakeStore store;
    m_interface->SetGameCurrencies({"gems"});
    OrvexBank bank(store);
    bank.InitialiseBank(m_interface);
    announced.clear();

    // Changes the store silently, then sends two events for this one change. A single announcement
    // must result: once the 12 gems are known, a further event finds no difference. The reward
    // currency stays at 0 and is not mentioned.
    store.mutations["gems"].push_back(12);
    VTMarket::Events::MarketEvents::SendProductPurchasedEvent();
    VTMarket::Events::MarketEvents::SendProductsFetchedEvent();
    EXPECT_EQ(announced, (std::vector<Announcement>{{12, "gems", 12}}));

    // After Dispose the bank must no longer react to market events, so the extra gem leaves the
    // list at one entry.
    bank.Dispose();
    store.mutations["gems"].push_back(1);
    VTMarket::Events::MarketEvents::SendEventCurrencyUpdate();
    EXPECT_EQ(announced.size(), 1u);
}

TEST_F(BankTest, OrvexBankAnnouncesTheReadBackBalanceWhenTheStoreRefusesAChange)
{
    FakeStore store;
    store.mutations["coins"] = {10};
    OrvexBank bank(store);
    bank.InitialiseBank(m_interface);
    announced.clear();

    store.refuse = true;
    // The store drops the 25, so the balance stays 10. The bank still announces, but with the
    // balance it read back and a difference of 0, not the 35 it asked for.
    bank.AddMoney(25, "quest", "chest", "coins");
    EXPECT_EQ(announced, (std::vector<Announcement>{{10, "coins", 0}}));

    // Its bookkeeping holds the read-back balance, so the next real change is announced in full.
    store.refuse = false;
    announced.clear();
    bank.AddMoney(5, "quest", "chest", "coins");
    // 15 - 10 = 5. Had the bank remembered 35 from the refused credit, the difference here would
    // be -20.
    EXPECT_EQ(announced, (std::vector<Announcement>{{15, "coins", 5}}));
}

// A currency that is not tracked is still credited in the store; the warning is the only sign that
// it is missing from the list.
TEST_F(BankTest, OrvexBankCreditsACurrencyOutsideItsListWithAWarning)
{
    testsupport::LogCapture log;
    FakeStore store;
    OrvexBank bank(store);
    bank.InitialiseBank(m_interface);
    bank.AddMoney(3, "", "", "tickets");
    EXPECT_EQ(bank.FetchCurrentMoney("tickets"), 3);
    EXPECT_TRUE(log.Contains(OrvexBank::CURRENCY_NOT_FOUND_WARNING));
}

TEST_F(BankTest, AmountsBeyondThirtyTwoBitsAreClampedNotWrapped)
{
    EnableBankAnalytics(true);
    const std::int64_t huge = 5'000'000'000; // low 32 bits read as 705032704; 3'000'000'000 as negative
    LocalBank local;
    local.AddMoney(huge, "", "", "");
    // The local bank counts in 64 bits, so 5'000'000'000 - 3'000'000'000 gives an exact
    // 2'000'000'000. Only values handed on as 32-bit integers are clamped.
    local.AddMoney(-3'000'000'000, "", "", "");
    EXPECT_EQ(local.FetchCurrentMoney(""), 2'000'000'000);

    FakeStore store;
    OrvexBank orvex(store);
    orvex.InitialiseBank(m_interface);
    orvex.AddMoney(3'000'000'000, "", "", "coins");
    ASSERT_FALSE(store.transactions.empty());
    // Plain truncation would turn 3'000'000'000 into -1'294'967'296 and make the credit a debit.
    EXPECT_EQ(store.transactions.back().amount, std::numeric_limits<std::int32_t>::max());

    const auto bankEvents = BankEvents();
    // Two events come from the local bank and one from the store-backed bank. The ASSERT stops the
    // test before the indexing below could run past the end.
    ASSERT_EQ(bankEvents.size(), 3u);
    EXPECT_EQ(bankEvents[0]->parameters.Find("app_action_value")->AsInt(),
              std::numeric_limits<std::int32_t>::max());
    // The balance is sent as a 64-bit value, so it stays exact in the same event whose action
    // value is clamped.
    EXPECT_EQ(bankEvents[0]->parameters.Find("game_currency_balance")->AsLong(), huge);
    EXPECT_EQ(bankEvents[1]->parameters.Find("app_action_value")->AsInt(),
              std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(bankEvents[2]->parameters.Find("app_action_value")->AsInt(),
              std::numeric_limits<std::int32_t>::max());
}

TEST_F(BankTest, NoBankAnalyticsWithoutSettings)
{
    LocalBank bank;
    bank.AddMoney(1, "quest", "chest", "");
    EXPECT_TRUE(BankEvents().empty());
}

TEST_F(BankTest, NoBankAnalyticsWithTheSwitchOff)
{
    EnableBankAnalytics(false);
    LocalBank bank;
    bank.AddMoney(1, "quest", "chest", "");
    EXPECT_TRUE(BankEvents().empty());
}

TEST_F(BankTest, BankAnalyticsCarryTheChange)
{
    EnableBankAnalytics(true);
    LocalBank bank;
    bank.AddMoney(2, "", "", "");
    // Drops the event of the first credit but keeps its money, so the next balance must be 2 + 4 =
    // 6. That shows the event carries the balance after the change, not the amount.
    events.clear();
    bank.AddMoney(4, "quest", "chest", "");
    bank.OverrideMoney(9, "");
    EXPECT_TRUE(bank.Purchase(2, "hat", ""));
    const auto sent = BankEvents();
    ASSERT_EQ(sent.size(), 3u);
    // Returns a marker for an absent parameter, which keeps it distinct from one sent with empty
    // text. The purchase check below relies on this.
    const auto text = [](const Event* e, const char* key)
    {
        const VTCore::Variant* v = e->parameters.Find(key);
        return v ? std::string(v->AsString()) : std::string("<none>");
    };
    EXPECT_EQ(text(sent[0], "game_currency_type"), "currency_earned");
    EXPECT_EQ(text(sent[0], "game_currency_context"), "quest");
    EXPECT_EQ(text(sent[0], "app_action_context"), "chest");
    EXPECT_EQ(sent[0]->parameters.Find("game_currency_balance")->AsLong(), 6);
    EXPECT_EQ(text(sent[1], "game_currency_type"), "override");
    EXPECT_EQ(text(sent[1], "game_currency_context"), "override");
    EXPECT_EQ(text(sent[2], "game_currency_type"), "purchase");
    EXPECT_EQ(text(sent[2], "game_currency_context"), "<none>");
    // A purchase reports its cost as a negative amount: the override left 9, and 9 - 2 = 7 is the
    // balance sent along.
    EXPECT_EQ(sent[2]->parameters.Find("app_action_value")->AsInt(), -2);
    EXPECT_EQ(sent[2]->parameters.Find("game_currency_balance")->AsLong(), 7);
}

TEST_F(BankTest, LocalBankAnnouncesItsBalanceOnInitialisingAndMeasuresTheStage)
{
    m_save->SetLong(LocalBank::SIMPLE_BANK_KEY, "", 12);
    LocalBank bank;
    bank.InitialiseBank(m_interface);
    // The local bank announces its loaded balance with a difference of 0, unlike the store-backed
    // bank, which reports the full balance as the difference.
    EXPECT_EQ(announced, (std::vector<Announcement>{{12, "", 0}}));

    GameCoreEvents::SendGameStartedEvent();
    bank.AddMoney(8, "", "", "");
    // Only money added after the game started counts: 20 - 12 = 8. A currency that was never
    // touched gives 0.
    EXPECT_EQ(bank.GetMoneyEarnedOnCurrentStage(""), 8);
    EXPECT_EQ(bank.GetMoneyEarnedOnCurrentStage("gems"), 0);
}

TEST_F(BankTest, TheFacadeHandsOutTheInstalledBank)
{
    LocalBank bank;
    Zirodadu::InitialiseGameCoreZirodadu(nullptr, nullptr, &bank);
    ASSERT_NE(Zirodadu::GameCore(), nullptr);
    // Compares addresses: the facade must return the very object it was given, not a copy.
    EXPECT_EQ(Zirodadu::GameCore()->Bank()->BaseBank(), &bank);
}

} // namespace
