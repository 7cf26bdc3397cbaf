#pragma once

#include "toolkit/input/VTControlBase.h"

namespace DEZarudiza
{

// Sends the pointer's offset from the press point, per screen width, times outputScale. Inside
// the dead zone nothing is sent, so the last offset stays in force.
class VTOffsetControl : public VTControlBase
{
    ENGINE_COMPONENT(VTOffsetControl, "DEZarudiza.VTOffsetControl")

public:
    VTGameCore::VirtualControlSettings& Settings() { return m_settings; }
    const VTGameCore::VirtualControlSettings& GetControlSettings() const override { return m_settings; }
    void UpdateControl(engine::Vector3 mousePosition, float screenWidth) override;

private:
    VTGameCore::VirtualControlSettings m_settings;
};

} // namespace DEZarudiza
