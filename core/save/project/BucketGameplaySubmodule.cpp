/*
 * Registers the toolkit's keys and carries older progress over to BucketGameCore's keys in two
 * steps. TransferAnyKeysToAnotherBucket copies the old level and stage, and RemoveAnyOldKeys then
 * deletes them; run the other way round, the progress would be gone before it was copied. The old
 * keys are still in the AddKeys list beside the current ones. Reads and writes go through the
 * SaveDataManager passed in, while the bare entries are deleted from the PreferenceStore directly.
 */
#include "core/save/project/BucketGameplaySubmodule.h"

#include "core/save/SaveDataManager.h"
#include "core/save/buckets/BucketGameCore.h"
#include "engine/storage/PreferenceStore.h"

namespace Tazzaroll
{

void BucketGameplaySubmodule::AddKeys(KeyBucketDictionary& keyBucketDict)
{
    for (const char* key : {UNLOCKED_ITEMS,
                            EQUIPED_ITEMS,
                            SEEN_COSMETICS,
                            SKIPPED_ITEMS,
                            CURRENT_COSMETIC,
                            UPGRADE_MANAGER_UPGRADE,
                            UPGRADE_PURCHASED,
                            UPGRADE_AFFORD_COST,
                            UPGRADE_UNAFFORD_COST,
                            UPGRADE_DECAY,
                            WHILE_AWAY_TIME_STAMP,
                            DOUBLE_BUTTON_IGNORE_COUNT,
                            PROGRESS_MANAGER_LEVEL,
                            PROGRESS_MANAGER_STAGE,
                            BEST_SCORE,
                            CURRENT_XP,
                            CURRENT_LEVEL,
                            PROGRESS_REWARD_CURRENT_PROGRESS,
                            COSMETIC_UNLOCK_INDEX,
                            DEZARUDIZA_OBJECT_CUSTOMISATION_UNLOCKED_ITEMS,
                            DEZARUDIZA_OBJECT_CUSTOMISATION_EQUIPPED_ITEMS,
                            OBJECT_CUSTOMISATION_RANDOM_UNLOCK_INDEX})
        RegisterKey(keyBucketDict, key);
}

std::string BucketGameplaySubmodule::GetBucketKey() const
{
    return BUCKET_KEY;
}

void BucketGameplaySubmodule::TransferAnyKeysToAnotherBucket(VTCore::SaveDataManager& saveDataManager)
{
    // Here -1 stands for no old value, so a stored 0 still counts and is moved. With an old level
    // of 7 and no old stage, the level index becomes 7 and the stage index is left as it is.
    const int level = saveDataManager.GetInt(PROGRESS_MANAGER_LEVEL, "", -1);
    if (level != -1) saveDataManager.SetInt(VTCore::BucketGameCore::PROGRESS_MANAGER_LEVEL_INDEX, "", level);
    const int stage = saveDataManager.GetInt(PROGRESS_MANAGER_STAGE, "", -1);
    if (stage != -1) saveDataManager.SetInt(VTCore::BucketGameCore::PROGRESS_MANAGER_STAGE_INDEX, "", stage);
}

void BucketGameplaySubmodule::RemoveAnyOldKeys(VTCore::SaveDataManager& saveDataManager)
{
    // A bare preference-store entry of an older build goes too once moved; left behind, it would
    // be moved again at every start and set the progress back to it.
    for (const char* key : {PROGRESS_MANAGER_LEVEL, PROGRESS_MANAGER_STAGE})
    {
        saveDataManager.DeleteKey(key);
        engine::PreferenceStore::Current().DeleteKey(key);
    }
}

} // namespace Tazzaroll
