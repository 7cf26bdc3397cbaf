/*
 * Supplies the colour-blind key and the bucket name; neither method keeps any state of its own.
 */
#include "core/save/buckets/BucketPalette.h"

namespace VTCore
{

void BucketPalette::AddKeys(KeyBucketDictionary& keyBucketDict)
{
    for (const char* key : {COLOR_BLIND_ON})
        RegisterKey(keyBucketDict, key);
}

std::string BucketPalette::GetBucketKey() const
{
    return BUCKET_KEY;
}

} // namespace VTCore
