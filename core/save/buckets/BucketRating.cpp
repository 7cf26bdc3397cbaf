/*
 * Registers the single rating key and reports the bucket name it is filed under.
 */
#include "core/save/buckets/BucketRating.h"

namespace VTCore
{

void BucketRating::AddKeys(KeyBucketDictionary& keyBucketDict)
{
    for (const char* key : {RATING_SHOWN})
        RegisterKey(keyBucketDict, key);
}

std::string BucketRating::GetBucketKey() const
{
    return BUCKET_KEY;
}

} // namespace VTCore
