#pragma once

#include "settings/sections/GameSettings.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace DEZarudiza
{

// How much a level costs and when a free video upgrade is offered.
struct UpgradeCost
{
    bool exponential = false;
    bool quadratic = false;
    std::int64_t initialValue = 0;
    float increaseValue = 0.f;
    // Unaffordable starts in a row before the video offer; negative: never.
    int numberOfUpgradesUnaffordableBeforeFreeOffer = -1;
    // Empty: never offered for a video.
    std::string videoRewardAdLocation;
    bool adPersistsWhenIgnored = false;
    int gamesPlayedThisBootBeforeAdsOffered = 0;
    // Affordable starts before the hint arrow shows; -1: never by this rule.
    int attemptsWhilstAvailableBeforeUpgradeHint = -1;
    // Percent chance of a video offer after a paid upgrade that leaves the next unaffordable.
    int freeUpgradeAfterUpgradingChance = 0;
    bool forceUpgradeOnHint = false;
    // Explicit prices per level; when it has any, it replaces the formula.
    std::vector<float> manualEntry;
};

// What a level gives.
struct UpgradeValue
{
    bool exponential = false;
    bool quadratic = false;
    float initialValue = 0.f;
    float increaseValue = 0.f;
    // 0 or less: no bound.
    float maxValue = 0.f;
    // Subtracted per level.
    float decay = 0.f;
    std::optional<std::vector<float>> manualEntry;
};

struct UpgradeLevelCap
{
    bool isCapped = false;
    // The cap only stops the value; the level rises on and never counts as capped.
    bool cappedInternal = false;
    int maxLevel = 0;
};

// The managed value's decay over time, stepped by the project.
struct UpgradeDecayData
{
    float minValue = 0.f;
    float maxValue = 0.f;
    bool enabled = false;
    // Added to the stored accumulated decay by one step.
    float decay = 0.f;
};

// One upgrade's data asset. With localisation on, the four formats and the name are
// localisation keys.
class UpgradeData
{
public:
    using UpgradeSettings = VTGameSettings::GameSettings::UpgradeSettings;

    std::string m_costFormat = "${0}";
    std::string m_costNumberFormat = "#,##0";
    std::string m_valueFormat = "{0}s";
    std::string m_valueNumberFormat = "#,##0";
    std::string m_name = "override me";
    UpgradeCost m_cost;
    UpgradeValue m_value;
    UpgradeLevelCap m_levelCap;
    std::optional<UpgradeDecayData> m_decayData;
    bool m_freeUpgradeAfterUpgrading = false;
    // Sibling position of the button; negative leaves it alone.
    int m_order = -1;

    std::string GetName(bool localised) const;
    const UpgradeLevelCap& GetLevelCap() const { return m_levelCap; }
    int GetMaxLevel() const { return m_levelCap.maxLevel; }
    bool IsAtLevelCap(int level) const;
    // Single precision, truncated toward zero; saturates at the 64-bit range.
    std::int64_t GetCost(int level, float multiplier) const;
    std::string GetFormattedCost(int level, bool localised, float multiplier) const;
    // capped: an internal cap holds the level at maxLevel.
    float GetValue(int level, bool capped) const;
    // The uncapped value.
    std::string GetFormattedValue(int level, bool localised) const;
    float GetInitValue() const { return m_value.initialValue; }

    const std::string& GetCostAdLocation() const { return m_cost.videoRewardAdLocation; }
    int GetGamesPlayedThisBootForVideoReward() const { return m_cost.gamesPlayedThisBootBeforeAdsOffered; }
    int GetCantAffordVideoRewardTarget() const { return m_cost.numberOfUpgradesUnaffordableBeforeFreeOffer; }
    bool GetAdPersists() const { return m_cost.adPersistsWhenIgnored; }
    int GetAttemptsWhilstAvailableBeforeUpgradeHint() const
    {
        return m_cost.attemptsWhilstAvailableBeforeUpgradeHint;
    }
    int GetFreeUpgradeAfterUpgradingChance() const { return m_cost.freeUpgradeAfterUpgradingChance; }
    bool GetForceUpdateOnHint() const { return m_cost.forceUpgradeOnHint; }
    bool GetFreeUpgradeAfterUpgrading() const { return m_freeUpgradeAfterUpgrading; }
    int GetOrder() const { return m_order; }
    float GetDecayMin() const { return m_decayData ? m_decayData->minValue : 0.f; }
    float GetDecayMax() const { return m_decayData ? m_decayData->maxValue : 0.f; }
    float GetDecayValue() const { return m_decayData ? m_decayData->decay : 0.f; }
    bool CanDecay() const { return m_decayData && m_decayData->enabled; }

    void SetUpgradeCostObject(UpgradeCost cost) { m_cost = std::move(cost); }
    void SetUpgradeValueObject(UpgradeValue value) { m_value = std::move(value); }
    void SetUpgradeLevelCapObject(UpgradeLevelCap levelCap) { m_levelCap = levelCap; }
    void SetDecaySettings(std::optional<UpgradeDecayData> decay) { m_decayData = decay; }
    void SetFreeUpgradeAfterUpgrading(bool value) { m_freeUpgradeAfterUpgrading = value; }
    void SetOrder(int order) { m_order = order; }

    // Writes the records, the order and the free-upgrade switch from remote settings; throws
    // std::invalid_argument when the settings lack their cost or value object.
    void ApplySettings(const UpgradeSettings& settings);

private:
    static std::string Formatted(float number, const std::string& format, const std::string& numberFormat,
                                 bool localised);
};

} // namespace DEZarudiza
