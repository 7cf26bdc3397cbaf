#pragma once

#include "core/behaviour/BaseBehaviour.h"

namespace DEZarudiza
{

// Destroys its object m_killTime seconds after its creation, or after its start when
// m_onAwake is off.
class KillMePlease : public VTCore::BaseBehaviour
{
    ENGINE_COMPONENT(KillMePlease, "DEZarudiza.KillMePlease")
public:
    bool m_onAwake = true;
    float m_killTime = 0.f;

    KillMePlease() = default;
    KillMePlease(bool onAwake, float killTime) : m_onAwake(onAwake), m_killTime(killTime) {}

protected:
    void Awake() override;
    void Start() override;
};

} // namespace DEZarudiza
