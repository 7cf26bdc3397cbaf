#pragma once

#include "engine/core/Object.h"
#include "engine/scene/Component.h"

namespace Tundrabit
{

// Holds game time still while it exists and gives back the scale it found.
class TimeStopper : public engine::Behaviour
{
    ENGINE_COMPONENT(TimeStopper, "Tundrabit.TimeStopper")
public:
    float timeScale() const { return m_timeScale; }

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    float m_timeScale = 1.f;
};

} // namespace Tundrabit
