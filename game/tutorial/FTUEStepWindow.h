#pragma once

#include "engine/scene/Component.h"

namespace Tazzaroll
{

// A tutorial step's window: closing the step fades it out (its animator's "FadedOut"), and once
// faded it leaves the screen, so that it takes no more taps; it comes back faded in.
class FTUEStepWindow : public engine::Behaviour
{
    ENGINE_COMPONENT(FTUEStepWindow, "Tazzaroll.FTUEStepWindow")
protected:
    void Update() override;
};

} // namespace Tazzaroll
