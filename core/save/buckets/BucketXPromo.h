#pragma once

#include "core/save/BucketBase.h"

#include <string>

namespace VTCore
{

// Cross-promotion impressions; the store never creates it, so its key is never registered and never kept
// across a restart. The campaign rotation's keys live in BucketAds, which the store does create.
class BucketXPromo : public BucketBase
{
public:
    static constexpr const char* BUCKET_KEY = "BUCKET_XPROMO";
    static constexpr const char* IMPRESSIONS_COUNT = "impressions_count";

    void AddKeys(KeyBucketDictionary& keyBucketDict) override;
    std::string GetBucketKey() const override;
};

} // namespace VTCore
