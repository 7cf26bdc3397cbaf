#pragma once

#include "ads/mediation/MediationAdProviderUtils.h"
#include "engine/routines/Routine.h"
#include "platform/ads/MediationSdk.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace VTGameSettings
{
class AdSettings;
class AdTypes;
class Waterfall;
} // namespace VTGameSettings

namespace VTAds
{

class AdsProviderMediation;

// What the full-screen formats share: a waterfall of ad units from the settings that all load
// at once, the loaded one that pays the most is shown, and failed loads are retried with a
// growing delay in game time. The formats supply the SDK calls and their own show and end rules.
class MediationFullscreenProvider
{
public:
    using AdInfo = platform::ads::MediationSdk::AdInfo;
    using ErrorInfo = platform::ads::MediationSdk::ErrorInfo;

    // The retry delay is 2^min(this, failures) seconds.
    static constexpr int MAX_RETRY_EXPONENT = 6;

    virtual ~MediationFullscreenProvider() = default;
    MediationFullscreenProvider(const MediationFullscreenProvider&) = delete;
    MediationFullscreenProvider& operator=(const MediationFullscreenProvider&) = delete;

    // Position of the best loaded unit in the waterfall, or -1.
    int BestWaterfallIndex = -1;
    // The impression of the ad being shown.
    std::shared_ptr<MediationImpressionDataWrapper> CurrentImpressionData;
    // The best loaded unit's impression; otherwise a new empty one on every read.
    std::shared_ptr<MediationImpressionDataWrapper> PendingImpressionData() const;

    void UpdateWaterfallData();
    void UpdateBestWaterfallIndex();
    void LoadAd();
    bool IsAdReady() const;
    MediationWaterfall GetWaterfallStatus() const;
    const MediationWaterfall& GetWaterfallHistory() const { return m_waterfallHistory; }
    void OnGameSettingsUpdated();
    void OnApplicationPause(bool isPaused);
    // Runs the action after `time` seconds of game time on the shared routine host.
    engine::Coroutine WaitAndDo(float time, std::function<void()> action);
    // Load failures since the last successful load.
    int RetryAttempt() const { return m_retryAttempt; }

protected:
    explicit MediationFullscreenProvider(AdsProviderMediation& adsProvider);

    // The format's units among one platform's units, none when it has none.
    virtual const std::vector<VTGameSettings::Waterfall>*
    WaterfallRows(const VTGameSettings::AdTypes& units) const = 0;
    // How many units run when multiple waterfalls are off.
    virtual int SingleWaterfallCount(const VTGameSettings::AdSettings&) const { return 1; }
    virtual bool IsUnitReady(const std::string& adUnit) const = 0;
    virtual void LoadUnit(const std::string& adUnit) = 0;
    // Tells the ads layer that a load round started.
    virtual void NotifyLoadStarted() = 0;

    MediationWaterfallStatusData* FindEntry(const std::string& adUnit);
    // Resets the failures and records the unit's load.
    void RecordUnitLoaded(const std::string& adUnit, const std::optional<AdInfo>& adInfo);
    // Counts a failed load and gives the delay before the next round.
    float CountLoadFailure();
    // Each retry reloads every unit, so units failing together share one.
    void ScheduleRetry(float delay);
    // Records the paid revenue on the current impression; false without ad info.
    bool RecordRevenuePaid(const std::optional<AdInfo>& adInfo);

    AdsProviderMediation& m_adsProvider;
    std::string m_currentAdLocation;
    std::optional<MediationWaterfall> m_waterfallData;
    MediationWaterfall m_waterfallHistory;

private:
    int m_retryAttempt = 0;
    // One retry at a time: a failure while one waits only counts.
    bool m_retryPending = false;
    // Routines still waiting hold this weakly and do nothing once the provider is gone.
    std::shared_ptr<int> m_lifetime = std::make_shared<int>(0);
};

} // namespace VTAds
