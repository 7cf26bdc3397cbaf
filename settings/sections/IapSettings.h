#pragma once

#include "settings/model/ServerObjectBase.h"

#include <cstdint>
#include <optional>

namespace VTGameSettings
{

// Whether the new price point of the barista pack is shown.
class BaristaPackAB1 : public VTServer::ServerObject<BaristaPackAB1>
{
public:
    bool newPricePointShown = false;

    static void AddMappings(Mapper& m);
};

// In-app purchase tests.
class IapSettings : public VTServer::ServerObject<IapSettings>
{
public:
    std::optional<BaristaPackAB1> baristaPackAB1;

    static void AddMappings(Mapper& m);
};

} // namespace VTGameSettings
