/*
 * Declares two keys for a bucket in the Tazzaroll namespace, with BucketBase brought in by a using
 * declaration so the class can derive from it unqualified.
 */
#pragma once

#include "core/save/BucketBase.h"

#include <string>

namespace Tazzaroll
{

using VTCore::BucketBase;

// The template game manager's first-boot flag.
class BucketGameplay : public BucketBase
{
public:
    static constexpr const char* BUCKET_KEY = "BUCKET_GAMEPLAY";
    static constexpr const char* FIRST_BOOT = "first_boot";
    static constexpr const char* SAMPLE_LEY = "sample_ley";

    void AddKeys(KeyBucketDictionary& keyBucketDict) override;
    std::string GetBucketKey() const override;
};

} // namespace Tazzaroll
