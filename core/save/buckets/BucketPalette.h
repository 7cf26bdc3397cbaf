#pragma once

#include "core/save/BucketBase.h"

#include <string>

namespace VTCore
{

// The colour palette; the store never creates it, so its keys are never registered.
class BucketPalette : public BucketBase
{
public:
    static constexpr const char* BUCKET_KEY = "BUCKET_PALETTE";
    static constexpr const char* COLOR_BLIND_ON = "COLOR_BLIND_ON";

    void AddKeys(KeyBucketDictionary& keyBucketDict) override;
    std::string GetBucketKey() const override;
};

} // namespace VTCore
