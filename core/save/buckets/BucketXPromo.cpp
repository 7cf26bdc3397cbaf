#include "core/save/buckets/BucketXPromo.h"

namespace VTCore
{

void BucketXPromo::AddKeys(KeyBucketDictionary& keyBucketDict)
{
    for (const char* key : {CAMPAIGN_INDEX, CAMPAIGN_INDEX_TIMESTAMP, IMPRESSIONS_COUNT})
        RegisterKey(keyBucketDict, key);
}

std::string BucketXPromo::GetBucketKey() const
{
    return BUCKET_KEY;
}

} // namespace VTCore
