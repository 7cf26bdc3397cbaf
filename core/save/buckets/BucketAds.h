#pragma once

#include "core/save/BucketBase.h"

#include <string>

namespace VTCore
{

// Ad impression counters and revenue.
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

    void AddKeys(KeyBucketDictionary& keyBucketDict) override;
    std::string GetBucketKey() const override;
};

} // namespace VTCore
