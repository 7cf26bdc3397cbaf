#pragma once

#include "engine/scene/Component.h"

namespace VTCore::Network
{

// Polls the connection every timeStep seconds of game time while no gate popup is up, and
// asks the connection gate whenever the device is offline; after the popup closes it asks
// again at the next frame.
class ForceConnectionLoop : public engine::Behaviour
{
    ENGINE_COMPONENT(ForceConnectionLoop, "VTCore.Network.ForceConnectionLoop")
public:
    float timer = 0.f;
    float timeStep = 2.0f;
    bool windowUp = false;

    void Update() override;
    // The gate's popup has closed.
    void ConnectAccepted();
};

} // namespace VTCore::Network
