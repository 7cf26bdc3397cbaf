/*
 * Builds quest definitions from JSON and refuses a pool as a whole if one entry is bad. Load
 * fetches the text, Parse walks the list and ReadQuest checks each entry; the first reason found
 * comes back in the error string, and Load logs it with the path.
 */
#include "game/quests/QuestBundle.h"

#include "core/json/JsonSerializer.h"
#include "core/variant/Variant.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "services/extensions/ListExtensions.h"

namespace Tazzaroll
{

using VTCore::Variant;

void QuestBundle::Shuffle()
{
    VTGameCore::ListExtensions::Shuffle(questsInBundle);
}

std::shared_ptr<Quest> QuestBundle::ReadQuest(const Variant& table, std::string& error)
{
    if (!table.IsTable())
    {
        error = "a quest is not an object";
        return nullptr;
    }
    auto quest = std::make_shared<Quest>();
    const Variant* name = table.Find("name");
    if (!name || !name->IsString() || name->AsString().empty())
    {
        error = "a quest has no \"name\"";
        return nullptr;
    }
    quest->name = std::string(name->AsString());
    // Built once the name is known to be there, so the errors below can say which quest is at
    // fault.
    const std::string where = "quest \"" + quest->name + "\": ";
    const auto action = Quest::ActionTypeFromName(table["actionType"].AsString());
    const auto reward = Quest::RewardTypeFromName(table["rewardType"].AsString());
    if (!action || !reward)
    {
        error = where + "unknown \"actionType\" or \"rewardType\"";
        return nullptr;
    }
    quest->actionType = *action;
    quest->rewardType = *reward;
    const Variant& target = table["amountTotalRequiredToComplete"];
    const Variant& amount = table["rewardAmount"];
    // A target of 0 would be complete before any progress, so it starts at 1; a reward of 0 is
    // accepted.
    if (!target.IsInteger() || target.AsInt() < 1 || !amount.IsInteger() || amount.AsInt() < 0)
    {
        error = where + "the target must be a whole number of at least 1 and the reward one of at least 0";
        return nullptr;
    }
    quest->amountTotalRequiredToComplete = target.AsInt();
    quest->rewardAmount = amount.AsInt();
    // Leaving the key out keeps anyStation true. A key with an unknown name is an error, so a
    // misspelt recipe can't quietly widen the quest to every station.
    if (const Variant* recipe = table.Find("stationRecipeType"))
    {
        const auto type = Recipe::RecipeTypeFromName(recipe->AsString());
        if (!type)
        {
            error = where + "unknown \"stationRecipeType\"";
            return nullptr;
        }
        quest->anyStation = false;
        quest->stationRecipeType = *type;
    }
    // The same rule for machines. Both scopes are read independently, so a quest may carry one,
    // both or neither.
    if (const Variant* machine = table.Find("machineType"))
    {
        const auto type = Machine::MachineTypeFromName(machine->AsString());
        if (!type)
        {
            error = where + "unknown \"machineType\"";
            return nullptr;
        }
        quest->anyMachine = false;
        quest->machineType = *type;
    }
    return quest;
}

std::shared_ptr<QuestBundle> QuestBundle::Parse(std::string_view json, std::string& error)
{
    bool success = false;
    const Variant doc = VTCore::JsonSerializer::JsonDecode(json, success);
    if (!success || !doc.IsTable() || !doc["questsInBundle"].IsList())
    {
        error = "not a JSON object with a list \"questsInBundle\"";
        return nullptr;
    }
    auto bundle = std::make_shared<QuestBundle>();
    // An empty list passes and gives an empty pool. On a bad entry the quests read so far are
    // dropped with the bundle.
    for (const Variant& entry : doc["questsInBundle"].AsList())
    {
        auto quest = ReadQuest(entry, error);
        if (!quest) return nullptr;
        bundle->questsInBundle.push_back(std::move(quest));
    }
    return bundle;
}

std::shared_ptr<QuestBundle> QuestBundle::Load(const std::string& path)
{
    const auto text = engine::Resources::LoadText(path);
    if (!text)
    {
        engine::Log::Error("The quest pool \"", path, "\" is missing");
        return nullptr;
    }
    std::string error;
    auto bundle = Parse(*text, error);
    if (!bundle) engine::Log::Error("The quest pool \"", path, "\" cannot be used: ", error);
    return bundle;
}

} // namespace Tazzaroll
