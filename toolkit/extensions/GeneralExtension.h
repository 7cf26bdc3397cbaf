/*
 * Finds and removes table entries whose reference no longer holds a live object. Removal relies on
 * the key search, so both use the same test for missing.
 */
#pragma once

#include "engine/core/Object.h"

#include <map>
#include <string>
#include <vector>

namespace DEZarudiza
{

// Text-keyed tables of scene objects, where a destroyed object counts as missing.
class GeneralExtension
{
public:
    template <typename T> static bool HasNullValues(const std::map<std::string, engine::Ref<T>>& table)
    {
        // An empty table has no missing values and gives false.
        for (const auto& [key, value] : table)
            if (!value) return true;
        return false;
    }

    template <typename T>
    static std::vector<std::string> GetNullKeys(const std::map<std::string, engine::Ref<T>>& table)
    {
        std::vector<std::string> keys;
        for (const auto& [key, value] : table)
            if (!value) keys.push_back(key);
        return keys;
    }

    template <typename T> static void RemoveNullValues(std::map<std::string, engine::Ref<T>>& table)
    {
        // The keys are copied out before the first erase, so no iterator over the table is in use
        // while it changes.
        for (const std::string& key : GetNullKeys(table))
            table.erase(key);
    }
};

} // namespace DEZarudiza
