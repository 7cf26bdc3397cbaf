#pragma once

#include "engine/scene/Component.h"

namespace VTCrossPromotion
{

// The older cross-promotion module's scene component that the boot object refers to; it has no behaviour.
class CrossPromotionInterface : public engine::Behaviour
{
    ENGINE_COMPONENT(CrossPromotionInterface, "VTCrossPromotion.CrossPromotionInterface")
};

} // namespace VTCrossPromotion
