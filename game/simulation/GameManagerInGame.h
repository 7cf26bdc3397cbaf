#pragma once

#include "game/ads/AdBreakReward.h"

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/math/Vector3.h"
#include "engine/packages/shareddata/SharedEvent.h"
#include "engine/packages/shareddata/SharedValue.h"
#include "engine/scene/Component.h"
#include "game/simulation/CafeCupStock.h"
#include "game/simulation/CafeRace.h"
#include "game/simulation/LevelData.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine
{
class GameObject;
} // namespace engine

namespace Tazzaroll
{

class CafeController;
class CafeContent;
class CoffeeCupSpawnPos;
class Skill;
class TrackSystem;
class UnlockNextCafeStation;
class UnlockableMachineController;

// The café level's scene singleton: builds the café from its level data when the game starts,
// then owns the currencies and their persistence, the selected page and the input flags, the
// purchases of stations and of the next café, the moves between cafés and into and out of the
// event café, the sound and haptics switches and the session play time.
class GameManagerInGame : public engine::Behaviour, public IAdBreakCash
{
    ENGINE_COMPONENT(GameManagerInGame, "Tazzaroll.GameManagerInGame")
public:
    static constexpr int EVENT_LEVEL_NUMBER = 1000;
    static constexpr const char* NORMAL_LEVEL_CURRENCY = "NormalLevelMoney";
    static constexpr const char* EVENT_LEVEL_CURRENCY = "EventLevelMoney";
    static constexpr const char* EVENT_TOTAL_CASH_ANALYTICS_KEY = "EventLevelTotalCashEarned";
    static constexpr const char* EVENT_PLAYTIME_KEY = "EventPlaytime";
    static constexpr const char* TOTAL_EVENT_PLAYTIME_KEY = "TotalEventPlaytime";

    // Keys of the preference store written or read here.
    static constexpr const char* KEY_CASH = "Cash";
    static constexpr const char* KEY_COFFEE_COINS = "Coffee Coins";
    static constexpr const char* KEY_AD_PASS_COUNT = "Ad Pass Count";
    static constexpr const char* KEY_TOTAL_MONEY_EARNED = "TotalMoneyEarned";
    static constexpr const char* KEY_TOTAL_RECIPES = "Total Recipes Completed Ever";
    static constexpr const char* KEY_CURRENT_LEVEL = "CurrentLevel";
    static constexpr const char* KEY_LOAD_EVENT_LEVEL = "LoadEventLevel";
    static constexpr const char* KEY_TRACK_UNLOCKED = "Track Unlocked";
    static constexpr const char* KEY_SESSION_DURATION = "DurationOfLevelPlaySession";
    static constexpr const char* KEY_TIMES_SPIN_SCREEN_UP = "TimesSpinScreenHasBeenUp";
    static constexpr const char* KEY_SOUND_ENABLED = "Sound Enabled";
    static constexpr const char* KEY_HAPTICS_ENABLED = "Haptics Enabled";
    static constexpr const char* KEY_SCROLL_UI_ENABLED_ONCE = "Scroll UI Enabled Once";
    static constexpr const char* KEY_EARNED_COFFEE_COIN = "Earned Coffee Coin";
    static constexpr const char* KEY_UPGRADE_MACHINES_FTUE_SHOWN = "Upgrade Machines FTUE Shown";
    static constexpr const char* KEY_SHOWN_FTUE = "Shown FTUE";
    static constexpr const char* KEY_PERMANENT_AUTO_CUPS = "PermanentAutoCupsUnlocked";
    static constexpr const char* KEY_PERMANENT_FAST_BELT = "PermanentFastBeltUnlocked";
    static constexpr const char* KEY_PERMANENT_INFINITE_CUPS = "PermanentInfiniteCupsUnlocked";
    static constexpr const char* KEY_LEADERBOARD_REWARDS_CLAIMED = "LeaderboardRewardsClaimed";
    static constexpr const char* KEY_LEADERBOARD_EVENT_STARTED = "LeaderboardEventStarted";
    static constexpr const char* KEY_SELECTED_SLEEVE = "Selected Sleeve";
    static constexpr const char* KEY_PLAYER_RANK = "PLAYER_RANK";
    static constexpr const char* FAKE_AO_NAME = "Fake AO";
    static constexpr const char* GAME_SETTINGS_MANAGER_NAME = "-------Game Settings Manager-------";

    static engine::Ref<GameManagerInGame> instance;
    // The cash the player holds, as an ad break reads it.
    double CashHeld() const override;

