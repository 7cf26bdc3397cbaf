/*
 * Holds the playback state of one sound source and moves it along the audio clock. The play calls
 * check that the source may play, set the state and position, and log the start; Advance, run once
 * a frame by the audio system, then moves the position and ends what has run out. The main clip
 * goes through Stopped, Scheduled and Playing, while one-shots sit in a list of their own and
 * follow the same pitch and pause.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSettings.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/scene/GameObject.h"

#include <algorithm>
#include <cmath>

namespace engine
{
namespace
{
// Moves a play position by `delta`; true when it ran past either end of the clip.
bool Move(float& position, float delta, float length)
{
    // Only the end the step heads for counts. In a 2 s clip a step of -0.1 from 2.0 gives 1.9 and
    // goes on, while +0.1 from 1.95 ends it.
    position += delta;
    return delta >= 0.0f ? position >= length : position <= 0.0f;
}
} // namespace

// The state, position, one-shots and m_removeWhenDone stay at their defaults, so a copy of a
// one-time source does not remove its object.
AudioSource::AudioSource(const AudioSource& other)
    : Behaviour(other), m_clip(other.m_clip), m_group(other.m_group), m_volume(other.m_volume),
      m_pitch(other.m_pitch), m_loop(other.m_loop), m_mute(other.m_mute), m_playOnAwake(other.m_playOnAwake),
      m_ignoreListenerPause(other.m_ignoreListenerPause)
{
}

void AudioSource::OnAttached()
{
    Engine::Instance().System<AudioSystem>().Add(this);
}

void AudioSource::OnEnable()
{
    if (m_playOnAwake && m_clip) Play();
}

void AudioSource::OnDisable()
{
    Stop();
}

void AudioSource::SetClip(std::shared_ptr<AudioClip> clip)
{
    // Setting the same clip again leaves playback alone. One-shots hold their own clips and go on
    // after a change.
    if (clip != m_clip)
    {
        m_state = State::Stopped;
        m_time = 0.0f;
    }
    m_clip = std::move(clip);
}

void AudioSource::SetVolume(float volume)
{
    // NaN would pass through std::clamp, so a value that is not finite leaves the volume as it
    // was.
    if (std::isfinite(volume)) m_volume = std::clamp(volume, 0.0f, 1.0f);
}

void AudioSource::SetPitch(float pitch)
{
    if (std::isfinite(pitch)) m_pitch = std::clamp(pitch, -3.0f, 3.0f);
}

bool AudioSource::CanPlay(const char* what) const
{
    if (isActiveAndEnabled() && !IsDestroyRequested()) return true;
    Log::Warning("AudioSource on '", name(), "': cannot ", what, " while disabled or inactive");
    return false;
}

void AudioSource::Record(const std::shared_ptr<AudioClip>& clip, float volume, bool oneShot,
                         double dspTime) const
{
    AudioPlayRecord record;
    record.dspTime = dspTime;
    record.gameTime = Time::timeAsDouble();
    record.frame = Time::frameCount();
    record.clip = clip->name();
    record.source = name();
    record.group = m_group ? m_group->path() : std::string();
    record.volume = volume;
    record.pitch = m_pitch;
    record.loop = oneShot ? false : m_loop;
    record.oneShot = oneShot;
    Engine::Instance().System<AudioSystem>().Record(std::move(record));
}

// Needs a clip. The callers see to that, and Scheduled implies one because a change of clip in
// SetClip stops the source. Played backwards, a 2 s clip starts at 2.0.
void AudioSource::BeginPlayback(double dspTime)
{
    m_state = State::Playing;
    m_time = m_pitch < 0.0f ? m_clip->length() : 0.0f;
    Record(m_clip, m_volume, false, dspTime);
}

void AudioSource::Play()
{
    if (!CanPlay("Play") || !m_clip) return;
    m_paused = false;
    BeginPlayback(AudioSettings::dspTime());
}

void AudioSource::Play(uint64_t delaySamples)
{
    PlayScheduled(AudioSettings::dspTime() + static_cast<double>(delaySamples) / kDelaySampleRate);
}

void AudioSource::PlayDelayed(float delaySeconds)
{
    PlayScheduled(AudioSettings::dspTime() + (delaySeconds > 0.0f ? delaySeconds : 0.0f));
}

void AudioSource::PlayScheduled(double dspTime)
{
    if (!CanPlay("PlayScheduled") || !m_clip) return;
    m_paused = false;
    const double now = AudioSettings::dspTime();
    // Written as a negation so that NaN also starts at once instead of waiting for a time that
    // never comes.
    if (!(dspTime > now))
    {
        BeginPlayback(now);
        return;
    }
    m_state = State::Scheduled;
    m_startAt = dspTime;
    m_time = 0.0f;
}

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale)
{
    if (!clip)
    {
        Log::Warning("AudioSource on '", name(), "': PlayOneShot without a clip");
        return;
    }
    if (!CanPlay("PlayOneShot")) return;
    m_oneShots.push_back({clip, m_pitch < 0.0f ? clip->length() : 0.0f});
    Record(clip, m_volume * (std::isfinite(volumeScale) ? volumeScale : 0.0f), true,
           AudioSettings::dspTime());
}

void AudioSource::Stop()
{
    m_state = State::Stopped;
    m_time = 0.0f;
    m_oneShots.clear();
    m_paused = false;
}

void AudioSource::Pause()
{
    // An idle source takes no pause: PlayOneShot does not clear m_paused, so a flag set here would
    // hold back a later one-shot.
    if (m_state != State::Stopped || !m_oneShots.empty()) m_paused = true;
}

void AudioSource::UnPause()
{
    m_paused = false;
}

bool AudioSource::isPlaying() const
{
    return !m_paused && (m_state != State::Stopped || !m_oneShots.empty());
}

void AudioSource::SetTime(float seconds)
{
    if (m_clip && std::isfinite(seconds)) m_time = std::clamp(seconds, 0.0f, m_clip->length());
}

int AudioSource::timeSamples() const
{
    return m_clip ? static_cast<int>(static_cast<double>(m_time) * m_clip->frequency()) : 0;
}

void AudioSource::Advance(float deltaTime, double dspTime, bool listenerPaused)
{
    if (m_paused || (listenerPaused && !m_ignoreListenerPause)) return;
    float clipDelta = deltaTime * m_pitch;
    if (m_state == State::Scheduled)
    {
        if (dspTime + 1e-9 < m_startAt)
            clipDelta = 0.0f;
        else
        {
            // The start fell inside this frame: the log gets the scheduled time, and the clip
            // moves only by what came after it. Due at 1.00 with the clock at 1.01 and pitch 2, it
            // stands at 0.02.
            BeginPlayback(m_startAt);
            clipDelta = static_cast<float>(dspTime - m_startAt) * m_pitch;
        }
    }
    if (m_state == State::Playing)
    {
        const float length = m_clip ? m_clip->length() : 0.0f;
        // A clip without length ends even when looping, so Repeat is never asked to wrap within
        // zero.
        if (length <= 0.0f)
        {
            m_state = State::Stopped;
            m_time = 0.0f;
        }
        else if (Move(m_time, clipDelta, length))
        {
            if (m_loop)
                m_time = Mathf::Repeat(m_time, length);
            else
            {
                m_state = State::Stopped;
                m_time = 0.0f;
            }
        }
    }
    // Taken anew because clipDelta may have been cut short by a scheduled start, which does not
    // concern the one-shots.
    const float shotDelta = deltaTime * m_pitch;
    std::erase_if(m_oneShots,
                  [&](OneShot& shot) { return Move(shot.position, shotDelta, shot.clip->length()); });
}

void AudioSource::PlayClipAtPoint(std::shared_ptr<AudioClip> clip, const Vector3& position, float volume)
{
    if (!clip)
    {
        Log::Warning("AudioSource.PlayClipAtPoint without a clip");
        return;
    }
    GameObject* go = GameObject::Create("One shot audio");
    go->transform()->SetPosition(position);
    // The clip is still unset when the component is added, so OnEnable starts nothing and the Play
    // below is the single start.
    auto* source = go->AddComponent<AudioSource>();
    source->SetClip(std::move(clip));
    source->SetVolume(volume);
    source->m_removeWhenDone = true;
    source->Play();
}

} // namespace engine
