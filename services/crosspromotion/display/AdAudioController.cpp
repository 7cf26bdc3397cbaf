/*
 * Flips one stored flag, makes the two icons opposite to each other where they are set, then
 * raises the audio event with the new value, so subscribers run after the icons have changed.
 */
#include "services/crosspromotion/display/AdAudioController.h"

#include "engine/scene/GameObject.h"
#include "services/crosspromotion/display/XPromoDisplayDriverEvents.h"

namespace VTCrossPromotion
{

void AdAudioController::ToggleAudio()
{
    m_audioOn = !m_audioOn;
    if (engine::GameObject* icon = m_audioOnIcon.Get()) icon->SetActive(m_audioOn);
    if (engine::GameObject* icon = m_audioOffIcon.Get()) icon->SetActive(!m_audioOn);
    XPromoDisplayDriverEvents::SendOnAudioButtonClickedEvent(m_audioOn);
}

} // namespace VTCrossPromotion
