/*
 * Keeps balances in the market store and turns changes there into game-core money events. Every
 * operation first resolves an empty currency id to the delegate's reward currency, then works
 * through the store interface. For each tracked currency the bank remembers the last balance it
 * saw, and store events make it compare that with the present one and announce the difference.
 * InitialiseBank must run first, since it fills the default currency, the tracked list and the
 * subscriptions.
 */
#include "core/bank/OrvexBank.h"

#include "core/facade/Zirodadu.h"
#include "core/gamecore/GameCoreEvents.h"
#include "engine/core/Log.h"
#include "market/MarketAccess.h"
#include "market/MarketEvents.h"

#include <algorithm>
#include <array>

namespace VTGameCore
{

using Events::GameCoreEvents;
using VTMarket::Events::MarketEvents;

namespace
{
// The store behind the facade.
class FacadeStore final : public OrvexBank::IStore
{
public:
    std::int32_t GetBalanceForCurrency(const std::string& currencyCode) override
    {
        VTCore::Zirodadu::MarketAccess* market = VTCore::Zirodadu::Market();
        // Without a market the balance reads as 0, and the transaction below is dropped.
        return market ? market->GetBalanceForCurrency(currencyCode) : 0;
    }
    void DoCurrencyTransaction(const std::string& currencyCode, std::int32_t amount,
                               const std::string& description) override
    {
        if (VTCore::Zirodadu::MarketAccess* market = VTCore::Zirodadu::Market())
            market->DoCurrencyTransaction(currencyCode, amount, description);
    }
};

// Holds no state and looks the market up on each call, so all banks built without a store of their
// own can share it.
FacadeStore s_facadeStore;

// The store events after which balances may have changed.
std::array<engine::Event<>*, 3> StoreEvents()
{
    // The order matters: UnsubscribeFromStore pairs each saved token with the event at the same
    // index.
    return {&MarketEvents::CurrencyUpdated, &MarketEvents::ProductPurchased, &MarketEvents::ProductsFetched};
}
} // namespace

OrvexBank::OrvexBank() : m_store(&s_facadeStore) {}

// The bank keeps only a pointer, so the store passed in must outlive it.
OrvexBank::OrvexBank(IStore& store) : m_store(&store) {}

OrvexBank::~OrvexBank()
{
    // The store handlers capture this bank, so they must be gone before it is; the base destructor
    // removes only its own two.
    UnsubscribeFromStore();
}

const std::string& OrvexBank::Resolve(const std::string& currencyID) const
{
    // Returns a reference to either the member or the argument, so it lasts only as long as that
    // string.
    return currencyID.empty() ? m_defaultCurrency : currencyID;
}

std::int64_t OrvexBank::Balance(const std::string& currencyID)
{
    return m_store->GetBalanceForCurrency(currencyID);
}

void OrvexBank::Transaction(const std::string& currencyID, std::int64_t amount,
                            const std::string& description)
{
    // The store takes 32-bit amounts, so a larger one is cut to the limit rather than wrapped.
    m_store->DoCurrencyTransaction(currencyID, ClampToInt32(amount), description);
}

std::int64_t OrvexBank::FetchCurrentMoney(const std::string& currencyID)
{
    return Balance(Resolve(currencyID));
}

void OrvexBank::AddMoney(std::int64_t money, const std::string& context, const std::string& rewardType,
                         const std::string& currencyID)
{
    const std::string id = Resolve(currencyID);
    // The expected balance is worked out before the transaction, so UpdateCurrency can compare it
    // with what the store then reports.
    UpdateCurrency(id, Balance(id) + money, money, context, rewardType);
}

void OrvexBank::OverrideMoney(std::int64_t money, const std::string& currencyId)
{
    const std::string id = Resolve(currencyId);
    const std::int64_t balance = Balance(id);
    // The store only takes relative amounts, so the balance is emptied first and then filled: from
    // 80 to 50 means -80, then +50.
    Transaction(id, -balance, OVERRIDE_MONEY_DESCRIPTION);
    Transaction(id, money, OVERRIDE_MONEY_DESCRIPTION);
    SendBankAnalyticsEvent(OVERRIDE_CONTEXT, ClampToInt32(money), money, "", "");
    GameCoreEvents::SendMoneyValueChanged(money, id, money);
}

bool OrvexBank::Purchase(std::int64_t cost, const std::string& description, const std::string& currencyID)
{
    const std::string id = Resolve(currencyID);
    const std::int64_t balance = Balance(id);
    // Nothing is sent or changed when the balance is too low; a cost equal to the balance passes.
    if (balance < cost) return false;
    SendBankAnalyticsEvent(PURCHASE_CONTEXT, ClampToInt32(-cost), balance - cost, "", "");
    Transaction(id, -cost, description);
    GameCoreEvents::SendMoneyValueChanged(balance - cost, id, -cost);
    return true;
}

void OrvexBank::InitialiseBank(IDelegate* bankDelegate)
{
    BaseBank::InitialiseBank(bankDelegate);
    // Old handlers are dropped first, so that initialising again does not leave two sets, each
    // announcing changes.
    UnsubscribeFromStore();
    for (engine::Event<>* event : StoreEvents())
        m_storeTokens.push_back(event->Add([this] { MarketEventsOnCurrencyUpdated(); }));

    m_defaultCurrency = bankDelegate ? bankDelegate->GetGameRewardCurrencyID() : std::string();
    m_currencies = bankDelegate ? bankDelegate->GetGameCurrenciesOrvex() : std::vector<std::string>();
    // The default currency is always tracked, even if the delegate's list lacks it. Without a
    // delegate the list is a single empty code.
    if (std::find(m_currencies.begin(), m_currencies.end(), m_defaultCurrency) == m_currencies.end())
        m_currencies.push_back(m_defaultCurrency);
    // Runs parallel to m_currencies: the same index means the same currency, so the two must
    // change together.
    m_prevMoney.assign(m_currencies.size(), 0);
    for (std::size_t i = 0; i < m_currencies.size(); ++i)
    {
        m_prevMoney[i] = Balance(m_currencies[i]);
        // The first announcement treats the whole balance as the change: 250 is sent with a
        // difference of 250.
        GameCoreEvents::SendMoneyValueChanged(m_prevMoney[i], m_currencies[i], m_prevMoney[i]);
    }
}

void OrvexBank::Dispose()
{
    BaseBank::Dispose();
    UnsubscribeFromStore();
}

void OrvexBank::UnsubscribeFromStore()
{
    const auto events = StoreEvents();
    // Clearing the tokens afterwards lets both Dispose and the destructor call this; the second
    // call finds nothing to remove.
    for (std::size_t i = 0; i < m_storeTokens.size() && i < events.size(); ++i)
        events[i]->Remove(m_storeTokens[i]);
    m_storeTokens.clear();
}

void OrvexBank::MarketEventsOnCurrencyUpdated()
{
    for (std::size_t i = 0; i < m_currencies.size(); ++i)
    {
        const std::int64_t balance = Balance(m_currencies[i]);
        // Several store events can follow one change; only the first to see a new balance
        // announces it.
        if (balance == m_prevMoney[i]) continue;
        const std::int64_t previous = m_prevMoney[i];
        // Recorded before the announcement, so a store event raised while subscribers react does
        // not announce the same change again.
        m_prevMoney[i] = balance;
        GameCoreEvents::SendMoneyValueChanged(balance, m_currencies[i], balance - previous);
    }
}

// Adding 50 to 100 expects 150. If the store then reports 120, the event carries 120 and a
// difference of 120 - (150 - 50) = 20. A balance that matches is not announced here; that is left
// to a store event raised during the transaction.
void OrvexBank::UpdateCurrency(const std::string& currencyID, std::int64_t expected, std::int64_t money,
                               const std::string& context, const std::string& rewardType)
{
    const auto found = std::find(m_currencies.begin(), m_currencies.end(), currencyID);
    Transaction(currencyID, money, context);
    SendBankAnalyticsEvent(EARNED_CONTEXT, ClampToInt32(money), expected, context, rewardType);
    const std::int64_t readBack = Balance(currencyID);
    // The store refused or held the change, so it announced nothing true: tell subscribers what
    // the balance really is and by how much it really changed.
    if (readBack != expected)
        GameCoreEvents::SendMoneyValueChanged(readBack, currencyID, readBack - (expected - money));
    // From here on the new balance counts as seen, so a later store event finds no difference for
    // it. An untracked currency has no slot to update and only logs a warning.
    if (found != m_currencies.end())
        m_prevMoney[static_cast<std::size_t>(found - m_currencies.begin())] = readBack;
    else
        engine::Log::Warning(CURRENCY_NOT_FOUND_WARNING);
}

} // namespace VTGameCore
