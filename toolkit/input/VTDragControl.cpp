/*
 * Turns a held pointer's movement into change calls, one frame's step at a time.
 */
#include "toolkit/input/VTDragControl.h"

namespace DEZarudiza
{

void VTDragControl::UpdateControl(engine::Vector3 mousePosition, float screenWidth)
{
    if (!m_mouseDown || screenWidth <= 0.f) return;
    const engine::Vector2 delta =
        engine::Vector2(mousePosition.x - m_pressPosition.x, mousePosition.y - m_pressPosition.y) /
        screenWidth;
    // Moved on even when nothing is sent, so 20 then 10 pixels at width 1000 give 0.02 then 0.01.
    m_pressPosition = mousePosition;
    if (!Changed(delta)) return;
    m_rawOutput = delta;
    m_scaledOutput = delta * m_settings.outputScale;
    SendChange(m_scaledOutput);
}

} // namespace DEZarudiza
