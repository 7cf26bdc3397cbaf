#pragma once

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"

#include <memory>
#include <string>

namespace VTGameSettings
{
class GameSettings;
} // namespace VTGameSettings

namespace Tazzaroll
{
class Skill;
} // namespace Tazzaroll

namespace Tazzaroll::GameSettingsManager
{

// The game's typed view of its remote tuning. It takes the settings document once, when it
// starts, adjusts the belt-speed, belt-speed-boost and automatic-cups skills from it, and then
// answers every question from that document. Each answer falls back to its built-in value when
// the framework has no settings access or the document lacks the section on the answer's path.
// Newer documents are not followed: the one taken at start stays in use.
class GameSettingsManager : public engine::Behaviour
{
    ENGINE_COMPONENT(GameSettingsManager, "Tazzaroll.GameSettingsManager.GameSettingsManager")
public:
    // The scene object on which the cafe's in-game manager creates the facade.
    static constexpr const char* GAME_OBJECT_NAME = "-------Game Settings Manager-------";

    // The one live facade; null until one has woken, and again once it is destroyed.
    static engine::Ref<GameSettingsManager> instance;

    // Set by the cafe's in-game manager before the facade's first frame; not owned.
    Skill* beltSpeedSkill = nullptr;
    Skill* loopSpeedSkill = nullptr;
    Skill* autoCupSkill = nullptr;
    // A fresh document has been announced since the facade woke; nothing reads it.
    bool loadedFromServer = false;

    GameSettingsManager() = default;
    GameSettingsManager(const GameSettingsManager& other);
    ~GameSettingsManager() override;

    void SetSkills(Skill* loopSpeed, Skill* autoCup, Skill* beltspeed);

    int TapHoldSpeedMultiplier() const;
    int SpinWheelRounds() const;
    int SpinWheelTarget() const;
    float SpinWheelBaseValues() const;
    bool HapticsSpinWheel() const;
    bool HapticsUnlockStation() const;
    bool HapticsMoveCup() const;
    bool GetTestLocationAdsActive() const;
    bool CanShowLoopSpeedRV() const;
    bool CanShowAutoCups() const;
    bool CanShowVIPScreen() const;
    bool CanShowRVRestockCups() const;
    bool CanShowRVSpinWheel() const;
    float GetCupTriggerThreshold() const;
    bool RvExclusiveItemEnabled() const;
    bool ShowDoubleOfflineEarnings() const;
    bool ShowExtraDailyStampRV() const;
    bool ShowClaimSleeveViaRV() const;
    bool ClaimShopDrinkPackRewardActive() const;
    bool ClaimShopCoinRVActive() const;
    bool ClaimCashRVActive() const;
    bool GetAdsEnabled() const;
    float GetPriceIncreaseMultiplierByCity() const;
    int GetTrack2Cost() const;
    int GetTrack3Cost() const;
    int GetTrack4Cost() const;
    int GetTrack5Cost() const;
    // Stations 0 to 4, spawners 0 and 1; 100 for any other pair.
    int GetStationCupSpawnerCost(int stationNo, int spawnerNo) const;
    float GetMachineUpgradeBaseAmount() const;
    float GetMachineLevelMultiplier() const;
    float GetStationIDMultiplier() const;
    // Stations 0 to 3, machines 0 to 4; 0 for any other pair.
    int GetStationMachineCost(int trackNo, int machineNo) const;
    int GetInfiniteCupsDurationInMilliseconds() const;
    bool CanShowInfinite() const;
    bool GetCupRestockFeatureEnabled() const;
    // Seconds: the remote milliseconds divided by 1000 in whole numbers.
    float GetCooldownAfterWatchedVIPRV() const;
    int GetCoffeeCoinVIPReward() const;
    int GetCashVIPReward() const;
    int GetRespinValueMultiplier() const;
    int GetBrewLadderFreeBaseCash() const;
    int GetBrewLadderPaidBaseCoin() const;
    int GetBrewLadderFreeCashIncrease() const;
    int GetBrewLadderFreeBaseCoins() const;
    int GetBrewLadderPaidCashMultiplier() const;
    int GetBrewLadderFreeMilestoneCoins() const;
    int GetBrewLadderPaidMilestoneCoins() const;
    // Answered when the consent access exists, whatever the settings access.
    std::string GetPrivacyPolicyLink() const;
    // Answered when the store access exists, whatever the settings access.
    bool GetBaristaPack3Enabled() const;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void InitializeGameSettings();
    void HandleGameSettingsUpdated();
    // The document taken at start, or null without the settings access.
    const VTGameSettings::GameSettings* Settings() const;

    std::shared_ptr<const VTGameSettings::GameSettings> _projectGameSettings;
    engine::EventToken m_settingsUpdatedToken;
};

} // namespace Tazzaroll::GameSettingsManager
