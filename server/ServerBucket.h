#pragma once

#include "core/save/BucketBase.h"

#include <string>

namespace VTServer
{

// The backend client's save bucket: the player's segment ids.
class ServerBucket : public VTCore::BucketBase
{
public:
    static constexpr const char* BUCKET_KEY = "BUCKET_SERVER";
    static constexpr const char* GAME_SEGMENT_ID = "game_segment_id";

    void AddKeys(KeyBucketDictionary& keyBucketDict) override;
    std::string GetBucketKey() const override;

    // Has the save store make this bucket (between its subscription and audio buckets); the boot
    // calls it before it creates the save store.
    static void Register();
};

} // namespace VTServer
