#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

#include <cstdint>

namespace engine
{

// Seedable pseudo-random generator (xoshiro128**: 128 bits of state, period 2^128 - 1).
// The same seed always yields the same sequence, on every platform.
class RandomGenerator
{
public:
    struct State
    {
        uint32_t s[4] = {};
        friend bool operator==(const State&, const State&) = default;
    };

    explicit RandomGenerator(int seed = 0) { InitState(seed); }

    void InitState(int seed);
    const State& state() const { return m_state; }
    // An all-zero state would stick at zero forever, so it is replaced by the seed-0 state.
    void set_state(const State& state);

    // Uniform in [a, b); answers a when b <= a.
    int Range(int a, int b);
    // Uniform in [a, b], both ends included (either order of a and b).
    float Range(float a, float b);
    // Uniform in [0, 1], both ends included.
    float value();
    Vector2 insideUnitCircle();
    Vector3 insideUnitSphere();
    Vector3 onUnitSphere();
    // Uniformly distributed unit quaternion.
    Quaternion rotation();

    // The next raw 32 bits.
    uint32_t NextUInt();

private:
    // Uniform in [0, bound) without modulo bias; bound > 0.
    uint32_t Below(uint32_t bound);
    // Uniform in [0, 1).
    double UnitOpen();

    State m_state;
};

} // namespace engine
