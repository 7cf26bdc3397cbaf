#pragma once

#include "settings/model/ServerObjectBase.h"

#include <cstdint>

namespace VTGameSettings
{

// The rating prompt: switch, native review, review threshold, games before the prompt.
class RatingsSettings : public VTServer::ServerObject<RatingsSettings>
{
public:
    bool enabled = false;
    bool native = false;
    std::int32_t ratingReviewThreshold = 4;
    std::int32_t showAfterXGames = 2;

    static void AddMappings(Mapper& m);
};

class RatingExtension
{
public:
    static bool GetRatingEnabled(const RatingsSettings& ratingsSettings) { return ratingsSettings.enabled; }
};

} // namespace VTGameSettings
