/*
 * Tracks how much money each currency has gained since the game started, on top of whatever
 * balance a derived bank reports through FetchCurrentMoney. InitialiseBank connects it to two
 * game-core events: a game start records the starting balance, and a money change refreshes the
 * current one. The earned amount is the difference between these two maps. Dispose breaks the
 * connection, and the analytics helper is shared by the derived banks.
 */
#include "core/bank/BaseBank.h"

#include "analytics/AnalyticsAccess.h"
#include "analytics/schemas/BankTransactionSchema.h"
#include "core/facade/Zirodadu.h"
#include "core/gamecore/GameCoreEvents.h"
#include "settings/GameSettingsAccess.h"
#include "settings/sections/GameSettings.h"

#include <limits>

namespace VTGameCore
{

using Events::GameCoreEvents;

// Virtual calls in a destructor stop at this class, so a derived bank's own Dispose does not run
// from here; it must release its own subscriptions in its own destructor.
BaseBank::~BaseBank()
{
    Dispose();
}

void BaseBank::InitialiseBank(IDelegate* bankDelegate)
{
    m_bankDelegate = bankDelegate;
    // A repeated call replaces the delegate but does not add the handlers again, which would
    // handle each event twice.
    if (m_subscribed) return;
    m_subscribed = true;
    m_gameStartedToken = GameCoreEvents::GameStarted.Add([this] { SetStageStartingMoney(); });
    m_moneyChangedToken = GameCoreEvents::MoneyValueChanged.Add(
        [this](std::int64_t newValue, const std::string& currencyID, std::int64_t diff)
        { HandleBankValueChanged(newValue, currencyID, diff); });
}

void BaseBank::Dispose()
{
    if (!m_subscribed) return;
    // Clearing the flag makes a second Dispose harmless and lets a later InitialiseBank subscribe
    // again.
    m_subscribed = false;
    GameCoreEvents::GameStarted.Remove(m_gameStartedToken);
    GameCoreEvents::MoneyValueChanged.Remove(m_moneyChangedToken);
}

bool BaseBank::CanAfford(std::int64_t cost, const std::string& currencyID)
{
    return FetchCurrentMoney(currencyID) >= cost;
}

std::string BaseBank::GetGameRewardCurrencyID() const
{
    return m_bankDelegate ? m_bankDelegate->GetGameRewardCurrencyID() : std::string();
}

std::vector<std::string> BaseBank::GetGameCurrenciesOrvex() const
{
    return m_bankDelegate ? m_bankDelegate->GetGameCurrenciesOrvex() : std::vector<std::string>();
}

std::int32_t BaseBank::ClampToInt32(std::int64_t value)
{
    constexpr std::int64_t lo = std::numeric_limits<std::int32_t>::min();
    constexpr std::int64_t hi = std::numeric_limits<std::int32_t>::max();
    // For example, 3,000,000,000 becomes 2,147,483,647 instead of wrapping to a negative number.
    return static_cast<std::int32_t>(value < lo ? lo : value > hi ? hi : value);
}

void BaseBank::SendBankAnalyticsEvent(const std::string& eventType, std::int32_t money, std::int64_t total,
                                      const std::string& context, const std::string& rewardType)
{
    VTCore::Zirodadu::GameSettingsAccess* settingsAccess = VTCore::Zirodadu::GameSettings();
    const auto settings = settingsAccess ? settingsAccess->GetGameSettings() : nullptr;
    if (!settings || !settings->gameCoreSettings || !settings->gameCoreSettings->enableBankAnalytics) return;
    if (VTCore::Zirodadu::AnalyticsAccess* analytics = VTCore::Zirodadu::Analytics())
        analytics->AddEvent(
            VTAnalytics::Analytics::BankTransactionSchema(eventType, money, total, context, rewardType));
}

void BaseBank::SetStageStartingMoney()
{
    m_moneyAtStartOfStage[""] = FetchCurrentMoney("");
    // With both maps equal, every recorded currency shows 0 earned until its next change.
    m_newBankValue = m_moneyAtStartOfStage;
}

void BaseBank::SetStageStartingMoney(const std::string& currencyID)
{
    m_moneyAtStartOfStage[currencyID] = FetchCurrentMoney(currencyID);
    m_newBankValue = m_moneyAtStartOfStage;
}

void BaseBank::HandleBankValueChanged(std::int64_t, const std::string& currencyID, std::int64_t)
{
    // The balance is fetched again instead of taken from the event, so a bank must store a new
    // balance before announcing it.
    m_newBankValue[currencyID] = FetchCurrentMoney(currencyID);
}

std::int64_t BaseBank::GetMoneyEarnedOnCurrentStage(const std::string& currencyID) const
{
    const auto now = m_newBankValue.find(currencyID);
    const auto start = m_moneyAtStartOfStage.find(currencyID);
    // A currency with no starting record gives 0, not its whole balance. With a start of 100 and
    // 130 now, the result is 30, and spending can make it negative.
    if (now == m_newBankValue.end() || start == m_moneyAtStartOfStage.end()) return 0;
    return now->second - start->second;
}

void BaseBank::TryAddMoneyEntry(const std::string& currencyID, std::map<std::string, std::int64_t>& entries)
{
    // An entry already in the map is overwritten.
    entries[currencyID] = FetchCurrentMoney(currencyID);
}

} // namespace VTGameCore
