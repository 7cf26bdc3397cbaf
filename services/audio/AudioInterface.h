/*
 * Holds a scene's mixer, snapshots and sound catalogue and hands them to the audio manager through
 * its delegate interface. The manager asks for the mixer while it builds its channels, and fetches
 * a snapshot anew when the music, effects or ad state changes. The getters return the members as
 * they are, null included.
 */
#pragma once

#include "core/behaviour/BaseBehaviour.h"
#include "services/audio/AudioManager.h"

#include <memory>

namespace VTAudio
{

// The scene's audio data for the audio manager: the mixer, its four snapshots and the sound
// catalogue.
class AudioInterface : public VTCore::BaseBehaviour, public AudioManager::IDelegate
{
    ENGINE_COMPONENT(AudioInterface, "VTAudio.AudioInterface")
public:
    // Leaves everything null: the manager then builds no channels and skips the snapshot
    // transitions.
    AudioInterface() = default;
    AudioInterface(std::shared_ptr<engine::AudioMixer> audioMixer,
                   std::shared_ptr<engine::AudioMixerSnapshot> all,
                   std::shared_ptr<engine::AudioMixerSnapshot> none,
                   std::shared_ptr<engine::AudioMixerSnapshot> music,
                   std::shared_ptr<engine::AudioMixerSnapshot> sfx,
                   std::shared_ptr<AudioSoundList> audioSoundList)
        : m_audioMixer(std::move(audioMixer)), m_allSnapshot(std::move(all)), m_noneSnapshot(std::move(none)),
          m_musicSnapshot(std::move(music)), m_sfxSnapshot(std::move(sfx)),
          m_audioSoundList(std::move(audioSoundList))
    {
    }

    std::shared_ptr<engine::AudioMixer> GetAudioMixer() override { return m_audioMixer; }
    std::shared_ptr<engine::AudioMixerSnapshot> GetAllSnapshot() override { return m_allSnapshot; }
    // Chosen when music and effects are both off, and also when an ad starts.
    std::shared_ptr<engine::AudioMixerSnapshot> GetNoneSnapshot() override { return m_noneSnapshot; }
    // Used when music is on and effects are off; the effects snapshot covers the reverse.
    std::shared_ptr<engine::AudioMixerSnapshot> GetMusicSnapshot() override { return m_musicSnapshot; }
    std::shared_ptr<engine::AudioMixerSnapshot> GetSFXSnapshot() override { return m_sfxSnapshot; }
    // The plain pointer shares no ownership, so it is valid only while some holder keeps the
    // catalogue alive.
    AudioSoundList* GetAudioSoundList() override { return m_audioSoundList.get(); }

private:
    std::shared_ptr<engine::AudioMixer> m_audioMixer;
    std::shared_ptr<engine::AudioMixerSnapshot> m_allSnapshot;
    std::shared_ptr<engine::AudioMixerSnapshot> m_noneSnapshot;
    std::shared_ptr<engine::AudioMixerSnapshot> m_musicSnapshot;
    std::shared_ptr<engine::AudioMixerSnapshot> m_sfxSnapshot;
    std::shared_ptr<AudioSoundList> m_audioSoundList;
};

} // namespace VTAudio
