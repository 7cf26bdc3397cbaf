#pragma once

#include "core/save/BucketBase.h"

#include <string>

namespace VTCore
{

// Client A/B test groups; the key takes the test id as sub-key.
class BucketClientAB : public BucketBase
{
public:
    static constexpr const char* BUCKET_KEY = "BUCKET_CLIENT_AB";
    static constexpr const char* AB_TEST_GROUP = "AB_TEST_GROUP";

    void AddKeys(KeyBucketDictionary& keyBucketDict) override;
    std::string GetBucketKey() const override;
};

} // namespace VTCore
