/*
 * Registers both audio switches; GetBucketKey builds a new string from the constant on each call.
 */
#include "core/save/buckets/BucketAudio.h"

namespace VTCore
{

void BucketAudio::AddKeys(KeyBucketDictionary& keyBucketDict)
{
    for (const char* key : {MUSIC_ENABLED, SFX_ENABLED})
        RegisterKey(keyBucketDict, key);
}

std::string BucketAudio::GetBucketKey() const
{
    return BUCKET_KEY;
}

} // namespace VTCore
