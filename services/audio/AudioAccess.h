/*
 * Declares the facade through which game code plays sounds, sets channel volumes and switches
 * effects or music, with the work done by an audio manager handed in at construction. Channel
 * numbers, clip references and callbacks pass through to that manager unchanged.
 */
#pragma once

#include "core/facade/Zirodadu.h"
#include "services/audio/AudioClipReference.h"

#include <cstdint>
#include <functional>

namespace VTAudio
{
class AudioChannel;
class AudioSoundList;
} // namespace VTAudio

namespace VTCore
{

// The audio service. Every operation requires the audio manager, installed with it; while it
// is missing they log that and answer neutrally.
class Zirodadu::AudioAccess
{
public:
    // A null manager is accepted here and reported later, when an operation needs it.
    explicit AudioAccess(VTAudio::AudioManager* audioManager) : m_audioManager(audioManager) {}

    void PlaySFX(const VTAudio::AudioClipReference* clipRef, uint64_t delay, bool force, bool looping,
                 std::function<void()> callback, int channel, float pitch);
    void PlayMusic(const VTAudio::AudioClipReference* clipRef, uint64_t delay, bool force, bool looping,
                   std::function<void()> callback, int channel, float pitch);
    void PlayOneShotSFX(const VTAudio::AudioClipReference* clip, float volume, int channel, float pitch);
    // SetChannelVolumeInTime with time 0.
    void SetChannelVolume(int channel, float volume);
    void SetChannelVolumeInTime(int channel, float volume, float time);
    void Stop(int channel);
    // Null means no manager or no such channel; callers must not delete the result.
    VTAudio::AudioChannel* GetChannel(int channel) const;
    float GetTrackLength(const VTAudio::AudioClipReference* clip) const;
    float GetPlaybackTime(int channel) const;
    void PlaySFXFromLastPlaybackTime(const VTAudio::AudioClipReference* clipRef, int channel, uint64_t delay,
                                     bool force, bool looping, std::function<void()> callback, float pitch);
    VTAudio::AudioSoundList* AudioSoundList() const;

    // True when the player's switch and the game settings both allow effects, so after setting
    // true this may still return false.
    bool SFXEnabled() const;
    void SetSFXEnabled(bool enabled);
    bool MusicEnabled() const;
    void SetMusicEnabled(bool enabled);

private:
    VTAudio::AudioManager* Manager(const char* operation) const;

    // Borrowed, not owned: the manager must outlive this object, as nothing here clears the
    // pointer.
    VTAudio::AudioManager* m_audioManager;
};

} // namespace VTCore
