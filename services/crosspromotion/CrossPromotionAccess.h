#pragma once

#include "core/facade/Zirodadu.h"

namespace engine
{
class Transform;
} // namespace engine

namespace VTCrossPromotion
{
class CrossPromotionAmbient;
} // namespace VTCrossPromotion

namespace VTCore
{

// Cross-promotion has no manager: nothing is ever shown through this access object.
class Zirodadu::CrossPromotionAccess
{
public:
    bool TryShowCrossPromotionAmbient(engine::Transform* container);
    bool TryShowCrossPromotionAmbient(VTCrossPromotion::CrossPromotionAmbient* ambient);
    bool TryShowCrossPromotionBootInterstitial();
};

} // namespace VTCore
