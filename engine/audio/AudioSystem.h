#pragma once

#include "engine/core/Engine.h"
#include "engine/core/Object.h"

#include <deque>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine
{

class AudioClip;
class AudioMixer;
class AudioSource;

// One start of a sound.
struct AudioPlayRecord
{
    double dspTime = 0.0; // when it started on the audio clock
    double gameTime = 0.0;
    int frame = 0;
    std::string clip;
    std::string source;  // the source's object
    std::string group;   // the mixer group's path, "" when none
    float volume = 1.0f; // the source's volume (times the scale for one-shots)
    float pitch = 1.0f;
    bool loop = false;
    bool oneShot = false;
};

// Runs the audio clock at the start of each frame: sources advance by the real frame time,
// mixers move through their transitions. It keeps the clips registered by name and a log
// of the most recent starts for tests and tools.
class AudioSystem : public EngineSystem
{
public:
    static constexpr size_t kMaxLogEntries = 4096;

    int Order() const override { return -50; }
    void OnFrameStart() override;

    double dspTime() const { return m_dspTime; }
    const std::deque<AudioPlayRecord>& playLog() const { return m_log; }
    void ClearPlayLog() { m_log.clear(); }
    void Record(AudioPlayRecord record);

    void Add(AudioSource* source);
    void Track(const std::shared_ptr<AudioMixer>& mixer);
    void RegisterClip(std::shared_ptr<AudioClip> clip);
    std::shared_ptr<AudioClip> FindClip(std::string_view name) const;

private:
    double m_dspTime = 0.0;
    std::vector<Ref<AudioSource>> m_sources;
    std::vector<std::weak_ptr<AudioMixer>> m_mixers;
    std::map<std::string, std::shared_ptr<AudioClip>, std::less<>> m_clips;
    std::deque<AudioPlayRecord> m_log;
};

} // namespace engine
