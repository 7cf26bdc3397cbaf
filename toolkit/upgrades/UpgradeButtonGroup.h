#pragma once

#include "core/behaviour/BaseBehaviour.h"

namespace DEZarudiza
{

// Makes the affordable upgrade buttons below it shake one after another, again and again.
class UpgradeButtonGroup : public VTCore::BaseBehaviour
{
    ENGINE_COMPONENT(UpgradeButtonGroup, "DEZarudiza.UpgradeButtonGroup")
public:
    float m_waveButtonDelay = 0.3f;
    float m_waveDelay = 2.5f;

protected:
    void Start() override;
};

} // namespace DEZarudiza
