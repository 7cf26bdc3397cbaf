#pragma once

#include "core/save/BucketBase.h"

#include <string>

namespace VTCore
{

// Consent answers; both keys take the consent version as sub-key.
class BucketGDPR : public BucketBase
{
public:
    static constexpr const char* BUCKET_KEY = "GDPR";
    static constexpr const char* AGREED = "agreed_";
    static constexpr const char* TIME_AGREED = "time_agreed_";

    void AddKeys(KeyBucketDictionary& keyBucketDict) override;
    std::string GetBucketKey() const override;
};

} // namespace VTCore
