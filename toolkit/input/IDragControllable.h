#pragma once

#include "engine/math/Vector2.h"

namespace DEZarudiza
{

// Whatever the older drag control moves.
class IDragControllable
{
public:
    virtual ~IDragControllable() = default;
    virtual void ControlChanged(engine::Vector2 offset) = 0;
    // The press ended.
    virtual void ControlStop() = 0;
    // A press began.
    virtual void ControlStart() = 0;
};

} // namespace DEZarudiza
