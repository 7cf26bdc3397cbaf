/*
 * Registers the statistics keys from one hand-written list. The list follows the order of the
 * header's constants, which makes a key missing from it easy to spot.
 */
#include "core/save/buckets/BucketUseStats.h"

namespace VTCore
{

void BucketUseStats::AddKeys(KeyBucketDictionary& keyBucketDict)
{
    for (const char* key :
         {STATS_BOOT_COUNT, STATS_BOOT_COUNT_THIS_VERSION, STATS_SESSION_COUNT,
          STATS_SESSION_COUNT_THIS_VERSION, STATS_INSTALL_TIME, STATS_SESSION_FINISHED_TIME_STAMP,
          ACCUMULATIVE_SESSION_TIME, ORIGINAL_INSTALL_VERSION, CURRENT_INSTALL_VERSION, TOTAL_NUMBER_OF_PLAYS,
          INTERSTITIALS_WATCHED})
        RegisterKey(keyBucketDict, key);
}

std::string BucketUseStats::GetBucketKey() const
{
    return BUCKET_KEY;
}

} // namespace VTCore
