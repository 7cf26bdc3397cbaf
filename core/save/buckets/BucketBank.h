#pragma once

#include "core/save/BucketBase.h"

#include <string>

namespace VTCore
{

// An older bank; the store never creates it, so its keys are never registered.
class BucketBank : public BucketBase
{
public:
    static constexpr const char* BUCKET_KEY = "BUCKET_BANK";
    static constexpr const char* BANK_CURRENCY_AMMOUNT = "bank_currency_ammount";
    static constexpr const char* BANK_CURRENCY_GIFT_REGISTRATION = "bank_currency_gift_registration";

    void AddKeys(KeyBucketDictionary& keyBucketDict) override;
    std::string GetBucketKey() const override;
};

} // namespace VTCore
