#pragma once

#include "game/leaderboard/NameGenerator.h"

#include <memory>
#include <string>
#include <vector>

namespace engine
{
class Sprite;
} // namespace engine

namespace Tazzaroll
{

// One country: its name (compared with the device region), its flag and a comma-separated list
// of people names of that country.
struct CountryData
{
    std::string countryName;
    std::shared_ptr<const engine::Sprite> flag;
    std::string peopleName;

    explicit CountryData(std::string name = {}) : countryName(std::move(name)) {}
};

struct Country
{
    std::vector<CountryData> countryName;
};

// Orders countries by name, ordinal comparison.
struct CountryNameComparer
{
    bool operator()(const CountryData& a, const CountryData& b) const
    {
        return a.countryName < b.countryName;
    }
};

// Flags and people names by country, for opponents that show where they come from.
class CountriesFlagsData
{
public:
    std::vector<CountryData> countryDatas;
    std::shared_ptr<const engine::Sprite> defaultSprite;
    std::string defaultPeopleName;
    NameGenerationScriptable nameGenerationScriptable;
    std::string countryJson;

    // The flag of the device's region, or the default one.
    std::shared_ptr<const engine::Sprite> GetCountryFlag() const;
    // A random country's flag (the default when it has none) and, in `name`, a name of its
    // people (of the default list when it has none).
    std::shared_ptr<const engine::Sprite> GetRandomFlag(std::string& name) const;
    // One comma-separated part of the list, at random, dressed by AddPrefixSuffix.
    std::string GetName(const std::string& playerName) const;
    // The name without leading spaces between a random pair's prefix and suffix (blank ones left
    // out).
    std::string AddPrefixSuffix(const std::string& characterName) const;
};

} // namespace Tazzaroll
