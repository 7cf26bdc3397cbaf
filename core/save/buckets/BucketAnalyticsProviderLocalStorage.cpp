/*
 * Registers the item count and the bare item_json key, so item 3, stored as item_json3, still
 * finds this bucket.
 */
#include "core/save/buckets/BucketAnalyticsProviderLocalStorage.h"

namespace VTCore
{

void BucketAnalyticsProviderLocalStorage::AddKeys(KeyBucketDictionary& keyBucketDict)
{
    for (const char* key : {ITEM_COUNT, ITEM_JSON})
        RegisterKey(keyBucketDict, key);
}

std::string BucketAnalyticsProviderLocalStorage::GetBucketKey() const
{
    return BUCKET_KEY;
}

} // namespace VTCore
