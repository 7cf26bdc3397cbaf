#pragma once

#include "engine/scene/Component.h"

namespace DEZarudiza
{

// Marks where a camera debug page would be made; it has no behaviour.
class CameraDebugPageCreator : public engine::Behaviour
{
    ENGINE_COMPONENT(CameraDebugPageCreator, "DEZarudiza.CameraDebugPageCreator")
};

} // namespace DEZarudiza
