/*
 * Registers the player, league and name-change keys, with STOP_WATCH, from one explicit list. No
 * player or league id goes into registration, so the set is the same at every call.
 */
#include "core/save/project/BucketLeaderboard.h"

namespace Tazzaroll
{

void BucketLeaderboard::AddKeys(KeyBucketDictionary& keyBucketDict)
{
    for (const char* key : {PLAYER_NAME, PLAYER_RANK, PLAYER_SCORE, PLAYER_OLD_SCORE,
                            LEADERBOARD_PREVIOUS_RANK, CURRENT_LEAGUE, CURRENT_LEAGUE_TIME, FLAG_SELECTED,
                            HAS_CHANGED_NAME_BEFORE, HAS_LEAGUE_LEADERBOARD_INITIALISED, STOP_WATCH})
        RegisterKey(keyBucketDict, key);
}

std::string BucketLeaderboard::GetBucketKey() const
{
    return BUCKET_KEY;
}

} // namespace Tazzaroll
