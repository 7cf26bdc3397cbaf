/*
 * Registers the attribution keys under one bucket.
 */
#include "core/save/buckets/BucketAttribution.h"

namespace VTCore
{

void BucketAttribution::AddKeys(KeyBucketDictionary& keyBucketDict)
{
    // A key added to the header must also join this list, or SaveDataManager ignores writes to it.
    for (const char* key : {MIGRATED_TO_TRAKKO, CURRENT_CV, ATTR_TOTAL_IMPRESSIONS, ATTR_TOTAL_REVENUE,
                            REVENUE_SINCE_LAST_CV_UPDATE, SESSION_TIME_SINCE_LAST_CV_UPDATE})
        RegisterKey(keyBucketDict, key);
}

std::string BucketAttribution::GetBucketKey() const
{
    return BUCKET_KEY;
}

} // namespace VTCore
