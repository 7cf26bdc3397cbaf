/*
 * Registers the last offer time and the four repeat keys in one pass, so the cooldown and count
 * values share one bucket.
 */
#include "core/save/buckets/BucketSpecialOffer.h"

namespace VTCore
{

void BucketSpecialOffer::AddKeys(KeyBucketDictionary& keyBucketDict)
{
    for (const char* key : {LAST_OFFER_TIME, REPEAT_COOLDOWN_LAST_SHOWN_TIME, REPEAT_SHOWN_COUNT,
                            REPEAT_COOLDOWN_SESSIONS_AT_LAST_SHOWN, REPEAT_COOLDOWN_BOOTS_AT_LAST_SHOWN})
        RegisterKey(keyBucketDict, key);
}

std::string BucketSpecialOffer::GetBucketKey() const
{
    return BUCKET_KEY;
}

} // namespace VTCore
