/*
 * Turns the race's JSON document into one shared, read-only object. Get calls Load, which first
 * asks the resource registry for an object already parsed, and otherwise reads the text, has Parse
 * check it and registers the result. A failure travels back as a null pointer with a reason in the
 * error string, which Get logs. Required parts stop the parse at the first fault, while the name
 * dressing is optional.
 */
#include "game/leaderboard/LeaderboardContent.h"

#include "core/json/JsonSerializer.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"

namespace Tazzaroll
{
namespace
{
using VTCore::Variant;

// Collects the keys in a local list and hands them over only at the end, so a faulty entry leaves
// the curve as it was.
bool ReadCurve(const Variant& doc, const char* key, engine::AnimationCurve& curve, std::string& error)
{
    const Variant* list = doc.Find(key);
    if (!list || !list->IsList() || list->AsList().empty())
    {
        error = std::string("\"") + key + "\" holds no keys";
        return false;
    }
    std::vector<engine::Keyframe> keys;
    for (const Variant& entry : list->AsList())
    {
        if (!entry.IsTable() || !entry["time"].IsNumber() || !entry["value"].IsNumber())
        {
            error = std::string("a key of \"") + key + "\" lacks its time or value";
            return false;
        }
        // Only time and value were checked above; the tangents are taken as they come, so a
        // document without them is not refused.
        keys.emplace_back(entry["time"].AsFloat(), entry["value"].AsFloat(), entry["inTangent"].AsFloat(),
                          entry["outTangent"].AsFloat());
    }
    curve.SetKeys(std::move(keys));
    return true;
}

} // namespace

int LeaderboardContent::PrizeForPlace(int place) const
{
    // Places count from 1, so place 1 reads prizes[0]. With three prizes, places 0 and 4 both give
    // 0, which lets callers pass any place without a check of their own.
    if (place < 1 || place > static_cast<int>(prizes.size())) return 0;
    return prizes[static_cast<std::size_t>(place - 1)];
}

std::shared_ptr<const LeaderboardContent> LeaderboardContent::Parse(std::string_view json, std::string& error)
{
    bool success = false;
    const Variant doc = VTCore::JsonSerializer::JsonDecode(json, success);
    if (!success || !doc.IsTable())
    {
        error = "not a JSON object";
        return nullptr;
    }
    auto content = std::make_shared<LeaderboardContent>();
    content->numCells = doc["numCells"].AsInt();
    if (!doc["numCells"].IsInteger() || content->numCells < 1)
    {
        error = "\"numCells\" must be a whole number of at least 1";
        return nullptr;
    }
    if (!doc["prizes"].IsList())
    {
        error = "no list \"prizes\"";
        return nullptr;
    }
    for (const Variant& prize : doc["prizes"].AsList())
    {
        // A prize of 0 is accepted, and so is an empty list; a fraction or a negative number
        // rejects the whole document.
        if (!prize.IsInteger() || prize.AsInt() < 0)
        {
            error = "a prize is not a whole number of coins";
            return nullptr;
        }
        content->prizes.push_back(prize.AsInt());
    }
    // The chain stops at the first curve that fails, so the error names that one and is not
    // overwritten by a later curve.
    if (!ReadCurve(doc, "scoreDistribution", content->scoreDistribution, error) ||
        !ReadCurve(doc, "invScoreDistribution", content->invScoreDistribution, error) ||
        !ReadCurve(doc, "scrollCurve", content->scrollCurve, error))
        return nullptr;
    // A missing or mistyped list is no error here: the patterns, like the pairs below, simply stay
    // empty.
    if (const Variant* patterns = doc.Find("capitalization"); patterns && patterns->IsList())
        for (const Variant& pattern : patterns->AsList())
            content->nameGeneration.capitalization.emplace_back(pattern.AsString());
    if (const Variant* pairs = doc.Find("prefixSuffixPairs"); pairs && pairs->IsList())
        for (const Variant& pair : pairs->AsList())
            content->nameGeneration.prefixSuffixPairs.push_back(
                {std::string(pair["prefix"].AsString()), std::string(pair["suffix"].AsString())});
    return content;
}

std::shared_ptr<const LeaderboardContent> LeaderboardContent::Load(std::string& error)
{
    // The registry is the cache: after one successful load this line answers and neither the text
    // nor the parser is touched again.
    if (auto loaded = engine::Resources::Load<LeaderboardContent>(PATH)) return loaded;
    const auto text = engine::Resources::LoadText(PATH);
    if (!text)
    {
        error = std::string(PATH) + ": missing";
        return nullptr;
    }
    auto content = Parse(*text, error);
    if (!content)
    {
        error = std::string(PATH) + ": " + error;
        return nullptr;
    }
    // Only a good document is registered, so after a failure the next call reads the text afresh.
    // Casting const away is legal because Parse created the object as non-const.
    engine::Resources::RegisterAsset<LeaderboardContent>(
        PATH, std::const_pointer_cast<LeaderboardContent>(content));
    return content;
}

std::shared_ptr<const LeaderboardContent> LeaderboardContent::Get()
{
    std::string error;
    auto content = Load(error);
    if (!content) engine::Log::Error("Race data not read: ", error);
    return content;
}

} // namespace Tazzaroll
