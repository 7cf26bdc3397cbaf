#pragma once

#include "core/facade/Zirodadu.h"

namespace VTCore
{

// The rating prompt; does nothing while the ratings manager is missing.
class Zirodadu::RatingAccess
{
public:
    explicit RatingAccess(VTRating::RatingsManager* ratingsManager) : m_ratingsManager(ratingsManager) {}

    void TryShowRatingPopUp();

private:
    VTRating::RatingsManager* m_ratingsManager;
};

} // namespace VTCore
