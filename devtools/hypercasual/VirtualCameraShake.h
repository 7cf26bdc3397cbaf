#pragma once

#include "engine/core/Object.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"

namespace engine
{
class VirtualCamera;
}

namespace Tundrabit
{

// Shakes the virtual camera on its object: the noise amplitude starts at the intensity and
// falls linearly to 0 over the shake's time.
class VirtualCameraShake : public engine::Behaviour
{
    ENGINE_COMPONENT(VirtualCameraShake, "Tundrabit.VirtualCameraShake")
public:
    static engine::Ref<VirtualCameraShake> shakeInstance;

    engine::Ref<engine::VirtualCamera> virtualCamera;

    void ShakeCamera(float intensity, float timeToShake);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    engine::Routine Shake(float timeToShake);
    engine::Coroutine m_shake;
};

} // namespace Tundrabit
