#pragma once

#include "engine/scene/Component.h"

#include <string>

namespace Tazzaroll
{

// Starts a looping animation at a random point, so copies side by side run out of step.
class StartOnRandomFrame : public engine::Behaviour
{
    ENGINE_COMPONENT(StartOnRandomFrame, "Tazzaroll.StartOnRandomFrame")
public:
    bool setByAnimationState = false;
    std::string animStateName;

protected:
    void Start() override;
};

} // namespace Tazzaroll
