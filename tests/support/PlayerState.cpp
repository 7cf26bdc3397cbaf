/*
 * Flattens the running café and the preference store into a sorted map of named text values, and
 * compares two such maps. The reader walks the manager, its stations, the upgrade buttons, the
 * skills, the quests and the tutorial keys in turn, and skips whatever is absent, so an absent
 * object shows up as a missing entry rather than as a zero. Entry names carry ids or positions,
 * which lets readings from two separate starts be matched by name alone.
 */
#include "support/PlayerState.h"

#include "engine/core/Engine.h"
#include "engine/storage/PreferenceStore.h"
#include "game/progression/SkillsManager.h"
#include "game/progression/UpgradeButton.h"
#include "game/quests/QuestsManager.h"
#include "game/settings/Skill.h"
#include "game/simulation/CupResourceController.h"
#include "game/simulation/GameManagerInGame.h"
#include "game/simulation/Machine.h"
#include "game/simulation/Recipe.h"
#include "game/simulation/TrackSystem.h"
#include "game/simulation/UnlockableMachineController.h"
#include "game/tutorial/FTUEController.h"

#include <sstream>

namespace testsupport
{
namespace
{
// Cash is compared as its price text, so two balances that print alike count as equal.
std::string Cash(float value)
{
    return Tazzaroll::Recipe::PriceText(value);
}

// Once the tutorial has shown the machine quest, its two quests leave the daily set at the next
// start: they are not part of what must come back.
void ReadQuests(PlayerState& state, const char* kind, const Tazzaroll::QuestsManager& manager,
                const std::vector<std::shared_ptr<Tazzaroll::Quest>>& quests, bool tutorialQuestsDone)
{
    // The slot number goes into the entry's name, so a quest that comes back in another slot
    // counts as a difference. An empty slot gets no entry but still takes up its number.
    for (std::size_t i = 0; i < quests.size(); ++i)
        if (const auto& quest = quests[i])
        {
            if (tutorialQuestsDone &&
                (quest == manager.unlockFirstStationFTUEQuest || quest == manager.unlockOneMachineFTUEQuest))
                continue;
            std::ostringstream done;
            done << quest->name << " " << quest->amountDoneSoFar << "/"
                 << quest->amountTotalRequiredToComplete;
            state[std::string("quest ") + kind + " " + std::to_string(i)] = done.str();
        }
}
} // namespace

PlayerState ReadPlayerState(engine::Engine& engine)
{
    using Tazzaroll::GameManagerInGame;
    PlayerState state;
    const GameManagerInGame* manager = GameManagerInGame::instance.Get();
    // Without a running café the reading is empty, and two empty readings show no differences, so
    // a caller who needs a real comparison must check that there are entries.
    if (!manager) return state;
    state["café"] = std::to_string(manager->levelNo);
    if (manager->money) state["cash"] = Cash(manager->money->Value());
    if (manager->coffeeCoins) state["coffee coins"] = std::to_string(manager->coffeeCoins->Value());
    for (const auto& trackRef : manager->tracks)
    {
        const Tazzaroll::TrackSystem* track = trackRef.Get();
        if (!track) continue;
        // The station's own id names its entries, not its place in the list, so a different order
        // of tracks does not matter.
        const std::string station = "station " + std::to_string(track->trackID);
        state[station + " bought"] = track->isLocked ? "no" : "yes";
        state[station + " level"] = std::to_string(track->stationLevel);
        if (const auto* stock = track->GetCupCounter())
            state[station + " cup stock"] = std::to_string(stock->resourceCount);
        for (const auto& unlock : track->stationMachineUnlocks)
            if (unlock)
                state[station + " machine " + std::to_string(unlock->machineID) + " bought"] =
                    unlock->isUnlocked ? "yes" : "no";
        if (track->_trackSystemInWorldHUD)
            for (const auto& unlock : track->_trackSystemInWorldHUD->cupSpawnUnlocks)
                if (unlock)
                    state[station + " spawner " + std::to_string(unlock->machineID) + " bought"] =
                        unlock->isUnlocked ? "yes" : "no";
        // These entries are named by machine type, not by id, so if two machines of one type stand
        // on a station, the later one's level is kept.
        for (const auto& machine : track->stationMachines)
            if (machine)
                state[station + " " + std::string(Tazzaroll::Machine::NameOf(machine->machineType)) +
                      " level"] = std::to_string(machine->currentMachineLevel);
    }
    // The upgrade lines show the station in view; every station's levels stand in the store.
    const engine::PreferenceStore& prefs = engine.Prefs();
    using Tazzaroll::UI::Upgrades::UpgradeButton;
    // Each button's base key is combined with every station of this café, so the levels are found
    // whichever station the button shows. Buttons that lead to the same key write the same value
    // again, which changes nothing.
    for (const auto* upgrade : engine::FindObjectsOfType<UpgradeButton>(true))
        for (const auto& trackRef : manager->tracks)
            if (trackRef && !upgrade->baseKeyName.empty())
            {
                const std::string key =
                    UpgradeButton::KeyFor(upgrade->baseKeyName, trackRef->trackID, manager->levelNo);
                state["upgrade " + key] = std::to_string(prefs.GetInt(key));
            }
    if (const auto* skills = Tazzaroll::SkillsManager::instance.Get())
        for (const auto& skill : skills->skills)
            if (skill) state["skill " + skill->name] = std::to_string(skill->currentLevel);
    if (const auto* quests = Tazzaroll::QuestsManager::instance.Get())
    {
        // Read from the store, so a reading taken before the next start already leaves the two
        // tutorial quests out and matches the one taken after it.
        const bool tutorialQuestsDone =
            prefs.GetInt(Tazzaroll::QuestsManager::KEY_SHOWN_UNLOCKED_MACHINE_QUEST_FTUE) == 1;
        ReadQuests(state, "daily", *quests, quests->dailyQuests, tutorialQuestsDone);
        ReadQuests(state, "weekly", *quests, quests->weeklyQuests, tutorialQuestsDone);
    }
    for (const auto& key : prefs.Keys())
        if (key.starts_with(Tazzaroll::FTUEController::KEY_SHOWN_FTUE_PREFIX))
            state["tutorial " + key] = std::to_string(prefs.GetInt(key));
    return state;
}

// The first pass finds changed and lost entries, the second those that are only in the later
// reading. With "station 2 level" at 3 before and 4 after, the line is "station 2 level: 3 -> 4".
std::string Differences(const PlayerState& before, const PlayerState& after)
{
    std::ostringstream text;
    for (const auto& [name, value] : before)
    {
        const auto found = after.find(name);
        const std::string now = found == after.end() ? "(missing)" : found->second;
        if (now != value) text << name << ": " << value << " -> " << now << "\n";
    }
    for (const auto& [name, value] : after)
        if (!before.contains(name)) text << name << ": (missing) -> " << value << "\n";
    return text.str();
}

} // namespace testsupport
