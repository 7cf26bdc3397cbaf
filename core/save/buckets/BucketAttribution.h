/*
 * Groups the attribution keys in one bucket, so setting any of them marks the whole bucket for the
 * next save.
 */
#pragma once

#include "core/save/BucketBase.h"

#include <string>

namespace VTCore
{

// Attribution and conversion values.
class BucketAttribution : public BucketBase
{
public:
    // Must differ from the other buckets' texts, because AddBucket keeps the first bucket of a
    // storage key unless told to replace it.
    static constexpr const char* BUCKET_KEY = "BUCKET_ATTRIBUTION";
    static constexpr const char* MIGRATED_TO_TRAKKO = "migrated_to_trakko";
    static constexpr const char* CURRENT_CV = "current_cv";
    static constexpr const char* ATTR_TOTAL_IMPRESSIONS = "attr_total_impressions";
    static constexpr const char* ATTR_TOTAL_REVENUE = "attr_total_revenue";
    static constexpr const char* REVENUE_SINCE_LAST_CV_UPDATE = "revenue_since_last_cv_update";
    static constexpr const char* SESSION_TIME_SINCE_LAST_CV_UPDATE = "session_time_since_last_cv_update";

    void AddKeys(KeyBucketDictionary& keyBucketDict) override;
    std::string GetBucketKey() const override;
};

} // namespace VTCore
