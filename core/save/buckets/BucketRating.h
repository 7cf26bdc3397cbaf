/*
 * Ties one key to its bucket name; RATING_SHOWN equals its own string but BUCKET_KEY does not, so
 * use the constants.
 */
#pragma once

#include "core/save/BucketBase.h"

#include <string>

namespace VTCore
{

// The rating prompt.
class BucketRating : public BucketBase
{
public:
    static constexpr const char* BUCKET_KEY = "BUCKET_RATING";
    static constexpr const char* RATING_SHOWN = "RATING_SHOWN";

    void AddKeys(KeyBucketDictionary& keyBucketDict) override;
    std::string GetBucketKey() const override;
};

} // namespace VTCore
