#pragma once

#include "server/documents/InventoryConsumptionOperation.h"
#include "settings/model/ServerObjectDocument.h"

#include <optional>
#include <vector>

namespace VTServer
{

// The answer to a consumption request: one operation per consumed item.
class ConsumptionOperations : public ServerObject<ConsumptionOperations, ServerObjectDocument>
{
public:
    static constexpr const char* OBJECT_TYPE = "consume_response_operation";

    std::optional<std::vector<InventoryConsumptionOperation>> operations;

    static void AddMappings(Mapper& m)
    {
        m.Include<ServerObjectDocument>();
        m.Map("operations", &ConsumptionOperations::operations);
    }
};

} // namespace VTServer
