/*
 * Evaluates a curve from sorted keyframes by cubic interpolation. SetKeys, AddKey and MoveKey keep
 * the key times finite, rising and without duplicates, and Evaluate relies on that order for its
 * binary search. The factory functions choose keys and tangents, then go through the constructor
 * to SetKeys.
 */
#include "engine/animation/AnimationCurve.h"

#include <algorithm>
#include <cmath>

namespace engine
{
namespace
{
// Tangents are slopes per unit of time, so they are scaled by the segment length. With values 0
// and 1 and flat tangents, s = 0.25 gives 0.15625.
float HermiteSegment(const Keyframe& a, const Keyframe& b, float time)
{
    const float dt = b.time - a.time;
    if (dt <= 0.0f) return b.value;
    const float m0 = a.outTangent * dt;
    const float m1 = b.inTangent * dt;
    if (!std::isfinite(m0) || !std::isfinite(m1)) return a.value; // stepped segment
    const float s = (time - a.time) / dt;
    const float s2 = s * s;
    const float s3 = s2 * s;
    return (2 * s3 - 3 * s2 + 1) * a.value + (s3 - 2 * s2 + s) * m0 + (-2 * s3 + 3 * s2) * b.value +
           (s3 - s2) * m1;
}

bool EarlierKey(const Keyframe& a, const Keyframe& b)
{
    return a.time < b.time;
}
} // namespace

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys)
{
    SetKeys(std::move(keys));
}

void AnimationCurve::SetKeys(std::vector<Keyframe> keys)
{
    // A NaN time would break the ordering that the sort needs.
    std::erase_if(keys, [](const Keyframe& k) { return !std::isfinite(k.time); });
    // The sort is stable, so of equal times the key given first is the one that unique keeps.
    std::stable_sort(keys.begin(), keys.end(), EarlierKey);
    keys.erase(std::unique(keys.begin(), keys.end(),
                           [](const Keyframe& a, const Keyframe& b) { return a.time == b.time; }),
               keys.end());
    m_keys = std::move(keys);
}

AnimationCurve AnimationCurve::Linear(float timeStart, float valueStart, float timeEnd, float valueEnd)
{
    if (timeStart == timeEnd) return AnimationCurve({Keyframe(timeStart, valueStart)});
    const float slope = (valueEnd - valueStart) / (timeEnd - timeStart);
    return AnimationCurve(
        {Keyframe(timeStart, valueStart, 0.0f, slope), Keyframe(timeEnd, valueEnd, slope, 0.0f)});
}

AnimationCurve AnimationCurve::Constant(float timeStart, float timeEnd, float value)
{
    return AnimationCurve({Keyframe(timeStart, value), Keyframe(timeEnd, value)});
}

AnimationCurve AnimationCurve::EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd)
{
    if (timeStart == timeEnd) return AnimationCurve({Keyframe(timeStart, valueStart)});
    // The two-argument Keyframe has zero tangents, which makes the ends flat.
    return AnimationCurve({Keyframe(timeStart, valueStart), Keyframe(timeEnd, valueEnd)});
}

float AnimationCurve::Evaluate(float time) const
{
    if (m_keys.empty()) return 0.0f;
    // NaN fails every ordered comparison, so it is caught here and gives the first value.
    if (std::isnan(time) || time <= m_keys.front().time) return m_keys.front().value;
    if (time >= m_keys.back().time) return m_keys.back().value;
    // The early returns leave a time strictly between the first and last key, so both next and
    // next - 1 exist.
    auto next = std::upper_bound(m_keys.begin(), m_keys.end(), Keyframe(time, 0.0f), EarlierKey);
    return HermiteSegment(*(next - 1), *next, time);
}

int AnimationCurve::AddKey(const Keyframe& key)
{
    if (!std::isfinite(key.time)) return -1;
    auto pos = std::lower_bound(m_keys.begin(), m_keys.end(), key, EarlierKey);
    if (pos != m_keys.end() && pos->time == key.time) return -1;
    pos = m_keys.insert(pos, key);
    return static_cast<int>(pos - m_keys.begin());
}

int AnimationCurve::MoveKey(int index, const Keyframe& key)
{
    if (index < 0 || index >= length() || !std::isfinite(key.time)) return -1;
    // The checks come before the erase, so a refused move leaves the curve as it was; the key
    // itself is skipped and may keep its time.
    for (int i = 0; i < length(); ++i)
        if (i != index && m_keys[static_cast<size_t>(i)].time == key.time) return -1;
    m_keys.erase(m_keys.begin() + index);
    return AddKey(key);
}

void AnimationCurve::RemoveKey(int index)
{
    if (index >= 0 && index < length()) m_keys.erase(m_keys.begin() + index);
}

} // namespace engine
