/*
 * Flips the audio settings on a press and redraws the two state objects from what the audio
 * service then reports.
 */
#include "toolkit/widgets/SoundToggleWidget.h"

#include "core/facade/Zirodadu.h"
#include "engine/scene/GameObject.h"
#include "services/audio/AudioAccess.h"

namespace DEZarudiza
{

void SoundToggleWidget::OnMusicTooglePressed()
{
    auto* audio = VTCore::Zirodadu::Audio();
    if (!audio) return;
    const bool on = !audio->MusicEnabled();
    // Both settings follow the music state: with music on and effects off, one press turns both
    // off.
    audio->SetMusicEnabled(on);
    audio->SetSFXEnabled(on);
    UpdateVisuals();
}

void SoundToggleWidget::UpdateVisuals()
{
    auto* audio = VTCore::Zirodadu::Audio();
    // Without an audio service the off object is shown.
    const bool music = audio && audio->MusicEnabled();
    if (auto* on = m_on.Get()) on->SetActive(music);
    if (auto* off = m_off.Get()) off->SetActive(!music);
}

} // namespace DEZarudiza
