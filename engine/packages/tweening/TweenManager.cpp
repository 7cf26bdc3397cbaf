/*
 * Steps every tween once per update and ends it on time, by request or when its target is gone.
 * Each tween lives in a reusable slot. A handle and an entry in the running list both name a slot
 * and its generation, and count only while that generation matches. Add fills a slot, Advance
 * takes it through delay, Begin and Apply, and End or Release empties it. User callbacks may add
 * or end tweens at nearly any point, so the loops copy entries and check them again before use.
 */
#include "engine/packages/tweening/TweenManager.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"

#include <algorithm>

namespace engine
{

TweenManager* TweenManager::TryInstance()
{
    Engine* engine = Engine::TryInstance();
    return engine ? &engine->System<TweenManager>() : nullptr;
}

Tween TweenManager::Add(Target target, std::unique_ptr<detail::TweenTrack> track, float duration)
{
    if (!(duration > 0.f)) Log::Debug("A tween of no duration lands on its end value at its first step");
    uint32_t slot;
    if (!m_free.empty())
    {
        slot = m_free.back();
        m_free.pop_back();
    }
    else
    {
        slot = static_cast<uint32_t>(m_records.size());
        m_records.emplace_back();
        // Generations differ between engines too, so a handle kept from an earlier engine
        // never reaches a tween of a later one.
        static uint32_t s_nextGeneration = 1;
        // New slots start 1048576 generations apart: the first at 1, the second at 1048577. Reuse
        // then counts up from there in Release.
        m_records.back().generation = s_nextGeneration;
        s_nextGeneration += 1u << 20;
        if (s_nextGeneration == 0) s_nextGeneration = 1;
    }
    Record& record = m_records[slot];
    record.active = true;
    record.started = false;
    record.unscaled = false;
    record.ease = m_defaultEase;
    record.delay = 0;
    // Zero, negative and NaN durations all become 0. The first step after the delay then finds run
    // >= duration and ends the tween before Advance divides by it.
    record.duration = duration > 0.f ? duration : 0.0;
    record.elapsed = 0;
    record.target = std::move(target);
    record.track = std::move(track);
    record.onComplete = nullptr;
    m_running.push_back({slot, record.generation});
    ++m_activeCount;
    return Tween(slot, record.generation);
}

TweenManager::Record* TweenManager::Find(const Tween& tween)
{
    // The range check matters for a handle kept from an earlier engine, whose slot may lie beyond
    // the records made so far.
    if (tween.m_generation == 0 || tween.m_slot >= m_records.size()) return nullptr;
    Record& record = m_records[tween.m_slot];
    return record.active && record.generation == tween.m_generation ? &record : nullptr;
}

const TweenManager::Record* TweenManager::Find(const Tween& tween) const
{
    return const_cast<TweenManager*>(this)->Find(tween);
}

bool TweenManager::TargetAlive(const Record& record) const
{
    // A target with neither a liveness nor a watched owner counts as alive for good, as with Value
    // tweens.
    if (record.target.liveness && !record.target.liveness->alive) return false;
    if (record.target.watchesOwner && record.target.owner.expired()) return false;
    return true;
}

void TweenManager::Release(uint32_t slot)
{
    Record& record = m_records[slot];
    if (!record.active) return;
    record.active = false;
    // The new generation turns every handle and running entry of the old tween stale at once. Zero
    // is skipped because it marks a handle without a tween.
    if (++record.generation == 0) record.generation = 1;
    record.track.reset();
    record.onComplete = nullptr;
    record.target = Target{};
    m_free.push_back(slot);
    --m_activeCount;
}

void TweenManager::End(uint32_t slot, bool complete)
{
    Record& record = m_records[slot];
    if (!record.active) return;
    if (!complete || !TargetAlive(record))
    {
        Release(slot);
        return;
    }
    // A tween completed during its delay still has to read its start, since punches and shakes
    // finish on the start value and not on a given end.
    if (!record.started)
    {
        record.started = true;
        record.track->Begin();
    }
    record.track->Finish();
    // The callback is moved out and the slot released before the call, so the callback sees its
    // own handle as inactive. It may start a tween that takes this very slot, so `record` must not
    // be used after Release.
    std::function<void()> callback = std::move(record.onComplete);
    Release(slot);
    if (callback) Engine::Guard(nullptr, "tween completion", callback);
}

bool TweenManager::Advance(uint32_t slot, double dt)
{
    Record& record = m_records[slot];
    if (!TargetAlive(record))
    {
        Release(slot);
        return false;
    }
    record.elapsed += dt;
    if (!record.started)
    {
        // Time past the delay is not lost. With a delay of 0.5 and a duration of 1, an elapsed
        // time of 0.4 waits, and 0.75 begins the tween and applies it at 0.25 in the same step.
        if (record.elapsed < record.delay) return true;
        record.started = true;
        record.track->Begin();
    }
    const double run = record.elapsed - record.delay;
    if (run >= record.duration)
    {
        End(slot, true);
        return false;
    }
    const float linear = static_cast<float>(run / record.duration);
    record.track->Apply(Easing::Evaluate(record.ease, linear), linear);
    return true;
}

void TweenManager::OnUpdate()
{
    if (m_running.empty()) return;
    const double dt = Time::deltaTime();
    const double unscaledDt = Time::unscaledDeltaTime();
    m_stepping = true;
    // Tweens made meanwhile start with the next step.
    const size_t count = m_running.size();
    for (size_t i = 0; i < count; ++i)
    {
        // Copied, since a callback that adds a tween can reallocate m_running.
        const Running entry = m_running[i];
        const Record& record = m_records[entry.slot];
        if (!record.active || record.generation != entry.generation) continue;
        Engine::Guard(nullptr, "tween step", [&] { Advance(entry.slot, record.unscaled ? unscaledDt : dt); });
    }
    m_stepping = false;
    // Ended entries are swept only here, after the loop, so the indices above hold while tweens
    // end in mid-step.
    std::erase_if(m_running,
                  [&](const Running& entry)
                  {
                      const Record& record = m_records[entry.slot];
                      return !record.active || record.generation != entry.generation;
                  });
}

int TweenManager::Kill(const void* key, const TweenProperty* property, bool complete)
{
    if (!key) return 0;
    // Matches are gathered first because End can run a callback that adds to m_running, which
    // would break the iteration. Tweens added by such callbacks are not ended by this call.
    std::vector<Running> matching;
    for (const Running& entry : m_running)
    {
        const Record& record = m_records[entry.slot];
        if (!record.active || record.generation != entry.generation || record.target.key != key) continue;
        if (property && record.target.property != *property) continue;
        matching.push_back(entry);
    }
    int ended = 0;
    for (const Running& entry : matching)
    {
        const Record& record = m_records[entry.slot];
        if (!record.active || record.generation != entry.generation) continue; // ended by a callback
        End(entry.slot, complete);
        ++ended;
    }
    return ended;
}

bool TweenManager::IsTweening(const void* key, const TweenProperty* property) const
{
    if (!key) return false;
    for (const Running& entry : m_running)
    {
        const Record& record = m_records[entry.slot];
        // A tween whose target has died stays active until its next step, so the target is checked
        // here too.
        if (record.active && record.generation == entry.generation && record.target.key == key &&
            (!property || record.target.property == *property) && TargetAlive(record))
            return true;
    }
    return false;
}

// The handle.

TweenManager::Record* TweenManager::FindRecord(const Tween& tween)
{
    TweenManager* manager = TryInstance();
    return manager ? manager->Find(tween) : nullptr;
}

bool Tween::IsActive() const
{
    const TweenManager* manager = TweenManager::TryInstance();
    return manager && manager->Find(*this);
}

Tween& Tween::SetEase(Ease ease)
{
    // Unset is resolved now, so a later change of the default does not reach this tween. The ease
    // is read at each step, so on a running tween the new curve applies from the next one.
    if (auto* record = TweenManager::FindRecord(*this))
        record->ease = ease == Ease::Unset ? Tweens::DefaultEase() : ease;
    return *this;
}

Tween& Tween::SetDelay(float seconds)
{
    // Once started, progress is elapsed minus delay, so a new delay would make the value jump; it
    // is ignored.
    if (auto* record = TweenManager::FindRecord(*this))
        if (!record->started) record->delay = seconds > 0.f ? seconds : 0.0;
    return *this;
}

Tween& Tween::SetUnscaled(bool unscaled)
{
    if (auto* record = TweenManager::FindRecord(*this)) record->unscaled = unscaled;
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback)
{
    if (auto* record = TweenManager::FindRecord(*this)) record->onComplete = std::move(callback);
    return *this;
}

void Tween::Complete()
{
    Kill(true);
}

void Tween::Kill(bool complete)
{
    TweenManager* manager = TweenManager::TryInstance();
    if (manager && manager->Find(*this)) manager->End(m_slot, complete);
}

float Tween::duration() const
{
    const auto* record = TweenManager::FindRecord(*this);
    return record ? static_cast<float>(record->duration) : 0.f;
}

float Tween::delay() const
{
    const auto* record = TweenManager::FindRecord(*this);
    return record ? static_cast<float>(record->delay) : 0.f;
}

Ease Tween::ease() const
{
    const auto* record = TweenManager::FindRecord(*this);
    return record ? record->ease : Ease::Unset;
}

float Tween::elapsed() const
{
    const auto* record = TweenManager::FindRecord(*this);
    return record && record->started ? static_cast<float>(record->elapsed - record->delay) : 0.f;
}

} // namespace engine
