/*
 * Turns the sleeve table's JSON into checked records and returns either the whole table or nothing
 * plus a message. Load fetches the text and passes it to Parse, which reads each sleeve through a
 * Reader. After a bad field the Reader supplies a substitute value and remembers the error, and
 * Parse then drops the result, so substitutes do not reach the caller.
 */
#include "game/ui/SleeveShopValues.h"

#include "core/json/JsonSerializer.h"
#include "core/variant/Variant.h"
#include "engine/core/Resources.h"

#include <cmath>
#include <limits>

namespace Tazzaroll
{

namespace
{
using VTCore::Variant;

// Holds the error state of one parse, so that each read can return a plain value and need not be
// checked separately.
struct Reader
{
    std::string error;

    void Fail(const std::string& where, const std::string& what)
    {
        // The first message wins, and where places it, as in ".sleeves[2]" for the third record.
        if (error.empty()) error = std::string(SleeveShopValues::PATH) + where + ": " + what;
    }

    int Whole(const Variant& table, const std::string& where, const char* key, int least)
    {
        const Variant* value = table.Find(key);
        const auto number = value ? value->TryGetNumber() : std::nullopt;
        // With a least of 1, the number 2 passes while 2.5 and 0 fail. The upper limit keeps the
        // cast below within the range of int.
        if (!number || *number != std::floor(*number) || *number < least ||
            *number > std::numeric_limits<int>::max())
        {
            Fail(where, std::string("\"") + key + "\" is not a whole number from " + std::to_string(least));
            return least;
        }
        return static_cast<int>(*number);
    }

    bool Flag(const Variant& table, const std::string& where, const char* key)
    {
        const Variant* value = table.Find(key);
        const auto flag = value ? value->TryGetBool() : std::nullopt;
        // A missing flag is an error too and does not pass as false, so each record must spell out
        // its flags.
        if (!flag) Fail(where, std::string("\"") + key + "\" is not a boolean");
        return flag.value_or(false);
    }

    engine::Color Colour(const Variant& table, const std::string& where)
    {
        const Variant* value = table.Find("color");
        const auto* list = value ? value->TryGetList() : nullptr;
        float rgba[4]{};
        // The size is tested before any entry is indexed. Clearing the list on a non-number sends
        // that case to the same error as a wrong length.
        for (int i = 0; list && list->size() == 4 && i < 4; ++i)
        {
            const auto number = (*list)[i].TryGetNumber();
            if (!number)
            {
                list = nullptr;
                break;
            }
            rgba[i] = static_cast<float>(*number);
        }
        if (!list || list->size() != 4)
        {
            Fail(where, "\"color\" is not a list of four numbers");
            return engine::Color::white();
        }
        return {rgba[0], rgba[1], rgba[2], rgba[3]};
    }
};
} // namespace

std::optional<SleeveShopValues> SleeveShopValues::Parse(std::string_view json, std::string& error)
{
    bool success = false;
    const Variant doc = VTCore::JsonSerializer::JsonDecode(json, success);
    // Failed decoding, a root that is not an object, and a missing or empty list all lead to the
    // one message below.
    const Variant* list = success && doc.IsTable() ? doc.Find("sleeves") : nullptr;
    const auto* sleeves = list ? list->TryGetList() : nullptr;
    if (!sleeves || sleeves->empty())
    {
        error = std::string(PATH) + ": not a JSON object with a list of sleeves";
        return std::nullopt;
    }
    Reader r;
    SleeveShopValues values;
    // An error ends the loop before the next sleeve, though the remaining fields of the failing
    // one are still read.
    for (std::size_t i = 0; i < sleeves->size() && r.error.empty(); ++i)
    {
        const Variant& item = (*sleeves)[i];
        const std::string where = ".sleeves[" + std::to_string(i) + "]";
        SleeveRecord sleeve;
        const Variant* name = item.Find("name");
        if (const std::string* text = name ? name->TryGetString() : nullptr)
            sleeve.name = *text;
        else
            r.Fail(where, "\"name\" is not a text");
        sleeve.priceOfSleeve = r.Whole(item, where, "priceOfSleeve", 0);
        sleeve.overridePurchase = r.Flag(item, where, "overridePurchase");
        sleeve.free = r.Flag(item, where, "free");
        sleeve.disableClaimRVButton = r.Flag(item, where, "disableClaimRVButton");
        sleeve.claimViaRVShown = r.Flag(item, where, "claimViaRVShown");
        // The least is 1 here, while a price may be 0.
        sleeve.totalRVsToClaim = r.Whole(item, where, "totalRVsToClaim", 1);
        sleeve.color = r.Colour(item, where);
        // Id 0 is also where SleevePurchaseManager::SelectSleeve falls back for an id out of
        // range.
        if (r.error.empty() && i == 0 && !sleeve.overridePurchase)
            r.Fail(where, "the first sleeve is worn by default and must be owned from the start");
        values.sleeves.push_back(std::move(sleeve));
    }
    if (!r.error.empty())
    {
        error = r.error;
        return std::nullopt;
    }
    return values;
}

std::optional<SleeveShopValues> SleeveShopValues::Load(std::string& error)
{
    const auto text = engine::Resources::LoadText(PATH);
    if (!text)
    {
        error = std::string(PATH) + ": missing";
        return std::nullopt;
    }
    return Parse(*text, error);
}

} // namespace Tazzaroll
