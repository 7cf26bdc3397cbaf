#pragma once

#include "engine/scene/Component.h"

namespace VTCrossPromotion
{

// The older cross-promotion module's ambient slot; it has no behaviour.
class CrossPromotionAmbient : public engine::Behaviour
{
    ENGINE_COMPONENT(CrossPromotionAmbient, "VTCrossPromotion.CrossPromotionAmbient")
};

} // namespace VTCrossPromotion
