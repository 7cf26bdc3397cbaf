/*
 * Allows an interstitial when the player's ad score reaches a threshold chosen by how many
 * placements have been reached. A check finds the placement's row, counts the visit, has
 * PlayerAdScoreCalculator compute the score and compares the two. Separately, the revenue event
 * adds paid interstitials to stored totals. The calculator reads these back for its LARV metric,
 * so earlier impressions influence later scores.
 */
#include "ads/policy/MetricAdaptiveAdsCoolDownSystem.h"

#include "ads/AdEvents.h"
#include "ads/policy/PacingClock.h"
#include "ads/policy/PlayerAdScoreCalculator.h"
#include "analytics/AnalyticsAccess.h"
#include "analytics/schemas/AdSchemas.h"
#include "core/facade/CoreAccess.h"
#include "core/gamecore/GameCoreAccess.h"
#include "core/save/buckets/BucketAds.h"
#include "engine/core/Log.h"
#include "settings/sections/GameSettings.h"

#include <algorithm>

namespace VTAds
{

namespace
{
// The n-th entry, or the last once n runs past the list.
float Nth(const std::vector<float>& list, int n)
{
    // Here n counts from 1. Both n and the list size must be at least 1, or the index wraps
    // around. In a list of three, n = 2 reads index 1 and n = 5 reads index 2.
    return list[static_cast<std::size_t>(std::min<int>(n, static_cast<int>(list.size())) - 1)];
}
} // namespace

MetricAdaptiveAdsCoolDownSystem::MetricAdaptiveAdsCoolDownSystem()
{
    AdEvents::OnMediatorRevenuePaidEvent.Add([this](const std::optional<CoreMediatorImpressionData>& data)
                                             { SetIntImpressionsDataToBucket(data); },
                                             this);
}

MetricAdaptiveAdsCoolDownSystem::~MetricAdaptiveAdsCoolDownSystem()
{
    Dispose();
}

void MetricAdaptiveAdsCoolDownSystem::Dispose()
{
    AdEvents::OnMediatorRevenuePaidEvent.RemoveOwner(this);
}

const VTGameSettings::InterstitialLocation*
MetricAdaptiveAdsCoolDownSystem::GetInterstitialLocation(const std::string& location) const
{
    const auto settings = PacingClock::Settings();
    const auto* ads = settings ? settings->GetAdSettings() : nullptr;
    if (!ads || !ads->interstitialLocationSettings) return nullptr;
    for (const auto& row : *ads->interstitialLocationSettings)
        if (row.location == location) return &row;
    return nullptr;
}

bool MetricAdaptiveAdsCoolDownSystem::CheckIntLocationAndCoolDown(const std::string& location,
                                                                  bool& canShowAdBreakPopup,
                                                                  std::string& rejectionCause, bool,
                                                                  double impressionRevenue,
                                                                  bool isProviderNoFill, bool skipCooldown)
{
    rejectionCause.clear();
    canShowAdBreakPopup = false;
    // The row points into this document; keep it alive for the whole check.
    const auto settings = PacingClock::Settings();
    const VTGameSettings::InterstitialLocation* row = GetInterstitialLocation(location);
    if (!row)
    {
        rejectionCause = CAUSE_LOCATION_NOT_FOUND;
        return false;
    }
    if (!row->canShow)
    {
        rejectionCause = CAUSE_LOCATION_DISABLED;
        return false;
    }
    // Set even when the score later refuses the ad; the return value alone says whether it may
    // show.
    canShowAdBreakPopup = row->enableAdBreakPopup;
    if (skipCooldown) return true;
    // Counted before the score is known, so a refused visit also moves the next check along the
    // threshold list. A skipped check has already returned and leaves the count alone.
    ++m_numIntLocationsReached;
    const auto* ads = settings ? settings->GetAdSettings() : nullptr;
    if (!ads || !ads->playerAdScore)
    {
        rejectionCause = CAUSE_SETTINGS_MISSING;
        return false;
    }
    const double score =
        PlayerAdScoreCalculator::CalculatePlayerAdScore(*ads->playerAdScore, impressionRevenue);
    if (IsPlayerAdScoreAboveThreshold(score, row->impressionsThreshold, row->noFillImpressionsThreshold,
                                      ads->playerAdScore->noFillThresholdScaleFactor, isProviderNoFill,
                                      location))
        return true;
    rejectionCause = CAUSE_SCORE_TOO_SMALL;
    return false;
}

bool MetricAdaptiveAdsCoolDownSystem::IsPlayerAdScoreAboveThreshold(
    double score, const std::optional<std::vector<float>>& thresholds,
    const std::optional<std::vector<float>>& noFillThresholds, float scaleFactor, bool isProviderNoFill,
    const std::string& location)
{
    // This method is public and can run before a placement is counted; the floor of 1 keeps Nth
    // inside the list.
    const int n = std::max(m_numIntLocationsReached, 1);
    float threshold = 0.f;
    if (thresholds && !thresholds->empty())
        threshold = Nth(*thresholds, n);
    else if (!m_missingThresholdsLogged)
    {
        // One flag serves all placements, so a single warning is logged per object, naming the
        // first placement met without thresholds.
        m_missingThresholdsLogged = true;
        engine::Log::Warning("Interstitial placement ", location, " has no impression thresholds; using 0");
    }
    // A no-fill list replaces the threshold; without one the normal threshold is scaled. With
    // thresholds 0.2, 0.4 and 0.6 and a factor of 1.5, the fourth placement needs 0.6 with a ready
    // ad and 0.9 without.
    if (isProviderNoFill)
        threshold = noFillThresholds && !noFillThresholds->empty() ? Nth(*noFillThresholds, n)
                                                                   : threshold * scaleFactor;
    // Sent whatever the comparison below gives, so refused opportunities are reported too.
    if (auto* analytics = VTCore::Zirodadu::Analytics())
    {
        const auto* gameCore = VTCore::Zirodadu::GameCore();
        const auto* progress = gameCore ? gameCore->ProgressManager() : nullptr;
        analytics->AddEvent(VTAnalytics::Analytics::AdInterstitialOpportunitySchema(
            location, score, threshold, progress ? progress->GetCurrentLevel() : 0,
            progress ? progress->GetCurrentStage() : 0));
    }
    // An equal score passes, so a threshold of 0 lets a score of 0 through.
    return score >= threshold;
}

void MetricAdaptiveAdsCoolDownSystem::SetIntImpressionsDataToBucket(
    const std::optional<CoreMediatorImpressionData>& impressionData)
{
    if (!impressionData || impressionData->AdFormat != AdFormat::INTERSTITIAL) return;
    auto* core = VTCore::Zirodadu::Core();
    if (!core) return;
    using VTCore::BucketAds;
    // Count and revenue must grow together because the calculator divides one by the other. An
    // impression without a revenue value still counts, as 0, and lowers the average: a total of
    // 0.06 over two is 0.03, over three 0.02.
    core->SetInt(BucketAds::TOTAL_INT_IMPRESSIONS_WATCHED,
                 core->GetInt(BucketAds::TOTAL_INT_IMPRESSIONS_WATCHED, 0) + 1);
    const float revenue = static_cast<float>(impressionData->Revenue.value_or(0.0));
    core->SetFloat(BucketAds::TOTAL_INT_IMPRESSIONS_REVENUE,
                   core->GetFloat(BucketAds::TOTAL_INT_IMPRESSIONS_REVENUE, 0.f) + revenue);
}

} // namespace VTAds
