/*
 * Turns café milestones, upgrades, purchases and quest or race results into analytics events with
 * numbered string, int, float and bool slots. A typical sender stops early without analytics,
 * moves the progress manager to the player's café and station, fills a named event and passes it
 * to the file-local Send, which opens and closes it at once. AnalyticsObjectBase instead keeps an
 * event open under a key, so values can be added until Close. The slot numbers carry the meaning
 * of the values, so changing an index changes what is reported.
 */
#include "game/events/GameEventManager.h"

#include "analytics/AnalyticsAccess.h"
#include "analytics/schemas/GenericEvent.h"
#include "core/facade/Zirodadu.h"
#include "core/gamecore/GameCoreAccess.h"
#include "engine/core/Engine.h"
#include "engine/packages/shareddata/SharedValue.h"
#include "engine/storage/PreferenceStore.h"
#include "game/settings/Skill.h"
#include "game/simulation/GameManagerInGame.h"
#include "game/simulation/LevelData.h"
#include "game/simulation/Machine.h"
#include "game/simulation/Recipe.h"
#include "game/simulation/TrackSystem.h"

namespace Tazzaroll::Events
{
namespace
{

using VTAnalytics::Analytics::GenericEvent;
using VTCore::Zirodadu;

GameManagerInGame* Game()
{
    // Null when no game manager exists; the helpers below turn that into an empty name or 0, so an
    // event can still be sent.
    return GameManagerInGame::instance.Get();
}

std::string City()
{
    GameManagerInGame* game = Game();
    const auto level = game ? game->GetCurrentLevelData() : nullptr;
    return level ? level->cityName : std::string();
}

int Minutes()
{
    GameManagerInGame* game = Game();
    return game ? game->GetDurationPlayedInMinutes() : 0;
}

int CoffeeCoins()
{
    GameManagerInGame* game = Game();
    return game && game->coffeeCoins ? game->coffeeCoins->Value() : 0;
}

// A saved float, truncated.
int SavedWhole(const char* key)
{
    // A key that was never saved gives 0, and 12.9 becomes 12.
    return static_cast<int>(engine::Engine::Instance().Prefs().GetFloat(key, 0.f));
}

std::string RecipeName(const TrackSystem& station)
{
    return std::string(Recipe::NameOf(station.recipeType));
}

// Moves the progress manager's level and stage, when there is a game core.
void Move(int level, int stage)
{
    Zirodadu::GameCoreAccess* core = Zirodadu::GameCore();
    // Without a game core or progress manager this does nothing, so callers need no check of their
    // own.
    if (!core || !core->ProgressManager()) return;
    core->ProgressManager()->OverrideLevel(level);
    core->ProgressManager()->OverrideStage(stage);
}

// The café and station the player is on.
void MoveToCurrent()
{
    GameManagerInGame* game = Game();
    if (game) Move(game->levelNo, game->GetSelectedTrackNo());
}

// Opened under a new join id and logged at once.
void Send(GenericEvent event)
{
    Zirodadu::AnalyticsAccess* analytics = Zirodadu::Analytics();
    if (!analytics) return;
    // The returned key is what lets the closing call find the event just opened.
    const int key = analytics->AddEventWithKey(std::move(event));
    analytics->CloseEventWithKey<GenericEvent>(key);
}

GenericEvent Named(const std::string& name)
{
    GenericEvent event;
    event.SetEventName(name);
    return event;
}

} // namespace

void GameEventManager::Awake()
{
    instance = engine::Ref<GameEventManager>(this);
    ICafeMilestones::Install(this, this);
}

void GameEventManager::SendMachineUnlockEvent(const TrackSystem& station, int machinePrice,
                                              const Machine& machine)
{
    // Tested before the move, so without analytics the progress manager stays where it was.
    if (!Zirodadu::Analytics()) return;
    MoveToCurrent();
    GenericEvent event = Named("machine_unlock");
    event.SetStringParam(0, City());
    event.SetStringParam(1, RecipeName(station));
    event.SetStringParam(2, std::string(Machine::NameOf(machine.machineType)));
    event.SetIntParam(0, machinePrice);
    event.SetIntParam(1, Minutes());
    Send(std::move(event));
}

// With levelNo 2 and five stations, the progress manager is set to (3, 5), stage 1 is completed,
// and it is set back to (2, 5) for level_end. It is then set to (2, 4) for stage_end and is not
// moved back afterwards.
void GameEventManager::SendLevelEndEvent()
{
    GameManagerInGame* game = Game();
    const int levelNo = game ? game->levelNo : 0;
    const int n = game ? static_cast<int>(game->tracks.size()) : 0;
    Zirodadu::GameCoreAccess* core = Zirodadu::GameCore();
    if (core && core->ProgressManager())
    {
        Move(levelNo + 1, n);
        core->ProgressManager()->CompleteStage(1, -1, -1, "");
        Move(levelNo, n);
    }
    // The progress calls above run even when analytics is absent; what follows serves the events.
    if (!Zirodadu::Analytics()) return;
    GenericEvent levelEnd = Named("level_end");
    levelEnd.SetStringParam(0, City());
    levelEnd.SetIntParam(0, Minutes());
    Send(std::move(levelEnd));
    if (!core) return;
    Move(levelNo, n - 1);
    GenericEvent stageEnd = Named("stage_end");
    // With no stations there is no last recipe, and stage_end goes out without string 0.
    if (game && n > 0)
        if (const TrackSystem* last = game->tracks[static_cast<std::size_t>(n - 1)].Get())
            stageEnd.SetStringParam(0, RecipeName(*last));
    stageEnd.SetIntParam(0, Minutes());
    Send(std::move(stageEnd));
}

// Unlocking station 3 while levelNo is 1 sets the progress manager to (2, 3), completes stage 2,
// starts stage 3 and sets it to (1, 3) before station_unlock is sent.
void GameEventManager::SendStationUnlockEvent(const TrackSystem& station, int trackPrice)
{
    GameManagerInGame* game = Game();
    const int levelNo = game ? game->levelNo : 0;
    const int t = station.trackID;
    Zirodadu::GameCoreAccess* core = Zirodadu::GameCore();
    if (core && core->ProgressManager())
    {
        Move(levelNo + 1, t);
        core->ProgressManager()->CompleteStage(t - 1, -1, -1, "");
        core->ProgressManager()->StartStage(t, -1, "");
        Move(levelNo, t);
    }
    if (!Zirodadu::Analytics()) return;
    GenericEvent unlock = Named("station_unlock");
    unlock.SetStringParam(0, City());
    unlock.SetStringParam(1, RecipeName(station));
    unlock.SetIntParam(0, trackPrice);
    unlock.SetIntParam(1, Minutes());
    Send(std::move(unlock));
    if (!core) return;
    Move(levelNo + 1, (game ? game->GetSelectedTrackNo() : 0) - 1);
    GenericEvent stageEnd = Named("stage_end");
    // The first station has no predecessor, so for trackID 0 stage_end is sent without a recipe;
    // the upper bound keeps the index inside tracks.
    if (game && t >= 1 && t - 1 < static_cast<int>(game->tracks.size()))
        if (const TrackSystem* previous = game->tracks[static_cast<std::size_t>(t - 1)].Get())
            stageEnd.SetStringParam(0, RecipeName(*previous));
    stageEnd.SetIntParam(0, Minutes());
    Send(std::move(stageEnd));
}

// Track, machine, skill and van upgrades share one event name and are told apart by strings 2 and
// 3. Ints 0 to 2 hold cost, level and minutes in all four, so a change to one layout has to be
// made in the others too.
void GameEventManager::SendPlayerUpgradedTrackEvent(const TrackSystem& station, int cost,
                                                    const std::string& upgradeType,
                                                    const std::string& upgradeSpecificType, int upgradeLevel)
{
    if (!Zirodadu::Analytics()) return;
    MoveToCurrent();
    GenericEvent event = Named("upgrades");
    event.SetStringParam(0, City());
    event.SetStringParam(1, RecipeName(station));
    event.SetStringParam(2, upgradeType);
    event.SetStringParam(3, upgradeSpecificType);
    event.SetIntParam(0, cost);
    event.SetIntParam(1, upgradeLevel);
    event.SetIntParam(2, Minutes());
    Send(std::move(event));
}

void GameEventManager::SendPlayerUpgradedMachineEvent(const TrackSystem& station, int cost, int upgradeLevel,
                                                      const Machine& machine)
{
    if (!Zirodadu::Analytics()) return;
    MoveToCurrent();
    GenericEvent event = Named("upgrades");
    event.SetStringParam(0, City());
    event.SetStringParam(1, RecipeName(station));
    event.SetStringParam(2, std::string(Machine::NameOf(machine.machineType)));
    event.SetStringParam(3, "machine_upgrade");
    event.SetIntParam(0, cost);
    event.SetIntParam(1, upgradeLevel);
    event.SetIntParam(2, Minutes());
    Send(std::move(event));
}

void GameEventManager::SendUpgradedSkillEvent(int cost, int upgradeLevel, const Skill& skill)
{
    if (!Zirodadu::Analytics()) return;
    MoveToCurrent();
    GenericEvent event = Named("upgrades");
    event.SetStringParam(0, City());
    // String 1 holds the station's recipe in track and machine upgrades. No station is passed for
    // a skill, so the slot is left unset and strings 2 and 3 keep their places.
    event.SetStringParam(2, "Skill");
    event.SetStringParam(3, skill.name);
    event.SetIntParam(0, cost);
    event.SetIntParam(1, upgradeLevel);
    event.SetIntParam(2, Minutes());
    Send(std::move(event));
}

// The level argument is unnamed and ignored; -1 fills its slot, and the minutes stay in int 2 as
// in the other upgrades.
void GameEventManager::SendUpgradedVanEvent(int cost, int, const std::string& itemPurchaseName)
{
    if (!Zirodadu::Analytics()) return;
    MoveToCurrent();
    GenericEvent event = Named("upgrades");
    event.SetStringParam(0, City());
    event.SetStringParam(2, "Van");
    event.SetStringParam(3, itemPurchaseName);
    event.SetIntParam(0, cost);
    event.SetIntParam(1, -1);
    event.SetIntParam(2, Minutes());
    Send(std::move(event));
}

void GameEventManager::SendPurchasedPremiumCurrencyEvent(float costInDollars, int coinsGained)
{
    if (!Zirodadu::Analytics()) return;
    MoveToCurrent();
    GenericEvent event = Named("premium_currency");
    event.SetIntParam(1, coinsGained);
    event.SetFloatParam(0, costInDollars);
    Send(std::move(event));
}

// The product ID is itself the event name, so different products are reported as different events
// rather than as one event with a product slot.
void GameEventManager::SendPurchasedCatalogItemEvent(float costInDollars, const std::string& productID)
{
    if (!Zirodadu::Analytics()) return;
    MoveToCurrent();
    GenericEvent event = Named(productID);
    event.SetFloatParam(0, costInDollars);
    Send(std::move(event));
}

void GameEventManager::SendPurchasedPremiumBrewLadderEvent(float costInDollars)
{
    if (!Zirodadu::Analytics()) return;
    MoveToCurrent();
    GenericEvent event = Named("tazzaroll_brew_ladder_01");
    event.SetFloatParam(0, costInDollars);
    Send(std::move(event));
}

void GameEventManager::SendQuestClaimEvent(const std::string& rewardType, int rewardAmount,
                                           const std::string& dailyOrWeekly)
{
    // Needs a game core as well as analytics, yet the progress manager is not moved here: it stays
    // at whatever level and stage were last set.
    if (!Zirodadu::Analytics() || !Zirodadu::GameCore()) return;
    GenericEvent event = Named("quests");
    event.SetStringParam(0, dailyOrWeekly);
    event.SetStringParam(1, rewardType);
    event.SetIntParam(0, rewardAmount);
    Send(std::move(event));
}

void GameEventManager::SendLeaderboardRaceOpenedEvent(int accessFrequency,
                                                      const std::string& firstTimeAccepted)
{
    if (!Zirodadu::Analytics()) return;
    GenericEvent event = Named("leaderboard_race");
    event.SetStringParam(0, City());
    event.SetStringParam(1, firstTimeAccepted);
    // Cash and event currency come from the saved preferences and are cut to whole numbers, while
    // the coins are read from the running game.
    event.SetIntParam(0, SavedWhole(GameManagerInGame::KEY_CASH));
    event.SetIntParam(1, CoffeeCoins());
    event.SetIntParam(2, accessFrequency);
    event.SetIntParam(3, SavedWhole(GameManagerInGame::EVENT_LEVEL_CURRENCY));
    Send(std::move(event));
}

void GameEventManager::SendLeaderboardRaceRewardsEvent(int finalPosition, int finalPositionTotalCash,
                                                       int totalEventPlaytime)
{
    if (!Zirodadu::Analytics()) return;
    GenericEvent event = Named("leaderboard_race_rewards");
    event.SetStringParam(0, City());
    event.SetIntParam(0, SavedWhole(GameManagerInGame::KEY_CASH));
    event.SetIntParam(1, CoffeeCoins());
    event.SetIntParam(2, finalPosition);
    event.SetIntParam(3, finalPositionTotalCash);
    event.SetIntParam(4, totalEventPlaytime);
    Send(std::move(event));
}

// Opens the event and keeps its key for the later calls. Without analytics m_key keeps its initial
// value; those calls act on a key of 0 or more.
AnalyticsObjectBase::AnalyticsObjectBase(std::string eventName) : m_eventName(std::move(eventName))
{
    if (Zirodadu::AnalyticsAccess* analytics = Zirodadu::Analytics())
        m_key = analytics->AddEventWithKey(Named(m_eventName));
}

namespace
{
// Looks the event up by key and gives null without analytics or with a negative key, in which case
// the Add methods drop their value silently. The name is set again on each lookup, so whatever
// event comes back carries it.
GenericEvent* Joined(int key, const std::string& name)
{
    Zirodadu::AnalyticsAccess* analytics = Zirodadu::Analytics();
    GenericEvent* event =
        analytics && key >= 0 ? analytics->GetOrJoinEventWithKey<GenericEvent>(key) : nullptr;
    if (event) event->SetEventName(name);
    return event;
}
} // namespace

void AnalyticsObjectBase::AddBoolParam(int index, bool value)
{
    if (GenericEvent* event = Joined(m_key, m_eventName)) event->SetBoolParam(index, value);
}

void AnalyticsObjectBase::AddIntParam(int index, int value)
{
    if (GenericEvent* event = Joined(m_key, m_eventName)) event->SetIntParam(index, value);
}

void AnalyticsObjectBase::AddStringParam(int index, const std::string& value)
{
    if (GenericEvent* event = Joined(m_key, m_eventName)) event->SetStringParam(index, value);
}

void AnalyticsObjectBase::Close()
{
    if (Zirodadu::AnalyticsAccess* analytics = Zirodadu::Analytics(); analytics && m_key >= 0)
        analytics->CloseEventWithKey<GenericEvent>(m_key);
}

// Fills the event but leaves it open for a later Close. The type goes into string 0 and the ID
// into string 1, the reverse of the argument order.
ShopCosmeticAnalytics::ShopCosmeticAnalytics(const std::string& customisationId,
                                             const std::string& customisationType, int cost,
                                             int remainingBalance, bool isRvPurchase, bool isRandomUnlock)
    : AnalyticsObjectBase("shop_cosmetic")
{
    AddStringParam(0, customisationType);
    AddStringParam(1, customisationId);
    AddBoolParam(0, isRvPurchase);
    AddBoolParam(1, isRandomUnlock);
    AddIntParam(0, cost);
    AddIntParam(1, remainingBalance);
    Zirodadu::GameCoreAccess* core = Zirodadu::GameCore();
    // Without a progress manager ints 2 and 3 stay unset, and the other values are kept.
    if (core && core->ProgressManager())
    {
        AddIntParam(2, core->ProgressManager()->GetCurrentLevel());
        AddIntParam(3, core->ProgressManager()->GetCurrentStage());
    }
}

} // namespace Tazzaroll::Events
