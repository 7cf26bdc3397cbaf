#pragma once

#include "game/quests/Quest.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace VTCore
{
class Variant;
} // namespace VTCore

namespace Tazzaroll
{

// One pool of quest definitions, packaged as a JSON document under its resource path.
class QuestBundle
{
public:
    static constexpr const char* DAILY_PATH = "Quest Bundles/Daily/Daily Quests";
    static constexpr const char* WEEKLY_PATH = "Quest Bundles/Weekly/Weekly Quests";

    std::vector<std::shared_ptr<Quest>> questsInBundle;

    // Shuffles the pool in place.
    void Shuffle();

    // None (with the reason in `error`) for a document that does not hold together.
    static std::shared_ptr<QuestBundle> Parse(std::string_view json, std::string& error);
    // The packaged pool at `path`, read anew, so its definitions start with no progress; none
    // with the reason logged when it is missing or broken.
    static std::shared_ptr<QuestBundle> Load(const std::string& path);

    // One definition from its table: "name", "actionType", "amountTotalRequiredToComplete",
    // "rewardType", "rewardAmount", and the optional scopes "stationRecipeType" and
    // "machineType" (a definition without a scope counts any station or machine).
    static std::shared_ptr<Quest> ReadQuest(const VTCore::Variant& table, std::string& error);
};

} // namespace Tazzaroll
