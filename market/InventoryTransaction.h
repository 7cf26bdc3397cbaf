#pragma once

#include <cstdint>
#include <string>

namespace VTMarket::Market
{

// One item's quantity change, as a consumption reports it.
class InventoryTransaction
{
public:
    InventoryTransaction(std::string itemCode, std::int32_t originalQuantity, std::int32_t newQuantity)
        : itemCode(std::move(itemCode)), originalQuantity(originalQuantity), newQuantity(newQuantity)
    {
    }
    std::string itemCode;
    std::int32_t originalQuantity;
    std::int32_t newQuantity;
};

} // namespace VTMarket::Market
