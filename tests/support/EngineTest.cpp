/*
 * Owns the engine and drives it frame by frame on a manual clock.
 */
#include "support/EngineTest.h"

namespace testsupport
{

engine::EngineOptions EngineTest::Options()
{
    engine::EngineOptions options;
    options.dataDirectory = m_dataDir.path() / "data";
    options.cacheDirectory = m_dataDir.path() / "cache";
    options.resourcesDirectory = TAZZAROLL_RESOURCES_DIR;
    return options;
}

void EngineTest::StartEngine()
{
    engine::Clock::SetCurrent(&m_clock);
    m_engine = std::make_unique<engine::Engine>(Options());
}

void EngineTest::StopEngine()
{
    // The engine goes first, so its teardown still has the clock.
    m_engine.reset();
    engine::Clock::SetCurrent(nullptr);
}

void EngineTest::RestartEngine()
{
    StopEngine();
    StartEngine();
}

void EngineTest::Step(int frames, float dt)
{
    for (int i = 0; i < frames; ++i)
    {
        m_clock.Advance(dt);
        m_engine->Tick(dt);
    }
}

void EngineTest::StepSeconds(double seconds, float dt)
{
    // Rounds to whole frames: 1.0 / (1.f / 60.f) is slightly below 60 and would truncate to 59.
    const int frames = static_cast<int>(seconds / dt + 0.5);
    Step(frames, dt);
}

} // namespace testsupport
