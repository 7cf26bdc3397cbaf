/*
 * Claims one analytics key for this bucket; until AddKeys has run, writes to that key are ignored.
 */
#include "core/save/buckets/BucketAnalytics.h"

namespace VTCore
{

void BucketAnalytics::AddKeys(KeyBucketDictionary& keyBucketDict)
{
    for (const char* key : {SENT_PLAYER_INSTALL_EVENT})
        RegisterKey(keyBucketDict, key);
}

std::string BucketAnalytics::GetBucketKey() const
{
    return BUCKET_KEY;
}

} // namespace VTCore
