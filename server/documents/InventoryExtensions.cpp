/*
 * Reads one item's quantity with find, not operator[], so asking for an unknown code adds no
 * entry.
 */
#include "server/documents/InventoryExtensions.h"

namespace VTServer
{

std::int32_t InventoryExtensions::GetInventoryItemBalance(const Inventory& inventory, std::string_view code)
{
    if (!inventory.balances) return 0;
    const auto found = inventory.balances->find(code);
    return found == inventory.balances->end() ? 0 : found->second;
}

} // namespace VTServer
