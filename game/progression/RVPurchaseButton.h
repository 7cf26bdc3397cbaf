#pragma once

#include "engine/scene/Component.h"
#include "game/progression/RVManager.h"

namespace Tazzaroll
{

// A shop button asking for one of the three free shop packs with a rewarded video.
class RVPurchaseButton : public engine::Behaviour
{
    ENGINE_COMPONENT(RVPurchaseButton, "Tazzaroll.RVPurchaseButton")
public:
    RVManager::RVType rvType = RVManager::RVType::DailyMediumDrinkRV;

    void ClickedPurchaseButton();
};

} // namespace Tazzaroll
