#pragma once

#include "core/behaviour/MonoSingleton.h"
#include "engine/core/Event.h"
#include "settings/sections/GameSettings.h"
#include "toolkit/upgrades/UpgradeData.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace DEZarudiza
{

// The named upgrades of a project: levels kept in the save store, prices and values from each
// upgrade's data asset, hint flags of the buttons and the offline-earnings check. A project
// registers its upgrades, then calls Configure. A name that was never registered is a
// std::out_of_range error of the query or change, except for OverrideLevel.
class UpgradeManager : public VTCore::MonoSingleton<UpgradeManager>
{
    ENGINE_COMPONENT(UpgradeManager, "DEZarudiza.UpgradeManager")
public:
    using UpgradeSettings = VTGameSettings::GameSettings::UpgradeSettings;
    using VideoRewardButtonSettings = VTGameSettings::GameSettings::VideoRewardButtonSettings;

    static constexpr int MIN_TIME_AWAY = 60;
    static constexpr int MAX_TIME_AWAY = 7200;
    static constexpr int MAX_CHANCE_FREE_UPGRADE = 100;
    static constexpr const char* UPGRADES_EVENT = "upgrades";

    static inline engine::Event<const std::string&> UpgradeUpgraded;
    static inline engine::Event<> Configured;

    // A second registration of a name throws std::invalid_argument and adds nothing.
    void Register(const std::string& name, std::shared_ptr<UpgradeData> upgradeData, int defaultLevel);
    // Writes the settings into the data asset first.
    void Register(const std::string& name, std::shared_ptr<UpgradeData> data,
                  const UpgradeSettings& upgradeData, int defaultLevel);
    // The times away come from the settings, in milliseconds.
    void RegisterOfflineEarnings(const std::string& name, std::shared_ptr<UpgradeData> data,
                                 const UpgradeSettings& upgradeData,
                                 const VideoRewardButtonSettings& videoRewardButtonSettings,
                                 int defaultLevel);
    // Between 60 s and 7200 s away, without button settings.
    void RegisterOfflineEarnings(const std::string& name, std::shared_ptr<UpgradeData> upgradeData,
                                 int defaultLevel);
    void UpdateUpgrade(const std::string& name, const UpgradeSettings& upgradeData);
    void Configure();
    void SetLocalised(bool localised) { m_isLocalised = localised; }
    bool IsLocalised() const { return m_isLocalised; }
    void EnableOfflineEarnings(bool enabled) { m_hasOfflineEarnings = enabled; }

    int GetLevel(const std::string& upgradeName) const;
    // A negative level means the current one.
    std::int64_t GetCost(const std::string& upgradeName, int level = -1, float multiplier = 1.f) const;
    std::string GetCostFormatted(const std::string& upgradeName, int level = -1,
                                 float multiplier = 1.f) const;
    // With the level cap and the accumulated decay.
    float GetValue(const std::string& upgradeName, int level = -1) const;
    std::string GetValueFormatted(const std::string& upgradeName, int level = -1) const;
    std::string GetName(const std::string& upgradeName) const;
    int GetOrder(const std::string& upgradeName) const;
    std::string GetCostAdLocation(const std::string& upgradeName) const;
    int GetGamesPlayedThisBootForVideoReward(const std::string& upgradeName) const;
    int GetCantAffordVideoRewardTarget(const std::string& upgradeName) const;
    bool GetAdPersists(const std::string& upgradeName) const;
    int GetAttemptsWhilstAvailableBeforeUpgradeHint(const std::string& upgradeName) const;
    int GetFreeUpgradeAfterUpgradingChance(const std::string& upgradeName) const;
    bool GetForceUpdateOnHint(const std::string& upgradeName) const;
    bool GetFreeUpgradeAfterUpgrading(const std::string& upgradeName) const;
    bool IsAtLevelCap(const std::string& upgradeName) const;
    std::shared_ptr<UpgradeData> GetUpgradeData(const std::string& upgradeName) const;

    // One level up; neither checks the cap nor takes money.
    void Upgrade(const std::string& upgradeName, bool videoReward, const std::string& currencyId,
                 float multiplier);
    // Ignores a name that is not registered.
    void OverrideLevel(const std::string& upgradeName, int level);
    // Every level to 0; the accumulated decay and the buttons' entries stay.
    void ResetAll();
    void TryDecay(const std::string& upgradeName);
    void SetUpgradeHintActive(const std::string& upgradeName, bool active);
    bool AreAllHintsActive() const;
    const std::string& GetLastUpgradeType() const { return m_lastUpgrade; }
    void LastUpgradePurchasedForVideo(const std::string& type);
    void ResetOfflineTime();
    void CheckOfflineEarnings();

    static void SendUpgradeUpgraded(const std::string& upgradeName);
    static void SendUpgradesConfigured();

protected:
    void Init() override {}
    void OnApplicationPause(bool paused) override;

private:
    size_t IndexOf(const std::string& upgradeName) const;
    const UpgradeData& Data(const std::string& upgradeName) const;
    int ResolveLevel(const std::string& upgradeName, int level) const;
    void SendBriscaEvents(const std::string& upgradeName, bool videoReward, int newLevel, int cost,
                          const std::string& currencyId);

    std::map<std::string, size_t> m_upgradeIndex;
    std::vector<int> m_upgradeLevel;
    std::vector<std::shared_ptr<UpgradeData>> m_upgradeData;
    int m_nUpgrades = 0;
    std::vector<bool> m_hintsActive;
    std::string m_offlineEarningsKey;
    bool m_initialised = false;
    float m_minTimeAway = 0.f;
    float m_maxTimeAway = 0.f;
    bool m_hasOfflineEarnings = false;
    bool m_isLocalised = true;
    std::string m_lastUpgrade;
    std::optional<VideoRewardButtonSettings> m_offlineEarningsButtonSettings;
};

} // namespace DEZarudiza
