/*
 * Registers six keys for the current tournament and one for the highest beaten index, which is its
 * own entry and so can outlast a change of tournament.
 */
#include "core/save/project/BucketTournaments.h"

namespace Tazzaroll
{

void BucketTournaments::AddKeys(KeyBucketDictionary& keyBucketDict)
{
    for (const char* key :
         {CURRENT_TOURNAMENT_INDEX, CURRENT_TOURNAMENT_TITLE, CURRENT_TOURNAMENT_CURRENT_ROUND,
          CURRENT_TOURNAMENT_FINAL_ROUND, CURRENT_TOURNAMENT_ELIMINATION_AMOUNT,
          CURRENT_TOURNAMENT_COMPETITORS, HIGHEST_BEATEN_TOURNAMENT_INDEX})
        RegisterKey(keyBucketDict, key);
}

std::string BucketTournaments::GetBucketKey() const
{
    return BUCKET_KEY;
}

} // namespace Tazzaroll
