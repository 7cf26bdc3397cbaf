/*
 * Computes an upgrade's price and value for a level and turns both into display text. A manual
 * table, when it has entries, replaces the formula; otherwise exponential is tested before
 * quadratic, and linear is the fallback. The formatted getters run the same calculations and hand
 * the number to one shared formatter, which works with literal formats or with localisation keys.
 * Results are not cached, so new settings take effect at the next call.
 */
#include "toolkit/upgrades/UpgradeData.h"

#include "core/facade/Vantoro.h"
#include "engine/packages/formats/NumberCulture.h"
#include "engine/packages/formats/NumberFormat.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace DEZarudiza
{
namespace
{

std::string ReplacePlaceholder(std::string format, const std::string& number)
{
    static constexpr std::string_view kPlace = "{0}";
    // The search resumes behind the inserted number, so the replacement text is not scanned again
    // and the loop must end.
    for (size_t at = format.find(kPlace); at != std::string::npos;
         at = format.find(kPlace, at + number.size()))
        format.replace(at, kPlace.size(), number);
    return format;
}

// A cast from a float outside the 64-bit range is undefined behaviour, so NaN and both ends are
// settled before it.
std::int64_t TruncateToInt64(float value)
{
    if (std::isnan(value)) return 0;
    // As a float this is exactly 2^63, the first value that no longer fits, so the upper test must
    // include equality.
    constexpr float kLimit = 9.2233720e18f;
    if (value >= kLimit) return std::numeric_limits<std::int64_t>::max();
    if (value <= -kLimit) return std::numeric_limits<std::int64_t>::min();
    return static_cast<std::int64_t>(value);
}

} // namespace

std::string UpgradeData::GetName(bool localised) const
{
    return localised ? VTCore::Vantoro::GetLocalisedText(m_name) : m_name;
}

bool UpgradeData::IsAtLevelCap(int level) const
{
    return m_levelCap.isCapped && level >= m_levelCap.maxLevel && !m_levelCap.cappedInternal;
}

// With an initial value of 100 and level 3, an exponential increase of 1.5 gives 337.5, a
// quadratic increase of 2.5 gives 122.5, and a linear one of 2.5 gives 106, because the linear
// step is first rounded to a whole number, halves to even. Levels beyond a manual table use its
// nearest entry.
std::int64_t UpgradeData::GetCost(int level, float multiplier) const
{
    const float base = static_cast<float>(m_cost.initialValue);
    const float l = static_cast<float>(level);
    float price;
    if (!m_cost.manualEntry.empty())
        price = m_cost.manualEntry[static_cast<size_t>(
            std::clamp(level, 0, static_cast<int>(m_cost.manualEntry.size()) - 1))];
    else if (m_cost.exponential)
        price = base * std::pow(m_cost.increaseValue, l);
    else if (m_cost.quadratic)
        price = base + l * l * m_cost.increaseValue;
    else
        price = base + l * std::nearbyint(m_cost.increaseValue);
    // The multiplier comes before the truncation: 337.5 doubled costs 675, not 674.
    return TruncateToInt64(price * multiplier);
}

float UpgradeData::GetValue(int level, bool capped) const
{
    int clampedLevel = level;
    if (capped && m_levelCap.isCapped && m_levelCap.cappedInternal)
        clampedLevel = std::min(level, m_levelCap.maxLevel);
    float value;
    if (m_value.manualEntry && !m_value.manualEntry->empty())
    {
        // The clamped level also drives the decay below: with three entries, level 7 reads index 2
        // and loses two decay steps.
        clampedLevel = std::clamp(clampedLevel, 0, static_cast<int>(m_value.manualEntry->size()) - 1);
        value = (*m_value.manualEntry)[static_cast<size_t>(clampedLevel)];
    }
    else
    {
        const float l = static_cast<float>(clampedLevel);
        if (m_value.exponential)
            value = m_value.initialValue * std::pow(m_value.increaseValue, l);
        else if (m_value.quadratic)
            value = m_value.initialValue + l * l * m_value.increaseValue;
        else
            value = m_value.initialValue + m_value.increaseValue * l;
    }
    // The decay comes off before the bound is tested: 10 + 2 * 4 with a decay of 0.5 is 16, which
    // a maxValue of 15 then lowers to 15.
    value -= m_value.decay * static_cast<float>(clampedLevel);
    if (m_value.maxValue > 0.f && value > m_value.maxValue) value = m_value.maxValue;
    return value;
}

std::string UpgradeData::Formatted(float number, const std::string& format, const std::string& numberFormat,
                                   bool localised)
{
    // The invariant culture keeps separators independent of the device's locale.
    const engine::NumberCulture& invariant = engine::NumberCulture::Invariant();
    if (!localised)
        return ReplacePlaceholder(format, engine::NumberFormat::Format(number, numberFormat, invariant));
    const std::string digits =
        engine::NumberFormat::Format(number, VTCore::Vantoro::GetLocalisedText(numberFormat), invariant);
    return VTCore::Vantoro::GetLocalisedText(format, {digits});
}

std::string UpgradeData::GetFormattedCost(int level, bool localised, float multiplier) const
{
    // The price was truncated from a float, so converting it back is exact, except that the
    // saturated maximum rounds up to 2^63.
    return Formatted(static_cast<float>(GetCost(level, multiplier)), m_costFormat, m_costNumberFormat,
                     localised);
}

std::string UpgradeData::GetFormattedValue(int level, bool localised) const
{
    return Formatted(GetValue(level, false), m_valueFormat, m_valueNumberFormat, localised);
}

void UpgradeData::ApplySettings(const UpgradeSettings& settings)
{
    // Checked before the first write, so a throw leaves the asset unchanged.
    if (!settings.cost || !settings.value)
        throw std::invalid_argument("UpgradeData: the upgrade settings need their cost and value objects");
    const auto& cost = *settings.cost;
    // Starting from a fresh record drops any manual prices, and the formula applies from then on.
    // The value record below loses its table in the same way.
    UpgradeCost newCost;
    newCost.exponential = cost.exponential;
    newCost.quadratic = cost.quadratic;
    newCost.initialValue = cost.initialValue;
    newCost.increaseValue = cost.increaseValue;
    newCost.numberOfUpgradesUnaffordableBeforeFreeOffer = cost.numberOfUpgradesUnaffordableBeforeFreeOffer;
    newCost.videoRewardAdLocation = cost.videoRewardAdLocation.value_or("");
    newCost.adPersistsWhenIgnored = cost.adPersistsWhenIgnored;
    newCost.gamesPlayedThisBootBeforeAdsOffered = cost.gamesPlayedThisBootBeforeAdsOffered;
    newCost.attemptsWhilstAvailableBeforeUpgradeHint = cost.attemptsWhilstAvailableBeforeUpgradeHint;
    newCost.freeUpgradeAfterUpgradingChance = cost.freeUpgradeAfterUpgradingChance;
    newCost.forceUpgradeOnHint = cost.forceUpgradeOnHint;
    m_cost = std::move(newCost);

    const auto& value = *settings.value;
    m_value = UpgradeValue{value.exponential, value.quadratic, value.initialValue, value.increaseValue,
                           value.maxValue,    value.decay,     std::nullopt};

    // Absent cap settings mean an uncapped upgrade, not the previous cap.
    m_levelCap = settings.levelCapSettings ? UpgradeLevelCap{settings.levelCapSettings->isCapped,
                                                             settings.levelCapSettings->cappedInternal,
                                                             settings.levelCapSettings->maxLevel}
                                           : UpgradeLevelCap{};
    if (settings.decaySettings)
        m_decayData = UpgradeDecayData{settings.decaySettings->minValue, settings.decaySettings->maxValue,
                                       settings.decaySettings->enabled, settings.decaySettings->decay};
    else
        m_decayData.reset();
    m_order = settings.order;
    m_freeUpgradeAfterUpgrading = settings.freeUpgradeAfterUpgrading;
}

} // namespace DEZarudiza
