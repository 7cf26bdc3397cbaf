/*
 * Carries out each money operation as a read from the save store, a calculation, a write and an
 * announcement. No balance is cached here, so every operation starts from the stored value. The
 * write comes before the announcement because the base class handler reads the balance back while
 * the event is raised.
 */
#include "core/bank/LocalBank.h"

#include "core/facade/CoreAccess.h"
#include "core/gamecore/GameCoreEvents.h"

namespace VTGameCore
{

using Events::GameCoreEvents;

std::int64_t LocalBank::FetchCurrentMoney(const std::string& currencyID)
{
    VTCore::Zirodadu::CoreAccess* core = VTCore::Zirodadu::Core();
    return core ? core->GetLong(SIMPLE_BANK_KEY, 0, currencyID) : 0;
}

void LocalBank::Store(const std::string& currencyID, std::int64_t value)
{
    if (VTCore::Zirodadu::CoreAccess* core = VTCore::Zirodadu::Core())
        core->SetLong(SIMPLE_BANK_KEY, value, currencyID);
}

void LocalBank::AddMoney(std::int64_t money, const std::string& context, const std::string& rewardType,
                         const std::string& currencyID)
{
    // The amount is added as given: a negative one lowers the balance, with no floor at zero.
    const std::int64_t balance = FetchCurrentMoney(currencyID) + money;
    Store(currencyID, balance);
    SendBankAnalyticsEvent(EARNED_CONTEXT, ClampToInt32(money), balance, context, rewardType);
    GameCoreEvents::SendMoneyValueChanged(balance, currencyID, money);
}

void LocalBank::OverrideMoney(std::int64_t money, const std::string& currencyId)
{
    // Read before the write, since the event needs the difference: going from 100 to 40 announces
    // 40 and -60.
    const std::int64_t old = FetchCurrentMoney(currencyId);
    SendBankAnalyticsEvent(OVERRIDE_CONTEXT, ClampToInt32(money), money, OVERRIDE_CONTEXT, "");
    Store(currencyId, money);
    GameCoreEvents::SendMoneyValueChanged(money, currencyId, money - old);
}

bool LocalBank::Purchase(std::int64_t cost, const std::string&, const std::string& currencyID)
{
    const std::int64_t balance = FetchCurrentMoney(currencyID);
    // A cost equal to the balance passes and leaves 0. With 100 and a cost of 30, 70 is stored and
    // the event carries 70 and -30.
    if (balance < cost) return false;
    const std::int64_t after = balance - cost;
    SendBankAnalyticsEvent(PURCHASE_CONTEXT, ClampToInt32(-cost), after, "", "");
    Store(currencyID, after);
    GameCoreEvents::SendMoneyValueChanged(after, currencyID, -cost);
    return true;
}

void LocalBank::InitialiseBank(IDelegate* bankDelegate)
{
    BaseBank::InitialiseBank(bankDelegate);
    // Must run before the announcement below, so that the balance sent out, and the one handlers
    // read back, already includes migrated money.
    MigrateOldBankKeyDataToNewKey();
    GameCoreEvents::SendMoneyValueChanged(FetchCurrentMoney(""), "", 0);
}

void LocalBank::MigrateOldBankKeyDataToNewKey()
{
    VTCore::Zirodadu::CoreAccess* core = VTCore::Zirodadu::Core();
    // This runs on every initialisation and does nothing when the old key does not exist.
    if (core && core->BucketKeyExists(OLD_SIMPLE_BANK_KEY))
        core->TransferBucketKeyAndSubkeys(OLD_SIMPLE_BANK_KEY, SIMPLE_BANK_KEY);
}

} // namespace VTGameCore
