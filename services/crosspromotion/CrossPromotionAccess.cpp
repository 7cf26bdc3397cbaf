/*
 * Answers each cross-promotion request with false, ignoring the container or ad it is given and
 * touching no state.
 */
#include "services/crosspromotion/CrossPromotionAccess.h"

namespace VTCore
{

bool Zirodadu::CrossPromotionAccess::TryShowCrossPromotionAmbient(engine::Transform*)
{
    return false;
}
bool Zirodadu::CrossPromotionAccess::TryShowCrossPromotionAmbient(VTCrossPromotion::CrossPromotionAmbient*)
{
    return false;
}
bool Zirodadu::CrossPromotionAccess::TryShowCrossPromotionBootInterstitial()
{
    return false;
}

} // namespace VTCore
