#pragma once

#include "core/save/BucketBase.h"

#include <string>

namespace VTCore
{

// Missions; the store never creates it, so its keys are never registered.
class BucketMission : public BucketBase
{
public:
    static constexpr const char* BUCKET_KEY = "BUCKET_MISSION";
    static constexpr const char* CURRENT_QUEST_INDEX = "current_quest_index";

    void AddKeys(KeyBucketDictionary& keyBucketDict) override;
    std::string GetBucketKey() const override;
};

} // namespace VTCore
