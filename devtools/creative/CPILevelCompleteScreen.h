#pragma once

#include "engine/scene/Component.h"

namespace Tundrabit
{

// The level-complete screen's continue button reloads the scene.
class CPILevelCompleteScreen : public engine::Behaviour
{
    ENGINE_COMPONENT(CPILevelCompleteScreen, "Tundrabit.CPILevelCompleteScreen")
public:
    void PressedContinue();
};

} // namespace Tundrabit
