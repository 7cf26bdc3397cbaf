/*
 * Pairs overall values with narrower ones: boots and sessions each have a total and a this_version
 * key, and the install version has an original and a current one. Each key string is its constant
 * in lower case; the bucket name is the exception.
 */
#pragma once

#include "core/save/BucketBase.h"

#include <string>

namespace VTCore
{

// Boot, session and play counters, install time and versions (the use statistics); "interstitials_watched" is
// the interstitial ad system's.
class BucketUseStats : public BucketBase
{
public:
    static constexpr const char* BUCKET_KEY = "BUCKET_USE_STATS";
    static constexpr const char* STATS_BOOT_COUNT = "stats_boot_count";
    // A separate key from stats_boot_count, so resetting this one for a new version leaves the
    // total alone.
    static constexpr const char* STATS_BOOT_COUNT_THIS_VERSION = "stats_boot_count_this_version";
    static constexpr const char* STATS_SESSION_COUNT = "stats_session_count";
    static constexpr const char* STATS_SESSION_COUNT_THIS_VERSION = "stats_session_count_this_version";
    static constexpr const char* STATS_INSTALL_TIME = "stats_install_time";
    // Names a point in time, while accumulative_session_time below names a running total.
    static constexpr const char* STATS_SESSION_FINISHED_TIME_STAMP = "stats_session_finished_time_stamp";
    static constexpr const char* ACCUMULATIVE_SESSION_TIME = "accumulative_session_time";
    static constexpr const char* ORIGINAL_INSTALL_VERSION = "original_install_version";
    static constexpr const char* CURRENT_INSTALL_VERSION = "current_install_version";
    static constexpr const char* TOTAL_NUMBER_OF_PLAYS = "total_number_of_plays";
    static constexpr const char* INTERSTITIALS_WATCHED = "interstitials_watched";

    void AddKeys(KeyBucketDictionary& keyBucketDict) override;
    std::string GetBucketKey() const override;
};

} // namespace VTCore
