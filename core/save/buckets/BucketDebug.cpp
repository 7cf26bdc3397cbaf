/*
 * Registers the single debugger key; a further key goes inside the same braces to be registered
 * too.
 */
#include "core/save/buckets/BucketDebug.h"

namespace VTCore
{

void BucketDebug::AddKeys(KeyBucketDictionary& keyBucketDict)
{
    for (const char* key : {DEBUGGER_SETTINGS})
        RegisterKey(keyBucketDict, key);
}

std::string BucketDebug::GetBucketKey() const
{
    return BUCKET_KEY;
}

} // namespace VTCore
