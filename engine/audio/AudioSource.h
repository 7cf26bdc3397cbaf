#pragma once

#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace engine
{

class AudioClip;
class AudioMixerGroup;

// Plays a clip through a mixer group, as far as anyone can tell without hearing it: its
// playing flag and position follow the audio clock (real time, times the pitch), a clip
// that does not loop ends at its length, and every start is written to the audio play
// log. A source plays only while it is enabled and its object active; disabling it stops
// it. One-shots play beside the clip and count as playing until they end.
class AudioSource : public Behaviour
{
    ENGINE_COMPONENT(AudioSource, "AudioSource")
public:
    static constexpr double kDelaySampleRate = 44100.0;

    AudioSource() = default;
    // A copy has the settings, not the playback.
    AudioSource(const AudioSource& other);

    const std::shared_ptr<AudioClip>& clip() const { return m_clip; }
    // A new clip stops what plays.
    void SetClip(std::shared_ptr<AudioClip> clip);
    float volume() const { return m_volume; }
    void SetVolume(float volume);
    // -3 to 3; below zero the clip plays back towards its start.
    float pitch() const { return m_pitch; }
    void SetPitch(float pitch);
    bool loop() const { return m_loop; }
    void SetLoop(bool loop) { m_loop = loop; }
    bool mute() const { return m_mute; }
    void SetMute(bool mute) { m_mute = mute; }
    bool playOnAwake() const { return m_playOnAwake; }
    void SetPlayOnAwake(bool play) { m_playOnAwake = play; }
    bool ignoreListenerPause() const { return m_ignoreListenerPause; }
    void SetIgnoreListenerPause(bool ignore) { m_ignoreListenerPause = ignore; }
    const std::shared_ptr<AudioMixerGroup>& outputAudioMixerGroup() const { return m_group; }
    void SetOutputAudioMixerGroup(std::shared_ptr<AudioMixerGroup> group) { m_group = std::move(group); }

    // From the start (also when playing already).
    void Play();
    // After `delaySamples` samples at 44.1 kHz.
    void Play(uint64_t delaySamples);
    void PlayDelayed(float delaySeconds);
    // When the audio clock reaches `dspTime` (AudioSettings::dspTime()).
    void PlayScheduled(double dspTime);
    void PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale = 1.0f);
    void Stop();
    void Pause();
    void UnPause();

    // Playing, waiting to start, or sounding a one-shot; false while paused.
    bool isPlaying() const;
    bool isPaused() const { return m_paused; }
    // Seconds into the clip; setting it moves within [0, length].
    float time() const { return m_time; }
    void SetTime(float seconds);
    int timeSamples() const;

    // Plays the clip once on a new object at `position`, removed when the sound ends.
    static void PlayClipAtPoint(std::shared_ptr<AudioClip> clip, const Vector3& position,
                                float volume = 1.0f);

    // One step of the audio clock; the audio system calls this.
    void Advance(float deltaTime, double dspTime, bool listenerPaused);
    bool removeWhenDone() const { return m_removeWhenDone; }

protected:
    void OnAttached() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    enum class State
    {
        Stopped,
        Scheduled,
        Playing,
    };
    struct OneShot
    {
        std::shared_ptr<AudioClip> clip;
        float position = 0.0f;
    };

    bool CanPlay(const char* what) const;
    void BeginPlayback(double dspTime);
    void Record(const std::shared_ptr<AudioClip>& clip, float volume, bool oneShot, double dspTime) const;

    std::shared_ptr<AudioClip> m_clip;
    std::shared_ptr<AudioMixerGroup> m_group;
    float m_volume = 1.0f;
    float m_pitch = 1.0f;
    bool m_loop = false;
    bool m_mute = false;
    bool m_playOnAwake = true;
    bool m_ignoreListenerPause = false;
    bool m_removeWhenDone = false;

    State m_state = State::Stopped;
    bool m_paused = false;
    double m_startAt = 0.0;
    float m_time = 0.0f;
    std::vector<OneShot> m_oneShots;
};

} // namespace engine
