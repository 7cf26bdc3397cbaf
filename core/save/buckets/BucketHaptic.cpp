/*
 * Registers the one haptics key under the bucket name that GetBucketKey returns.
 */
#include "core/save/buckets/BucketHaptic.h"

namespace VTCore
{

void BucketHaptic::AddKeys(KeyBucketDictionary& keyBucketDict)
{
    for (const char* key : {HAPTIC_ENABLED})
        RegisterKey(keyBucketDict, key);
}

std::string BucketHaptic::GetBucketKey() const
{
    return BUCKET_KEY;
}

} // namespace VTCore
