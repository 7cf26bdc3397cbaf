#pragma once

#include "engine/math/Color.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Tazzaroll
{

// One cup sleeve as the sleeve shop sells it; its id is its place in the list.
struct SleeveRecord
{
    std::string name;
    int priceOfSleeve = 0;
    // Owned from the start.
    bool overridePurchase = false;
    // Shown as the free sleeve.
    bool free = false;
    bool disableClaimRVButton = false;
    // Whether the claim-by-video control starts shown.
    bool claimViaRVShown = false;
    int totalRVsToClaim = 2;
    engine::Color color = engine::Color::white();
};

// The sleeve shop's authored list of sleeves.
struct SleeveShopValues
{
    static constexpr const char* PATH = "Cafe/Sleeves";

    std::vector<SleeveRecord> sleeves;

    // Null with the reason in `error` when the text is not such a document: no sleeves, a price
    // below 0, a sleeve asking for no videos, or a first sleeve that is not owned from the start
    // (sleeve 0 is the one worn by default).
    static std::optional<SleeveShopValues> Parse(std::string_view json, std::string& error);
    // The packaged document.
    static std::optional<SleeveShopValues> Load(std::string& error);
};

} // namespace Tazzaroll
