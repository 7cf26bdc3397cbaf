#pragma once

#include "server/documents/InventoryTransaction.h"
#include "settings/model/ServerObjectDocument.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace VTServer
{

// The outcome of consuming one item; travels nested in a consumption answer and has no object
// type of its own.
class InventoryConsumptionOperation : public ServerObject<InventoryConsumptionOperation, ServerObjectDocument>
{
public:
    std::optional<std::string> itemCode;
    std::int32_t consumeCount = 0;
    bool consumptionSuccessful = false;
    std::optional<std::vector<Requests::InventoryTransaction>> transactions;

    static void AddMappings(Mapper& m)
    {
        m.Include<ServerObjectDocument>();
        m.Map("item_code", &InventoryConsumptionOperation::itemCode);
        m.Map("consume", &InventoryConsumptionOperation::consumeCount);
        m.Map("consumption_successful", &InventoryConsumptionOperation::consumptionSuccessful);
        m.Map("transactions", &InventoryConsumptionOperation::transactions);
    }
};

} // namespace VTServer
