/*
 * Adds a third override, ProcessDataFromDisk, to the usual key registration and bucket name, so
 * this bucket replaces the base class's handling there.
 */
#pragma once

#include "core/save/BucketBase.h"

#include <string>

namespace VTCore
{

// The per-install vendor id.
class BucketDevice : public BucketBase
{
public:
    static constexpr const char* BUCKET_KEY = "BUCKET_DEVICE";
    static constexpr const char* VENDOR_ID = "vendor_id";

    void AddKeys(KeyBucketDictionary& keyBucketDict) override;
    std::string GetBucketKey() const override;
    void ProcessDataFromDisk() override;
};

} // namespace VTCore
