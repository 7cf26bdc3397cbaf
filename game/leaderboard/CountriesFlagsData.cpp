/*
 * Picks flags and makes up opponent names from the country list. A random flag and its name come
 * from the same country entry, with the default sprite or name list filling whichever is missing.
 * The chosen list is split at commas, and one part is dressed with a random prefix and suffix.
 */
#include "game/leaderboard/CountriesFlagsData.h"

#include "core/facade/CoreAccess.h"
#include "core/facade/Zirodadu.h"
#include "engine/math/Random.h"
#include "services/extensions/ListExtensions.h"

#include <algorithm>

namespace Tazzaroll
{
namespace
{

// Empty text also counts as blank.
bool IsBlank(const std::string& text)
{
    return std::all_of(text.begin(), text.end(),
                       [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; });
}

// Empty parts are kept: "a,,b" gives "a", "" and "b", and empty text gives one empty part, so the
// result always has an element to draw.
std::vector<std::string> SplitAtCommas(const std::string& text)
{
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (true)
    {
        const std::size_t comma = text.find(',', start);
        parts.push_back(text.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    return parts;
}

} // namespace

std::shared_ptr<const engine::Sprite> CountriesFlagsData::GetCountryFlag() const
{
    std::string region;
    // Without a core or a known region the search runs with an empty string.
    if (auto* core = VTCore::Zirodadu::Core()) region = core->DeviceGetRegion().value_or("");
    for (const auto& country : countryDatas)
        if (country.countryName == region) return country.flag ? country.flag : defaultSprite;
    return defaultSprite;
}

std::shared_ptr<const engine::Sprite> CountriesFlagsData::GetRandomFlag(std::string& name) const
{
    if (countryDatas.empty())
    {
        name = GetName(defaultPeopleName);
        return defaultSprite;
    }
    // The size is passed as the upper bound, which relies on Range excluding it.
    const CountryData& country = countryDatas[static_cast<std::size_t>(
        engine::Random::Range(0, static_cast<int>(countryDatas.size())))];
    name = GetName(country.peopleName.empty() ? defaultPeopleName : country.peopleName);
    return country.flag ? country.flag : defaultSprite;
}

std::string CountriesFlagsData::GetName(const std::string& playerName) const
{
    return AddPrefixSuffix(VTGameCore::ListExtensions::GetRandom(SplitAtCommas(playerName)));
}

std::string CountriesFlagsData::AddPrefixSuffix(const std::string& characterName) const
{
    const PrefixSuffixStruct pair =
        VTGameCore::ListExtensions::GetRandom(nameGenerationScriptable.prefixSuffixPairs);
    // Parts after a comma often start with a space: "Ann, Bob" yields " Bob", trimmed here to
    // "Bob". Trailing spaces stay.
    const std::size_t first = characterName.find_first_not_of(' ');
    std::string name = first == std::string::npos ? std::string() : characterName.substr(first);
    if (!pair.prefix.empty() && !IsBlank(pair.prefix)) name = pair.prefix + name;
    if (!pair.suffix.empty() && !IsBlank(pair.suffix)) name += pair.suffix;
    return name;
}

} // namespace Tazzaroll
