/*
 * Answers questions about a product's costs and grants without changing it. The cost readers all
 * go through one bounds check, so a bad index yields a fallback value.
 */
#include "server/documents/ProductExtensions.h"

namespace VTServer
{
namespace
{
// The result points into product.costs and is valid only while that list is unchanged. With two
// costs, index 1 gives the second, while 2 and -1 give null.
const Product::Cost* CostAt(const Product& product, std::int32_t costIndex)
{
    // The unset test must come first, since size() may not be called on an empty optional.
    if (!product.costs || costIndex < 0 || static_cast<std::size_t>(costIndex) >= product.costs->size())
        return nullptr;
    return &(*product.costs)[static_cast<std::size_t>(costIndex)];
}
} // namespace

std::int32_t ProductExtensions::GetCost(const Product& product)
{
    return GetCostAtIndex(product, 0);
}

std::string ProductExtensions::GetCostCurrency(const Product& product)
{
    return GetCostCurrencyAtIndex(product, 0);
}

std::int32_t ProductExtensions::GetCostAtIndex(const Product& product, std::int32_t costIndex)
{
    const Product::Cost* cost = CostAt(product, costIndex);
    return cost ? cost->value : -1;
}

std::string ProductExtensions::GetCostCurrencyAtIndex(const Product& product, std::int32_t costIndex)
{
    const Product::Cost* cost = CostAt(product, costIndex);
    // A cost that has no code gives the same empty string as a bad index.
    return cost ? cost->relatedCode.value_or(std::string()) : std::string();
}

std::vector<std::string> ProductExtensions::GetInventoryItemCodes(const Product& product)
{
    std::vector<std::string> codes;
    if (!product.sideEffects) return codes;
    for (const Product::SideEffect& effect : *product.sideEffects)
        if (effect.relatedCode) codes.push_back(*effect.relatedCode);
    return codes;
}

std::int32_t ProductExtensions::GetCurrencyQuantity(const Product& product, std::string_view currencyCode)
{
    // Several side effects may grant the same currency, so they are added up: 100 and 20 give 120.
    std::int64_t total = 0;
    if (product.sideEffects)
        for (const Product::SideEffect& effect : *product.sideEffects)
            if (effect.relatedCode && *effect.relatedCode == currencyCode) total += effect.quantity;
    return static_cast<std::int32_t>(total);
}

} // namespace VTServer
