/*
 * Registers one key with a direct call; a second key needs its own call.
 */
#include "core/save/buckets/BucketXPromo.h"

namespace VTCore
{

void BucketXPromo::AddKeys(KeyBucketDictionary& keyBucketDict)
{
    RegisterKey(keyBucketDict, IMPRESSIONS_COUNT);
}

std::string BucketXPromo::GetBucketKey() const
{
    return BUCKET_KEY;
}

} // namespace VTCore
