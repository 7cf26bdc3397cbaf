/*
 * Registers the three popup keys: shown counts for the boot and game popups, and a boot count for
 * the boot one.
 */
#include "core/save/buckets/BucketSubscription.h"

namespace VTCore
{

void BucketSubscription::AddKeys(KeyBucketDictionary& keyBucketDict)
{
    for (const char* key : {BOOT_POPUP_TIMES_SHOWN, BOOT_POPUP_BOOT_COUNT_LAST_SHOWN, GAME_POPUP_TIMES_SHOWN})
        RegisterKey(keyBucketDict, key);
}

std::string BucketSubscription::GetBucketKey() const
{
    return BUCKET_KEY;
}

} // namespace VTCore
