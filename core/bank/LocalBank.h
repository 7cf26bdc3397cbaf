#pragma once

#include "core/bank/BaseBank.h"
#include "core/save/buckets/BucketGameCore.h"

namespace VTGameCore
{

// Keeps one balance per currency in the save store, under "simple_bank_money_core" with the
// currency id as sub-key (the bare key for an empty id). Without a save store it reads 0 and
// drops its writes; its events are raised all the same.
class LocalBank : public BaseBank
{
public:
    static constexpr const char* OLD_SIMPLE_BANK_KEY = "simple_bank_money";
    static constexpr const char* SIMPLE_BANK_KEY = VTCore::BucketGameCore::SIMPLE_BANK_MONEY_CORE;

    void AddMoney(std::int64_t money, const std::string& context, const std::string& rewardType,
                  const std::string& currencyID) override;
    void OverrideMoney(std::int64_t money, const std::string& currencyId) override;
    bool Purchase(std::int64_t cost, const std::string& description, const std::string& currencyID) override;
    std::int64_t FetchCurrentMoney(const std::string& currencyID) override;
    // Migrates the old key, then announces the default balance.
    void InitialiseBank(IDelegate* bankDelegate) override;

    void MigrateOldBankKeyDataToNewKey();

private:
    static void Store(const std::string& currencyID, std::int64_t value);
};

} // namespace VTGameCore
