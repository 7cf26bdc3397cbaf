#pragma once

#include "app/CafeScene.h"
#include "core/facade/Zirodadu.h"
#include "core/gamecore/GameCoreEvents.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/PreferenceStore.h"
#include "game/simulation/GameManagerInGame.h"
#include "game/simulation/TrackSystem.h"
#include "game/tutorial/FTUEController.h"
#include "settings/SettingsManagerFixture.h"
#include "settings/manager/GameSettingsManager.h"
#include "support/EngineTest.h"

#include <string>

namespace gametest
{

// The café scene on a fresh engine, without the framework around it: the tests raise the game's
// start themselves and step the café's frames.
class CafeTest : public testsupport::EngineTest
{
protected:
    static constexpr float DT = 1.f / 30.f;

    void SetUp() override
    {
        EngineTest::SetUp();
        tazzaroll::app::RegisterCafe();
        // The first tutorial steps hold the controls and the HUD: tests of other things start past
        // them (tests of the tutorial set m_cafeTutorial).
        if (!m_cafeTutorial)
            Prefs().SetInt(
                Tazzaroll::FTUEController::ShownKey(Tazzaroll::FTUEController::FTUEType::TapToMoveFTUE), 1);
    }

    engine::PreferenceStore& Prefs() { return Engine().Prefs(); }

    // Loads the scene and starts the game in it, as the framework does one frame later.
    Tazzaroll::GameManagerInGame& StartCafe()
    {
        engine::SceneManager::Get().LoadScene(tazzaroll::app::kCafeScene);
        Step(1, DT);
        // The machine step would take the controls at the first affordable machine; here it counts
        // as seen in this run, so that a machine bought marks it done as it always has.
        if (auto* tutorial = Tazzaroll::FTUEController::instance.Get(); tutorial && !m_cafeTutorial)
            if (auto* step = tutorial->GetFTUE(Tazzaroll::FTUEController::FTUEType::UnlockMachineFTUE))
                step->shownFTUEBefore = true;
        VTGameCore::Events::GameCoreEvents::GameStarted.Raise();
        Step(1, DT);
        return *Tazzaroll::GameManagerInGame::instance;
    }

    // Past the intro camera: the page is chosen and the belt takes input.
    Tazzaroll::GameManagerInGame& StartCafePastIntro()
    {
        auto& manager = StartCafe();
        StepSeconds(4.5, DT);
        return manager;
    }

    // The framework's settings access, answering with this document.
    void UseSettings(const std::string& json)
    {
        m_start.document = settingstest::ParseSettings(json);
        m_settings.Initialise(&m_start);
        VTCore::Zirodadu::InitialiseGameSettingsZirodadu(&m_settings);
    }

    Tazzaroll::TrackSystem& Track(int index)
    {
        return *Tazzaroll::GameManagerInGame::instance->tracks[index];
    }

    // The café's own tutorial steps come as on a fresh profile.
    bool m_cafeTutorial = false;

private:
    settingstest::StartingDocument m_start;
    VTGameSettings::GameSettingsManager m_settings;
};

} // namespace gametest
