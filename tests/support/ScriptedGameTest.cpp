#include "support/ScriptedGameTest.h"

#include "app/BootScene.h"
#include "engine/core/Application.h"
#include "engine/scene/SceneManager.h"
#include "platform/ads/MediationSdk.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

namespace testsupport
{

void ScriptedGameTest::Boot(bool mediationFill)
{
    engine::Application::SetInternetReachability(engine::NetworkReachability::NotReachable);
    // The mediation stand-in behaves as the command line has it: by default no ad unit fills.
    platform::ads::MediationSdk::SetRunDefaults(mediationFill,
                                                platform::ads::MediationSdk::ShowOutcome::Finished);
    tazzaroll::app::RegisterGame();
    engine::SceneManager::Get().LoadScene(tazzaroll::app::kFirstScene);
}

void ScriptedGameTest::TearDown()
{
    EngineTest::TearDown();
    platform::ads::MediationSdk::ClearRunDefaults();
}

void ScriptedGameTest::ExpectNoErrors(const LogCapture& log)
{
    for (const auto& line : log.lines())
        if (line.level == engine::LogLevel::Error && !line.text.ends_with("its manager is missing"))
            ADD_FAILURE() << line.text;
}

} // namespace testsupport
