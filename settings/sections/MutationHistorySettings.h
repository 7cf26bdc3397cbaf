#pragma once

#include "settings/model/ServerObjectBase.h"

#include <cstdint>

namespace VTGameSettings
{

// The bank mutation log's time-out and positive-mutation count.
class MutationHistorySettings : public VTServer::ServerObject<MutationHistorySettings>
{
public:
    std::int32_t defaultTimeOut = 10;
    std::int32_t defaultPositiveMutationsCount = 10;

    static void AddMappings(Mapper& m);
};

} // namespace VTGameSettings
