#pragma once

#include "core/save/BucketBase.h"

#include <string>

namespace VTCore
{

// The analytics local store: "item_json" takes the item index as sub-key.
class BucketAnalyticsProviderLocalStorage : public BucketBase
{
public:
    static constexpr const char* BUCKET_KEY = "BUCKET_ANALYTICS_PROVIDER_LOCAL_STORAGE";
    static constexpr const char* ITEM_COUNT = "item_count";
    static constexpr const char* ITEM_JSON = "item_json";

    void AddKeys(KeyBucketDictionary& keyBucketDict) override;
    std::string GetBucketKey() const override;
};

} // namespace VTCore
