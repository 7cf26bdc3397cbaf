#pragma once

#include "analytics/schemas/BaseSchema.h"

#include <cstdint>
#include <string>

namespace VTAnalytics::Analytics
{

// One change of a bank balance: what kind, by how much, the balance after it, and why.
class BankTransactionSchema : public ClosedSchema
{
public:
    static constexpr const char* EVENT_NAME = "bank_transaction";
    static constexpr const char* CURRENCY_TYPE = "game_currency_type";
    static constexpr const char* VALUE = "app_action_value";
    static constexpr const char* BALANCE = "game_currency_balance";
    static constexpr const char* ACTION_CONTEXT = "app_action_context";
    static constexpr const char* CURRENCY_CONTEXT = "game_currency_context";

    // An empty context is left out.
    BankTransactionSchema(const std::string& eventType, std::int32_t money, std::int64_t total,
                          const std::string& context, const std::string& rewardType)
        : ClosedSchema(EVENT_NAME)
    {
        SetDictValue(CURRENCY_TYPE, eventType);
        SetDictValue(VALUE, money);
        SetDictValue(BALANCE, total);
        SetDictValue(ACTION_CONTEXT, rewardType);
        if (!context.empty()) SetDictValue(CURRENCY_CONTEXT, context);
    }
};

} // namespace VTAnalytics::Analytics
