#include "core/network/ForceConnectionLoop.h"

#include "core/facade/CoreAccess.h"
#include "core/network/NetworkSettings.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"

namespace VTCore::Network
{

void ForceConnectionLoop::Update()
{
    if (!windowUp) timer += engine::Time::deltaTime();
    if (timer < timeStep) return;
    if (!windowUp && NetworkSettings().IsAirplaneMode())
    {
        if (Zirodadu::CoreAccess* core = Zirodadu::Core())
        {
            engine::Ref<ForceConnectionLoop> self(this);
            windowUp = !core->CheckForConnectionToPlay(
                [self]
                {
                    if (ForceConnectionLoop* loop = self.Get()) loop->ConnectAccepted();
                });
        }
    }
    timer = 0.f;
}

void ForceConnectionLoop::ConnectAccepted()
{
    windowUp = false;
    timer = timeStep;
}

} // namespace VTCore::Network
