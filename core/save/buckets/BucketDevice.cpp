/*
 * Registers the vendor id key and overrides the disk step with nothing.
 */
#include "core/save/buckets/BucketDevice.h"

namespace VTCore
{

void BucketDevice::AddKeys(KeyBucketDictionary& keyBucketDict)
{
    for (const char* key : {VENDOR_ID})
        RegisterKey(keyBucketDict, key);
}

std::string BucketDevice::GetBucketKey() const
{
    return BUCKET_KEY;
}

// Empty, so the base class's version does not run for this bucket.
void BucketDevice::ProcessDataFromDisk() {}

} // namespace VTCore
