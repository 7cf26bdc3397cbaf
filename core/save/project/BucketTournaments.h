#pragma once

#include "core/save/BucketBase.h"

#include <string>

namespace Tazzaroll
{

using VTCore::BucketBase;

// The toolkit's tournaments; the game never creates it, so its keys are never registered and never kept
// across a restart.
class BucketTournaments : public BucketBase
{
public:
    static constexpr const char* BUCKET_KEY = "BUCKET_TOURNAMENT";
    static constexpr const char* CURRENT_TOURNAMENT_INDEX = "CURRENT_TOURNAMENT_INDEX";
    static constexpr const char* CURRENT_TOURNAMENT_TITLE = "CURRENT_TOURNAMENT_TITLE";
    static constexpr const char* CURRENT_TOURNAMENT_CURRENT_ROUND = "CURRENT_TOURNAMENT_CURRENT_ROUND";
    static constexpr const char* CURRENT_TOURNAMENT_FINAL_ROUND = "CURRENT_TOURNAMENT_FINAL_ROUND";
    static constexpr const char* CURRENT_TOURNAMENT_ELIMINATION_AMOUNT =
        "CURRENT_TOURNAMENT_ELIMINATION_AMOUNT";
    static constexpr const char* CURRENT_TOURNAMENT_COMPETITORS = "CURRENT_TOURNAMENT_COMPETITORS";
    static constexpr const char* HIGHEST_BEATEN_TOURNAMENT_INDEX = "HIGHEST_BEATEN_TOURNAMENT_INDEX";

    void AddKeys(KeyBucketDictionary& keyBucketDict) override;
    std::string GetBucketKey() const override;
};

} // namespace Tazzaroll
