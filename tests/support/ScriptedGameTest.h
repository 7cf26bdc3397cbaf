#pragma once

#include "game/tutorial/FTUEController.h"
#include "platform/ads/MediationSdk.h"
#include "support/EngineTest.h"

#include <initializer_list>

namespace testsupport
{

class LogCapture;

// A fresh engine on which the whole game boots offline, for the scripted player to play.
class ScriptedGameTest : public EngineTest
{
protected:
    // Registers the game and loads its first scene, with no network and, as the shipped game
    // starts, no backend address (the settings wait ends at once); the ad-mediation stand-in fills
    // its ad units or not, and ends each ad it shows as `mediationShow` says.
    static void Boot(bool mediationFill = false, platform::ads::MediationSdk::ShowOutcome mediationShow =
                                                     platform::ads::MediationSdk::ShowOutcome::Finished);
    void TearDown() override;
    // Fails the test for every error logged, but for services that later work adds, which report
    // themselves missing.
    static void ExpectNoErrors(const LogCapture& log);
    // A profile that has seen the tutorial steps the café asks for around its screens (upgrades,
    // quests, skills, shop, brew ladder), for tests of other play that those steps would hold up.
    static void PastTheScreensTutorial();
    // A profile that has seen every tutorial step but those named.
    static void SeenEveryStepBut(std::initializer_list<Tazzaroll::FTUEController::FTUEType> left = {});
    // Whether the café's scene runs: the in-game manager with its stations and balances, and the
    // interface.
    static bool CafeRunning();
    // Steps the booted game until the café runs past its intro (for 40 seconds at most), then
    // `settleSeconds` more; false when it did not get there.
    bool RunPastIntro(double settleSeconds, float dt = 1.f / 30.f);
    // As a phone closes the app: focus goes, the app pauses for a frame of `dt`, then the quit
    // sequence runs.
    void QuitAsAPhoneDoes(float dt);
};

} // namespace testsupport