    // Authored: the café data, the three skills handed to the settings facade, the shared values
    // and events.
    std::shared_ptr<const CafeContent> content;
    std::vector<LevelPack> _levelPacks;
    std::vector<engine::Vector3> stationSpawnPositions;
    std::vector<StationPriceData> trackPriceDatasInOrder;
    std::vector<StationPriceData> trackPriceDatasInOrderCafe1;
    std::shared_ptr<const LevelData> m_eventLevelData;
    InfinityCafePriceData m_infinityCafePriceData;
    std::shared_ptr<Skill> beltSpeedSkill;
    std::shared_ptr<Skill> loopSpeedSkill;
    std::shared_ptr<Skill> autoCupSkill;
    std::shared_ptr<engine::SharedFloat> money;
    std::shared_ptr<engine::SharedInt> coffeeCoins;
    std::shared_ptr<engine::SharedInt> rvSkipIts;
    std::shared_ptr<engine::SharedInt> pageNo;
    std::shared_ptr<engine::SharedInt> selectedSleeveNo;
    std::shared_ptr<engine::SharedEvent<>> triedSpawningCupWithTap;
    std::shared_ptr<engine::SharedEvent<>> introBegan;
    std::shared_ptr<engine::SharedEvent<>> introEnded;
    // Run for every delivered order.
    engine::Event<> completedRecipe;

    // Loading state.
    std::vector<std::shared_ptr<const LevelData>> levelList;
    int levelNo = 0;
    std::string playerPrefsSuffix;
    std::vector<engine::Ref<TrackSystem>> tracks;
    std::vector<engine::Ref<UnlockableMachineController>> unlockableMachineControllersInLevel;
    int LevelStationCount = 0;
    engine::Ref<CafeController> currentLevelCafe;
    engine::Ref<UnlockNextCafeStation> unlockNextStationModel;
    bool IsEventLevelLoaded = false;
    bool loadingGame = false;
    bool showingIntroCam = false;
    // The station the intro ends on instead of the highest one bought, when that one is bought;
    // -1 for none. Set by whoever builds the café for a run that asks to start there.
    int startStation = -1;
    bool showedIntroCamAlready = false;
    // Why the café could not be built; empty once built.
    std::string loadError;

    // Flags read by the stations and the interface.
    bool controlsActive = true;
    bool panEnabled = false;
    bool tappingUIButtons = false;
    bool currentlySwiping = false;
    bool vanMetaOpen = false;
    bool alreadyPurchasedNextCafe = false;
    bool soundEnabled = true;
    bool hapticsEnabled = true;
    bool IsEarningsRvActive = false;

    // Progress and timing.
    float totalMoneyEarnedEver = 0.f;
    std::int32_t totalRecipesCompletedEver = 0;
    float durationOfSession = 0.f;
    float saveTimeTick = 1.0f;
    float saveTimeTimer = 0.f;
    float amountOfMoneyAccruedToTriggerNextStationFTUE = 0.f;

    // Tuning read by the dishes and stations.
    float valueAddedMuliplierByLevel = 1.1f;
    // The restock price's tuning, kept by the cup stock part.
    float basePricePerCupToRestock() const { return m_cupStock.basePricePerCupToRestock(); }
    float multiplierForPriceBasedOnTrackStationID() const
    {
        return m_cupStock.multiplierForPriceBasedOnTrackStationID();
    }
    float maxAnimationSpeed = 0.f;
    // The customer templates the stations' lines draw from.
    std::vector<engine::Ref<engine::GameObject>> customers;

    GameManagerInGame() = default;
    GameManagerInGame(const GameManagerInGame&) = delete;
    ~GameManagerInGame() override;

    // Takes the authored values of the café data (the scene builder's part).
    void SetContent(std::shared_ptr<const CafeContent> data);

    // Currencies.
    void SaveMoney();
    void SaveCoffeeCoin();
    void SaveRVSkipIt();
    void SetAdPassCount();
    void CheckEarnedFirstCoffeeCoin();
    void AddToTotalMoney(float cashAmount);
    void DeliveredOrder();

    // Pages and input.
    void SetPageNo(int pageNoVal);
    void SwipeLeft();
    void SwipeRight();
    TrackSystem* GetSelectedTrack() const;
    int GetSelectedTrackNo() const;
    void SetCam();
    // The selected station's sounds become the audible ones.
    void EnableSelectedAudioChannel();
    void EnablePan();
    void TappedUIButtonsThisFrame();
    void TriedSpawningCup();
    void SetNewCupSpawnPos(engine::GameObject* cup, CoffeeCupSpawnPos* newSpawnPos);

    // Forwarded to the selected station.
    void UpgradeStationLevel();
    void UpgradeCupSpawns();
    // Every station upgrade line, hidden ones included, reloads its level and price.
    void UpdateAllPricesForUpgrades();

