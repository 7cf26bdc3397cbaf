#pragma once

#include "engine/math/RandomGenerator.h"

namespace engine
{

// The engine's shared random generator, one per process (main thread only). It starts
// from seed 0, so a run is repeatable until something seeds it with InitState.
class Random
{
public:
    using State = RandomGenerator::State;

    static void InitState(int seed) { Generator().InitState(seed); }
    static State state() { return Generator().state(); }
    static void set_state(const State& state) { Generator().set_state(state); }

    // Uniform in [a, b); answers a when b <= a.
    static int Range(int a, int b) { return Generator().Range(a, b); }
    // Uniform in [a, b], both ends included.
    static float Range(float a, float b) { return Generator().Range(a, b); }
    // Uniform in [0, 1], both ends included.
    static float value() { return Generator().value(); }
    static Vector2 insideUnitCircle() { return Generator().insideUnitCircle(); }
    static Vector3 insideUnitSphere() { return Generator().insideUnitSphere(); }
    static Vector3 onUnitSphere() { return Generator().onUnitSphere(); }
    static Quaternion rotation() { return Generator().rotation(); }

private:
    static RandomGenerator& Generator();
};

} // namespace engine
