#pragma once

#include "core/bank/BaseBank.h"

#include <cstdint>
#include <string>
#include <vector>

namespace VTGameCore
{

// Keeps no balance of its own: balances are the store's (its bank mutation log, synced with
// the backend) and every change is a store transaction. The store works in 32 bits, so
// amounts are clamped to that range on the way in. A change the store announces is passed on
// by MarketEventsOnCurrencyUpdated; a change the store refused is announced with the balance
// read back.
class OrvexBank : public BaseBank
{
public:
    static constexpr const char* OVERRIDE_MONEY_DESCRIPTION = "OverrideMoney";
    static constexpr const char* CURRENCY_NOT_FOUND_WARNING =
        "CurrencyID not found in the m_currencies array. Make sure to include all currencies used.";

    // What the bank asks of the store; by default the facade's market access.
    class IStore
    {
    public:
        virtual ~IStore() = default;
        virtual std::int32_t GetBalanceForCurrency(const std::string& currencyCode) = 0;
        virtual void DoCurrencyTransaction(const std::string& currencyCode, std::int32_t amount,
                                           const std::string& description) = 0;
    };

    OrvexBank();
    // Over another store; it must outlive the bank.
    explicit OrvexBank(IStore& store);
    ~OrvexBank() override;

    void AddMoney(std::int64_t money, const std::string& context, const std::string& rewardType,
                  const std::string& currencyID) override;
    void OverrideMoney(std::int64_t money, const std::string& currencyId) override;
    bool Purchase(std::int64_t cost, const std::string& description, const std::string& currencyID) override;
    std::int64_t FetchCurrentMoney(const std::string& currencyID) override;
    // Requires the delegate: it names the default currency and the tracked ones.
    void InitialiseBank(IDelegate* bankDelegate) override;
    void Dispose() override;

    void MarketEventsOnCurrencyUpdated();
    void UpdateCurrency(const std::string& currencyID, std::int64_t expected, std::int64_t money,
                        const std::string& context, const std::string& rewardType);

    const std::vector<std::string>& Currencies() const { return m_currencies; }
    const std::string& DefaultCurrency() const { return m_defaultCurrency; }

private:
    const std::string& Resolve(const std::string& currencyID) const;
    std::int64_t Balance(const std::string& currencyID);
    void Transaction(const std::string& currencyID, std::int64_t amount, const std::string& description);
    void UnsubscribeFromStore();

    IStore* m_store;
    std::string m_defaultCurrency;
    std::vector<std::string> m_currencies;
    std::vector<std::int64_t> m_prevMoney;
    std::vector<engine::EventToken> m_storeTokens;
};

} // namespace VTGameCore
