/*
 * Keeps boot popup and game popup values apart by key prefix. BucketGameCore's survey keys
 * resemble these but start with SURVEY_, so the strings do not clash.
 */
#pragma once

#include "core/save/BucketBase.h"

#include <string>

namespace VTCore
{

// Subscription offer popups.
class BucketSubscription : public BucketBase
{
public:
    static constexpr const char* BUCKET_KEY = "BUCKET_SUBSCRIPTIONS";
    static constexpr const char* BOOT_POPUP_TIMES_SHOWN = "BOOT_POPUP_TIMES_SHOWN";
    static constexpr const char* BOOT_POPUP_BOOT_COUNT_LAST_SHOWN = "BOOT_POPUP_BOOT_COUNT_LAST_SHOWN";
    static constexpr const char* GAME_POPUP_TIMES_SHOWN = "GAME_POPUP_TIMES_SHOWN";

    void AddKeys(KeyBucketDictionary& keyBucketDict) override;
    std::string GetBucketKey() const override;
};

} // namespace VTCore
