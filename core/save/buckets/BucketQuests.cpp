/*
 * Walks a fixed list of six quest keys and hands each to RegisterKey, so registration does not
 * depend on which quests exist.
 */
#include "core/save/buckets/BucketQuests.h"

namespace VTCore
{

void BucketQuests::AddKeys(KeyBucketDictionary& keyBucketDict)
{
    for (const char* key : {QUEST_ACTIVE, QUEST_COMPLETE, SUB_QUEST_STEP, SUB_QUEST_COMPLETE,
                            OBJECTIVE_ACCUMULATION, ELEMENT_IS_RUNNING})
        RegisterKey(keyBucketDict, key);
}

std::string BucketQuests::GetBucketKey() const
{
    return BUCKET_KEY;
}

} // namespace VTCore
