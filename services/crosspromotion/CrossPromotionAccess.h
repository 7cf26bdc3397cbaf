#pragma once

#include "core/facade/Zirodadu.h"

namespace engine
{
class Transform;
} // namespace engine

namespace VTCore
{

// Cross-promotion has no manager: nothing is ever shown through this access object. The
// overload taking an ambient component joins with that component.
class Zirodadu::CrossPromotionAccess
{
public:
    bool TryShowCrossPromotionAmbient(engine::Transform* container);
    bool TryShowCrossPromotionBootInterstitial();
};

} // namespace VTCore
