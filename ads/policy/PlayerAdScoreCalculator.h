#pragma once

#include "core/stats/TimeEvent.h"

#include <cstdint>
#include <vector>

namespace VTGameSettings
{
class Coefficient;
class PlayerAdScore;
} // namespace VTGameSettings

namespace VTAds
{

// The player ad score of the metric-adaptive pacing policy: a weighted sum of ratios over
// recent ad time (interstitials, rewarded videos) and of the ready ad's value against the
// average paid interstitial. Times in milliseconds.
class PlayerAdScoreCalculator
{
public:
    enum class AdScoreMetric : int
    {
        APR = 0,
        RAPR = 1,
        LARV = 2,
    };

    // Each term rounded to two decimals (halves away from zero), the sum not; 0 without
    // coefficients or when the weights sum to 0.
    static double CalculatePlayerAdScore(const VTGameSettings::PlayerAdScore& settings,
                                         double impressionRevenue);
    static double CalculateMetricAdScore(const VTGameSettings::Coefficient& coefficient, double weightSum,
                                         double revenue, std::int64_t compensation);
    static double CalculateMetricRatio(const VTGameSettings::Coefficient& coefficient,
                                       std::int64_t compensation, double revenue);
    static double CalculateAdPlayRatio(std::int64_t window, std::int64_t compensation);
    static double CalculateRewardAdPlayRatio(std::int64_t window);
    static double CalculateLoadedAdRelativeValueRatio(double revenue, double relativeWeight);
    // The time that records of the type spend inside [start, end], walking from the newest
    // record back to the first that finished before the start.
    static std::int64_t GetEventTotalDuration(const std::vector<VTCore::TimeEvent>& timeline,
                                              VTCore::TimeEventType type, std::int64_t start,
                                              std::int64_t end);
};

} // namespace VTAds
