/*
 * Turns the weighted metrics of the settings into one score for the player. Each coefficient names
 * a metric, whose ratio comes from the event timeline and session time or from stored impression
 * totals; the rounded, weighted ratios are then summed. The two play ratios fall as ads fill more
 * of a time window, while the loaded-ad ratio compares the revenue of the ad at hand with the
 * average so far.
 */
#include "ads/policy/PlayerAdScoreCalculator.h"

#include "ads/policy/PacingClock.h"
#include "core/facade/CoreAccess.h"
#include "core/save/buckets/BucketAds.h"
#include "core/stats/UseStatsManager.h"
#include "settings/sections/AdSettings.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <optional>
#include <string>

namespace VTAds
{

namespace
{
using VTCore::BucketAds;

std::optional<PlayerAdScoreCalculator::AdScoreMetric> ParseMetric(const std::optional<std::string>& name)
{
    if (!name) return std::nullopt;
    std::string upper = *name;
    // Makes the match ignore case, so "rapr" is accepted. The unsigned char parameter matters
    // because std::toupper is undefined for negative char values.
    std::transform(upper.begin(), upper.end(), upper.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    if (upper == "APR") return PlayerAdScoreCalculator::AdScoreMetric::APR;
    if (upper == "RAPR") return PlayerAdScoreCalculator::AdScoreMetric::RAPR;
    if (upper == "LARV") return PlayerAdScoreCalculator::AdScoreMetric::LARV;
    return std::nullopt;
}

double RoundTwoDecimals(double value)
{
    return std::round(value * 100.0) / 100.0;
}

const std::vector<VTCore::TimeEvent>& Timeline()
{
    // Static because the method returns a reference, which must outlive the call.
    static const std::vector<VTCore::TimeEvent> none;
    const VTCore::UseStatsManager* stats = PacingClock::UseStats();
    return stats ? stats->GetEventsTimeline() : none;
}

std::int64_t TotalSessionDuration()
{
    const VTCore::UseStatsManager* stats = PacingClock::UseStats();
    return stats ? stats->GetTotalSessionDuration() : 0;
}
} // namespace

double PlayerAdScoreCalculator::CalculatePlayerAdScore(const VTGameSettings::PlayerAdScore& settings,
                                                       double impressionRevenue)
{
    if (!settings.coefficients || settings.coefficients->empty()) return 0.0;
    // The sum must be complete before the first share is computed. An unknown metric scores 0, yet
    // its weight still counts here and takes its share.
    double weightSum = 0.0;
    for (const auto& coefficient : *settings.coefficients)
        weightSum += coefficient.weight;
    // Weights that cancel out say nothing about the player.
    if (weightSum == 0.0) return 0.0;
    double score = 0.0;
    for (const auto& coefficient : *settings.coefficients)
        score += CalculateMetricAdScore(coefficient, weightSum, impressionRevenue,
                                        settings.maxAdTimeCompensationMs);
    return score;
}

double PlayerAdScoreCalculator::CalculateMetricAdScore(const VTGameSettings::Coefficient& coefficient,
                                                       double weightSum, double revenue,
                                                       std::int64_t compensation)
{
    if (weightSum == 0.0) return 0.0;
    const double ratio = CalculateMetricRatio(coefficient, compensation, revenue);
    // Weights 1 and 3 give shares of 0.25 and 0.75. Rounding is done per metric, before the sum: a
    // ratio of 0.567 at share 0.25 adds 0.14.
    return RoundTwoDecimals(ratio * (coefficient.weight / weightSum));
}

double PlayerAdScoreCalculator::CalculateMetricRatio(const VTGameSettings::Coefficient& coefficient,
                                                     std::int64_t compensation, double revenue)
{
    const auto metric = ParseMetric(coefficient.metric);
    if (!metric) return 0.0;
    switch (*metric)
    {
    case AdScoreMetric::APR:
        return CalculateAdPlayRatio(coefficient.timeIntervalMs, compensation);
    case AdScoreMetric::RAPR:
        return CalculateRewardAdPlayRatio(coefficient.timeIntervalMs);
    case AdScoreMetric::LARV:
        return CalculateLoadedAdRelativeValueRatio(revenue, coefficient.relativeWeight);
    }
    return 0.0;
}

double PlayerAdScoreCalculator::CalculateAdPlayRatio(std::int64_t window, std::int64_t compensation)
{
    const std::int64_t end = PacingClock::Now();
    const auto& timeline = Timeline();
    // Paused time moves the start of the interstitial search back by the same amount, so pauses do
    // not use up the window. With a window of 600000 and 50000 paused, the search covers the last
    // 650000 ms.
    const std::int64_t paused =
        GetEventTotalDuration(timeline, VTCore::TimeEventType::PAUSE, end - window, end);
    const std::int64_t interstitial =
        GetEventTotalDuration(timeline, VTCore::TimeEventType::INTERSTITIAL, end - window - paused, end);
    const std::int64_t session = TotalSessionDuration();
    // While session time is below the window, the gap is charged like ad time, up to the
    // compensation, and the span grows by the compensation too. With window 600000, session
    // 200000, compensation 100000 and 30000 of interstitials, credit is 100000, span 300000 and
    // the ratio 1 - 130000 / 300000, about 0.57.
    const std::int64_t credit = session < window ? std::min(window - session, compensation) : 0;
    const std::int64_t span = std::min(window, compensation + session);
    if (span == 0) return 0.0;
    return std::max(1.0 - static_cast<double>(interstitial + credit) / static_cast<double>(span), 0.0);
}

double PlayerAdScoreCalculator::CalculateRewardAdPlayRatio(std::int64_t window)
{
    const std::int64_t end = PacingClock::Now();
    const auto& timeline = Timeline();
    const std::int64_t paused =
        GetEventTotalDuration(timeline, VTCore::TimeEventType::PAUSE, end - window, end);
    const std::int64_t reward =
        GetEventTotalDuration(timeline, VTCore::TimeEventType::REWARD, end - window - paused, end);
    // No compensation applies here: below a full window the span is the bare session time, and a
    // session time of 0 gives a ratio of 0.
    const std::int64_t span = std::min(window, TotalSessionDuration());
    if (span == 0) return 0.0;
    return std::max(1.0 - static_cast<double>(reward) / static_cast<double>(span), 0.0);
}

double PlayerAdScoreCalculator::CalculateLoadedAdRelativeValueRatio(double revenue, double relativeWeight)
{
    const auto* core = VTCore::Zirodadu::Core();
    const int count = core ? core->GetInt(BucketAds::TOTAL_INT_IMPRESSIONS_WATCHED, 0) : 0;
    // Without any history the ad gets the full ratio of 1.
    if (count == 0) return 1.0;
    const float total = core->GetFloat(BucketAds::TOTAL_INT_IMPRESSIONS_REVENUE, 0.f);
    const float average = total / static_cast<float>(count);
    // Impressions that paid nothing give no average to compare with.
    if (!(average > 0.f)) return 1.0;
    // Revenue 0.02 against an average of 0.04 at relative weight 1 gives 0.5. The cap keeps one
    // high-paying ad from exceeding the metric's share of the score.
    return std::min(revenue / average * relativeWeight, 1.0);
}

std::int64_t PlayerAdScoreCalculator::GetEventTotalDuration(const std::vector<VTCore::TimeEvent>& timeline,
                                                            VTCore::TimeEventType type, std::int64_t start,
                                                            std::int64_t end)
{
    std::int64_t total = 0;
    for (auto record = timeline.rbegin(); record != timeline.rend(); ++record)
    {
        // Walking from the newest record, this stops at the first one that ended before the
        // window. It relies on the timeline being ordered by finish time; otherwise older matches
        // would be missed.
        if (record->finishTime < start) break;
        if (record->startTime > end || record->type != type) continue;
        // Only the overlap with the window counts: for 1000 to 5000, a record from 500 to 1800
        // adds 800.
        total += std::min(record->finishTime, end) - std::max(record->startTime, start);
    }
    return total;
}

} // namespace VTAds
