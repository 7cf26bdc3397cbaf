/*
 * Pairs one bucket name with four key constants; a constant added here must also go into the
 * AddKeys list, or it is not registered.
 */
#pragma once

#include "core/save/BucketBase.h"

#include <string>

namespace VTCore
{

// Local notifications and the tracking-consent prompt.
class BucketCore : public BucketBase
{
public:
    static constexpr const char* BUCKET_KEY = "BUCKET_CORE";
    static constexpr const char* PUSH_NOTIFICATION_ENABLED = "PUSH_NOTIFICATION_ENABLED";
    static constexpr const char* PUSH_NOTIFICATION_COUNT = "PUSH_NOTIFICATION_COUNT";
    // Kept apart from IDFA_HARD_ACCEPTED, so a refusal can be told from no answer.
    static constexpr const char* IDFA_HARD_ANSWERED = "IDFA_HARD_ANSWERED";
    static constexpr const char* IDFA_HARD_ACCEPTED = "IDFA_HARD_ACCEPTED";

    void AddKeys(KeyBucketDictionary& keyBucketDict) override;
    std::string GetBucketKey() const override;
};

} // namespace VTCore
