/*
 * Builds the surroundings of a race test, takes them down again and offers short calls to change
 * them. SetUp connects the save store and the core canvas to the global facade, after which
 * pop-ups can be shown and saved values reached through static calls. A test then sets settings,
 * saved values or preferences, creates the timer or opens the leaderboard, and moves time on with
 * Step.
 */
#pragma once

#include "app/LeaderboardPrefabs.h"
#include "core/facade/Vantoro.h"
#include "core/facade/Zirodadu.h"
#include "core/save/SaveDataManager.h"
#include "core/save/project/BucketLeaderboard.h"
#include "core/save/project/ProjectSaveDataInterface.h"
#include "core/ui/CoreUI.h"
#include "core/ui/CoreUIInterface.h"
#include "core/ui/PopUpBase.h"
#include "engine/core/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/leaderboard/EventTimer.h"
#include "game/leaderboard/LeaderboardEventButton.h"
#include "game/leaderboard/LeaderboardPopup.h"
#include "game/leaderboard/LeaderboardUiHandler.h"
#include "game/leaderboard/LeaderboardWidget.h"
#include "game/leaderboard/NameGenerator.h"
#include "game/leaderboard/PopupEventEnd.h"
#include "settings/sections/GameSettings.h"
#include "support/EngineTest.h"
#include "support/SettingsFeed.h"

#include <gtest/gtest.h>

#include <memory>

namespace racetest
{

// The services the race meets in a café: the save store with the game's buckets, the core
// canvas for its popups, the remote settings (three-day race, 100 players) and the race's
// prefabs. No café is built.
class RaceTest : public testsupport::EngineTest
{
protected:
    // One frame at 30 per second, so Step(30, DT) runs one second.
    static constexpr float DT = 1.f / 30.f;

    void SetUp() override
    {
        EngineTest::SetUp();
        m_feed = std::make_unique<testsupport::SettingsFeed>();
        m_interface =
            engine::GameObject::Create("SaveData")->AddComponent<Tazzaroll::ProjectSaveDataInterface>();
        m_save = std::make_unique<VTCore::SaveDataManager>();
        // The store is initialised with the interface, so that component has to exist first.
        m_save->Initialise(m_interface);
        auto* root = engine::GameObject::Create("UIRoot");
        auto* canvas = engine::RectTransform::Create("CoreCanvas", root->transform())
                           ->gameObject()
                           ->AddComponent<engine::Canvas>();
        auto* ui = root->AddComponent<VTCore::CoreUIInterface>();
        // Set before CoreUI is initialised with this component, so the canvas is there from the
        // start.
        ui->m_canvas = canvas;
        m_coreUI = std::make_unique<VTCore::CoreUI>();
        m_coreUI->Initialise(ui);
        // The facade gets plain pointers and the fixture stays the owner. The services passed as
        // null are ones these tests do without.
        VTCore::Zirodadu::InitialiseCoreZirodadu(m_save.get(), nullptr, nullptr, nullptr, nullptr,
                                                 m_coreUI.get(), nullptr, nullptr, nullptr, nullptr);
        tazzaroll::app::RegisterLeaderboardPrefabs();
        // Default settings; a test that needs others calls Deliver again.
        Deliver(259200, 400000, 1000, false, 100);
    }

    void TearDown() override
    {
        // Taken down in the reverse order of creation and ahead of the engine, since the core UI
        // and the save store were initialised with components that live in its scene.
        m_coreUI.reset();
        m_save.reset();
        m_feed.reset();
        EngineTest::TearDown();
    }

    // Sends a new document on each call, so nothing from an earlier one carries over; fields not
    // set here keep their defaults. The duration is in seconds.
    void Deliver(int duration, int topScore, int gap, bool botProgress, int players)
    {
        VTGameSettings::GameSettings document;
        VTGameSettings::LeaderboardSettings race;
        race.enabled = true;
        race.eventDuration = duration;
        race.topPlayerScore = topScore;
        race.initialLeaderScoreGap = gap;
        race.botProgress = botProgress;
        race.totalPlayers = players;
        race.normalFinishString = "Better luck next race";
        document.leaderboardSettings = race;
        m_feed->Deliver(document);
    }

    engine::PreferenceStore& Prefs() { return Engine().Prefs(); }
    static int Saved(const char* key, int fallback = -1) { return VTCore::Vantoro::GetInt(key, fallback); }
    static void Save(const char* key, int value) { VTCore::Vantoro::SetInt(key, value); }

    Tazzaroll::EventTimer* MakeTimer()
    {
        auto* timer = engine::GameObject::Create("Event Timer")->AddComponent<Tazzaroll::EventTimer>();
        // Gives the timer its first frame. A test that needs a running race sets KEY_EVENT_STARTED
        // before this call.
        Step(1, DT);
        return timer;
    }

    // Returns before any frame has run, so the caller can still adjust the new pop-up; its results
    // can be read after a Step.
    Tazzaroll::LeaderboardPopup* OpenLeaderboard()
    {
        auto* popup = VTCore::PopUpBase::ShowPopup<Tazzaroll::LeaderboardPopup>(
            Tazzaroll::LeaderboardEventButton::LEADERBOARD_POPUP_PATH, {});
        return popup;
    }

    std::unique_ptr<testsupport::SettingsFeed> m_feed;
    // Not owned: the component belongs to its game object in the engine's scene.
    Tazzaroll::ProjectSaveDataInterface* m_interface = nullptr;
    std::unique_ptr<VTCore::SaveDataManager> m_save;
    std::unique_ptr<VTCore::CoreUI> m_coreUI;
};

} // namespace racetest
