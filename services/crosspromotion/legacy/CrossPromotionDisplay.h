#pragma once

#include "engine/scene/Component.h"

namespace VTCrossPromotion
{

// The older cross-promotion module's display; it has no behaviour.
class CrossPromotionDisplay : public engine::Behaviour
{
    ENGINE_COMPONENT(CrossPromotionDisplay, "VTCrossPromotion.CrossPromotionDisplay")
};

} // namespace VTCrossPromotion
