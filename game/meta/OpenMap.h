#pragma once

#include "engine/scene/Component.h"

namespace Tazzaroll
{

// The HUD's map button.
class OpenMap : public engine::Behaviour
{
    ENGINE_COMPONENT(OpenMap, "Tazzaroll.OpenMap")
public:
    void OpenMapButtonPress();
};

} // namespace Tazzaroll
