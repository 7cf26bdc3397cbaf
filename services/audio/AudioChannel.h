#pragma once

#include "core/behaviour/BaseBehaviour.h"
#include "engine/routines/Routine.h"
#include "services/audio/AudioClipReference.h"

#include <cstdint>
#include <functional>
#include <memory>

namespace engine
{
class AudioMixerGroup;
class AudioSource;
} // namespace engine

namespace VTAudio
{

// One numbered channel: an audio source on its own object, routed to one mixer group.
// Main thread only.
class AudioChannel : public VTCore::BaseBehaviour
{
    ENGINE_COMPONENT(AudioChannel, "VTAudio.AudioChannel")
public:
    AudioChannel() = default;
    AudioChannel(const AudioChannel&) = delete;

    // Adds the channel's source to its object and routes it to the group.
    void Init(std::shared_ptr<engine::AudioMixerGroup> group);

    // Nothing without a clip, or while the source plays and force is false. The callback runs
    // once, one clip length of scaled time later (also for a looping clip), unless a later
    // Play, Stop or Pause on this channel cancels that wait first. The delay counts samples
    // at 44,100 per second.
    void Play(const AudioClipReference& clipRef, uint64_t delay, bool force, bool looping,
              std::function<void()> callback, float pitch);
    // Beside what plays, at reference volume x volume; the source's own volume stays.
    void PlayOneShot(const AudioClipReference& clipRef, float volume, float pitch);
    void Stop();
    void SetLooping(bool looping);
    // The base volume that plays multiply.
    void SetVolume(float volume) { m_baseVolume = volume; }
    float GetVolume() const { return m_baseVolume; }
    bool GetChannelPaused() const { return m_channelPaused; }
    // At once for a time of about 0; otherwise a fade to silence over time seconds, then paused.
    void Pause(float time);
    // At once for a time of about 0; otherwise a fade back up to the base volume.
    void Unpause(float time);

    engine::AudioSource* GetAudioSource() const { return m_audioSource; }
    const std::shared_ptr<engine::AudioMixerGroup>& GetAudioMixerGroup() const { return m_audioMixerGroup; }

private:
    engine::Routine InvokeCallbackAfter(float seconds, std::function<void()> callback);
    engine::Routine Fade(float target, float time);
    void CancelCallback();
    void StopFade();

    float m_baseVolume = 1.0f;
    engine::AudioSource* m_audioSource = nullptr;
    std::shared_ptr<engine::AudioMixerGroup> m_audioMixerGroup;
    std::function<void()> m_callback;
    engine::Coroutine m_callbackWait;
    bool m_channelPaused = false;
    engine::Coroutine m_pauseFn;
};

} // namespace VTAudio
