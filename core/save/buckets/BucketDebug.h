/*
 * Names one bucket and its single key, whose string is lower case unlike the constant, so lookups
 * should use the constant.
 */
#pragma once

#include "core/save/BucketBase.h"

#include <string>

namespace VTCore
{

// The debugger's settings.
class BucketDebug : public BucketBase
{
public:
    static constexpr const char* BUCKET_KEY = "BUCKET_DEBUG";
    static constexpr const char* DEBUGGER_SETTINGS = "debugger_settings";

    void AddKeys(KeyBucketDictionary& keyBucketDict) override;
    std::string GetBucketKey() const override;
};

} // namespace VTCore
