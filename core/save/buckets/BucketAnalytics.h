/*
 * Names the single analytics key and the bucket that holds it.
 */
#pragma once

#include "core/save/BucketBase.h"

#include <string>

namespace VTCore
{

// Analytics.
class BucketAnalytics : public BucketBase
{
public:
    static constexpr const char* BUCKET_KEY = "BUCKET_ANALYTICS";
    // Changing this text leaves values already saved under it unread.
    static constexpr const char* SENT_PLAYER_INSTALL_EVENT = "sent_player_install_event";

    void AddKeys(KeyBucketDictionary& keyBucketDict) override;
    std::string GetBucketKey() const override;
};

} // namespace VTCore
