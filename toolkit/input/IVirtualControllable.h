#pragma once

#include "engine/math/Vector2.h"

namespace DEZarudiza
{

// Whatever a current virtual control moves: it receives the control vector of each frame that changed it.
class IVirtualControllable
{
public:
    virtual ~IVirtualControllable() = default;
    virtual void ControlChanged(engine::Vector2 offset) = 0;
    // The press ended.
    virtual void ControlStop() = 0;
    // A press began.
    virtual void ControlStart() = 0;
};

} // namespace DEZarudiza
