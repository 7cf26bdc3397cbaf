#pragma once

#include "server/documents/Inventory.h"

#include <cstdint>
#include <string_view>

namespace VTServer
{

class InventoryExtensions
{
public:
    // The quantity of code; 0 when the inventory has no balances or none for code.
    static std::int32_t GetInventoryItemBalance(const Inventory& inventory, std::string_view code);
};

} // namespace VTServer
