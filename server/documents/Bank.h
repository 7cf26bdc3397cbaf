/*
 * Holds a player's bank as a map from currency code to amount and ties it to its wire key; the
 * std::less<> comparator lets lookups take a string_view without building a string.
 */
#pragma once

#include "settings/model/ServerObjectDocument.h"

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>

namespace VTServer
{

// The player's currency balances.
class Bank : public ServerObject<Bank, ServerObjectDocument>
{
public:
    static constexpr const char* OBJECT_TYPE = "bank";

    // Currency code -> amount.
    std::optional<std::map<std::string, std::int32_t, std::less<>>> balances;

    static void AddMappings(Mapper& m)
    {
        m.Include<ServerObjectDocument>();
        m.Map("balances", &Bank::balances);
    }
};

} // namespace VTServer
