/*
 * Defines the events for store purchases, granted items and currency changes. Each is closed and
 * filled wholly by its constructor, which copies the arguments under fixed parameter keys without
 * checking or converting them. Two values are chosen here: the currency type name, and the context
 * of a completed purchase, which is set only for the sandbox.
 */
#pragma once

#include "analytics/schemas/BaseSchema.h"

#include <cstdint>
#include <string>

namespace VTAnalytics::Analytics
{

// "currency_transaction": a change of a store currency balance.
class CurrencyTransactionSchema : public ClosedSchema
{
public:
    // Selects the name the event reports; see CurrencyTypeName.
    enum class CurrencyType
    {
        HARD,
        SOFT,
    };

    static constexpr const char* EVENT_NAME = "currency_transaction";

    // The amount and the balance are passed on as given: the balance is not worked out from the
    // amount, so the caller has to supply a matching pair.
    CurrencyTransactionSchema(CurrencyType type, const std::string& currencyCode, std::int64_t amount,
                              std::int64_t balance, const std::string& description)
        : ClosedSchema(EVENT_NAME)
    {
        using P = AnalyticParameterTypes;
        // A soft currency's code travels inside this name, as the event has no key of its own for
        // it.
        SetDictValue(P::GameCurrencyType, CurrencyTypeName(type, currencyCode));
        SetDictValue(P::GameCurrencyAdjustment, amount);
        SetDictValue(P::GameCurrencyBalance, balance);
        SetDictValue(P::GameCurrencyContext, description);
    }

    // HARD ignores the code. SOFT with "coffee_coins" gives "soft_currency_coffee_coins".
    static std::string CurrencyTypeName(CurrencyType type, const std::string& currencyCode)
    {
        if (type == CurrencyType::HARD) return "hard_currency";
        // An empty code gives the bare name, without a trailing underscore. The + binds tighter
        // than the ?:, so the prefix belongs to the second branch only.
        return currencyCode.empty() ? "soft_currency" : "soft_currency_" + currencyCode;
    }
};

// "game_item": items granted by a product.
class GameItemSchema : public ClosedSchema
{
public:
    static constexpr const char* EVENT_NAME = "game_item";

    GameItemSchema(const std::string& context, const std::string& itemID, int quantity)
        : ClosedSchema(EVENT_NAME)
    {
        SetDictValue(AnalyticParameterTypes::GameItemContext, context);
        SetDictValue(AnalyticParameterTypes::GameItemType, itemID);
        SetDictValue(AnalyticParameterTypes::GameItemValue, quantity);
    }
};

// "iap_complete": a completed store purchase. Only a sandbox purchase carries a context.
class IAPCompleteSchema : public ClosedSchema
{
public:
    static constexpr const char* EVENT_NAME = "iap_complete";
    static constexpr const char* CONTEXT_SANDBOX = "SANDBOX";

    // The price is a plain number that means something only together with the currency beside it.
    IAPCompleteSchema(bool sandbox, const std::string& productCode, const std::string& currency, float price,
                      bool restore)
        : ClosedSchema(EVENT_NAME)
    {
        using P = AnalyticParameterTypes;
        if (sandbox) SetDictValue(P::AppIAPContext, CONTEXT_SANDBOX);
        SetDictValue(P::AppIAPID, productCode);
        SetDictValue(P::AppIAPCurrency, currency);
        SetDictValue(P::AppIAPPrice, price);
        SetDictValue(P::AppIAPRestore, restore);
    }
};

// "iap_failed": a store purchase that failed, with the store's error text.
class IAPFailedSchema : public ClosedSchema
{
public:
    static constexpr const char* EVENT_NAME = "iap_failed";

    IAPFailedSchema(const std::string& error, const std::string& productCode, const std::string& currency,
                    float price)
        : ClosedSchema(EVENT_NAME)
    {
        using P = AnalyticParameterTypes;
        // The same key holds the sandbox marker in iap_complete, so a reader of AppIAPContext has
        // to look at the event name first.
        SetDictValue(P::AppIAPContext, error);
        SetDictValue(P::AppIAPID, productCode);
        SetDictValue(P::AppIAPCurrency, currency);
        SetDictValue(P::AppIAPPrice, price);
    }
};

} // namespace VTAnalytics::Analytics
