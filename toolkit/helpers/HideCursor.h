#pragma once

#include "core/behaviour/BaseBehaviour.h"

namespace DEZarudiza
{

// Keeps the system pointer cursor hidden, every frame.
class HideCursor : public VTCore::BaseBehaviour
{
    ENGINE_COMPONENT(HideCursor, "DEZarudiza.HideCursor")
protected:
    void Update() override;
};

} // namespace DEZarudiza
