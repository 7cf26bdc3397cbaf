/*
 * Registers the test-group key, so that SaveDataManager can route its reads and writes to this
 * bucket.
 */
#include "core/save/buckets/BucketClientAB.h"

namespace VTCore
{

void BucketClientAB::AddKeys(KeyBucketDictionary& keyBucketDict)
{
    for (const char* key : {AB_TEST_GROUP})
        RegisterKey(keyBucketDict, key);
}

std::string BucketClientAB::GetBucketKey() const
{
    return BUCKET_KEY;
}

} // namespace VTCore
