/*
 * Reads three JSON documents into one ProgressionContent and checks each value on the way. Load
 * fetches the texts and hands them to Parse, which decodes and reads them one after another and
 * stops at the first failure. The readers fill the content in place and may leave it half filled,
 * so Parse gives it out only when all of them succeed. The reason for a failure travels up through
 * the error string, prefixed with the document's path, and Load logs it.
 */
#include "game/quests/ProgressionContent.h"

#include "core/json/JsonSerializer.h"
#include "core/variant/Variant.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "game/quests/QuestBundle.h"

namespace Tazzaroll
{
namespace
{
using VTCore::Variant;

// Valid JSON is not enough: a list or a bare number at the top level is refused too, since the
// readers look values up by key.
bool Decode(std::string_view json, const char* path, Variant& doc, std::string& error)
{
    bool success = false;
    doc = VTCore::JsonSerializer::JsonDecode(json, success);
    if (success && doc.IsTable()) return true;
    error = std::string(path) + ": not a JSON object";
    return false;
}

bool PositiveNumber(const Variant& doc, const char* path, const char* key, double& out, std::string& error)
{
    const Variant* value = doc.Find(key);
    // Written as a negated comparison so that NaN, which compares false with everything, is
    // refused along with 0 and negative numbers.
    if (!value || !value->IsNumber() || !(value->AsDouble() > 0.0))
    {
        error = std::string(path) + ": \"" + key + "\" must be a number above 0";
        return false;
    }
    out = value->AsDouble();
    return true;
}

bool ReadQuests(const Variant& doc, ProgressionContent& content, std::string& error)
{
    const char* path = ProgressionContent::QUESTS_PATH;
    double daily = 0.0, weekly = 0.0;
    if (!PositiveNumber(doc, path, "amountOfQuestsInDailyQuests", daily, error) ||
        !PositiveNumber(doc, path, "amountOfQuestsInWeeklyQuests", weekly, error))
        return false;
    // Both values are known to be present and above 0 here, so this only has to refuse fractions:
    // 2.5 would otherwise be cut to 2 by the casts below.
    if (!doc["amountOfQuestsInDailyQuests"].IsInteger() || !doc["amountOfQuestsInWeeklyQuests"].IsInteger())
    {
        error = std::string(path) + ": the set sizes must be whole numbers";
        return false;
    }
    content.amountOfQuestsInDailyQuests = static_cast<int>(daily);
    content.amountOfQuestsInWeeklyQuests = static_cast<int>(weekly);
    // Pairs each key with the field it fills, so both tutorial quests pass the same checks as the
    // quests of a pool. ReadQuest's reason gets the path and key in front, which tells the two
    // apart in the log.
    for (auto [key, quest] : {std::pair{"unlockFirstStationFTUEQuest", &content.unlockFirstStationFTUEQuest},
                              std::pair{"unlockOneMachineFTUEQuest", &content.unlockOneMachineFTUEQuest}})
    {
        std::string why;
        const auto read = QuestBundle::ReadQuest(doc[key], why);
        if (!read)
        {
            error = std::string(path) + ": " + key + ": " + why;
            return false;
        }
        *quest = *read;
    }
    return true;
}

bool ReadOffline(const Variant& doc, ProgressionContent& content, std::string& error)
{
    const char* path = ProgressionContent::OFFLINE_EARNINGS_PATH;
    double rate = 0.0, ratio = 0.0, step = 0.0, minutes = 0.0;
    // The checks run in this order and stop at the first failure, so the error names a single key.
    // Nothing is stored in the content until all four values have passed.
    if (!PositiveNumber(doc, path, "moneyPerMinuteOffline", rate, error) ||
        !PositiveNumber(doc, path, "earningsDecreaseRatio", ratio, error) ||
        !PositiveNumber(doc, path, "saveTimeTimestep", step, error) ||
        !PositiveNumber(doc, path, "minutesInADay", minutes, error))
        return false;
    if (!doc["minutesInADay"].IsInteger())
    {
        error = std::string(path) + ": \"minutesInADay\" must be a whole number";
        return false;
    }
    content.moneyPerMinuteOffline = static_cast<float>(rate);
    content.earningsDecreaseRatio = static_cast<float>(ratio);
    content.saveTimeTimestep = static_cast<float>(step);
    content.minutesInADay = static_cast<int>(minutes);
    return true;
}

// Entry 0 belongs to the first cup. A list of four entries fails, while one of six passes and
// keeps its sixth. An entry of 0 is allowed, unlike the numbers in the other documents, so a cup
// may give no coins.
bool ReadLoyalty(const Variant& doc, ProgressionContent& content, std::string& error)
{
    const Variant& coins = doc["coffeeCoinRewardsPerDayStreak"];
    bool ok = coins.IsList() && coins.AsList().size() >= ProgressionContent::DAY_CUPS;
    if (ok)
        for (const Variant& entry : coins.AsList())
        {
            if (!entry.IsInteger() || entry.AsInt() < 0)
            {
                ok = false;
                break;
            }
            // Entries are stored while the list is still being checked; a bad one later leaves a
            // partial list behind, which Parse discards with the content.
            content.coffeeCoinRewardsPerDayStreak.push_back(entry.AsInt());
        }
    if (!ok)
        error =
            std::string(ProgressionContent::LOYALTY_CARD_PATH) +
            ": \"coffeeCoinRewardsPerDayStreak\" must hold a whole number of at least 0 for each of the " +
            std::to_string(ProgressionContent::DAY_CUPS) + " cups";
    return ok;
}
} // namespace

std::shared_ptr<const ProgressionContent> ProgressionContent::Parse(std::string_view quests,
                                                                    std::string_view offline,
                                                                    std::string_view loyalty,
                                                                    std::string& error)
{
    auto content = std::make_shared<ProgressionContent>();
    // One variable serves all three documents, so each must be read completely before the next
    // Decode replaces it.
    Variant doc;
    if (!Decode(quests, QUESTS_PATH, doc, error) || !ReadQuests(doc, *content, error)) return nullptr;
    if (!Decode(offline, OFFLINE_EARNINGS_PATH, doc, error) || !ReadOffline(doc, *content, error))
        return nullptr;
    if (!Decode(loyalty, LOYALTY_CARD_PATH, doc, error) || !ReadLoyalty(doc, *content, error)) return nullptr;
    return content;
}

std::shared_ptr<const ProgressionContent> ProgressionContent::Load()
{
    std::string texts[3];
    // The order has to match Parse's parameters, because the texts are passed on by index.
    const char* paths[3] = {QUESTS_PATH, OFFLINE_EARNINGS_PATH, LOYALTY_CARD_PATH};
    for (int i = 0; i < 3; ++i)
    {
        auto text = engine::Resources::LoadText(paths[i]);
        if (!text)
        {
            engine::Log::Error("The progression data cannot be used: ", paths[i], ": missing");
            return nullptr;
        }
        texts[i] = std::move(*text);
    }
    std::string error;
    auto content = Parse(texts[0], texts[1], texts[2], error);
    if (!content) engine::Log::Error("The progression data cannot be used: ", error);
    return content;
}

} // namespace Tazzaroll
