/*
 * Registers the ad keys with the store; the campaign keys go in as bare prefixes, since a bucket
 * is looked up without the sub-key.
 */
#include "core/save/buckets/BucketAds.h"

namespace VTCore
{

void BucketAds::AddKeys(KeyBucketDictionary& keyBucketDict)
{
    for (const char* key :
         {TOTAL_INT_IMPRESSIONS_WATCHED, TOTAL_INT_IMPRESSIONS_REVENUE, CUSTOM_CRASHREPORT_AD, ADS_WATCHED,
          FREE_NO_ADS_TIME, CASH, CAMPAIGN_INDEX, CAMPAIGN_INDEX_TIMESTAMP})
        RegisterKey(keyBucketDict, key);
}

std::string BucketAds::GetBucketKey() const
{
    return BUCKET_KEY;
}

} // namespace VTCore
