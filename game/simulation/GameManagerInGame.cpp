/*
 * Builds the current café from stored progress and then runs it: paging between stations,
 * purchases, balances, switches and moves between cafés. Awake reads the preference store and
 * subscribes to events; GameStarted leads to LoadInLevel, which spawns stations and building and
 * starts the intro that picks the first page. Balances are observable values whose listeners write
 * changes back to the store. A move to another café writes the store first and then restarts,
 * because the next café is built from those keys. The page number, levelNo and IsEventLevelLoaded
 * decide which station, prices and currency key apply.
 */
#include "game/simulation/GameManagerInGame.h"

#include "ads/AdEvents.h"
#include "ads/AdsAccess.h"
#include "core/facade/Vantoro.h"
#include "core/facade/Zirodadu.h"
#include "core/gamecore/GameCoreAccess.h"
#include "core/gamecore/GameCoreEvents.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/storage/PreferenceStore.h"
#include "game/glue/GameplayEvents.h"
#include "game/leaderboard/LeaderboardContent.h"
#include "game/leaderboard/RaceSettings.h"
#include "game/progression/AutoCupPurchase.h"
#include "game/settings/GameSettingsManager.h"
#include "game/settings/Skill.h"
#include "game/simulation/CafeAudio.h"
#include "game/simulation/CafeContent.h"
#include "game/simulation/CafeController.h"
#include "game/simulation/CafeMilestones.h"
#include "game/simulation/CafeSkills.h"
#include "game/simulation/CoffeeCupSpawnPos.h"
#include "game/simulation/CupResourceController.h"
#include "game/simulation/FauxSplineFollower.h"
#include "game/simulation/GameUi.h"
#include "game/simulation/QuestProgress.h"
#include "game/simulation/TrackSystem.h"
#include "game/simulation/Tutorial.h"
#include "game/simulation/UnlockNextCafeStation.h"
#include "game/simulation/UnlockableMachineController.h"
#include "services/audio/AudioAccess.h"
#include "services/audio/AudioSoundList.h"
#include "services/haptics/HapticsAccess.h"
#include "services/levels/GameManager.h"
#include "services/rating/RatingAccess.h"
#include "settings/GameSettingsAccess.h"
#include "settings/sections/GameSettings.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace Tazzaroll
{

using VTCore::Zirodadu;

engine::Ref<GameManagerInGame> GameManagerInGame::instance;

namespace
{
// Registers the reset hook during static initialisation, so the static instance does not outlive
// an engine reset. The comma expression gives the bool its value once the hook is added.
const bool s_resetRegistered =
    (engine::Engine::AddResetHook([] { GameManagerInGame::instance = nullptr; }), true);

constexpr int TARGET_FRAME_RATE = 30;
constexpr int AMBIENCE_CHANNEL = 3;
constexpr float INTRO_SECONDS = 3.f;
constexpr float INTRO_END_WAIT_SECONDS = 1.f;
constexpr float MACHINE_CHECK_DELAY = 0.1f;
// Machines of the first station bought before the upgrade tutorial shows.
constexpr int UPGRADE_MACHINES_FTUE_AT = 3;
constexpr float SWIPE_GUARD_SECONDS = 0.3f;
constexpr float NEXT_CAFE_UNLOCK_DELAY = 0.1f;
constexpr const char* LOG_PERMANENT_AUTO_CUPS = "PermanentAutoCupsUnlocked";
constexpr float RATING_DELAY = 2.f;
// Coffee coins of the race's first three places.

IGameUi* UI()
{
    return IGameUi::Current();
}

engine::PreferenceStore& Prefs()
{
    return engine::Engine::Instance().Prefs();
}

// A stored amount the game can count in: a finite number, not below zero. Anything else (a
// damaged profile) would spoil every sum it joins, so it is refused for 0, with a warning.
float StoredAmount(const char* key)
{
    const float value = Prefs().GetFloat(key, 0.f);
    // Both tests are needed: positive infinity passes the comparison with zero, and a negative
    // number passes isfinite. So 12.5 is returned as it is, while -5 and infinity become 0. The
    // stored value itself is not rewritten here.
    if (std::isfinite(value) && value >= 0.f) return value;
    engine::Log::Warning("The stored ", key, " (", value,
                         ") is not an amount the game can count in; 0 is used");
    return 0.f;
}

std::string ShownFTUEKey(const char* type)
{
    return std::string(GameManagerInGame::KEY_SHOWN_FTUE) + type;
}

std::shared_ptr<const VTGameSettings::GameSettings> RemoteSettings()
{
    // The settings access is checked before the facade is asked, so callers get null while it is
    // absent and use their own fallback.
    if (!Zirodadu::GameSettings()) return nullptr;
    return VTCore::Vantoro::GetGameSettings();
}

const VTGameSettings::InfinityCafeSettings* InfinitySettings()
{
    // The returned pointer points into this settings object, so the static keeps it alive after
    // the function returns. The next call replaces it; use the pointer at once and do not keep it
    // across calls.
    static std::shared_ptr<const VTGameSettings::GameSettings> held;
    held = RemoteSettings();
    if (!held || !held->gameplaySettings || !held->gameplaySettings->infinityCafeSettings) return nullptr;
    return &*held->gameplaySettings->infinityCafeSettings;
}

// The light haptic of a station purchase: played without remote settings, else when they allow it.
void StationUnlockHaptic(bool hapticsEnabled)
{
    auto* haptics = Zirodadu::Haptics();
    if (!hapticsEnabled || !haptics) return;
    const auto settings = RemoteSettings();
    // Missing settings allow the haptic, but settings that are present without a gameplay or
    // haptics section, or with the flag off, suppress it.
    if (settings && !(settings->gameplaySettings && settings->gameplaySettings->haptics &&
                      settings->gameplaySettings->haptics->stationUnlock))
        return;
    haptics->Trigger(VTHaptics::HapticsManager::HapticType::LIGHT);
}

// Ends after `seconds` of scaled time, as the café's timed routines count them.
engine::WaitForSeconds Seconds(float seconds)
{
    return engine::WaitForSeconds{seconds};
}
} // namespace

GameManagerInGame::~GameManagerInGame() = default;

// Has to run before Awake, which takes the level list from _levelPacks. Null data clears content
// and returns before the copies, so the other fields keep what they had and LoadInLevel reports
// that there is no café data.
void GameManagerInGame::SetContent(std::shared_ptr<const CafeContent> data)
{
    content = std::move(data);
    if (!content) return;
    _levelPacks = content->_levelPacks;
    stationSpawnPositions = content->stationSpawnPositions;
    trackPriceDatasInOrder = content->trackPriceDatasInOrder;
    trackPriceDatasInOrderCafe1 = content->trackPriceDatasInOrderCafe1;
    m_eventLevelData = content->m_eventLevelData;
    m_infinityCafePriceData = content->m_infinityCafePriceData;
    amountOfMoneyAccruedToTriggerNextStationFTUE =
        content->tuning.amountOfMoneyAccruedToTriggerNextStationFTUE;
    m_cupStock.SetRestockPricing(content->tuning.basePricePerCupToRestock,
                                 content->tuning.multiplierForPriceBasedOnTrackStationID);
    maxAnimationSpeed = content->tuning.maxAnimationSpeed;
    // Starting values for the two switches; InitiateSound and InitiateHaptics replace them near
    // the end of the intro when the player has stored a choice.
    soundEnabled = content->tuning.soundEnabled;
    hapticsEnabled = content->tuning.hapticsEnabled;
}

// ---- creation ---------------------------------------------------------------------------------

void GameManagerInGame::Awake()
{
    (void)s_resetRegistered;
    using Facade = GameSettingsManager::GameSettingsManager;
    // An existing facade is reused together with its skills. MachineUnlockMultiplier and the two
    // unlock price methods read their normal-café figures through it, so it has to exist before
    // stations are priced.
    if (!Facade::instance)
    {
        engine::GameObject* holder = engine::GameObject::Create(GAME_SETTINGS_MANAGER_NAME);
        auto* facade = holder->AddComponent<Facade>();
        facade->SetSkills(loopSpeedSkill.get(), autoCupSkill.get(), beltSpeedSkill.get());
    }

    instance = this;
    IAdBreakCash::Install(this, this);
    // Stays true until WaitAndCheckMachinesUnlocked has run, and CheckMachinesUnlocked returns at
    // once while it is set.
    loadingGame = true;
    engine::Application::SetTargetFrameRate(TARGET_FRAME_RATE);

    auto& prefs = Prefs();
    durationOfSession = StoredAmount(KEY_SESSION_DURATION);
    totalRecipesCompletedEver = prefs.GetInt(KEY_TOTAL_RECIPES);
    // The first pack alone supplies the cafés. Without packs the list is empty, the clamp below is
    // skipped and LoadInLevel refuses to build.
    levelList = _levelPacks.empty() ? decltype(levelList){} : _levelPacks.front().levelDatas;
    levelNo = prefs.GetInt(KEY_CURRENT_LEVEL);
    // A stored café outside the list (an older build had more) is taken as the nearest one.
    if (!levelList.empty() && (levelNo < 0 || levelNo >= static_cast<int>(levelList.size())))
    {
        // With 10 cafés, a stored 12 becomes 9 and a stored -1 becomes 0. The check for an empty
        // list above keeps the upper bound from dropping to -1. The corrected number is used in
        // memory and not written back here.
        const int clamped = std::clamp(levelNo, 0, static_cast<int>(levelList.size()) - 1);
        engine::Log::Warning("Stored café ", levelNo, " is not in the level list; café ", clamped,
                             " is used");
        levelNo = clamped;
    }
    // Built after the clamp because the station unlock keys end with it. Station 2 of café 1 is
    // stored under the track key followed by "2 Level 1", which keeps the unlocked stations of one
    // café apart from those of another.
    playerPrefsSuffix = " Level " + std::to_string(levelNo);
    if (selectedSleeveNo) selectedSleeveNo->SetValue(prefs.GetInt(KEY_SELECTED_SLEEVE));
    totalMoneyEarnedEver = StoredAmount(KEY_TOTAL_MONEY_EARNED);
    if (coffeeCoins) coffeeCoins->SetValue(prefs.GetInt(KEY_COFFEE_COINS));
    if (rvSkipIts) rvSkipIts->SetValue(prefs.GetInt(KEY_AD_PASS_COUNT));
    // EnablePan writes this same key, so swiping stays open on later starts once it has been
    // unlocked.
    panEnabled = prefs.GetInt(ShownFTUEKey("SwipeEnableFTUE")) == 1;

    // The callbacks capture this manager, so their tokens are kept and removed in OnDestroy;
    // otherwise an ad event could call into a destroyed object.
    m_adStartedToken = VTAds::AdEvents::AdStartedShow.Add([this] { MuteSound(); });
    m_adShownToken =
        VTAds::AdEvents::AdShown.Add([this](const std::string& location) { UnmuteSound(location); });
    m_adFailedToken = VTAds::AdEvents::AdFailedShow.Add([this] { UnmuteSound(); });

    if (auto* gameCore = Zirodadu::GameCore(); gameCore && gameCore->ProgressManager())
    {
        auto* progress = gameCore->ProgressManager();
        progress->OverrideLevel(levelNo);
        progress->OverrideStage(0);
        progress->StartStage(-1, -1, {});
        // Level and stage are set again after StartStage, so the progress manager is left with
        // these values whatever the start did to them.
        progress->OverrideLevel(levelNo);
        progress->OverrideStage(0);
    }

    // The bindings that store the balances whenever they change.
    if (money) money->AddListener([this](const float&) { SaveMoney(); }, this);
    // The coin and ad pass listeners are added after the stored values have been set, so loading
    // those two balances does not trigger a save. The money balance is loaded later, in
    // LoadInLevel, with its listener already in place.
    if (coffeeCoins)
        coffeeCoins->AddListener(
            [this](const int&)
            {
                SaveCoffeeCoin();
                CheckEarnedFirstCoffeeCoin();
            },
            this);
    if (rvSkipIts) rvSkipIts->AddListener([this](const int&) { SaveRVSkipIt(); }, this);

    m_gameStartedToken = VTGameCore::Events::GameCoreEvents::GameStarted.Add([this] { LoadInLevel(); });

    if (auto* audio = Zirodadu::Audio(); audio && audio->AudioSoundList())
        VTCore::Vantoro::PlaySFX(&audio->AudioSoundList()->ambience, 0, true, true, nullptr, AMBIENCE_CHANNEL,
                                 1.f);

    m_race.ReadStarted();
}

void GameManagerInGame::OnDestroy()
{
    VTGameCore::Events::GameCoreEvents::GameStarted.Remove(m_gameStartedToken);
    VTAds::AdEvents::AdStartedShow.Remove(m_adStartedToken);
    VTAds::AdEvents::AdShown.Remove(m_adShownToken);
    VTAds::AdEvents::AdFailedShow.Remove(m_adFailedToken);
    // Money holds a float and the other two hold an int, so they cannot share one braced list.
    for (const auto& value : {money})
        if (value) value->RemoveListeners(this);
    for (const auto& value : {coffeeCoins, rvSkipIts})
        if (value) value->RemoveListeners(this);
    // A newer manager may already have put itself here in Awake; clearing without this test would
    // drop the new one when the old one goes.
    if (instance.Get() == this) instance = nullptr;
    IAdBreakCash::Uninstall(this);
}

double GameManagerInGame::CashHeld() const
{
    return money ? static_cast<double>(money->Value()) : 0.0;
}

// ---- level start ------------------------------------------------------------------------------

void GameManagerInGame::LoadInLevel()
{
    // Has to be set before the balance is loaded below: setting money fires SaveMoney, which picks
    // the event or the normal currency key by this flag. In the wrong order one balance would be
    // stored over the other.
    IsEventLevelLoaded = Prefs().GetInt(KEY_LOAD_EVENT_LEVEL) == 1;
    if (auto* gameCore = Zirodadu::GameCore(); gameCore && gameCore->ProgressManager())
    {
        gameCore->ProgressManager()->OverrideStage(0);
        gameCore->ProgressManager()->StartStage(-1, -1, {});
    }

    // A café whose data does not hold together is not built.
    const std::shared_ptr<const LevelData> level =
        IsEventLevelLoaded
            ? m_eventLevelData
            : (levelNo >= 0 && levelNo < static_cast<int>(levelList.size()) ? levelList[levelNo] : nullptr);
    if (!content)
        loadError = "no café data";
    else if (!level)
        loadError = IsEventLevelLoaded ? "no event café" : "the level list holds no café";
    else
        loadError = content->CheckCafe(*level, IsEventLevelLoaded ? 0 : levelNo, IsEventLevelLoaded);
    // An empty text means the café may be built. Otherwise no station, intro or banner follows,
    // loadingGame stays true and loadError keeps the reason.
    if (!loadError.empty())
    {
        engine::Log::Error("The café cannot be built: ", loadError);
        return;
    }

    if (IsEventLevelLoaded)
    {
        if (money) money->SetValue(StoredAmount(EVENT_LEVEL_CURRENCY));
        // In the event café levelNo no longer indexes levelList. The suffix changes with it, so
        // event stations have unlock keys of their own, and both have to be set before the
        // stations and their locks are handled.
        levelNo = EVENT_LEVEL_NUMBER;
        playerPrefsSuffix = " Level " + std::to_string(EVENT_LEVEL_NUMBER);
        SpawnStationsInEventCafe();
        SpawnEventCafe();
    }
    else
    {
        if (money) money->SetValue(StoredAmount(NORMAL_LEVEL_CURRENCY));
        SpawnInStations();
        SpawnInCafe();
    }

    StartCoroutine(WaitAndCheckMachinesUnlocked());
    StartCoroutine(PlayIntroCameraSequence());

    // Station 0 is left out because SpawnStations has already unlocked it. The intro reads the
    // locks after its first wait, so the states set here are in place when it chooses the opening
    // page.
    for (int i = 1; i < static_cast<int>(tracks.size()); ++i)
    {
        TrackSystem* track = tracks[i].Get();
        if (!track) continue;
        const bool unlocked = Prefs().GetInt(KEY_TRACK_UNLOCKED + std::to_string(i) + playerPrefsSuffix) == 1;
        track->SetEnabled(unlocked);
        track->SetLocked(!unlocked);
    }

    if (Zirodadu::Ads()) VTCore::Vantoro::EnableBannerAds(true);
    engine::Log::Info("Café built: ", GetCurrentLevelData()->cityName, " (level ", levelNo, "), ",
                      LevelStationCount, " stations");
}

void GameManagerInGame::SpawnStations(const LevelData& level)
{
    LevelStationCount = static_cast<int>(level.stations.size());
    // The slots are reserved up front, so a station that fails to load leaves a null at its own
    // index and the later ones keep their numbers: if station 1 of 3 is missing, tracks[2] is
    // still station 2. Code that walks the list therefore has to test for null.
    tracks.assign(level.stations.size(), nullptr);
    for (std::size_t i = 0; i < level.stations.size(); ++i)
    {
        const std::string path =
            "Station Types/" + LevelData::GetDescriptionFromEnum(level.stations[i]) + " Station";
        engine::GameObject* station = engine::Resources::Instantiate(path);
        if (!station)
        {
            engine::Log::Error("Not Working ", path);
            continue;
        }
        station->transform()->SetPositionAndRotation(stationSpawnPositions[i],
                                                     engine::Quaternion::identity());
        TrackSystem* track = station->GetComponent<TrackSystem>();
        if (!track)
        {
            engine::Log::Error("Not Working ", station->name());
            continue;
        }
        tracks[i] = track;
        // The number has to be set before SetPriceDataForStation below, which finds the price row
        // through GetTrackID.
        track->SetTrackID(static_cast<int>(i));
        if (i == 0) track->SetLocked(false);
        for (const auto& button : track->stationMachineUnlocks)
            unlockableMachineControllersInLevel.push_back(button);
        SetPriceDataForStation(*track);
    }
}

void GameManagerInGame::SpawnInStations()
{
    const LevelData& level = *levelList[levelNo];
    SpawnStations(level);
    if (engine::GameObject* next = engine::Resources::Instantiate(UnlockNextCafeStation::RESOURCE_PATH))
    {
        // One place past the last station: a café of 4 stations uses positions 0 to 3 and puts the
        // next-café model at 4, so the position list needs one entry more than there are stations.
        next->transform()->SetPosition(stationSpawnPositions[level.stations.size()]);
        unlockNextStationModel = next->GetComponent<UnlockNextCafeStation>();
    }
    if (IGameUi* ui = UI()) ui->SetPurchaseScreenTexts();
    SetAutoCupsUnlocked();
}

void GameManagerInGame::SpawnStationsInEventCafe()
{
    SpawnStations(*m_eventLevelData);
    Prefs().SetInt(EVENT_PLAYTIME_KEY, static_cast<int>(engine::Time::realtimeSinceStartup()));
    Prefs().Save();
    if (IGameUi* ui = UI()) ui->SetPurchaseScreenTexts();
    SetAutoCupsUnlocked();
}

void GameManagerInGame::SpawnCafeBuilding(const LevelData& level)
{
    engine::GameObject* cafe =
        engine::Resources::Instantiate("Cafes/" + LevelData::GetDescriptionFromEnumCafe(level._cafeType));
    if (!cafe) return;
    currentLevelCafe = cafe->GetComponent<CafeController>();
    // LevelStationCount comes from SpawnStations, which is why the stations are spawned before the
    // building.
    if (currentLevelCafe) currentLevelCafe->SetStationCount(LevelStationCount + 1);
}

void GameManagerInGame::SpawnInCafe()
{
    SpawnCafeBuilding(*levelList[levelNo]);
}

void GameManagerInGame::SpawnEventCafe()
{
    SpawnCafeBuilding(*m_eventLevelData);
}

float GameManagerInGame::UnlockPrice(float multiplier, int cost)
{
    // Rounds to a whole price. In the default rounding mode a half goes to the even neighbour: 1.5
    // times 3 is 4.5 and gives 4, while 1.5 times 5 is 7.5 and gives 8.
    return std::nearbyint(multiplier * static_cast<float>(cost));
}

float GameManagerInGame::MachineUnlockMultiplier() const
{
    // The event café has one flat multiplier from the remote settings, or 1 without them. Normal
    // cafés raise the city factor to the café number: with the fallback 1.2, café 0 multiplies by
    // 1 and café 2 by about 1.44, so a cost of 100 becomes 144.
    if (IsEventLevelLoaded)
    {
        const auto* infinity = InfinitySettings();
        return infinity ? infinity->machineUnlockPriceMultiplier : 1.f;
    }
    const auto* facade = GameSettingsManager::GameSettingsManager::instance.Get();
    const float city = facade ? facade->GetPriceIncreaseMultiplierByCity() : 1.2f;
    return std::pow(city, static_cast<float>(levelNo));
}

float GameManagerInGame::MachineUnlockPrice(int trackID, int machineNo) const
{
    int cost = 0;
    if (IsEventLevelLoaded)
    {
        const auto& unlocks = m_infinityCafePriceData.eventCafeMachineUnlockData;
        // Both indices are checked, and a station or machine outside the event table keeps the
        // cost 0, which makes the price 0 too. The cast drops a fraction before the multiplier is
        // applied.
        if (trackID >= 0 && trackID < static_cast<int>(unlocks.size()) && machineNo >= 0 &&
            machineNo < static_cast<int>(unlocks[trackID].stationMachineUnlockPrices.size()))
            cost = static_cast<int>(unlocks[trackID].stationMachineUnlockPrices[machineNo]);
    }
    else if (const auto* facade = GameSettingsManager::GameSettingsManager::instance.Get())
        cost = facade->GetStationMachineCost(trackID, machineNo);
    return UnlockPrice(MachineUnlockMultiplier(), cost);
}

// Follows the same path as MachineUnlockPrice, multiplier and zero fallback included, but takes
// the cost from the cup spawner tables.
float GameManagerInGame::CupSpawnerUnlockPrice(int trackID, int spawnerNo) const
{
    int cost = 0;
    if (IsEventLevelLoaded)
    {
        const auto& unlocks = m_infinityCafePriceData.eventCafeMachineUnlockData;
        if (trackID >= 0 && trackID < static_cast<int>(unlocks.size()) && spawnerNo >= 0 &&
            spawnerNo < static_cast<int>(unlocks[trackID].stationCupSpawnPrices.size()))
            cost = static_cast<int>(unlocks[trackID].stationCupSpawnPrices[spawnerNo]);
    }
    else if (const auto* facade = GameSettingsManager::GameSettingsManager::instance.Get())
        cost = facade->GetStationCupSpawnerCost(trackID, spawnerNo);
    return UnlockPrice(MachineUnlockMultiplier(), cost);
}

void GameManagerInGame::SetPriceDataForStation(TrackSystem& track)
{
    const int id = track.GetTrackID();
    // The first normal café has a price table of its own. Testing for the event first keeps the
    // event café on the general table whatever its level number is.
    const auto& prices =
        !IsEventLevelLoaded && levelNo == 0 ? trackPriceDatasInOrderCafe1 : trackPriceDatasInOrder;
    // A station without a price row returns here, so its upgrade prices, machine values and button
    // prices stay as they were.
    if (id < 0 || id >= static_cast<int>(prices.size())) return;
    track.basePricePerStationUpgradeLevel = prices[id].baseRecipePricesBasedOnStationLevel;
    if (IsEventLevelLoaded)
    {
        const auto& unlocks = m_infinityCafePriceData.eventCafeMachineUnlockData;
        // In the event café the upgrade prices still come from the general table, while the value
        // added per machine comes from the event data. A station beyond that data keeps the values
        // it already has.
        if (id < static_cast<int>(unlocks.size()))
            track.baseValueAddedPerMachine = unlocks[id].baseMoneyAddedPerEachMachineInOrder;
    }
    else
        track.baseValueAddedPerMachine = prices[id].baseMoneyAddedPerEachMachineInOrder;
    for (std::size_t j = 0; j < track.stationMachineUnlocks.size(); ++j)
        if (UnlockableMachineController* button = track.stationMachineUnlocks[j].Get())
            button->SetPrice(MachineUnlockPrice(id, static_cast<int>(j)));
    // The cup spawner buttons belong to the station's HUD, which may be missing. The position in
    // the list selects the price, so an empty entry is skipped without moving the ones after it.
    if (TrackSystemInWorldHUD* hud = track._trackSystemInWorldHUD.Get())
        for (std::size_t j = 0; j < hud->cupSpawnUnlocks.size(); ++j)
            if (UnlockableMachineController* button = hud->cupSpawnUnlocks[j].Get())
                button->SetPrice(CupSpawnerUnlockPrice(id, static_cast<int>(j)));
}

void GameManagerInGame::CheckMachinesUnlocked()
{
    if (loadingGame) return;
    int unlocked = 0;
    for (const auto& button : unlockableMachineControllersInLevel)
        if (button && button->isUnlocked) ++unlocked;
    engine::Log::Info("Machines Unlocked: ", unlocked, " / ", unlockableMachineControllersInLevel.size());
    CheckFTUEUpgradingMachines();
}

void GameManagerInGame::CheckFTUEUpgradingMachines()
{
    if (Prefs().GetInt(KEY_UPGRADE_MACHINES_FTUE_SHOWN) == 1) return;
    // The hint concerns the first station, so it waits until page 0 is showing and that station
    // exists.
    if (!pageNo || pageNo->Value() != 0 || tracks.empty() || !tracks[0]) return;
    int unlocked = 0;
    for (const auto& button : tracks[0]->stationMachineUnlocks)
        if (button && button->isUnlocked) ++unlocked;
    // Two unlocked machines return here, three go on. The key tested at the top is read but not
    // written in this method, so the buttons are enabled again on later checks until something
    // stores 1.
    if (unlocked < UPGRADE_MACHINES_FTUE_AT) return;
    engine::Log::Info("Show Upgrade Machine FTUE");
    if (IGameUi* ui = UI()) ui->EnableUpgradeMachineButtons();
}

// Has to run after the stations are spawned, because it searches the scene for the buttons to
// update.
void GameManagerInGame::SetAutoCupsUnlocked()
{
    if (Prefs().GetInt(KEY_PERMANENT_AUTO_CUPS) != 1) return;
    engine::Log::Info(LOG_PERMANENT_AUTO_CUPS);
    for (AutoCupPurchase* button : engine::FindObjectsOfType<AutoCupPurchase>(true))
        button->CheckPermanentAutoCupsUnlocked();
}

engine::Routine GameManagerInGame::WaitAndCheckMachinesUnlocked()
{
    co_yield Seconds(MACHINE_CHECK_DELAY);
    CheckMachinesUnlocked();
    loadingGame = false;
}

// Shows the café camera for three seconds, moves to the opening page, and at the following frame
// ends closes the intro and applies the stored sound and haptic choices. The intro-ended gameplay
// event goes out one second after that.
engine::Routine GameManagerInGame::PlayIntroCameraSequence()
{
    showingIntroCam = true;
    if (introBegan) introBegan->Raise();
    for (auto& track : tracks)
        if (track && track->camera) track->camera->SetActive(false);
    if (currentLevelCafe && currentLevelCafe->cafeCam) currentLevelCafe->cafeCam->SetActive(true);
    co_yield Seconds(INTRO_SECONDS);

    int page = 0;
    // Searches from the back for the highest unlocked station: with stations 1 and 2 open out of
    // four, the page is 2. If none is found the page stays 0, the station that starts unlocked.
    for (int i = static_cast<int>(tracks.size()) - 1; i >= 1; --i)
        if (tracks[i] && !tracks[i]->isLocked)
        {
            page = i;
            break;
        }
    // Later choices override earlier ones: a bought next café moves to the page after the last
    // station, and a requested startStation that exists and is unlocked wins over both.
    if (alreadyPurchasedNextCafe || (UI() && UI()->PurchasedNextCafeAlready())) page = LevelStationCount;
    if (startStation >= 0 && startStation < static_cast<int>(tracks.size()) && tracks[startStation] &&
        !tracks[startStation]->isLocked)
        page = startStation;
    // The request is used up here, so it cannot steer a later intro.
    startStation = -1;
    if (pageNo) pageNo->SetValue(page);
    if (currentLevelCafe && currentLevelCafe->cafeCam) currentLevelCafe->cafeCam->SetActive(false);
    // SetCam reads the page number, so the page has to be set first. The café camera is switched
    // off before it, so that it does not stay on beside the page's camera.
    SetCam();
    if (IGameUi* ui = UI())
    {
        ui->UpdateStationName(page);
        ui->InitializeTutorial();
    }
    co_yield engine::WaitForEndOfFrame{};

    if (introEnded) introEnded->Raise();
    showingIntroCam = false;
    showedIntroCamAlready = true;
    if (engine::GameObject* fakeAO = engine::GameObject::Find(FAKE_AO_NAME)) fakeAO->SetActive(false);
    EnableSelectedAudioChannel();
    engine::Log::Info("Intro ended on page ", pageNo ? pageNo->Value() : 0);
    co_yield engine::WaitForEndOfFrame{};

    if (auto* gameCore = Zirodadu::GameCore(); gameCore && gameCore->ProgressManager())
        gameCore->ProgressManager()->StartStage(-1, -1, {});
    InitiateSound();
    InitiateHaptics();
    CheckForLeaderboardFtue();
    CheckForLeaderboardEventReward();
    co_yield Seconds(INTRO_END_WAIT_SECONDS);
    GameplayEvents::SendIntroSequenceEnded();
}

// ---- currencies -------------------------------------------------------------------------------

void GameManagerInGame::SaveMoney()
{
    if (!money) return;
    // Sets the value without flushing the store; the moves between cafés flush it through Restart.
    Prefs().SetFloat(IsEventLevelLoaded ? EVENT_LEVEL_CURRENCY : NORMAL_LEVEL_CURRENCY, money->Value());
}

void GameManagerInGame::SaveCoffeeCoin()
{
    if (coffeeCoins) Prefs().SetInt(KEY_COFFEE_COINS, coffeeCoins->Value());
}

void GameManagerInGame::SaveRVSkipIt()
{
    if (rvSkipIts) Prefs().SetInt(KEY_AD_PASS_COUNT, rvSkipIts->Value());
}

void GameManagerInGame::SetAdPassCount()
{
    SaveRVSkipIt();
}

void GameManagerInGame::CheckEarnedFirstCoffeeCoin()
{
    // Records that a coin was once earned. The key is not cleared here, so it stays 1 after the
    // coins have been spent.
    if (Prefs().GetInt(KEY_EARNED_COFFEE_COIN) != 1 && coffeeCoins && coffeeCoins->Value() > 0)
        Prefs().SetInt(KEY_EARNED_COFFEE_COIN, 1);
}

void GameManagerInGame::AddToTotalMoney(float cashAmount)
{
    // Adds to the lifetime total alone; the spendable balance in money is not changed here.
    totalMoneyEarnedEver += cashAmount;
    Prefs().SetFloat(KEY_TOTAL_MONEY_EARNED, totalMoneyEarnedEver);

    // The scrollable upgrade panel is offered once, after the machine tutorial, at enough cash.
    // A step marked done by its key alone (its machine bought while it waited) counts as seen.
    ITutorial* tutorial = ITutorial::Current();
    // With a tutorial present, the step has to be shown or marked in the store, and its hint must
    // no longer be up. Without one the stored key decides alone.
    const bool machineStepSeen = tutorial ? (tutorial->CheckShownFTUE(FTUEType::UnlockMachineFTUE) ||
                                             Prefs().GetInt(ShownFTUEKey("UnlockMachineFTUE")) == 1) &&
                                                !tutorial->IsFTUEUp(FTUEType::UnlockMachineFTUE)
                                          : Prefs().GetInt(ShownFTUEKey("UnlockMachineFTUE")) == 1;
    if (machineStepSeen && Prefs().GetInt(KEY_SCROLL_UI_ENABLED_ONCE, 0) == 0)
    {
        const auto settings = RemoteSettings();
        // Without the remote figure the cost is 0, so a balance of zero is already enough. With a
        // cost of 50, a balance of 49 waits for a later call to pass the test.
        const int baseUpCost = settings && settings->gameplaySettings &&
                                       settings->gameplaySettings->economy &&
                                       settings->gameplaySettings->economy->machineUpgrades
                                   ? settings->gameplaySettings->economy->machineUpgrades->baseUpCost
                                   : 0;
        if (money && money->Value() >= static_cast<float>(baseUpCost))
        {
            // Stored and flushed before the panel opens, so a restart right afterwards does not
            // offer it a second time.
            Prefs().SetInt(KEY_SCROLL_UI_ENABLED_ONCE, 1);
            Prefs().Save();
            // Offered now, not only from the next swipe or start.
            if (IGameUi* ui = UI()) ui->ToggleScrollableUI(GetSelectedTrack() != nullptr);
        }
    }
    // The comparison is strict: with a threshold of 100, a total of exactly 100 does not show the
    // hint. An open restock menu postpones it, and the next earning tries again.
    if (tutorial && !tutorial->CheckShownFTUE(FTUEType::SwipeEnableFTUE) &&
        totalMoneyEarnedEver > amountOfMoneyAccruedToTriggerNextStationFTUE &&
        !(UI() && UI()->RestockMenuOpen()))
        tutorial->TryShowFTUE(FTUEType::SwipeEnableFTUE);
}

void GameManagerInGame::DeliveredOrder()
{
    if (IQuestProgress* quests = IQuestProgress::Current()) quests->DeliveredOrder();
    ++totalRecipesCompletedEver;
    Prefs().SetInt(KEY_TOTAL_RECIPES, totalRecipesCompletedEver);
    completedRecipe.Raise();
}

// ---- pages and input --------------------------------------------------------------------------

TrackSystem* GameManagerInGame::GetSelectedTrack() const
{
    const int page = pageNo ? pageNo->Value() : 0;
    // The next-café page has no station: with 4 stations, page 4 gives null. Callers have to test
    // the result, which is also null for a station that failed to load.
    if (page < 0 || page >= static_cast<int>(tracks.size())) return nullptr;
    return tracks[page].Get();
}

int GameManagerInGame::GetSelectedTrackNo() const
{
    return pageNo ? pageNo->Value() : 0;
}

void GameManagerInGame::SetPageNo(int pageNoVal)
{
    if (pageNo) pageNo->SetValue(pageNoVal);
    // The page value is set before these calls because the audio channel and the camera are both
    // chosen from it.
    EnableSelectedAudioChannel();
    SetCam();
    StartCoroutine(SetCurrentlySwiping());
}

engine::Routine GameManagerInGame::SetCurrentlySwiping()
{
    ++m_swipingRoutines;
    currentlySwiping = true;
    co_yield Seconds(SWIPE_GUARD_SECONDS);
    // Each routine clears the flag when it ends, also when pages change faster.
    --m_swipingRoutines;
    currentlySwiping = false;
}

void GameManagerInGame::EnableSelectedAudioChannel()
{
    // On a page without a station no channel is chosen, so the one enabled before stays in use.
    if (TrackSystem* selected = GetSelectedTrack())
        if (ICafeAudio* audio = ICafeAudio::Current()) audio->EnableAudioChannel(selected->m_soundChannel);
}

void GameManagerInGame::SetCam()
{
    // The page cameras are switched off before one is switched on, so a quick page change does not
    // leave two of them active.
    for (auto& track : tracks)
        if (track && track->camera) track->camera->SetActive(false);
    if (unlockNextStationModel && unlockNextStationModel->cam) unlockNextStationModel->cam->SetActive(false);
    const int page = GetSelectedTrackNo();
    // With 4 stations, pages 0 to 3 use the station cameras and page 4 uses the next-café model's.
    // The event café has no such model and stays with its stations.
    if (page <= LevelStationCount - 1 || IsEventLevelLoaded)
    {
        if (TrackSystem* selected = GetSelectedTrack(); selected && selected->camera)
            selected->camera->SetActive(true);
    }
    else if (unlockNextStationModel && unlockNextStationModel->cam)
        unlockNextStationModel->cam->SetActive(true);
}

int GameManagerInGame::LastPage() const
{
    // With 4 stations the last page is 3 in the event café and 4 in a normal one, where the extra
    // page offers the next café.
    return IsEventLevelLoaded ? LevelStationCount - 1 : LevelStationCount;
}

void GameManagerInGame::SwipeLeft()
{
    if (!controlsActive || !panEnabled) return;
    if (GetSelectedTrackNo() > 0)
    {
        SetPageNo(GetSelectedTrackNo() - 1);
        // True needs no test here: the page to the left of a valid page is a station page, even
        // when coming from the next-café page.
        if (IGameUi* ui = UI()) ui->ToggleScrollableUI(true);
    }
    if (IGameUi* ui = UI()) ui->UpdateStationName(GetSelectedTrackNo());
    GameplayEvents::SendLeftSwipe(GetSelectedTrackNo());
}

void GameManagerInGame::SwipeRight()
{
    if (!controlsActive || !panEnabled) return;
    if (GetSelectedTrackNo() >= LastPage()) return;
    // A right swipe is what this hint asks for, so the hint is closed and the normal screen
    // restored before the page changes.
    if (ITutorial* tutorial = ITutorial::Current(); tutorial && tutorial->IsFTUEUp(FTUEType::SwipeEnableFTUE))
    {
        if (IGameUi* ui = UI()) ui->ShowInGameUI();
        tutorial->TryCloseFTUE(FTUEType::SwipeEnableFTUE);
    }
    SetPageNo(GetSelectedTrackNo() + 1);
    if (IGameUi* ui = UI())
    {
        // On the next-café page there is no selected station, which turns the upgrade panel off.
        ui->ToggleScrollableUI(GetSelectedTrack() != nullptr);
        ui->UpdateStationName(GetSelectedTrackNo());
    }
    GameplayEvents::SendRightSwipe(GetSelectedTrackNo());
}

void GameManagerInGame::EnablePan()
{
    panEnabled = true;
    Prefs().SetInt(ShownFTUEKey("SwipeEnableFTUE"), 1);
}

void GameManagerInGame::TappedUIButtonsThisFrame()
{
    tappingUIButtons = true;
}

void GameManagerInGame::TriedSpawningCup()
{
    if (triedSpawningCupWithTap) triedSpawningCupWithTap->Raise();
}

void GameManagerInGame::SetNewCupSpawnPos(engine::GameObject* cup, CoffeeCupSpawnPos* newSpawnPos)
{
    if (!cup || !newSpawnPos) return;
    cup->transform()->SetParent(newSpawnPos->transform());
    if (auto* follower = newSpawnPos->GetComponent<FauxSplineFollower>()) follower->SetEnabled(true);
}

void GameManagerInGame::UpgradeStationLevel()
{
    if (TrackSystem* track = GetSelectedTrack()) track->UpgradeStationLevel();
}

void GameManagerInGame::UpgradeCupSpawns()
{
    if (TrackSystem* track = GetSelectedTrack()) track->UpgradeCupSpawns();
}

// ---- purchases and café moves -----------------------------------------------------------------

void GameManagerInGame::PurchaseTrack(int trackNo)
{
    // The number after the last station stands for the next café: with 4 stations, 4 goes to
    // PurchasedLastStation. The event café does not sell one, so there the same number ends in the
    // error below.
    if (!IsEventLevelLoaded && trackNo == LevelStationCount)
    {
        PurchasedLastStation();
        return;
    }
    if (trackNo < 0 || trackNo >= static_cast<int>(tracks.size()) || !tracks[trackNo])
    {
        engine::Log::Error("No station ", trackNo, " to buy in this café");
        return;
    }
    TrackSystem& track = *tracks[trackNo];
    if (IQuestProgress* quests = IQuestProgress::Current()) quests->PurchaseStation(track.recipeType);
    // LoadInLevel reads this key back on the next start and unlocks the station from it.
    Prefs().SetInt(KEY_TRACK_UNLOCKED + std::to_string(trackNo) + playerPrefsSuffix, 1);
    if (ICafeEffects* effects = ICafeEffects::Current()) effects->SpawnTrackFX(track.transform()->position());
    track.SetEnabled(true);
    track.SetLocked(false);

    IGameUi* ui = UI();
    // The price is used for the log and the unlock event. This method takes nothing from the
    // balance, so the payment has to be handled by the caller.
    const int price = ui ? ui->StationPrice(trackNo) : 0;
    engine::Log::Info("Station ", trackNo, " bought for ", price, "; cash left ",
                      money ? money->Value() : 0.f);
    // The unlock event takes the progress steps with it; without it the stage still starts.
    if (ICafeMilestones* events = ICafeMilestones::Current())
        events->SendStationUnlockEvent(track, price);
    else if (auto* gameCore = Zirodadu::GameCore(); gameCore && gameCore->ProgressManager())
        gameCore->ProgressManager()->StartStage(trackNo, -1, {});
    // The coin is credited when the player claims it; what follows depends on the purchase.
    std::function<void()> followUp;
    // In the first café, stations 1 and 2 have follow-ups of their own. Other purchases give the
    // controls back and ask for a rating two seconds later.
    if (levelNo == 0 && trackNo == 1)
        followUp = [this] { ShowQuestsFTUEAfterUnlockingFirstTrack(); };
    else if (levelNo == 0 && trackNo == 2)
        followUp = []
        {
            if (IGameUi* current = UI()) current->ShowSleeveShopFTUE();
        };
    else
        followUp = [this] { EarnedCoffeeCoinCallbackAfterUnlockingTrack(); };
    // The follow-up is handed to the reward pop-up. Without a UI there is no claim to wait for, so
    // it is dropped and the controls are given back at once.
    if (ui)
        ui->ShowRewardPopUp(1, RewardPopUpType::CoffeeCoin, std::move(followUp));
    else
        controlsActive = true;
    StationUnlockHaptic(hapticsEnabled);
    if (IGameUi* ui = UI()) ui->OnNewStationPurchased(trackNo);
}

void GameManagerInGame::ShowQuestsFTUEAfterUnlockingFirstTrack()
{
    controlsActive = true;
}

void GameManagerInGame::EarnedCoffeeCoinCallbackAfterUnlockingTrack()
{
    controlsActive = true;
    StartCoroutine(AskForRating());
}

engine::Routine GameManagerInGame::AskForRating()
{
    co_yield Seconds(RATING_DELAY);
    if (auto* rating = Zirodadu::Rating()) rating->TryShowRatingPopUp();
}

void GameManagerInGame::PurchasedLastStation()
{
    // The next café: nothing of a station is stored.
    if (IGameUi* ui = UI())
    {
        ui->ShowFinishedCafeScreen();
        ui->HidePurchaseScreen(LevelStationCount);
        ui->SetStationButtonBought(LevelStationCount);
    }
    if (unlockNextStationModel) unlockNextStationModel->JustPurchased();
    // Sets the flag that the intro checks when choosing its page, and starts a short delay before
    // the model goes from just purchased to already purchased.
    SetAlreadyPurchasedNextCafe();
    StationUnlockHaptic(hapticsEnabled);
    engine::Log::Info("Next café bought");
}

void GameManagerInGame::SetAlreadyPurchasedNextCafe()
{
    alreadyPurchasedNextCafe = true;
    StartCoroutine(ShowNextCafeUnlocked());
}

engine::Routine GameManagerInGame::ShowNextCafeUnlocked()
{
    co_yield Seconds(NEXT_CAFE_UNLOCK_DELAY);
    if (unlockNextStationModel) unlockNextStationModel->SetAlreadyPurchased();
    if (IGameUi* ui = UI())
    {
        ui->HidePurchaseScreen(LevelStationCount);
        ui->ShowOpenMapScreen(LevelStationCount);
    }
}

void GameManagerInGame::SetStartingCash()
{
    float startingCash = 0.f;
    if (const ICafeSkills* skills = ICafeSkills::Current())
        if (const Skill* cash = skills->NewStoreStartingCashSkill())
            startingCash = cash->amountAddedPerLevel * static_cast<float>(cash->currentLevel - 1);
    Prefs().SetFloat(KEY_CASH, startingCash);
    Prefs().SetFloat(NORMAL_LEVEL_CURRENCY, startingCash);
}

void GameManagerInGame::Restart()
{
    // The next scene builds the café from the store: everything written so far is flushed first.
    Prefs().Save();
    // Without a core game manager the store is still flushed, but nothing restarts.
    if (VTGameCore::GameManager::Exist()) VTGameCore::GameManager::Instance()->Restart();
}

void GameManagerInGame::GoToNextLevel(const std::shared_ptr<const LevelData>& levelData)
{
    if (pageNo) pageNo->SetValue(0);
    // Cafés are matched by shared pointer, so a copy with equal contents is not found. A café
    // outside the list leaves the index at 0 and leads to the first one.
    int index = 0;
    for (std::size_t i = 0; i < levelList.size(); ++i)
        if (levelList[i] == levelData)
        {
            index = static_cast<int>(i);
            break;
        }
    Prefs().SetInt(KEY_CURRENT_LEVEL, index);
    // Cleared in memory as well as in the store: OnDisable writes this field again while the scene
    // goes down and would otherwise bring the old play time back.
    durationOfSession = 0.f;
    Prefs().SetFloat(KEY_SESSION_DURATION, 0.f);
    Prefs().SetInt(KEY_TIMES_SPIN_SCREEN_UP, 0);
    if (IQuestProgress* quests = IQuestProgress::Current()) quests->CompleteCafe();
    SetStartingCash();
    // The live balance follows, so that a reward still being paid while the café goes is added
    // to the new café's starting cash rather than storing the old café's balance.
    if (money) money->SetValue(StoredAmount(NORMAL_LEVEL_CURRENCY));
    Restart();
}

void GameManagerInGame::GoToLevelByNumber(int levelIndex)
{
    // A number outside the list is refused here, before GoToNextLevel could turn an unknown café
    // into the first one.
    if (levelIndex < 0 || levelIndex >= static_cast<int>(levelList.size()))
    {
        engine::Log::Error("No café ", levelIndex, " in the level list of ", levelList.size());
        return;
    }
    GoToNextLevel(levelList[levelIndex]);
}

void GameManagerInGame::LoadEventLevel()
{
    // The normal balance is put under its own key before leaving. The event key set next takes
    // effect when LoadInLevel reads it after the restart; until then SaveMoney goes on using the
    // normal currency.
    if (money) Prefs().SetFloat(NORMAL_LEVEL_CURRENCY, money->Value());
    Prefs().SetInt(KEY_LOAD_EVENT_LEVEL, 1);
    durationOfSession = 0.f;
    Prefs().SetFloat(KEY_SESSION_DURATION, 0.f);
    Prefs().SetInt(KEY_TIMES_SPIN_SCREEN_UP, 0);
    float startingCash = 0.f;
    if (const ICafeSkills* skills = ICafeSkills::Current())
        if (const Skill* cash = skills->NewStoreStartingCashSkill())
            startingCash = cash->amountAddedPerLevel * static_cast<float>(cash->currentLevel - 1);
    // This does not touch the event currency key, so the event café opens with the balance it was
    // left with.
    Prefs().SetFloat(KEY_CASH, startingCash);
    Restart();
}

void GameManagerInGame::UpdateMoneyDataForEventLevel()
{
    if (money) Prefs().SetFloat(EVENT_LEVEL_CURRENCY, money->Value());
    Prefs().Save();
}

void GameManagerInGame::ReturnToNormalGameplayLevel()
{
    // The event balance goes back under its own key. The normal balance was stored on entry and is
    // read again by LoadInLevel once the event flag is 0.
    if (money) Prefs().SetFloat(EVENT_LEVEL_CURRENCY, money->Value());
    Prefs().SetInt(KEY_LOAD_EVENT_LEVEL, 0);
    Prefs().Save();
    // In the event café levelNo held the event number, so the normal café's number is taken from
    // the store again and the key suffix rebuilt from it.
    levelNo = Prefs().GetInt(KEY_CURRENT_LEVEL);
    playerPrefsSuffix = " Level " + std::to_string(levelNo);
    Restart();
}

// ---- switches ---------------------------------------------------------------------------------

void GameManagerInGame::SetSound(bool on)
{
    Prefs().SetInt(KEY_SOUND_ENABLED, on ? 1 : 0);
    soundEnabled = on;
    if (IGameUi* ui = UI()) ui->SetSoundUI(on);
}

void GameManagerInGame::SetHaptics(bool on)
{
    Prefs().SetInt(KEY_HAPTICS_ENABLED, on ? 1 : 0);
    hapticsEnabled = on;
    if (auto* haptics = Zirodadu::Haptics()) haptics->SetEnabled(on);
    if (IGameUi* ui = UI()) ui->SetHapticsUI(on);
}

void GameManagerInGame::InitiateSound()
{
    // HasKey tells a player who never chose from one who stored 0. With no stored choice, or a
    // number other than 0 and 1, the value from the content tuning stays.
    if (Prefs().HasKey(KEY_SOUND_ENABLED))
    {
        const int value = Prefs().GetInt(KEY_SOUND_ENABLED);
        if (value == 1)
            soundEnabled = true;
        else if (value == 0)
            soundEnabled = false;
    }
    if (IGameUi* ui = UI()) ui->SetSoundUI(soundEnabled);
}

void GameManagerInGame::InitiateHaptics()
{
    if (Prefs().HasKey(KEY_HAPTICS_ENABLED))
    {
        const int value = Prefs().GetInt(KEY_HAPTICS_ENABLED);
        if (value == 1)
            hapticsEnabled = true;
        else if (value == 0)
            hapticsEnabled = false;
    }
    if (IGameUi* ui = UI()) ui->SetHapticsUI(hapticsEnabled);
}

void GameManagerInGame::MuteSound()
{
    // Silences the game for an ad in memory alone. The stored choice stays 1, and UnmuteSound
    // relies on it: a player who had turned the sound off does not get it back after the ad.
    if (Prefs().GetInt(KEY_SOUND_ENABLED) == 1) soundEnabled = false;
}

void GameManagerInGame::UnmuteSound()
{
    if (Prefs().GetInt(KEY_SOUND_ENABLED) == 1) soundEnabled = true;
}

void GameManagerInGame::UnmuteSound(const std::string&)
{
    UnmuteSound();
}

void GameManagerInGame::HideBanner()
{
    if (auto* ads = Zirodadu::Ads()) ads->SetBannerAdsEnabled(false);
}

void GameManagerInGame::ShowBanner()
{
    if (Zirodadu::Ads()) VTCore::Vantoro::EnableBannerAds(true);
}

// ---- play time --------------------------------------------------------------------------------

void GameManagerInGame::Update()
{
    durationOfSession += engine::Time::deltaTime();
    saveTimeTimer += engine::Time::deltaTime();
    // Writes the play time once per tick instead of once per frame. The timer restarts from 0, so
    // time beyond the tick is not carried over, while durationOfSession keeps the full sum.
    if (saveTimeTimer >= saveTimeTick)
    {
        Prefs().SetFloat(KEY_SESSION_DURATION, durationOfSession);
        saveTimeTimer = 0.f;
    }
}

void GameManagerInGame::OnDisable()
{
    SaveLevelSessionPlayTime();
}

void GameManagerInGame::OnApplicationQuit()
{
    SaveLevelSessionPlayTime();
}

void GameManagerInGame::SaveLevelSessionPlayTime()
{
    // Prefs() goes through Engine::Instance(), and OnDisable can run while the engine is being
    // taken down, so the engine is asked for first and the write is skipped when it is gone.
    if (engine::Engine::TryInstance()) Prefs().SetFloat(KEY_SESSION_DURATION, durationOfSession);
}

void GameManagerInGame::ResetLevelSessionPlayTime()
{
    Prefs().SetFloat(KEY_SESSION_DURATION, 0.f);
}

int GameManagerInGame::GetDurationPlayedInMinutes() const
{
    // Rounds to the nearest minute, a half going to the even one: 89 seconds give 1, 90 give 2 and
    // 150 also give 2.
    return static_cast<int>(std::nearbyint(durationOfSession / 60.f));
}

// ---- permanent boosters -----------------------------------------------------------------------

void GameManagerInGame::UnlockAutoCupsPermanentUpgrade()
{
    // Marks both auto-cup hints as shown together with the purchase, and flushes the store before
    // the purchase is announced. The flag passed at the end tells the boosters apart: true here,
    // false for the fast belt.
    Prefs().SetInt(ShownFTUEKey("AutoCupFTUE"), 1);
    Prefs().SetInt(ShownFTUEKey("AutoCupsGlobalFTUE"), 1);
    Prefs().SetInt(KEY_PERMANENT_AUTO_CUPS, 1);
    Prefs().Save();
    OnPermanentBoosterBought(true);
}

void GameManagerInGame::UnlockFastBeltPermanentUpgrade()
{
    Prefs().SetInt(ShownFTUEKey("RVLoopSpeedFTUE"), 1);
    Prefs().SetInt(ShownFTUEKey("RVLoopSpeedGlobalFTUE"), 1);
    Prefs().SetInt(KEY_PERMANENT_FAST_BELT, 1);
    Prefs().Save();
    OnPermanentBoosterBought(false);
}

std::shared_ptr<const LevelData> GameManagerInGame::GetCurrentLevelData() const
{
    // The event café is tested first because levelNo then holds the event number, which is not an
    // index into levelList.
    if (IsEventLevelLoaded) return m_eventLevelData;
    if (levelNo < 0 || levelNo >= static_cast<int>(levelList.size())) return nullptr;
    return levelList[levelNo];
}

std::string GameManagerInGame::GetCafeType() const
{
    const auto level = GetCurrentLevelData();
    return level ? LevelData::GetDescriptionFromEnumCafe(level->_cafeType) : std::string{};
}

} // namespace Tazzaroll
