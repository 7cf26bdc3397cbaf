/*
 * Registers both consent keys as bare prefixes; the version is not part of what is registered.
 */
#include "core/save/buckets/BucketGDPR.h"

namespace VTCore
{

void BucketGDPR::AddKeys(KeyBucketDictionary& keyBucketDict)
{
    for (const char* key : {AGREED, TIME_AGREED})
        RegisterKey(keyBucketDict, key);
}

std::string BucketGDPR::GetBucketKey() const
{
    return BUCKET_KEY;
}

} // namespace VTCore
