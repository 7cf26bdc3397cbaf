#pragma once

#include "engine/scene/Component.h"

namespace Tazzaroll::DebugConsole
{

// The plus and minus keys add or take 100 cash.
class KeyBindConsole : public engine::Behaviour
{
    ENGINE_COMPONENT(KeyBindConsole, "Tazzaroll.DebugConsole.KeyBindConsole")
public:
    static constexpr float CASH_STEP = 100.f;

protected:
    void Update() override;
};

} // namespace Tazzaroll::DebugConsole
