#pragma once

#include "engine/core/Event.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace VTGameCore
{

// The soft-currency bank behind the game-core access. Balances are 64-bit; an empty currency
// id stands for a missing one. Every change is announced on GameCoreEvents::MoneyValueChanged.
// Main thread only.
class BaseBank
{
public:
    class IDelegate
    {
    public:
        virtual ~IDelegate() = default;
        virtual std::string GetGameRewardCurrencyID() const = 0;
        virtual std::vector<std::string> GetGameCurrenciesOrvex() const = 0;
    };

    static constexpr const char* EARNED_CONTEXT = "currency_earned";
    static constexpr const char* PURCHASE_CONTEXT = "purchase";
    static constexpr const char* OVERRIDE_CONTEXT = "override";

    BaseBank() = default;
    virtual ~BaseBank();
    BaseBank(const BaseBank&) = delete;
    BaseBank& operator=(const BaseBank&) = delete;

    virtual void AddMoney(std::int64_t money, const std::string& context, const std::string& rewardType,
                          const std::string& currencyID) = 0;
    virtual void OverrideMoney(std::int64_t money, const std::string& currencyId) = 0;
    // False, changing nothing, when the balance is below the cost.
    virtual bool Purchase(std::int64_t cost, const std::string& description,
                          const std::string& currencyID) = 0;
    virtual std::int64_t FetchCurrentMoney(const std::string& currencyID) = 0;
    // Stores the delegate and subscribes to game starts and balance changes.
    virtual void InitialiseBank(IDelegate* bankDelegate);
    virtual void Dispose();
    virtual bool CanAfford(std::int64_t cost, const std::string& currencyID);

    // The delegate's answers; empty without a delegate.
    std::string GetGameRewardCurrencyID() const;
    std::vector<std::string> GetGameCurrenciesOrvex() const;

    // Adds a "bank_transaction" event when the settings enable bank analytics.
    static void SendBankAnalyticsEvent(const std::string& eventType, std::int32_t money, std::int64_t total,
                                       const std::string& context, const std::string& rewardType);
    // The 32-bit value nearest to value: the store and the analytics event carry 32 bits.
    static std::int32_t ClampToInt32(std::int64_t value);

    void SetStageStartingMoney();
    void SetStageStartingMoney(const std::string& currencyID);
    void HandleBankValueChanged(std::int64_t newValue, const std::string& currencyID, std::int64_t diff);
    // Balance now minus balance at the last game start; 0 when either is unknown.
    std::int64_t GetMoneyEarnedOnCurrentStage(const std::string& currencyID) const;
    void TryAddMoneyEntry(const std::string& currencyID, std::map<std::string, std::int64_t>& entries);

protected:
    IDelegate* m_bankDelegate = nullptr;
    std::map<std::string, std::int64_t> m_moneyAtStartOfStage;
    std::map<std::string, std::int64_t> m_newBankValue;

private:
    engine::EventToken m_gameStartedToken;
    engine::EventToken m_moneyChangedToken;
    bool m_subscribed = false;
};

} // namespace VTGameCore
