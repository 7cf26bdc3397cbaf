/*
 * Defines the interface through which events and purchases reach an analytics sink. Callers use
 * the non-virtual LogEvent and ProductPurchased, which forward to the virtual Internal methods
 * that a sink overrides.
 */
#pragma once

#include <string>

namespace VTAnalytics::Analytics
{

class BaseSchema;

// A sink of the analytics manager: it receives every logged event.
class BaseProvider
{
public:
    // Virtual, so that deleting a sink through a BaseProvider pointer runs the derived destructor.
    virtual ~BaseProvider() = default;

    virtual void StartSession() = 0;
    virtual void FlushSession() = 0;
    virtual void LogEventInternal(const BaseSchema& schema) = 0;
    // Empty rather than pure, so a sink that does not handle purchases need not override it.
    virtual void ProductPurchasedInternal(double /*price*/, const std::string& /*currencyCode*/,
                                          const std::string& /*productCode*/,
                                          const std::string& /*transactionID*/,
                                          const std::string& /*receipt*/)
    {
    }
    virtual void AppSuspendHasBegun(bool /*suspend*/) {}

    void LogEvent(const BaseSchema& schema) { LogEventInternal(schema); }
    void ProductPurchased(double price, const std::string& currencyCode, const std::string& productCode,
                          const std::string& transactionID, const std::string& receipt)
    {
        ProductPurchasedInternal(price, currencyCode, productCode, transactionID, receipt);
    }
};

} // namespace VTAnalytics::Analytics
