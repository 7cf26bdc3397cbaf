/*
 * Binds the rating prompt's values; both switches start off, while the threshold starts at 4 and
 * the game count at 2.
 */
#include "settings/sections/RatingsSettings.h"

namespace VTGameSettings
{

void RatingsSettings::AddMappings(Mapper& m)
{
    m.Map("enabled", &RatingsSettings::enabled);
    m.Map("native", &RatingsSettings::native);
    m.Map("ratingReviewThreshold", &RatingsSettings::ratingReviewThreshold);
    m.Map("showAfterXGames", &RatingsSettings::showAfterXGames);
}

} // namespace VTGameSettings
