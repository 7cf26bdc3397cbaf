/*
 * Takes the settings document in Start, writes three skills' base values from it, and answers
 * tuning queries out of the kept copy, with built-in constants as substitutes. Most accessors go
 * through Settings(), which is null without the settings access, and then through Walk, which
 * turns a missing optional section on the path into null, so a single null test picks between
 * document and constant. The privacy link and the barista pack depend on a different access and
 * read the kept document directly. Awake claims the shared instance and subscribes to the update
 * event, Start works just for the holder of that instance, and OnDestroy gives both back.
 * SetSkills has to run before Start, or the skills keep their own values.
 */
#include "game/settings/GameSettingsManager.h"

#include "core/facade/Zirodadu.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "game/settings/Skill.h"
#include "settings/GameSettingsAccess.h"
#include "settings/manager/GameSettingsEvents.h"
#include "settings/sections/GameSettings.h"

#include <array>
#include <cstdint>
#include <optional>

namespace Tazzaroll::GameSettingsManager
{

using VTCore::Zirodadu;
using VTGameSettings::GameSettings;
using GameplaySettings = VTGameSettings::GameSettings::GameplaySettings;

// Cleared in two places: by OnDestroy of the facade that holds it, and by the reset hook
// registered below.
engine::Ref<GameSettingsManager> GameSettingsManager::instance;

namespace
{

// The comma expression registers the hook as a side effect of initialising this constant, then
// yields true. The hook drops the instance on an engine reset, so the next facade to wake finds
// the place free and does not destroy itself as a duplicate.
const bool s_resetRegistered =
    (engine::Engine::AddResetHook([] { GameSettingsManager::instance = nullptr; }), true);

// Built-in values, for a game without the settings access or a document without the section.
constexpr int TAP_HOLD_SPEED_MULTIPLIER = 2;
// The three wheel values, like the tap-hold multiplier above, also replace a 0 found in the
// document. For the switches and costs further down, a stored 0 or false counts as an answer and
// is returned.
constexpr int SPIN_WHEEL_ROUNDS = 3;
constexpr int SPIN_WHEEL_TARGET = 20;
constexpr float SPIN_WHEEL_BASE_VALUES = 1.0f;
constexpr bool HAPTICS_ENABLED = true;
constexpr bool PLACEMENT_CAN_SHOW = true;
constexpr float CUP_TRIGGER_THRESHOLD = 0.1f;
constexpr bool ADS_ENABLED = true;
constexpr float PRICE_INCREASE_MULTIPLIER_BY_CITY = 1.2f;
constexpr int TRACK_2_COST = 1000;
constexpr int TRACK_3_COST = 5000;
constexpr int TRACK_4_COST = 9000;
constexpr int TRACK_5_COST = 15000;
// Returned for a station and spawner pair outside the tables, even when the document has a
// cup-spawner section.
constexpr int OTHER_CUP_SPAWNER_COST = 100;
constexpr float MACHINE_UPGRADE_BASE_AMOUNT = 50.0f;
constexpr float MACHINE_LEVEL_MULTIPLIER = 1.0f;
constexpr float STATION_ID_MULTIPLIER = 1.0f;
// Returned for a station and machine pair outside the tables, so a caller that passes a wrong
// index sees a price of 0 and no error.
constexpr int OTHER_MACHINE_COST = 0;
// Three minutes, since 180000 / 60000 = 3.
constexpr int INFINITE_CUPS_DURATION_MS = 180000;
constexpr bool CAN_SHOW_INFINITE = false;
constexpr bool CUP_RESTOCK_FEATURE_ENABLED = true;
// Already in seconds, the unit the accessor returns; the document's own value is in milliseconds
// and is divided first.
constexpr float COOLDOWN_AFTER_WATCHED_VIP_RV_S = 180.0f;
constexpr int COFFEE_COIN_VIP_REWARD = 5;
constexpr int CASH_VIP_REWARD = 1000;
constexpr int RESPIN_VALUE_MULTIPLIER = 5;
constexpr int BREW_LADDER_FREE_BASE_CASH = 250;
constexpr int BREW_LADDER_PAID_BASE_COIN = 5;
constexpr int BREW_LADDER_FREE_CASH_INCREASE = 5;
constexpr int BREW_LADDER_FREE_BASE_COINS = 1;
constexpr int BREW_LADDER_PAID_CASH_MULTIPLIER = 5;
constexpr int BREW_LADDER_FREE_MILESTONE_COINS = 5;
constexpr int BREW_LADDER_PAID_MILESTONE_COINS = 10;
constexpr bool BARISTA_PACK_3_ENABLED = false;

// A booster duration that rounds down to no whole minute lasts this many minutes.
constexpr int MIN_BOOSTER_MINUTES = 3;
// An integer, as are the durations divided by it, so the division drops any part of a minute.
constexpr std::int32_t MS_PER_MINUTE = 60000;
constexpr std::int32_t MS_PER_SECOND = 1000;

// These four sizes shape the cost tables, the field tables and the range checks together. When one
// grows, both tables of its kind need the new entries: a row left out still compiles, and would
// hold zero costs in one table and null member pointers in the other.
constexpr int STATIONS_WITH_SPAWNERS = 5;
constexpr int SPAWNERS_PER_STATION = 2;
constexpr int STATIONS_WITH_MACHINES = 4;
constexpr int MACHINES_PER_STATION = 5;

// Indexed from zero by station, then spawner: [1][0] is 400.
constexpr std::array<std::array<int, SPAWNERS_PER_STATION>, STATIONS_WITH_SPAWNERS> CUP_SPAWNER_COSTS{{
    {100, 300},
    {400, 600},
    {1000, 1200},
    {2200, 2400},
    {4600, 4800},
}};

// Indexed from zero by station, then machine: [2][4] is 4500.
constexpr std::array<std::array<int, MACHINES_PER_STATION>, STATIONS_WITH_MACHINES> MACHINE_COSTS{{
    {20, 100, 300, 450, 500},
    {300, 750, 1250, 1800, 2500},
    {1250, 2100, 2900, 3750, 4500},
    {3000, 4200, 5500, 6250, 7500},
}};

using CupSpawnerField = std::int32_t VTGameSettings::CupSpawners::*;
// Member pointers let a pair of indices select a named field of the document. The indices start at
// 0 and the field names at 1, so [0][1] is station1cupSpawner2. The order must match
// CUP_SPAWNER_COSTS, or a spawner would take another one's price depending on whether the document
// has the section.
constexpr std::array<std::array<CupSpawnerField, SPAWNERS_PER_STATION>, STATIONS_WITH_SPAWNERS>
    CUP_SPAWNER_FIELDS{{
        {&VTGameSettings::CupSpawners::station1cupSpawner1,
         &VTGameSettings::CupSpawners::station1cupSpawner2},
        {&VTGameSettings::CupSpawners::station2cupSpawner1,
         &VTGameSettings::CupSpawners::station2cupSpawner2},
        {&VTGameSettings::CupSpawners::station3cupSpawner1,
         &VTGameSettings::CupSpawners::station3cupSpawner2},
        {&VTGameSettings::CupSpawners::station4cupSpawner1,
         &VTGameSettings::CupSpawners::station4cupSpawner2},
        {&VTGameSettings::CupSpawners::station5cupSpawner1,
         &VTGameSettings::CupSpawners::station5cupSpawner2},
    }};

using MachineCostField = std::int32_t VTGameSettings::MachineCosts::*;
using VTGameSettings::MachineCosts;
// Laid out like MACHINE_COSTS: [3][0] selects station4machine1, whose built-in price is 3000.
constexpr std::array<std::array<MachineCostField, MACHINES_PER_STATION>, STATIONS_WITH_MACHINES>
    MACHINE_COST_FIELDS{{
        {&MachineCosts::station1machine1, &MachineCosts::station1machine2, &MachineCosts::station1machine3,
         &MachineCosts::station1machine4, &MachineCosts::station1machine5},
        {&MachineCosts::station2machine1, &MachineCosts::station2machine2, &MachineCosts::station2machine3,
         &MachineCosts::station2machine4, &MachineCosts::station2machine5},
        {&MachineCosts::station3machine1, &MachineCosts::station3machine2, &MachineCosts::station3machine3,
         &MachineCosts::station3machine4, &MachineCosts::station3machine5},
        {&MachineCosts::station4machine1, &MachineCosts::station4machine2, &MachineCosts::station4machine3,
         &MachineCosts::station4machine4, &MachineCosts::station4machine5},
    }};

// Follows a path of optional sections from object; null as soon as one of them is absent.
template <typename Object> const Object* Walk(const Object* object)
{
    // Ends the recursion: with no member left to follow, the pointer reached so far is the result,
    // null included. It stands before the overload below so that the recursive call can find it.
    return object;
}

// Follows one member pointer per call and hands the rest on. From settings with gameplaySettings
// and economy it steps to GameplaySettings, then to Economy, then into the overload above. Each
// member must belong to the section before it, which the compiler checks. The result points into
// the document, so it is valid just as long as the document is kept.
template <typename Object, typename Section, typename... Rest>
auto Walk(const Object* object, std::optional<Section> Object::*member, Rest... rest)
{
    // The object is tested before its member is read, so a path that starts at null or broke a
    // step earlier passes null along. Taking the address of the optional's content avoids copying
    // the section.
    const Section* section = object && (object->*member) ? &*(object->*member) : nullptr;
    return Walk(section, rest...);
}

// The ad-reward section of a placement, for the accessors that read one placement.
template <typename Placement>
const Placement* RewardPlacement(const GameSettings* settings,
                                 std::optional<Placement> VTGameSettings::AdRewardSettings::*placement)
{
    return Walk(settings, &GameSettings::adRewardSettings, placement);
}

// A missing placement section means the offer may be shown; a present one decides by its own flag,
// so false hides it. The placement's type needs a canShow field.
template <typename Placement>
bool PlacementCanShow(const GameSettings* settings,
                      std::optional<Placement> VTGameSettings::AdRewardSettings::*placement)
{
    const Placement* section = RewardPlacement(settings, placement);
    return section ? section->canShow : PLACEMENT_CAN_SHOW;
}

// Stops at the economy section so that callers can walk on to stations, spawners or machines. A
// null result can be passed straight to the next Walk.
const VTGameSettings::Economy* EconomyOf(const GameSettings* settings)
{
    return Walk(settings, &GameSettings::gameplaySettings, &GameplaySettings::economy);
}

const VTGameSettings::BrewLadder* BrewLadderOf(const GameSettings* settings)
{
    return Walk(settings, &GameSettings::gameplaySettings, &GameplaySettings::brewLadder);
}

// A booster skill lasts the remote duration in whole minutes; a duration of 0 leaves it alone.
void AdjustBoosterSkill(Skill* skill, std::int32_t durationMs)
{
    // Runs before the division, so a duration of 0 is not mistaken for one that rounds down to no
    // whole minute.
    if (!skill || durationMs == 0) return;
    // 150000 ms gives 2 minutes; 30000 ms gives 0, which the next line turns into 3.
    const std::int32_t minutes = durationMs / MS_PER_MINUTE;
    skill->baseValue = static_cast<float>(minutes == 0 ? MIN_BOOSTER_MINUTES : minutes);
}

} // namespace

// The subscription token is left out on purpose: it stands for the source object's own handler,
// and a copy subscribes for itself in Awake. The document is shared through its shared_ptr, and
// the skill pointers refer to the same skills as before.
GameSettingsManager::GameSettingsManager(const GameSettingsManager& other)
    : engine::Behaviour(other), beltSpeedSkill(other.beltSpeedSkill), loopSpeedSkill(other.loopSpeedSkill),
      autoCupSkill(other.autoCupSkill), loadedFromServer(other.loadedFromServer),
      _projectGameSettings(other._projectGameSettings)
{
}

GameSettingsManager::~GameSettingsManager()
{
    // Covers a facade that goes away without OnDestroy, which empties the token after removing it.
    // The handler captures this, so a subscription left behind would call into a dead object.
    if (m_settingsUpdatedToken)
        VTGameSettings::GameSettingsEvents::GameSettingsUpdated.Remove(m_settingsUpdatedToken);
}

void GameSettingsManager::Awake()
{
    (void)s_resetRegistered;
    // The first facade to wake wins. A later one destroys its own game object and returns before
    // subscribing, so its token stays empty and there is nothing for its teardown to remove.
    if (instance && instance.Get() != this)
    {
        engine::Destroy(gameObject());
        return;
    }
    m_settingsUpdatedToken =
        VTGameSettings::GameSettingsEvents::GameSettingsUpdated.Add([this] { HandleGameSettingsUpdated(); });
    // Keeps the facade, and with it the document taken at start, across scene changes.
    engine::DontDestroyOnLoad(gameObject());
    instance = this;
}

void GameSettingsManager::Start()
{
    // A later facade removes itself in Awake; its start must not adjust the skills again.
    if (instance.Get() != this) return;
    // Must run once per facade, because the belt speed is multiplied into the skill's current base
    // value and a second run would multiply it again.
    InitializeGameSettings();
}

void GameSettingsManager::OnDestroy()
{
    if (m_settingsUpdatedToken)
    {
        VTGameSettings::GameSettingsEvents::GameSettingsUpdated.Remove(m_settingsUpdatedToken);
        // An empty token tells the destructor that the removal has been done.
        m_settingsUpdatedToken = {};
    }
    // A duplicate is destroyed while another facade holds the instance, so the comparison keeps it
    // from clearing the live one.
    if (instance.Get() == this) instance = nullptr;
}

// The parameters come as loop, cup, belt, while the fields are declared belt, loop, cup. They
// share one type, so swapped arguments compile unnoticed. A null skill is accepted and is skipped
// when the settings are applied.
void GameSettingsManager::SetSkills(Skill* loopSpeed, Skill* autoCup, Skill* beltspeed)
{
    loopSpeedSkill = loopSpeed;
    autoCupSkill = autoCup;
    beltSpeedSkill = beltspeed;
}

void GameSettingsManager::InitializeGameSettings()
{
    Zirodadu::GameSettingsAccess* access = Zirodadu::GameSettings();
    // Without the access the document stays null and the skills keep the values they came with.
    if (!access) return;
    // Shared ownership keeps the document alive for the section pointers that the accessors take
    // from it.
    _projectGameSettings = access->GetGameSettings();
    const GameSettings* settings = _projectGameSettings.get();

    if (const auto* belt = Walk(settings, &GameSettings::gameplaySettings, &GameplaySettings::conveyorBelt);
        belt && beltSpeedSkill)
    {
        // Scales the skill instead of replacing its value: a base of 2 and a remote speed of 3
        // give 6. If either factor is 0 the product is 0 and the skill is left as it was.
        const float product = beltSpeedSkill->baseValue * static_cast<float>(belt->baseConveyorSpeed);
        if (product != 0.0f) beltSpeedSkill->baseValue = product;
    }
    if (const auto* loopSpeed = RewardPlacement(settings, &VTGameSettings::AdRewardSettings::rvLoopSpeed))
    {
        // Logs under the same condition on which the duration takes effect, as AdjustBoosterSkill
        // ignores a 0.
        if (loopSpeed->durationLoopSpeed != 0)
            engine::Log::Debug("Loop-speed booster lasts ", loopSpeed->durationLoopSpeed,
                               " ms by the settings");
        AdjustBoosterSkill(loopSpeedSkill, loopSpeed->durationLoopSpeed);
    }
    if (const auto* autoCups = RewardPlacement(settings, &VTGameSettings::AdRewardSettings::rvAutoCups))
        AdjustBoosterSkill(autoCupSkill, autoCups->durationAutoCups);
}

void GameSettingsManager::HandleGameSettingsUpdated()
{
    // Just the flag changes: the document and the skills stay as Start left them.
    loadedFromServer = true;
}

// Asks for the access on each call, so accessors fall back to the constants once the access is
// gone, even though the document is still held. Before Start the document is null and the
// constants apply as well. The facade keeps ownership of the result.
const GameSettings* GameSettingsManager::Settings() const
{
    return Zirodadu::GameSettings() ? _projectGameSettings.get() : nullptr;
}

int GameSettingsManager::TapHoldSpeedMultiplier() const
{
    const auto* belt = Walk(Settings(), &GameSettings::gameplaySettings, &GameplaySettings::conveyorBelt);
    // A stored 0 counts as not set: 0 gives 2, while 4 gives 4.
    return belt && belt->tapConveyorSpeed != 0 ? belt->tapConveyorSpeed : TAP_HOLD_SPEED_MULTIPLIER;
}

int GameSettingsManager::SpinWheelRounds() const
{
    const auto* wheel = Walk(Settings(), &GameSettings::gameplaySettings, &GameplaySettings::spinWheel);
    return wheel && wheel->spinWheelTime != 0 ? wheel->spinWheelTime : SPIN_WHEEL_ROUNDS;
}

int GameSettingsManager::SpinWheelTarget() const
{
    const auto* wheel = Walk(Settings(), &GameSettings::gameplaySettings, &GameplaySettings::spinWheel);
    return wheel && wheel->spinWheelTarget != 0 ? wheel->spinWheelTarget : SPIN_WHEEL_TARGET;
}

float GameSettingsManager::SpinWheelBaseValues() const
{
    const auto* wheel = Walk(Settings(), &GameSettings::gameplaySettings, &GameplaySettings::spinWheel);
    return wheel && wheel->spinWheelBaseValues != 0.0f ? wheel->spinWheelBaseValues : SPIN_WHEEL_BASE_VALUES;
}

bool GameSettingsManager::HapticsSpinWheel() const
{
    const auto* haptics = Walk(Settings(), &GameSettings::gameplaySettings, &GameplaySettings::haptics);
    // Once the section exists its flag decides, so a stored false turns the haptics off; the
    // constant covers a missing section.
    return haptics ? haptics->spinWheel : HAPTICS_ENABLED;
}

bool GameSettingsManager::HapticsUnlockStation() const
{
    const auto* haptics = Walk(Settings(), &GameSettings::gameplaySettings, &GameplaySettings::haptics);
    return haptics ? haptics->stationUnlock : HAPTICS_ENABLED;
}

bool GameSettingsManager::HapticsMoveCup() const
{
    const auto* haptics = Walk(Settings(), &GameSettings::gameplaySettings, &GameplaySettings::haptics);
    return haptics ? haptics->placeCup : HAPTICS_ENABLED;
}

// Reads the second interstitial location by its position, so the answer depends on the order of
// the list in the document. A missing list, or one with fewer than two entries, gives true.
bool GameSettingsManager::GetTestLocationAdsActive() const
{
    const auto* ads = Walk(Settings(), &GameSettings::adSettings);
    if (!ads || !ads->interstitialLocationSettings || ads->interstitialLocationSettings->size() < 2)
        return PLACEMENT_CAN_SHOW;
    return (*ads->interstitialLocationSettings)[1].canShow;
}

bool GameSettingsManager::CanShowLoopSpeedRV() const
{
    return PlacementCanShow(Settings(), &VTGameSettings::AdRewardSettings::rvLoopSpeed);
}

bool GameSettingsManager::CanShowAutoCups() const
{
    return PlacementCanShow(Settings(), &VTGameSettings::AdRewardSettings::rvAutoCups);
}

bool GameSettingsManager::CanShowVIPScreen() const
{
    // This placement holds the switch alone; the VIP cooldown and rewards below come from
    // rvCashBooster2, so either section can be missing without affecting the other.
    return PlacementCanShow(Settings(), &VTGameSettings::AdRewardSettings::rvCashBooster);
}

bool GameSettingsManager::CanShowRVRestockCups() const
{
    return PlacementCanShow(Settings(), &VTGameSettings::AdRewardSettings::rvRestockCups);
}

bool GameSettingsManager::CanShowRVSpinWheel() const
{
    return PlacementCanShow(Settings(), &VTGameSettings::AdRewardSettings::rvRespinWheel);
}

float GameSettingsManager::GetCupTriggerThreshold() const
{
    const auto* restock = RewardPlacement(Settings(), &VTGameSettings::AdRewardSettings::rvRestockCups);
    // A stored threshold of 0 is returned as it is, not replaced by 0.1.
    return restock ? restock->triggerThreshold : CUP_TRIGGER_THRESHOLD;
}

bool GameSettingsManager::RvExclusiveItemEnabled() const
{
    return PlacementCanShow(Settings(), &VTGameSettings::AdRewardSettings::rvExclusiveItem);
}

bool GameSettingsManager::ShowDoubleOfflineEarnings() const
{
    return PlacementCanShow(Settings(), &VTGameSettings::AdRewardSettings::rvDoubleOfflineEarnings);
}

bool GameSettingsManager::ShowExtraDailyStampRV() const
{
    return PlacementCanShow(Settings(), &VTGameSettings::AdRewardSettings::rvExtraDailyStampClaim);
}

bool GameSettingsManager::ShowClaimSleeveViaRV() const
{
    // The sleeve shop shares the VIP cash booster's switch.
    return PlacementCanShow(Settings(), &VTGameSettings::AdRewardSettings::rvCashBooster);
}

bool GameSettingsManager::ClaimShopDrinkPackRewardActive() const
{
    return PlacementCanShow(Settings(), &VTGameSettings::AdRewardSettings::rvClaimShopLootReward);
}

bool GameSettingsManager::ClaimShopCoinRVActive() const
{
    return PlacementCanShow(Settings(), &VTGameSettings::AdRewardSettings::rvClaimShopCoinReward);
}

bool GameSettingsManager::ClaimCashRVActive() const
{
    return PlacementCanShow(Settings(), &VTGameSettings::AdRewardSettings::rvClaimShopCashReward);
}

// One showable location is enough for true. A missing list also gives true, but a list that is
// present and empty gives false, because the loop finds nothing.
bool GameSettingsManager::GetAdsEnabled() const
{
    const auto* ads = Walk(Settings(), &GameSettings::adSettings);
    if (!ads || !ads->interstitialLocationSettings) return ADS_ENABLED;
    for (const auto& location : *ads->interstitialLocationSettings)
        if (location.canShow) return true;
    return false;
}

float GameSettingsManager::GetPriceIncreaseMultiplierByCity() const
{
    const auto* economy = EconomyOf(Settings());
    return economy ? economy->cityPriceMultiplier : PRICE_INCREASE_MULTIPLIER_BY_CITY;
}

// The four track costs are built alike: a missing gameplay, economy or stations section leads to
// the constant, and a cost stored as 0 is returned as 0.
int GameSettingsManager::GetTrack2Cost() const
{
    const auto* stations = Walk(EconomyOf(Settings()), &VTGameSettings::Economy::stations);
    return stations ? stations->station2 : TRACK_2_COST;
}

int GameSettingsManager::GetTrack3Cost() const
{
    const auto* stations = Walk(EconomyOf(Settings()), &VTGameSettings::Economy::stations);
    return stations ? stations->station3 : TRACK_3_COST;
}

int GameSettingsManager::GetTrack4Cost() const
{
    const auto* stations = Walk(EconomyOf(Settings()), &VTGameSettings::Economy::stations);
    return stations ? stations->station4 : TRACK_4_COST;
}

int GameSettingsManager::GetTrack5Cost() const
{
    const auto* stations = Walk(EconomyOf(Settings()), &VTGameSettings::Economy::stations);
    return stations ? stations->station5 : TRACK_5_COST;
}

int GameSettingsManager::GetStationCupSpawnerCost(int stationNo, int spawnerNo) const
{
    // Checked before either table is indexed, since both lookups below use the raw indices.
    // Station 1 with spawner 0 reads station2cupSpawner1, or 400 without the section; station 5
    // gives 100.
    if (stationNo < 0 || stationNo >= STATIONS_WITH_SPAWNERS || spawnerNo < 0 ||
        spawnerNo >= SPAWNERS_PER_STATION)
        return OTHER_CUP_SPAWNER_COST;
    const auto* spawners = Walk(EconomyOf(Settings()), &VTGameSettings::Economy::cupSpawners);
    return spawners ? spawners->*CUP_SPAWNER_FIELDS[stationNo][spawnerNo]
                    : CUP_SPAWNER_COSTS[stationNo][spawnerNo];
}

float GameSettingsManager::GetMachineUpgradeBaseAmount() const
{
    const auto* upgrades = Walk(EconomyOf(Settings()), &VTGameSettings::Economy::machineUpgrades);
    return upgrades ? static_cast<float>(upgrades->baseUpCost) : MACHINE_UPGRADE_BASE_AMOUNT;
}

float GameSettingsManager::GetMachineLevelMultiplier() const
{
    const auto* upgrades = Walk(EconomyOf(Settings()), &VTGameSettings::Economy::machineUpgrades);
    return upgrades ? static_cast<float>(upgrades->multiplierMachineLevel) : MACHINE_LEVEL_MULTIPLIER;
}

float GameSettingsManager::GetStationIDMultiplier() const
{
    const auto* upgrades = Walk(EconomyOf(Settings()), &VTGameSettings::Economy::machineUpgrades);
    return upgrades ? static_cast<float>(upgrades->multiplierStationID) : STATION_ID_MULTIPLIER;
}

int GameSettingsManager::GetStationMachineCost(int trackNo, int machineNo) const
{
    // Guards both tables in the same way. Track 0 with machine 4 reads station1machine5, or 500
    // without the section; track 4 gives 0.
    if (trackNo < 0 || trackNo >= STATIONS_WITH_MACHINES || machineNo < 0 ||
        machineNo >= MACHINES_PER_STATION)
        return OTHER_MACHINE_COST;
    const auto* costs = Walk(EconomyOf(Settings()), &VTGameSettings::Economy::machineCosts);
    return costs ? costs->*MACHINE_COST_FIELDS[trackNo][machineNo] : MACHINE_COSTS[trackNo][machineNo];
}

int GameSettingsManager::GetInfiniteCupsDurationInMilliseconds() const
{
    const auto* restock = RewardPlacement(Settings(), &VTGameSettings::AdRewardSettings::rvRestockCups2);
    return restock ? restock->infiniteCupsDuration : INFINITE_CUPS_DURATION_MS;
}

// Off unless the document turns it on, unlike the placement switches above, which are on when
// their section is missing.
bool GameSettingsManager::CanShowInfinite() const
{
    const auto* restock = RewardPlacement(Settings(), &VTGameSettings::AdRewardSettings::rvRestockCups2);
    return restock ? restock->canShowInfinite : CAN_SHOW_INFINITE;
}

bool GameSettingsManager::GetCupRestockFeatureEnabled() const
{
    // The path ends at the gameplay section because the flag is a plain field there, not a section
    // of its own.
    const auto* gameplay = Walk(Settings(), &GameSettings::gameplaySettings);
    return gameplay ? gameplay->restockCupsFeatureEnabled : CUP_RESTOCK_FEATURE_ENABLED;
}

float GameSettingsManager::GetCooldownAfterWatchedVIPRV() const
{
    const auto* booster = RewardPlacement(Settings(), &VTGameSettings::AdRewardSettings::rvCashBooster2);
    // The division is done in integers before the cast, so fractions of a second are lost: 90500
    // ms gives 90, and 999 ms gives 0.
    return booster ? static_cast<float>(booster->cooldownAfterWatched / MS_PER_SECOND)
                   : COOLDOWN_AFTER_WATCHED_VIP_RV_S;
}

int GameSettingsManager::GetCoffeeCoinVIPReward() const
{
    const auto* booster = RewardPlacement(Settings(), &VTGameSettings::AdRewardSettings::rvCashBooster2);
    return booster ? booster->coffeeCoinReward : COFFEE_COIN_VIP_REWARD;
}

int GameSettingsManager::GetCashVIPReward() const
{
    const auto* booster = RewardPlacement(Settings(), &VTGameSettings::AdRewardSettings::rvCashBooster2);
    return booster ? booster->cashReward : CASH_VIP_REWARD;
}

int GameSettingsManager::GetRespinValueMultiplier() const
{
    const auto* respin = RewardPlacement(Settings(), &VTGameSettings::AdRewardSettings::rvRespinWheel2);
    return respin ? respin->reSpinValueMultiplier : RESPIN_VALUE_MULTIPLIER;
}

// The brew-ladder values share one section, so a document without it switches the whole ladder to
// constants at once, and a document with it supplies each value, zeros included.
int GameSettingsManager::GetBrewLadderFreeBaseCash() const
{
    const auto* ladder = BrewLadderOf(Settings());
    return ladder ? ladder->freeBaseCash : BREW_LADDER_FREE_BASE_CASH;
}

int GameSettingsManager::GetBrewLadderPaidBaseCoin() const
{
    const auto* ladder = BrewLadderOf(Settings());
    return ladder ? ladder->paidBaseCoins : BREW_LADDER_PAID_BASE_COIN;
}

int GameSettingsManager::GetBrewLadderFreeCashIncrease() const
{
    const auto* ladder = BrewLadderOf(Settings());
    return ladder ? ladder->freeCashIncrease : BREW_LADDER_FREE_CASH_INCREASE;
}

int GameSettingsManager::GetBrewLadderFreeBaseCoins() const
{
    const auto* ladder = BrewLadderOf(Settings());
    return ladder ? ladder->freeBaseCoins : BREW_LADDER_FREE_BASE_COINS;
}

int GameSettingsManager::GetBrewLadderPaidCashMultiplier() const
{
    const auto* ladder = BrewLadderOf(Settings());
    return ladder ? ladder->paidCashMultiplier : BREW_LADDER_PAID_CASH_MULTIPLIER;
}

int GameSettingsManager::GetBrewLadderFreeMilestoneCoins() const
{
    const auto* ladder = BrewLadderOf(Settings());
    return ladder ? ladder->freeMilestoneCoins : BREW_LADDER_FREE_MILESTONE_COINS;
}

int GameSettingsManager::GetBrewLadderPaidMilestoneCoins() const
{
    const auto* ladder = BrewLadderOf(Settings());
    return ladder ? ladder->paidMilestoneCoins : BREW_LADDER_PAID_MILESTONE_COINS;
}

std::string GameSettingsManager::GetPrivacyPolicyLink() const
{
    if (!Zirodadu::GDPR()) return {};
    // Reads the kept document directly, because Settings() would hide it whenever the settings
    // access is absent. The document can still be null here, which Walk accepts.
    const auto* gdpr = Walk(_projectGameSettings.get(), &GameSettings::gdpr);
    // The section and the link inside it are both optional; if either is absent the result is an
    // empty string.
    return gdpr && gdpr->privacyPolicyLink ? *gdpr->privacyPolicyLink : std::string();
}

// False without the store access, and also when the document lacks the purchase settings or the
// pack's section within them.
bool GameSettingsManager::GetBaristaPack3Enabled() const
{
    if (!Zirodadu::Market()) return BARISTA_PACK_3_ENABLED;
    const auto* pack = Walk(_projectGameSettings.get(), &GameSettings::iapSettings,
                            &VTGameSettings::IapSettings::baristaPackAB1);
    return pack ? pack->newPricePointShown : BARISTA_PACK_3_ENABLED;
}

} // namespace Tazzaroll::GameSettingsManager
