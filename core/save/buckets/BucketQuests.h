/*
 * Separates quest, sub-quest, objective and element state by key, all under one bucket name. The
 * key strings are camel case while the constants are upper case, so a constant's name cannot stand
 * in for its string.
 */
#pragma once

#include "core/save/BucketBase.h"

#include <string>

namespace VTCore
{

// Quests; the store never creates it, so its keys are never registered.
class BucketQuests : public BucketBase
{
public:
    static constexpr const char* BUCKET_KEY = "BUCKET_QUESTS";
    static constexpr const char* QUEST_ACTIVE = "questActive";
    static constexpr const char* QUEST_COMPLETE = "questComplete";
    static constexpr const char* SUB_QUEST_STEP = "subQuestStep";
    static constexpr const char* SUB_QUEST_COMPLETE = "subQuestComplete";
    static constexpr const char* OBJECTIVE_ACCUMULATION = "objectiveAccumulation";
    static constexpr const char* ELEMENT_IS_RUNNING = "elementIsRunning";

    void AddKeys(KeyBucketDictionary& keyBucketDict) override;
    std::string GetBucketKey() const override;
};

} // namespace VTCore
