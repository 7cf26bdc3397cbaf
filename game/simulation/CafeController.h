#pragma once

#include "engine/core/Object.h"
#include "engine/scene/Component.h"

namespace engine
{
class GameObject;
} // namespace engine

namespace Tazzaroll
{

// The café building: three alternative bar decorations and the intro camera.
class CafeController : public engine::Behaviour
{
    ENGINE_COMPONENT(CafeController, "Tazzaroll.CafeController")
public:
    engine::Ref<engine::GameObject> bar3Machines;
    engine::Ref<engine::GameObject> bar4Machines;
    engine::Ref<engine::GameObject> bar5Machines;
    engine::Ref<engine::GameObject> cafeCam;

    // Shows the bar that fits 3, 4 or 5 stations (the next-café station counted); any other
    // count leaves the bars as authored.
    void SetStationCount(int count);
};

} // namespace Tazzaroll
