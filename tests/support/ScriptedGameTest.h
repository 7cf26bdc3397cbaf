#pragma once

#include "support/EngineTest.h"

namespace testsupport
{

class LogCapture;

// A fresh engine on which the whole game boots offline, for the scripted player to play.
class ScriptedGameTest : public EngineTest
{
protected:
    // Registers the game and loads its first scene, with no network.
    static void Boot();
    // Fails the test for every error logged, but for services that later work adds, which report
    // themselves missing.
    static void ExpectNoErrors(const LogCapture& log);
    // A profile that has seen the tutorial steps the café asks for around its screens (upgrades,
    // quests, skills, shop, brew ladder), for tests of other play that those steps would hold up.
    static void PastTheScreensTutorial();
};

} // namespace testsupport
