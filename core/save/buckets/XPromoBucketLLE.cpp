/*
 * Registers two counters and the day key beside them, under a bucket name distinct from
 * BucketXPromo's.
 */
#include "core/save/buckets/XPromoBucketLLE.h"

namespace VTCore
{

void XPromoBucketLLE::AddKeys(KeyBucketDictionary& keyBucketDict)
{
    for (const char* key : {IMPRESSIONS_COUNTER, PLAYER_CREATIVES_COUNTER, LAST_STORED_DAY})
        RegisterKey(keyBucketDict, key);
}

std::string XPromoBucketLLE::GetBucketKey() const
{
    return BUCKET_KEY;
}

} // namespace VTCore
