/*
 * Moves the audio clock on by the real frame time, then steps the sources and mixers against it
 * and removes the objects of finished one-time sounds. Sources are held by reference and mixers
 * weakly, so those that have gone are dropped in the same pass. Starts reported by the sources go
 * into a bounded log.
 */
#include "engine/audio/AudioSystem.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSettings.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"

#include <algorithm>

namespace engine
{

// Without an engine the clock reads zero.
double AudioSettings::dspTime()
{
    Engine* engine = Engine::TryInstance();
    return engine ? engine->System<AudioSystem>().dspTime() : 0.0;
}

void AudioSystem::OnFrameStart()
{
    const float dt = Time::unscaledDeltaTime();
    // Comes before the sources, which compare their scheduled starts with the new time.
    m_dspTime += dt;
    const bool listenerPaused = AudioListener::pause();
    bool dead = false;
    for (size_t i = 0, n = m_sources.size(); i < n; ++i)
    {
        AudioSource* source = m_sources[i].Get();
        if (!source)
        {
            dead = true;
            continue;
        }
        if (!source->isActiveAndEnabled()) continue;
        source->Advance(dt, m_dspTime, listenerPaused);
        if (source->removeWhenDone() && !source->isPlaying() && !source->gameObject()->IsDestroyRequested())
            Destroy(source->gameObject());
    }
    if (dead) std::erase_if(m_sources, [](const auto& s) { return !s.Get(); });
    std::erase_if(m_mixers, [](const auto& m) { return m.expired(); });
    // The walk uses a copy, so a mixer tracked from within an Advance cannot disturb it.
    const auto mixers = m_mixers;
    for (const auto& weak : mixers)
        if (auto mixer = weak.lock()) mixer->Advance(Time::deltaTime(), dt);
}

void AudioSystem::Record(AudioPlayRecord record)
{
    m_log.push_back(std::move(record));
    while (m_log.size() > kMaxLogEntries)
        m_log.pop_front();
}

void AudioSystem::Add(AudioSource* source)
{
    m_sources.emplace_back(source);
}

void AudioSystem::Track(const std::shared_ptr<AudioMixer>& mixer)
{
    for (const auto& weak : m_mixers)
        if (weak.lock() == mixer) return;
    m_mixers.push_back(mixer);
}

// Needs a clip; a later one of the same name replaces the former.
void AudioSystem::RegisterClip(std::shared_ptr<AudioClip> clip)
{
    const std::string name = clip->name();
    m_clips[name] = std::move(clip);
}

std::shared_ptr<AudioClip> AudioSystem::FindClip(std::string_view name) const
{
    auto it = m_clips.find(name);
    return it == m_clips.end() ? nullptr : it->second;
}

} // namespace engine
