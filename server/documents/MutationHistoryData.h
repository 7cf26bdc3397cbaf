#pragma once

#include "settings/model/ServerObjectDocument.h"

#include <cstdint>
#include <optional>
#include <string>

namespace VTServer
{

// How far the backend has taken the client's bank and inventory mutations.
class MutationHistoryData : public ServerObject<MutationHistoryData, ServerObjectDocument>
{
public:
    static constexpr const char* OBJECT_TYPE = "mutation_history_data";

    // The store clears its mutation queue up to this index.
    std::int32_t currentMutationIndex = 0;

    static void AddMappings(Mapper& m)
    {
        m.Include<ServerObjectDocument>();
        m.Map("current_mutation_index", &MutationHistoryData::currentMutationIndex);
    }
};

} // namespace VTServer
