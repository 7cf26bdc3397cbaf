#pragma once

#include "engine/scene/Component.h"

namespace Tazzaroll
{

// The ad-pass step's window: either of its buttons ends the step and shows the HUD's ad-pass
// counter.
class AdPassFTUEWindowController : public engine::Behaviour
{
    ENGINE_COMPONENT(AdPassFTUEWindowController, "Tazzaroll.AdPassFTUEWindowController")
public:
    void DenyAdPassPopUpFTUE();
    void PurchaseComplete();
};

} // namespace Tazzaroll
