/*
 * Lists one key for registration, which takes effect only if something creates the bucket and
 * calls AddKeys.
 */
#include "core/save/buckets/BucketMission.h"

namespace VTCore
{

void BucketMission::AddKeys(KeyBucketDictionary& keyBucketDict)
{
    for (const char* key : {CURRENT_QUEST_INDEX})
        RegisterKey(keyBucketDict, key);
}

std::string BucketMission::GetBucketKey() const
{
    return BUCKET_KEY;
}

} // namespace VTCore
