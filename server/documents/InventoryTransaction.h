#pragma once

#include "settings/model/ServerObjectDocument.h"

#include <cstdint>
#include <optional>
#include <string>

namespace VTServer::Requests
{

// One quantity change of a consumption; travels nested in a consumption answer and has no
// object type of its own.
class InventoryTransaction : public ServerObject<InventoryTransaction, ServerObjectDocument>
{
public:
    std::optional<std::string> itemCode;
    std::int32_t newQuantity = 0;
    std::int32_t originalQuantity = 0;

    static void AddMappings(Mapper& m)
    {
        m.Include<ServerObjectDocument>();
        m.Map("resource_code", &InventoryTransaction::itemCode);
        m.Map("new_quantity", &InventoryTransaction::newQuantity);
        m.Map("original_quantity", &InventoryTransaction::originalQuantity);
    }
};

} // namespace VTServer::Requests
