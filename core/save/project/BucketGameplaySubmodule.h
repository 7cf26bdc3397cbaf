#pragma once

#include "core/save/BucketBase.h"

#include <string>

namespace Tazzaroll
{

using VTCore::BucketBase;

// The gameplay toolkit's keys: item inventory, upgrades ("upgrade_manager_upgrade" takes the upgrade id as
// sub-key), offline earnings, video earnings buttons. The older progress keys are moved to the game core's
// bucket at every start and then removed.
class BucketGameplaySubmodule : public BucketBase
{
public:
    static constexpr const char* BUCKET_KEY = "BUCKET_GAMEPLAYSUBMODULE";
    static constexpr const char* UNLOCKED_ITEMS = "unlocked_items";
    static constexpr const char* EQUIPED_ITEMS = "equiped_items";
    static constexpr const char* SEEN_COSMETICS = "seen_cosmetics";
    static constexpr const char* SKIPPED_ITEMS = "skipped_items";
    static constexpr const char* CURRENT_COSMETIC = "current_cosmetic";
    static constexpr const char* UPGRADE_MANAGER_UPGRADE = "upgrade_manager_upgrade";
    static constexpr const char* UPGRADE_PURCHASED = "upgrade_purchased";
    static constexpr const char* UPGRADE_AFFORD_COST = "upgrade_afford_cost";
    static constexpr const char* UPGRADE_UNAFFORD_COST = "upgrade_unafford_cost";
    static constexpr const char* UPGRADE_DECAY = "upgrade_decay";
    static constexpr const char* WHILE_AWAY_TIME_STAMP = "while_away_time_stamp";
    static constexpr const char* DOUBLE_BUTTON_IGNORE_COUNT = "double_button_ignore_count";
    static constexpr const char* PROGRESS_MANAGER_LEVEL = "progress_manager_level";
    static constexpr const char* PROGRESS_MANAGER_STAGE = "progress_manager_stage";
    static constexpr const char* BEST_SCORE = "best_score";
    static constexpr const char* CURRENT_XP = "current_xp";
    static constexpr const char* CURRENT_LEVEL = "current_level";
    static constexpr const char* PROGRESS_REWARD_CURRENT_PROGRESS = "progress_reward_current_progress";
    static constexpr const char* COSMETIC_UNLOCK_INDEX = "cosmetic_unlock_index";
    static constexpr const char* DEZARUDIZA_OBJECT_CUSTOMISATION_UNLOCKED_ITEMS =
        "dezarudiza_object_customisation_unlocked_items";
    static constexpr const char* DEZARUDIZA_OBJECT_CUSTOMISATION_EQUIPPED_ITEMS =
        "dezarudiza_object_customisation_equipped_items";
    static constexpr const char* OBJECT_CUSTOMISATION_RANDOM_UNLOCK_INDEX =
        "object_customisation_random_unlock_index";

    void AddKeys(KeyBucketDictionary& keyBucketDict) override;
    std::string GetBucketKey() const override;
    // Moves the older level and stage indices into the game core's keys (also from bare
    // preference-store entries); then removes the older keys, bare entries included.
    void TransferAnyKeysToAnotherBucket(VTCore::SaveDataManager& saveDataManager) override;
    void RemoveAnyOldKeys(VTCore::SaveDataManager& saveDataManager) override;
};

} // namespace Tazzaroll
