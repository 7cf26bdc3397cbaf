#include "services/rating/RatingAccess.h"

namespace VTCore
{

// The ratings manager does not exist yet.
void Zirodadu::RatingAccess::TryShowRatingPopUp() {}

} // namespace VTCore
