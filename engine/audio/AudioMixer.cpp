/*
 * Mixes by named parameters: each group owns a volume parameter named after its path, and
 * snapshots hold target values for parameters. Moving to a snapshot records a start and a target
 * per parameter, and Advance then blends between them frame by frame. Exposed names lead to an
 * override that hides the blended value without stopping it. The mixer owns its groups and
 * snapshots, which point back weakly, so they can outlive it and must lock before use.
 */
#include "engine/audio/AudioMixer.h"

#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

#include <algorithm>
#include <cmath>

namespace engine
{

std::string AudioMixerGroup::path() const
{
    return m_parent ? m_parent->path() + "/" + m_name : m_name;
}

float AudioMixerGroup::volume() const
{
    const auto mixer = m_mixer.lock();
    // With the mixer gone this reads 0 dB, which gain() turns into a factor of 1.
    return mixer ? mixer->ParameterValue(volumeParameter()) : 0.0f;
}

float AudioMixerGroup::gain() const
{
    // Decibels to linear amplitude: -20 dB gives 0.1. Gains multiply up the tree, so a group at
    // -20 dB under a master at -20 dB plays at 0.01.
    float g = std::pow(10.0f, volume() / 20.0f);
    return m_parent ? g * m_parent->gain() : g;
}

void AudioMixerSnapshot::TransitionTo(float timeToReach)
{
    if (const auto mixer = m_mixer.lock()) mixer->StartTransition(this, timeToReach);
}

void AudioMixerSnapshot::SetValue(std::string_view parameter, float value)
{
    const auto mixer = m_mixer.lock();
    if (!mixer || !mixer->HasParameter(parameter))
    {
        Log::Warning("Audio mixer snapshot '", m_name, "': no parameter '", parameter, "'");
        return;
    }
    // Only stored here. A transition copies its targets when it starts, so a change shows at the
    // next TransitionTo.
    m_values[std::string(parameter)] = value;
}

void AudioMixerSnapshot::SetGroupVolume(std::string_view groupPath, float decibels)
{
    SetValue(std::string(groupPath) + ".volume", decibels);
}

std::optional<float> AudioMixerSnapshot::GetValue(std::string_view parameter) const
{
    auto it = m_values.find(parameter);
    if (it == m_values.end()) return std::nullopt;
    return it->second;
}

std::shared_ptr<AudioMixer> AudioMixer::Create(std::string name)
{
    std::shared_ptr<AudioMixer> mixer(new AudioMixer(std::move(name)));
    auto master = std::make_shared<AudioMixerGroup>();
    master->m_mixer = mixer;
    master->m_name = "Master";
    mixer->m_groups.push_back(master);
    mixer->AddParameter(master->volumeParameter(), 0.0f);
    // A mixer can be made with no engine running; StartTransition calls Track again, which covers
    // that case.
    if (Engine* engine = Engine::TryInstance()) engine->System<AudioSystem>().Track(mixer);
    return mixer;
}

std::shared_ptr<AudioMixerGroup> AudioMixer::AddGroup(std::string name, std::string_view parentPath)
{
    AudioMixerGroup* parent = nullptr;
    for (const auto& g : m_groups)
        if (g->path() == parentPath) parent = g.get();
    // A slash in a name would read as a path separator and make paths ambiguous.
    if (!parent || name.empty() || name.find('/') != std::string::npos)
    {
        Log::Warning("Audio mixer '", m_name, "': cannot add group '", name, "' under '", parentPath, "'");
        return nullptr;
    }
    // Names need to be unique only among siblings. That keeps paths distinct, and with them the
    // volume parameter names derived from them.
    for (const auto& g : m_groups)
        if (g->m_parent == parent && g->m_name == name)
        {
            Log::Warning("Audio mixer '", m_name, "': group '", g->path(), "' exists already");
            return nullptr;
        }
    auto group = std::make_shared<AudioMixerGroup>();
    group->m_mixer = weak_from_this();
    group->m_parent = parent;
    group->m_name = std::move(name);
    m_groups.push_back(group);
    AddParameter(group->volumeParameter(), 0.0f);
    return group;
}

std::vector<std::shared_ptr<AudioMixerGroup>> AudioMixer::FindMatchingGroups(std::string_view subPath) const
{
    std::vector<std::shared_ptr<AudioMixerGroup>> out;
    const std::string needle = "/" + std::string(subPath);
    for (const auto& g : m_groups)
    {
        // Slashes around the path make matches cover whole segments: "Music" matches
        // "/Master/Music/" and "/Master/Music/Jingles/" but not "/Master/MusicBox/". The search
        // goes on after a partial hit, since a later segment may still match.
        const std::string path = "/" + g->path() + "/";
        bool match = subPath.empty();
        for (size_t at = path.find(needle); !match && at != std::string::npos; at = path.find(needle, at + 1))
            match = path[at + needle.size()] == '/';
        if (match) out.push_back(g);
    }
    return out;
}

std::shared_ptr<AudioMixerSnapshot> AudioMixer::AddSnapshot(std::string name)
{
    auto snapshot = std::make_shared<AudioMixerSnapshot>();
    snapshot->m_mixer = weak_from_this();
    snapshot->m_name = std::move(name);
    m_snapshots.push_back(snapshot);
    if (!m_current) m_current = snapshot.get();
    return snapshot;
}

std::shared_ptr<AudioMixerSnapshot> AudioMixer::FindSnapshot(std::string_view name) const
{
    for (const auto& s : m_snapshots)
        if (s->name() == name) return s;
    return nullptr;
}

AudioMixer::Parameter* AudioMixer::Find(std::string_view parameter)
{
    for (auto& p : m_parameters)
        if (p.name == parameter) return &p;
    return nullptr;
}

const AudioMixer::Parameter* AudioMixer::Find(std::string_view parameter) const
{
    return const_cast<AudioMixer*>(this)->Find(parameter);
}

bool AudioMixer::AddParameter(std::string name, float defaultValue)
{
    if (name.empty() || Find(name))
    {
        Log::Warning("Audio mixer '", m_name, "': parameter '", name, "' cannot be added");
        return false;
    }
    Parameter p;
    p.name = std::move(name);
    p.defaultValue = p.value = defaultValue;
    // A parameter added after the first snapshot starts as that snapshot would have it.
    if (m_current) p.value = SnapshotValue(*m_current, p);
    m_parameters.push_back(std::move(p));
    return true;
}

bool AudioMixer::HasParameter(std::string_view parameter) const
{
    return Find(parameter) != nullptr;
}

float AudioMixer::ParameterValue(std::string_view parameter) const
{
    const Parameter* p = Find(parameter);
    if (!p) return 0.0f;
    return p->override ? *p->override : p->value;
}

bool AudioMixer::ExposeParameter(std::string exposedName, std::string_view parameter)
{
    if (exposedName.empty() || !Find(parameter))
    {
        Log::Warning("Audio mixer '", m_name, "': cannot expose parameter '", parameter, "'");
        return false;
    }
    // Kept as a name because growing m_parameters moves its elements and would leave a pointer
    // dangling. Exposing a name again redirects it to the new parameter.
    m_exposed[std::move(exposedName)] = std::string(parameter);
    return true;
}

const AudioMixer::Parameter* AudioMixer::FindExposed(std::string_view exposedName) const
{
    auto it = m_exposed.find(exposedName);
    return it == m_exposed.end() ? nullptr : Find(it->second);
}

bool AudioMixer::SetFloat(std::string_view exposedName, float value)
{
    auto* p = const_cast<Parameter*>(FindExposed(exposedName));
    if (!p || !std::isfinite(value)) return false;
    // Snapshots go on changing `value` underneath, so ClearFloat returns to wherever they have
    // brought it by then, not to the value from before the override.
    p->override = value;
    return true;
}

bool AudioMixer::GetFloat(std::string_view exposedName, float& value) const
{
    const Parameter* p = FindExposed(exposedName);
    if (!p) return false;
    value = p->override ? *p->override : p->value;
    return true;
}

bool AudioMixer::ClearFloat(std::string_view exposedName)
{
    auto* p = const_cast<Parameter*>(FindExposed(exposedName));
    if (!p) return false;
    p->override.reset();
    return true;
}

float AudioMixer::SnapshotValue(const AudioMixerSnapshot& snapshot, const Parameter& p) const
{
    auto value = snapshot.GetValue(p.name);
    return value ? *value : p.defaultValue;
}

void AudioMixer::StartTransition(AudioMixerSnapshot* snapshot, float seconds)
{
    m_current = snapshot;
    if (Engine* engine = Engine::TryInstance()) engine->System<AudioSystem>().Track(shared_from_this());
    for (auto& p : m_parameters)
    {
        // Starting from the present value lets a new transition interrupt a running one without a
        // jump.
        p.from = p.value;
        p.to = SnapshotValue(*snapshot, p);
        // Written as a negation so that a NaN duration also takes effect at once.
        if (!(seconds > 0.0f)) p.value = p.to;
    }
    m_transitionDuration = seconds > 0.0f ? seconds : 0.0f;
    m_transitionElapsed = 0.0f;
}

void AudioMixer::Advance(float scaledDeltaTime, float unscaledDeltaTime)
{
    // Zero duration means no transition is running, and leaving here also keeps the division below
    // away from zero.
    if (m_transitionDuration <= 0.0f) return;
    m_transitionElapsed +=
        m_updateMode == AudioMixerUpdateMode::UnscaledTime ? unscaledDeltaTime : scaledDeltaTime;
    // The clamp stops a long frame from overshooting. From 0 to -20 dB over 2 s, 0.5 s gives f =
    // 0.25 and -5 dB; the blend is linear in decibels, not in gain.
    const float f = std::clamp(m_transitionElapsed / m_transitionDuration, 0.0f, 1.0f);
    for (auto& p : m_parameters)
        p.value = p.from + (p.to - p.from) * f;
    if (f >= 1.0f) m_transitionDuration = 0.0f;
}

} // namespace engine
