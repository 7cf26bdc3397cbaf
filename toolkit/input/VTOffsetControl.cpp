/*
 * Turns a held pointer's distance from a fixed press point into change calls.
 */
#include "toolkit/input/VTOffsetControl.h"

namespace DEZarudiza
{

void VTOffsetControl::UpdateControl(engine::Vector3 mousePosition, float screenWidth)
{
    if (!m_mouseDown || screenWidth <= 0.f) return;
    const engine::Vector3 offset = (mousePosition - m_pressPosition) / screenWidth;
    // Doubled, the offset is per half width: at width 1000 and a deadZoneMin of 0.1, 50 pixels
    // give 0.1 and are held back.
    if (2.f * offset.magnitude() <= m_settings.deadZoneMin) return;
    const engine::Vector2 output(offset.x, offset.y);
    if (!Changed(output)) return;
    m_rawOutput = output;
    m_scaledOutput = output * m_settings.outputScale;
    SendChange(m_scaledOutput);
}

} // namespace DEZarudiza
