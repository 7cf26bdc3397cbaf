#pragma once

#include <cstddef>
#include <initializer_list>
#include <vector>

namespace engine
{

// One key of a curve: a value at a time, with the slopes (value per second) of the curve
// arriving at and leaving the key. An infinite tangent makes the segment a step.
struct Keyframe
{
    float time = 0.0f;
    float value = 0.0f;
    float inTangent = 0.0f;
    float outTangent = 0.0f;

    constexpr Keyframe() = default;
    constexpr Keyframe(float time_, float value_) : time(time_), value(value_) {}
    constexpr Keyframe(float time_, float value_, float inTangent_, float outTangent_)
        : time(time_), value(value_), inTangent(inTangent_), outTangent(outTangent_)
    {
    }
};

// A curve through keyframes, evaluated piecewise as cubic Hermite segments. Before the
// first key and after the last the curve holds the end value. An empty curve is 0.
class AnimationCurve
{
public:
    AnimationCurve() = default;
    // Keys in any order; they are sorted by time, and of keys at one time the first stays.
    explicit AnimationCurve(std::vector<Keyframe> keys);
    AnimationCurve(std::initializer_list<Keyframe> keys) : AnimationCurve(std::vector<Keyframe>(keys)) {}

    // A straight line from (timeStart, valueStart) to (timeEnd, valueEnd).
    static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
    // A flat line at `value` between the two times.
    static AnimationCurve Constant(float timeStart, float timeEnd, float value);
    // An S-curve with flat ends from (timeStart, valueStart) to (timeEnd, valueEnd).
    static AnimationCurve EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd);

    float Evaluate(float time) const;

    // Inserts a key in time order; -1 (and no change) when a key already has that time.
    int AddKey(const Keyframe& key);
    int AddKey(float time, float value) { return AddKey(Keyframe(time, value)); }
    // Replaces the key at `index` and keeps the order; answers the key's new index, or -1
    // when the index is out of range or another key has the new time.
    int MoveKey(int index, const Keyframe& key);
    void RemoveKey(int index);
    void SetKeys(std::vector<Keyframe> keys);

    const std::vector<Keyframe>& keys() const { return m_keys; }
    int length() const { return static_cast<int>(m_keys.size()); }
    const Keyframe& operator[](int index) const { return m_keys.at(static_cast<size_t>(index)); }

private:
    std::vector<Keyframe> m_keys;
};

} // namespace engine
