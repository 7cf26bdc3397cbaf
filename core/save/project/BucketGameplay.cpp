/*
 * Registers the first-boot key and SAMPLE_LEY, both filed under the name GetBucketKey returns.
 */
#include "core/save/project/BucketGameplay.h"

namespace Tazzaroll
{

void BucketGameplay::AddKeys(KeyBucketDictionary& keyBucketDict)
{
    for (const char* key : {FIRST_BOOT, SAMPLE_LEY})
        RegisterKey(keyBucketDict, key);
}

std::string BucketGameplay::GetBucketKey() const
{
    return BUCKET_KEY;
}

} // namespace Tazzaroll
