#pragma once

#include "core/save/BucketBase.h"

#include <string>

namespace VTCore
{

// Products; the key is a sub-key prefix.
class BucketProducts : public BucketBase
{
public:
    static constexpr const char* BUCKET_KEY = "BUCKET_PRODUCTS";
    static constexpr const char* VIDEO_REWARD_KEY = "VIDEO_REWARD_KEY_";

    void AddKeys(KeyBucketDictionary& keyBucketDict) override;
    std::string GetBucketKey() const override;
};

} // namespace VTCore
