/*
 * Declares the bucket and keys for the two sound switches.
 */
#pragma once

#include "core/save/BucketBase.h"

#include <string>

namespace VTCore
{

// Music and sound-effect switches.
class BucketAudio : public BucketBase
{
public:
    // Lacks the BUCKET_ prefix of its neighbours; renaming it to match would leave existing saves
    // unread.
    static constexpr const char* BUCKET_KEY = "Audio";
    static constexpr const char* MUSIC_ENABLED = "MUSIC_ENABLED";
    static constexpr const char* SFX_ENABLED = "SFX_ENABLED";

    void AddKeys(KeyBucketDictionary& keyBucketDict) override;
    std::string GetBucketKey() const override;
};

} // namespace VTCore
