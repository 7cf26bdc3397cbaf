#pragma once

#include "engine/math/Vector2.h"

namespace DEZarudiza
{

// Whatever the older offset control moves.
class IOffsetControllable
{
public:
    virtual ~IOffsetControllable() = default;
    virtual void ControlChanged(engine::Vector2 offset) = 0;
    // The press ended.
    virtual void ControlStop() = 0;
    // A press began.
    virtual void ControlStart() = 0;
};

} // namespace DEZarudiza
