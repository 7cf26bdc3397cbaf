/*
 * Keeps one general offer time and a group of repeat keys in a single bucket. The repeat cooldown
 * has separate last-shown marks for time, sessions and boots.
 */
#pragma once

#include "core/save/BucketBase.h"

#include <string>

namespace VTCore
{

// Special-offer pacing.
class BucketSpecialOffer : public BucketBase
{
public:
    static constexpr const char* BUCKET_KEY = "BUCKET_SPECIAL_OFFER";
    static constexpr const char* LAST_OFFER_TIME = "last_offer_time";
    static constexpr const char* REPEAT_COOLDOWN_LAST_SHOWN_TIME = "repeat_cooldown_last_shown_time";
    static constexpr const char* REPEAT_SHOWN_COUNT = "repeat_shown_count";
    // Named for the count at the last showing, not for the sessions passed since.
    static constexpr const char* REPEAT_COOLDOWN_SESSIONS_AT_LAST_SHOWN =
        "repeat_cooldown_sessions_at_last_shown";
    static constexpr const char* REPEAT_COOLDOWN_BOOTS_AT_LAST_SHOWN = "repeat_cooldown_boots_at_last_shown";

    void AddKeys(KeyBucketDictionary& keyBucketDict) override;
    std::string GetBucketKey() const override;
};

} // namespace VTCore
