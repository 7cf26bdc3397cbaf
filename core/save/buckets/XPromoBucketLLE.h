#pragma once

#include "core/save/BucketBase.h"

#include <string>

namespace VTCore
{

// Cross-promotion counters; the store never creates it, so its keys are never registered.
class XPromoBucketLLE : public BucketBase
{
public:
    static constexpr const char* BUCKET_KEY = "BUCKET_XPROMO_LLE";
    static constexpr const char* IMPRESSIONS_COUNTER = "impressions_counter";
    static constexpr const char* PLAYER_CREATIVES_COUNTER = "player_creatives_counter";
    static constexpr const char* LAST_STORED_DAY = "last_stored_day";

    void AddKeys(KeyBucketDictionary& keyBucketDict) override;
    std::string GetBucketKey() const override;
};

} // namespace VTCore
