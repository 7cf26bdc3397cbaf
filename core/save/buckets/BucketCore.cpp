/*
 * Feeds four keys one by one to RegisterKey and names the bucket they belong to through
 * GetBucketKey.
 */
#include "core/save/buckets/BucketCore.h"

namespace VTCore
{

void BucketCore::AddKeys(KeyBucketDictionary& keyBucketDict)
{
    for (const char* key :
         {PUSH_NOTIFICATION_ENABLED, PUSH_NOTIFICATION_COUNT, IDFA_HARD_ANSWERED, IDFA_HARD_ACCEPTED})
        RegisterKey(keyBucketDict, key);
}

std::string BucketCore::GetBucketKey() const
{
    return BUCKET_KEY;
}

} // namespace VTCore
