/*
 * Registers two bank keys in one loop; a further key needs a constant and an entry here.
 */
#include "core/save/buckets/BucketBank.h"

namespace VTCore
{

void BucketBank::AddKeys(KeyBucketDictionary& keyBucketDict)
{
    for (const char* key : {BANK_CURRENCY_AMMOUNT, BANK_CURRENCY_GIFT_REGISTRATION})
        RegisterKey(keyBucketDict, key);
}

std::string BucketBank::GetBucketKey() const
{
    return BUCKET_KEY;
}

} // namespace VTCore
