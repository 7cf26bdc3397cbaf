#pragma once

#include "engine/scene/Component.h"

namespace Tazzaroll::DebugConsole
{

// The panel it sits on starts hidden.
class DisableDebugMenu : public engine::Behaviour
{
    ENGINE_COMPONENT(DisableDebugMenu, "Tazzaroll.DebugConsole.DisableDebugMenu")
protected:
    void Start() override;
};

} // namespace Tazzaroll::DebugConsole
