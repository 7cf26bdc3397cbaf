#pragma once

#include "core/ui/PopUpBase.h"

namespace VTCore::Network
{

// The popup that blocks play while the device is offline; it closes itself, with its sound,
// at the first check after the connection is back. The hard back button does not close it.
class PopUpForceConnection : public PopUpBase
{
    ENGINE_COMPONENT(PopUpForceConnection, "VTCore.Network.PopUpForceConnection")
public:
    static constexpr float CHECK_TIME = 1.0f;

    bool AllowHardBackButtonPress() override { return false; }
    void Update() override;

private:
    float m_timer = CHECK_TIME;
};

} // namespace VTCore::Network
