/*
 * Passes rating prompt requests on to the ratings manager, if present.
 */
#include "services/rating/RatingAccess.h"

#include "services/rating/RatingsManager.h"

namespace VTCore
{

void Zirodadu::RatingAccess::TryShowRatingPopUp()
{
    if (m_ratingsManager) m_ratingsManager->TryShowRatingsPopUp();
}

} // namespace VTCore