    // Purchases and café moves.
    void PurchaseTrack(int trackNo);
    bool GetAlreadyPurchasedNextCafe() const { return alreadyPurchasedNextCafe; }
    void SetAlreadyPurchasedNextCafe();
    void GoToNextLevel(const std::shared_ptr<const LevelData>& levelData);
    void GoToLevelByNumber(int levelIndex);
    void LoadEventLevel();
    void ReturnToNormalGameplayLevel();
    void UpdateMoneyDataForEventLevel();
    // The leaderboard race (its own part): whether it runs and its time left, which the race
    // writes and the race's screens read.
    CafeRace& race() { return m_race; }
    const CafeRace& race() const { return m_race; }
    bool IsEventActive() const { return m_race.IsEventActive(); }
    float EventDurationLeft() const { return m_race.EventDurationLeft(); }
    const std::string& EventTimeSpan() const { return m_race.EventTimeSpan(); }
    void SaveTimeStampForEventAnalytics(bool eventOpened)
    {
        m_race.SaveTimeStampForEventAnalytics(eventOpened);
    }
    // The HUD race button: hidden while the race is switched off, shown from café 2 on.
    void CheckForLeaderboardFtue() { m_race.CheckForLeaderboardFtue(); }
    void CheckForLeaderboardEventReward() { m_race.CheckForLeaderboardEventReward(); }
    void OnLeaderboardRewardClaimed() { m_race.OnLeaderboardRewardClaimed(); }

    // Switches.
    void SetSound(bool on);
    void SetHaptics(bool on);
    void InitiateSound();
    void InitiateHaptics();
    void MuteSound();
    void UnmuteSound();
    void UnmuteSound(const std::string& location);
    void HideBanner();
    void ShowBanner();

    // Play time.
    void SaveLevelSessionPlayTime();
    void ResetLevelSessionPlayTime();
    int GetDurationPlayedInMinutes() const;

    // Permanent boosters from the shop.
    void UnlockAutoCupsPermanentUpgrade();
    void UnlockFastBeltPermanentUpgrade();
    void UnlockInfiniteCupsPermanentUpgrade() { m_cupStock.UnlockInfiniteCupsPermanentUpgrade(); }
    // The shop's temporary boosts: every station booster button, shown or not, (re)starts its
    // booster at full length.
    void ApplyTempAutoCupsBoost();
    void ApplyTempFastBeltBoost();
    // The cup stock: a full restock or one cup of the selected station, and the infinite-cups
    // booster on every station's stock.
    CafeCupStock& cupStock() { return m_cupStock; }
    const CafeCupStock& cupStock() const { return m_cupStock; }
    void RefillCups() { m_cupStock.RefillCups(); }
    // The restock menus name the station they were opened for; the selected one when it is none.
    void RefillCups(int trackID) { m_cupStock.RefillCups(trackID); }
    void PurchasedCupResource() { m_cupStock.PurchasedCupResource(); }
    void ApplyInfiniteCupBoost(bool wasRVReward) { m_cupStock.ApplyInfiniteCupBoost(wasRVReward); }
    void SetInfiniteCups() { m_cupStock.SetInfiniteCups(); }

    std::shared_ptr<const LevelData> GetCurrentLevelData() const;
    std::string GetCafeType() const;

    // Loading steps.
    void LoadInLevel();
    void SpawnInStations();
    void SpawnInCafe();
    void SpawnStationsInEventCafe();
    void SpawnEventCafe();
    void SetPriceDataForStation(TrackSystem& track);
    void CheckMachinesUnlocked();
    void CheckFTUEUpgradingMachines();
    void SetAutoCupsUnlocked();

    // Unlock prices of the station's machine and cup-spawner buy buttons: the base cost times the
    // café's multiplier, rounded to a whole number with halves to even.
    static float UnlockPrice(float multiplier, int cost);
    float MachineUnlockMultiplier() const;
    float MachineUnlockPrice(int trackID, int machineNo) const;
    float CupSpawnerUnlockPrice(int trackID, int spawnerNo) const;
    void PurchasedLastStation();
    // The follow-ups of a station purchase's coin pop-up.
    void ShowQuestsFTUEAfterUnlockingFirstTrack();
    void EarnedCoffeeCoinCallbackAfterUnlockingTrack();

protected:
    void Awake() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnApplicationQuit() override;

private:
    void SpawnStations(const LevelData& level);
    void SpawnCafeBuilding(const LevelData& level);
    void SetStartingCash();
    void Restart();
    engine::Routine PlayIntroCameraSequence();
    engine::Routine WaitAndCheckMachinesUnlocked();
    engine::Routine SetCurrentlySwiping();
    engine::Routine ShowNextCafeUnlocked();
    engine::Routine AskForRating();
    int LastPage() const;
    // A permanent booster was bought: the global button takes it, else the station bars.
    void OnPermanentBoosterBought(bool autoCups);

    engine::EventToken m_gameStartedToken;
    engine::EventToken m_adStartedToken;
    engine::EventToken m_adShownToken;
    engine::EventToken m_adFailedToken;
    int m_swipingRoutines = 0;
    CafeCupStock m_cupStock{*this};
    CafeRace m_race{*this};
};

} // namespace Tazzaroll
