#pragma once

#include "toolkit/input/VTControlBase.h"

namespace DEZarudiza
{

// Sends the pointer's movement since the previous frame, per screen width, times outputScale.
class VTDragControl : public VTControlBase
{
    ENGINE_COMPONENT(VTDragControl, "DEZarudiza.VTDragControl")

public:
    VTGameCore::VirtualControlSettings& Settings() { return m_settings; }
    const VTGameCore::VirtualControlSettings& GetControlSettings() const override { return m_settings; }
    void UpdateControl(engine::Vector3 mousePosition, float screenWidth) override;

private:
    VTGameCore::VirtualControlSettings m_settings;
};

} // namespace DEZarudiza
