/*
 * Holds one key in a bucket whose stored name ends in MANAGER, unlike the class name, so use
 * BUCKET_KEY for it.
 */
#pragma once

#include "core/save/BucketBase.h"

#include <string>

namespace VTCore
{

// The haptics switch.
class BucketHaptic : public BucketBase
{
public:
    static constexpr const char* BUCKET_KEY = "BUCKET_HAPTIC_MANAGER";
    static constexpr const char* HAPTIC_ENABLED = "haptic_enabled";

    void AddKeys(KeyBucketDictionary& keyBucketDict) override;
    std::string GetBucketKey() const override;
};

} // namespace VTCore
