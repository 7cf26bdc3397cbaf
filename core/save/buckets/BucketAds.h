#pragma once

#include "core/save/BucketBase.h"

#include <string>

namespace VTCore
{

// Ad impression counters and revenue, and the cross-promotion ads' campaign rotation (the
// cross-promotion's own bucket is never created, so its rotation would not be kept).
class BucketAds : public BucketBase
{
public:
    static constexpr const char* BUCKET_KEY = "BUCKET_ADS";
    static constexpr const char* TOTAL_INT_IMPRESSIONS_WATCHED = "total_int_impressions_watched";
    static constexpr const char* TOTAL_INT_IMPRESSIONS_REVENUE = "total_int_impressions_revenue";
    static constexpr const char* CUSTOM_CRASHREPORT_AD = "custom_crashreport_ad";
    static constexpr const char* ADS_WATCHED = "ads_watched";
    static constexpr const char* FREE_NO_ADS_TIME = "free_no_ads_time";
    static constexpr const char* CASH = "cash";
    // + sub-key: the creative's campaign id.
    static constexpr const char* CAMPAIGN_INDEX = "campaign_index_";
    // + sub-key: the creative's campaign id, "_" and the campaign index.
    static constexpr const char* CAMPAIGN_INDEX_TIMESTAMP = "campaign_index_timestamp_";

    void AddKeys(KeyBucketDictionary& keyBucketDict) override;
    std::string GetBucketKey() const override;
};

} // namespace VTCore
