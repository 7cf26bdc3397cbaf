/*
 * Registers the prefix VIDEO_REWARD_KEY_ itself, trailing underscore included, not the full names
 * built from it.
 */
#include "core/save/buckets/BucketProducts.h"

namespace VTCore
{

void BucketProducts::AddKeys(KeyBucketDictionary& keyBucketDict)
{
    for (const char* key : {VIDEO_REWARD_KEY})
        RegisterKey(keyBucketDict, key);
}

std::string BucketProducts::GetBucketKey() const
{
    return BUCKET_KEY;
}

} // namespace VTCore
