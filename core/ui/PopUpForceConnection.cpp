/*
 * Counts down frame time and, about once a second, closes the popup if the core reports airplane
 * mode off.
 */
#include "core/ui/PopUpForceConnection.h"

#include "core/facade/CoreAccess.h"
#include "engine/core/Time.h"

namespace VTCore::Network
{

void PopUpForceConnection::Update()
{
    m_timer -= engine::Time::deltaTime();
    if (m_timer > 0.f) return;
    // Without the core access object the popup stays open until a later check.
    if (Zirodadu::CoreAccess* core = Zirodadu::Core(); core && !core->IsAirplaneMode()) Close(true);
    m_timer = CHECK_TIME;
}

} // namespace VTCore::Network
