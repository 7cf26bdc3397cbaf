#pragma once

#include "analytics/schemas/BaseSchema.h"

#include <cstdint>
#include <string>

namespace VTAnalytics::Analytics
{

// "bank_transaction": one change of a bank balance: what kind, by how much, the balance after
// it, and why.
class BankTransactionSchema : public ClosedSchema
{
public:
    static constexpr const char* EVENT_NAME = "bank_transaction";

    // An empty context is left out.
    BankTransactionSchema(const std::string& eventType, std::int32_t money, std::int64_t total,
                          const std::string& context, const std::string& rewardType)
        : ClosedSchema(EVENT_NAME)
    {
        using P = AnalyticParameterTypes;
        SetDictValue(P::GameCurrencyType, eventType);
        SetDictValue(P::AppActionValue, money);
        SetDictValue(P::GameCurrencyBalance, total);
        SetDictValue(P::AppActionContext, rewardType);
        SetIfNotEmpty(P::GameCurrencyContext, context);
    }
};

} // namespace VTAnalytics::Analytics
