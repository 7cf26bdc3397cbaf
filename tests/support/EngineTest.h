#pragma once

#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <memory>

namespace testsupport
{

// A fresh engine per test, with its own data directory and a clock that moves only with
// the frames the test steps.
class EngineTest : public ::testing::Test
{
protected:
    void SetUp() override { StartEngine(); }
    void TearDown() override { StopEngine(); }

    void StartEngine();
    void StopEngine();
    // Tears the engine down and starts a new one on the same data directory.
    void RestartEngine();

    // Runs `frames` frames of `dt` seconds; the clock moves with them.
    void Step(int frames = 1, float dt = 1.f / 60.f);
    // Runs frames of `dt` until `seconds` have passed.
    void StepSeconds(double seconds, float dt = 1.f / 60.f);

    engine::Engine& Engine() { return *m_engine; }
    const std::filesystem::path& DataDir() const { return m_dataDir.path(); }

    virtual engine::EngineOptions Options();

    engine::ManualClock m_clock;

private:
    TempDir m_dataDir{"tazzaroll-engine"};
    std::unique_ptr<engine::Engine> m_engine;
};

} // namespace testsupport
