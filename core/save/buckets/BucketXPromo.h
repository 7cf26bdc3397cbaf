#pragma once

#include "core/save/BucketBase.h"

#include <string>

namespace VTCore
{

// Cross-promotion campaign rotation; the store never creates it, so its keys are never registered and never
// kept across a restart.
class BucketXPromo : public BucketBase
{
public:
    static constexpr const char* BUCKET_KEY = "BUCKET_XPROMO";
    static constexpr const char* CAMPAIGN_INDEX = "campaign_index_";
    static constexpr const char* CAMPAIGN_INDEX_TIMESTAMP = "campaign_index_timestamp_";
    static constexpr const char* IMPRESSIONS_COUNT = "impressions_count";

    void AddKeys(KeyBucketDictionary& keyBucketDict) override;
    std::string GetBucketKey() const override;
};

} // namespace VTCore
