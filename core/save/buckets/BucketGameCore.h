/*
 * Gathers the keys of several features under one bucket name. AddKeys lists the constants by hand,
 * so one declared here but left out of that list is not registered. Some strings are lower case
 * and others match the constant's upper case, so code should go through the constants rather than
 * spell a key out.
 */
#pragma once

#include "core/save/BucketBase.h"

#include <string>

namespace VTCore
{

// Level progress, the use statistics' level values ("LEVEL_ATTEMPT_COUNT" takes the level client id as
// sub-key), the local bank's balances (the currency id as sub-key) and the survey's counters.
class BucketGameCore : public BucketBase
{
public:
    static constexpr const char* BUCKET_KEY = "BUCKET_GAME_CORE";
    // Together with the stage index below, receives the value of BucketGameplaySubmodule's older
    // progress key; renaming either string would leave progress already moved under the old name.
    static constexpr const char* PROGRESS_MANAGER_LEVEL_INDEX = "progress_manager_level_index";
    static constexpr const char* PROGRESS_MANAGER_STAGE_INDEX = "progress_manager_stage_index";
    static constexpr const char* LAST_ACTIVE_PROGRESS_MANAGER_LEVEL_INDEX =
        "last_active_progress_manager_level_index";
    static constexpr const char* LAST_ACTIVE_PROGRESS_MANAGER_STAGE_INDEX =
        "last_active_progress_manager_stage_index";
    static constexpr const char* LAST_STAGE_COMPLETED = "last_stage_completed";
    static constexpr const char* CURRENT_LEVEL_DURATION = "current_level_duration";
    static constexpr const char* CURRENT_LEVEL_AD_WATCHED_DURATION = "current_level_ad_watched_duration";
    static constexpr const char* CURRENT_CLIENT_ID = "CURRENT_CLIENT_ID";
    static constexpr const char* LEVEL_ATTEMPT_COUNT = "LEVEL_ATTEMPT_COUNT";
    static constexpr const char* SIMPLE_BANK_MONEY_CORE = "simple_bank_money_core";
    static constexpr const char* SURVEY_TIMES_SHOWN = "SURVEY_TIMES_SHOWN";
    static constexpr const char* SURVEY_TIMES_CLOSED = "SURVEY_TIMES_CLOSED";
    static constexpr const char* SURVEY_GAME_POPUP_TIMES_SHOWN = "SURVEY_GAME_POPUP_TIMES_SHOWN";
    static constexpr const char* SURVEY_BOOT_COUNT_LAST_SHOWN = "SURVEY_BOOT_COUNT_LAST_SHOWN";

    void AddKeys(KeyBucketDictionary& keyBucketDict) override;
    std::string GetBucketKey() const override;
};

} // namespace VTCore
