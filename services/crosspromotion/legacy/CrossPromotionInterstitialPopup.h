#pragma once

#include "engine/scene/Component.h"

namespace VTCrossPromotion
{

// The older cross-promotion module's interstitial popup; it has no behaviour.
class CrossPromotionInterstitialPopup : public engine::Behaviour
{
    ENGINE_COMPONENT(CrossPromotionInterstitialPopup, "VTCrossPromotion.CrossPromotionInterstitialPopup")
};

} // namespace VTCrossPromotion
