#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine
{

class AudioMixer;

// A bus of the mixer; sources name the group they play through. Its volume (in
// decibels) is the mixer parameter named by volumeParameter().
class AudioMixerGroup
{
public:
    const std::string& name() const { return m_name; }
    // "Master/Music/Jingles"
    std::string path() const;
    AudioMixerGroup* parent() const { return m_parent; }
    std::shared_ptr<AudioMixer> audioMixer() const { return m_mixer.lock(); }
    std::string volumeParameter() const { return path() + ".volume"; }
    // Decibels now.
    float volume() const;
    // The linear gain of this group and its parents together: 1 at 0 dB.
    float gain() const;

private:
    friend class AudioMixer;
    std::weak_ptr<AudioMixer> m_mixer;
    AudioMixerGroup* m_parent = nullptr; // owned by the same mixer
    std::string m_name;
};

// A stored set of parameter values that the mixer can move to.
class AudioMixerSnapshot
{
public:
    const std::string& name() const { return m_name; }
    std::shared_ptr<AudioMixer> audioMixer() const { return m_mixer.lock(); }

    // Moves the mixer's parameters linearly to this snapshot's values over `timeToReach`
    // seconds of the mixer's clock; at once for 0 or less.
    void TransitionTo(float timeToReach);

    // What this snapshot sets a parameter to; parameters it does not set go to their
    // defaults. Unknown parameters are refused with a warning.
    void SetValue(std::string_view parameter, float value);
    void SetGroupVolume(std::string_view groupPath, float decibels);
    std::optional<float> GetValue(std::string_view parameter) const;

private:
    friend class AudioMixer;
    std::weak_ptr<AudioMixer> m_mixer;
    std::string m_name;
    std::map<std::string, float, std::less<>> m_values;
};

enum class AudioMixerUpdateMode
{
    Normal,       // scaled game time
    UnscaledTime, // real time
};

// A tree of groups under "Master", parameters (each group's volume and any others),
// snapshots of parameter values, and exposed parameters that code sets by name.
// Create it with Create: groups and snapshots point back at it.
class AudioMixer : public std::enable_shared_from_this<AudioMixer>
{
public:
    static std::shared_ptr<AudioMixer> Create(std::string name);
    AudioMixer(const AudioMixer&) = delete;
    AudioMixer& operator=(const AudioMixer&) = delete;

    const std::string& name() const { return m_name; }
    AudioMixerUpdateMode updateMode() const { return m_updateMode; }
    void SetUpdateMode(AudioMixerUpdateMode mode) { m_updateMode = mode; }

    // A new group under the group at `parentPath`; null, with a warning, for an unknown
    // parent or a name already used there.
    std::shared_ptr<AudioMixerGroup> AddGroup(std::string name, std::string_view parentPath = "Master");
    // Every group, the master first, in the order they were added.
    const std::vector<std::shared_ptr<AudioMixerGroup>>& groups() const { return m_groups; }
    // The groups at or below the run of path segments `subPath` ("Music", "Master/SFX");
    // all groups for an empty path.
    std::vector<std::shared_ptr<AudioMixerGroup>> FindMatchingGroups(std::string_view subPath) const;

    // The first snapshot added is the one the mixer starts in.
    std::shared_ptr<AudioMixerSnapshot> AddSnapshot(std::string name);
    std::shared_ptr<AudioMixerSnapshot> FindSnapshot(std::string_view name) const;
    // The snapshot last moved to (during a transition, its target).
    AudioMixerSnapshot* currentSnapshot() const { return m_current; }
    bool isTransitioning() const { return m_transitionDuration > 0.0f; }

    // Parameters: every group's volume exists from the start (0 dB); add others here.
    bool AddParameter(std::string name, float defaultValue);
    bool HasParameter(std::string_view parameter) const;
    // The value now, as the snapshots and any exposed override leave it; 0 when unknown.
    float ParameterValue(std::string_view parameter) const;

    // Gives code access to a parameter under `exposedName`. False for unknown parameters.
    bool ExposeParameter(std::string exposedName, std::string_view parameter);
    // Exposed parameters: an override set here holds until cleared, whatever the snapshots
    // do. All answer false for names that are not exposed.
    bool SetFloat(std::string_view exposedName, float value);
    bool GetFloat(std::string_view exposedName, float& value) const;
    bool ClearFloat(std::string_view exposedName);

    // One frame of the mixer's clock (the audio system calls this).
    void Advance(float scaledDeltaTime, float unscaledDeltaTime);

private:
    friend class AudioMixerSnapshot;
    struct Parameter
    {
        std::string name;
        float defaultValue = 0.0f;
        float value = 0.0f;
        std::optional<float> override;
        float from = 0.0f;
        float to = 0.0f;
    };

    explicit AudioMixer(std::string name) : m_name(std::move(name)) {}
    Parameter* Find(std::string_view parameter);
    const Parameter* Find(std::string_view parameter) const;
    const Parameter* FindExposed(std::string_view exposedName) const;
    void StartTransition(AudioMixerSnapshot* snapshot, float seconds);
    float SnapshotValue(const AudioMixerSnapshot& snapshot, const Parameter& p) const;

    std::string m_name;
    AudioMixerUpdateMode m_updateMode = AudioMixerUpdateMode::Normal;
    std::vector<std::shared_ptr<AudioMixerGroup>> m_groups;
    std::vector<std::shared_ptr<AudioMixerSnapshot>> m_snapshots;
    std::vector<Parameter> m_parameters;
    std::map<std::string, std::string, std::less<>> m_exposed; // exposed name -> parameter
    AudioMixerSnapshot* m_current = nullptr;
    float m_transitionDuration = 0.0f;
    float m_transitionElapsed = 0.0f;
};

} // namespace engine
