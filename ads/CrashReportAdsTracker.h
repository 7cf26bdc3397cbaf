#pragma once

// Counts the full-screen ads the player has watched over the life of the install and logs a
// milestone event on the analytics SDK at every fifth one. Cross-promotion ads are not counted.
// Main thread only.
class CrashReportAdsTracker
{
public:
    static constexpr const char* EVENT_PREFIX = "ads_watched_";
    static constexpr int MILESTONE_INTERVAL = 5;

    // The last count written.
    static inline int count = 0;

    static void CrashReportAdWatchedEvent();
};
