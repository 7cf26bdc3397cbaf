/*
 * Registers the level, bank and survey keys in one loop over an explicit list. Sub-keyed entries
 * such as LEVEL_ATTEMPT_COUNT are registered once by their base name, without any level or
 * currency id.
 */
#include "core/save/buckets/BucketGameCore.h"

namespace VTCore
{

void BucketGameCore::AddKeys(KeyBucketDictionary& keyBucketDict)
{
    for (const char* key :
         {PROGRESS_MANAGER_LEVEL_INDEX, PROGRESS_MANAGER_STAGE_INDEX,
          LAST_ACTIVE_PROGRESS_MANAGER_LEVEL_INDEX, LAST_ACTIVE_PROGRESS_MANAGER_STAGE_INDEX,
          LAST_STAGE_COMPLETED, CURRENT_LEVEL_DURATION, CURRENT_LEVEL_AD_WATCHED_DURATION, CURRENT_CLIENT_ID,
          LEVEL_ATTEMPT_COUNT, SIMPLE_BANK_MONEY_CORE, SURVEY_TIMES_SHOWN, SURVEY_TIMES_CLOSED,
          SURVEY_GAME_POPUP_TIMES_SHOWN, SURVEY_BOOT_COUNT_LAST_SHOWN})
        RegisterKey(keyBucketDict, key);
}

std::string BucketGameCore::GetBucketKey() const
{
    return BUCKET_KEY;
}

} // namespace VTCore
