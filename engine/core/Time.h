/*
 * Keeps the clock values of the running engine in one static state that game code reads through
 * static getters. Engine and SceneManager are friends and write the state directly; other code can
 * change only the time scale and the two step limits, whose setters clamp what they are given.
 */
#pragma once

namespace engine
{

namespace detail
{
struct TimeState
{
    // Times are summed as doubles and narrowed only when read. After 100000 seconds neighbouring
    // floats are about 0.008 apart, roughly half a frame at 60 Hz, so long sessions should use the
    // AsDouble getters.
    double deltaTime = 0;
    double unscaledDeltaTime = 0;
    double smoothDeltaTime = 0;
    double time = 0;
    double unscaledTime = 0;
    double realtime = 0;
    double fixedTime = 0;
    double fixedAccumulator = 0;
    double levelLoadTime = 0;
    int frameCount = 0;
    bool inFixedStep = false;
    float timeScale = 1.f;
    float fixedDeltaTime = 0.02f;
    float maximumDeltaTime = 1.f / 3.f;
};
} // namespace detail

// The frame clock, driven by Engine::Tick. Scaled time stops while timeScale is 0;
// unscaled and real time go on.
class Time
{
public:
    static float deltaTime() { return static_cast<float>(s_state.deltaTime); }
    static float unscaledDeltaTime() { return static_cast<float>(s_state.unscaledDeltaTime); }
    static float smoothDeltaTime() { return static_cast<float>(s_state.smoothDeltaTime); }
    static float time() { return static_cast<float>(s_state.time); }
    static double timeAsDouble() { return s_state.time; }
    static float unscaledTime() { return static_cast<float>(s_state.unscaledTime); }
    static double unscaledTimeAsDouble() { return s_state.unscaledTime; }
    static float realtimeSinceStartup() { return static_cast<float>(s_state.realtime); }
    static double realtimeSinceStartupAsDouble() { return s_state.realtime; }
    static float fixedTime() { return static_cast<float>(s_state.fixedTime); }
    // Subtracted as doubles before narrowing, which keeps a short time since the load exact late
    // in a session.
    static float timeSinceLevelLoad() { return static_cast<float>(s_state.time - s_state.levelLoadTime); }
    static int frameCount() { return s_state.frameCount; }
    static bool inFixedTimeStep() { return s_state.inFixedStep; }

    static float timeScale() { return s_state.timeScale; }
    static void SetTimeScale(float scale) { s_state.timeScale = scale < 0.f ? 0.f : scale; }
    static float fixedDeltaTime() { return s_state.fixedDeltaTime; }
    // The floor keeps the fixed step above zero: 0 or a negative value becomes 0.0001.
    static void SetFixedDeltaTime(float dt) { s_state.fixedDeltaTime = dt > 0.0001f ? dt : 0.0001f; }
    static float maximumDeltaTime() { return s_state.maximumDeltaTime; }
    static void SetMaximumDeltaTime(float dt) { s_state.maximumDeltaTime = dt > 0.f ? dt : 0.f; }

private:
    friend class Engine;
    friend class SceneManager;
    using State = detail::TimeState;
    static inline State s_state{};
};

} // namespace engine
