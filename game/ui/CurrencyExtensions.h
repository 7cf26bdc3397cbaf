#pragma once

#include <map>
#include <string>

namespace Tazzaroll
{

// ISO 4217 currency codes to the symbols the shop shows beside a store price.
class CurrencyExtensions
{
public:
    // The symbol of the code, or empty for a code the table does not hold. Codes are exact
    // upper-case keys: "usd" is not "USD".
    static std::string ConvertISOToSymbol(const std::string& isoCurrencyCode);

    // Filled once, on first use, and never changed afterwards.
    static const std::map<std::string, std::string>& currencySymbolMap();

private:
    static void PopulateCurrencySymbolMap(std::map<std::string, std::string>& map);
};

} // namespace Tazzaroll
