/*
 * Reads the count from the save store, adds one, logs if a milestone is reached and writes the sum
 * back; the static count only mirrors it.
 */
#include "ads/CrashReportAdsTracker.h"

#include "core/facade/CoreAccess.h"
#include "core/save/buckets/BucketAds.h"
#include "engine/core/Engine.h"
#include "platform/analytics/AnalyticsSdk.h"

#include <string>

namespace
{
// Clears only the in-memory copy; the value in the save store is untouched.
const bool s_resetRegistered = (engine::Engine::AddResetHook([] { CrashReportAdsTracker::count = 0; }), true);
} // namespace

void CrashReportAdsTracker::CrashReportAdWatchedEvent()
{
    (void)s_resetRegistered;
    // Without the save store the counter reads 0 each time, so no milestone is reached.
    VTCore::Zirodadu::CoreAccess* core = VTCore::Zirodadu::Core();
    const int n = (core ? core->GetInt(VTCore::BucketAds::CUSTOM_CRASHREPORT_AD, 0) : 0) + 1;
    count = n;
    // Tests the new total: a stored 4 gives 5 and logs ads_watched_5, a stored 5 gives 6 and logs
    // nothing.
    if (n % MILESTONE_INTERVAL == 0)
        platform::analytics::AnalyticsSdk::LogEvent(EVENT_PREFIX + std::to_string(n), {});
    if (core) core->SetInt(VTCore::BucketAds::CUSTOM_CRASHREPORT_AD, count);
}
