#pragma once

#include "server/documents/Product.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace VTServer
{

// Reading a product's costs and grants.
class ProductExtensions
{
public:
    // The value of the first cost; -1 without costs.
    static std::int32_t GetCost(const Product& product);
    // The currency code of the first cost; empty without costs.
    static std::string GetCostCurrency(const Product& product);
    // The value of the cost at costIndex; -1 for an index outside the costs.
    static std::int32_t GetCostAtIndex(const Product& product, std::int32_t costIndex);
    // The currency code of the cost at costIndex; empty for an index outside the costs.
    static std::string GetCostCurrencyAtIndex(const Product& product, std::int32_t costIndex);
    // The code of every side effect that names one, in order.
    static std::vector<std::string> GetInventoryItemCodes(const Product& product);
    // The quantity the product grants of currencyCode (exact comparison); 0 for none.
    static std::int32_t GetCurrencyQuantity(const Product& product, std::string_view currencyCode);
};

} // namespace VTServer
