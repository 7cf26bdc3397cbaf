#pragma once

#include "engine/scene/Component.h"

namespace VTCrossPromotion
{

// The older cross-promotion module's banner; it has no behaviour.
class CrossPromotionBanner : public engine::Behaviour
{
    ENGINE_COMPONENT(CrossPromotionBanner, "VTCrossPromotion.CrossPromotionBanner")
};

} // namespace VTCrossPromotion
