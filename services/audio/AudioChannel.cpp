/*
 * Plays clips on one audio source and times completion callbacks and fades with coroutines. Init
 * has to run first, since it creates the source. A play leaves two things running side by side:
 * the source, and a wait that calls back after the clip's length. The handles of the wait and the
 * fade are kept so that a later call can cancel the earlier coroutine.
 */
#include "services/audio/AudioChannel.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/scene/GameObject.h"

#include <algorithm>

namespace VTAudio
{

void AudioChannel::Init(std::shared_ptr<engine::AudioMixerGroup> group)
{
    m_audioSource = gameObject()->AddComponent<engine::AudioSource>();
    m_audioSource->SetPlayOnAwake(false);
    m_audioMixerGroup = std::move(group);
    m_audioSource->SetOutputAudioMixerGroup(m_audioMixerGroup);
}

void AudioChannel::Play(const AudioClipReference& clipRef, uint64_t delay, bool force, bool looping,
                        std::function<void()> callback, float pitch)
{
    if (!clipRef.audioClip || !m_audioSource) return;
    if (m_audioSource->isPlaying() && !force) return;
    m_audioSource->SetClip(clipRef.audioClip);
    m_audioSource->SetPitch(pitch);
    m_callback = std::move(callback);
    // With a base volume of 0.5 and a reference volume of 0.8 the source plays at 0.4.
    m_audioSource->SetVolume(m_baseVolume * clipRef.volume);
    m_audioSource->SetLoop(looping);
    // The wait belongs to this play alone: an earlier play's wait would otherwise call this
    // play's callback when it ends, before this clip has finished.
    CancelCallback();
    m_callbackWait = StartCoroutine(InvokeCallbackAfter(clipRef.audioClip->length(), m_callback));
    m_audioSource->Play(delay);
}

engine::Routine AudioChannel::InvokeCallbackAfter(float seconds, std::function<void()> callback)
{
    co_yield engine::WaitForSeconds{seconds};
    // Cleared before the callback runs, because the callback may start another play on this
    // channel; CancelCallback would then try to stop the very coroutine that is running it.
    m_callbackWait = {};
    if (callback) callback();
}

void AudioChannel::CancelCallback()
{
    if (m_callbackWait) StopCoroutine(m_callbackWait);
    m_callbackWait = {};
}

void AudioChannel::PlayOneShot(const AudioClipReference& clipRef, float volume, float pitch)
{
    if (!clipRef.audioClip || !m_audioSource) return;
    m_audioSource->PlayOneShot(clipRef.audioClip, clipRef.volume * volume);
    m_audioSource->SetPitch(pitch);
}

void AudioChannel::Stop()
{
    CancelCallback();
    if (m_audioSource) m_audioSource->Stop();
}

void AudioChannel::SetLooping(bool looping)
{
    if (m_audioSource) m_audioSource->SetLoop(looping);
}

void AudioChannel::StopFade()
{
    if (m_pauseFn) StopCoroutine(m_pauseFn);
    m_pauseFn = {};
}

void AudioChannel::Pause(float time)
{
    m_channelPaused = true;
    CancelCallback();
    if (!m_audioSource) return;
    if (engine::Mathf::Approximately(time, 0.f))
    {
        m_audioSource->Pause();
        return;
    }
    // Two fades at once would both write the source volume every frame, so the earlier one is
    // stopped first.
    StopFade();
    m_pauseFn = StartCoroutine(Fade(0.f, time));
}

void AudioChannel::Unpause(float time)
{
    m_channelPaused = false;
    if (!m_audioSource) return;
    if (engine::Mathf::Approximately(time, 0.f))
    {
        m_audioSource->UnPause();
        return;
    }
    StopFade();
    m_pauseFn = StartCoroutine(Fade(m_baseVolume, time));
}

engine::Routine AudioChannel::Fade(float target, float time)
{
    const float start = m_audioSource->volume();
    // A fade to silence ends by pausing the source, so it has to run again before the volume
    // rises.
    if (start <= 0.f && target > 0.f) m_audioSource->UnPause();
    float elapsed = 0.f;
    while (elapsed < time)
    {
        // Fading from 0.8 to 0 over 2 seconds gives 0.8 - 0.8 x 0.25 = 0.6 after 0.5 seconds.
        m_audioSource->SetVolume(start + (target - start) * std::clamp(elapsed / time, 0.f, 1.f));
        co_yield engine::NextFrame{};
        elapsed += engine::Time::deltaTime();
    }
    // The loop ends without writing the last step, so the exact target is set here.
    m_audioSource->SetVolume(target);
    if (target <= 0.f) m_audioSource->Pause();
    m_pauseFn = {};
}

} // namespace VTAudio
