/*
 * Brings up the services that toolkit code expects and hands them to the global facade, so that
 * code finds them there as it would in a scene. SetUp builds them in order of dependence, starting
 * from the save store, and TearDown releases them in reverse before the engine itself goes down.
 * Tests derive from the fixture, change state through its members, and read results back from the
 * balance, the recorded events and the open popups. Rewarded videos are kept apart: their requests
 * are queued with both callbacks until the test calls one.
 */
#pragma once

#include "analytics/schemas/PlayerInteractionSchema.h"
#include "app/OfflineEarningsPopUpPrefab.h"
#include "core/bank/LocalBank.h"
#include "core/facade/Zirodadu.h"
#include "core/save/SaveDataManager.h"
#include "core/save/project/ProjectSaveDataInterface.h"
#include "core/stats/UseStatsManager.h"
#include "core/ui/CorePopupTemplates.h"
#include "core/ui/CoreUI.h"
#include "core/ui/CoreUIInterface.h"
#include "core/ui/PopUpInfo.h"
#include "engine/core/Application.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "services/localisation/TextManager.h"
#include "support/CoreUIScene.h"
#include "support/EngineTest.h"
#include "support/RecordingAnalytics.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace toolkittest
{

// A rewarded video whose outcome the test gives later.
struct ScriptedRewardAds
{
    struct Request
    {
        std::string location;
        std::function<void()> success, fail;
    };
    std::vector<Request> requests;

    // The returned function keeps a pointer to this object, so the object must stay in place and
    // outlive whatever holds the hook. Requests are appended in order and are not removed, so
    // requests[1] is the second one even after the first has been answered.
    auto Hook()
    {
        return [this](const std::string& location, std::function<void()> success, std::function<void()> fail)
        {
            requests.push_back({location, std::move(success), std::move(fail)});
        };
    }
};

// The main scene's services as the toolkit finds them: save store, use statistics, core UI with
// its popups, texts, a local bank, recorded analytics; no ads manager. The network is up.
class ToolkitTest : public testsupport::EngineTest
{
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        engine::Application::SetInternetReachability(
            engine::NetworkReachability::ReachableViaLocalAreaNetwork);
        // The scene object owns this component, hence the plain pointer; it has to exist before
        // the save manager is initialised with it.
        m_interface =
            engine::GameObject::Create("SaveData")->AddComponent<Tazzaroll::ProjectSaveDataInterface>();
        m_save = std::make_unique<VTCore::SaveDataManager>();
        m_save->Initialise(m_interface);
        m_stats = std::make_unique<VTCore::UseStatsManager>();
        m_stats->Initialise(m_save.get());

        VTCore::CorePopupTemplates::Register();
        Tazzaroll::OfflineEarningsPopUpPrefab::Register();
        m_coreUI = testsupport::CreateCoreUI();
        // The facade is given plain pointers, so the fixture stays the owner and must keep these
        // services alive while toolkit code runs.
        VTCore::Zirodadu::InitialiseCoreZirodadu(m_save.get(), nullptr, m_stats.get(), nullptr, nullptr,
                                                 m_coreUI.get(), nullptr, nullptr, nullptr, nullptr);
        m_bank = std::make_unique<VTGameCore::LocalBank>();
        VTCore::Zirodadu::InitialiseGameCoreZirodadu(nullptr, nullptr, m_bank.get());
        m_texts = std::make_unique<VTLocalisation::TextManager>();
        m_texts->Initialise();
        VTCore::Zirodadu::InitialiseLocalisationZirodadu(m_texts.get());
        VTCore::Zirodadu::InitialiseAdsZirodadu(nullptr);
        m_analytics = std::make_unique<testsupport::RecordingAnalytics>();
    }

    void TearDown() override
    {
        // Reverse of the order in SetUp: the statistics were given a plain pointer to the save
        // manager, so that manager goes last, and the engine is still up while the services are
        // destroyed.
        m_analytics.reset();
        m_texts.reset();
        m_bank.reset();
        m_coreUI.reset();
        m_stats.reset();
        m_save.reset();
        EngineTest::TearDown();
    }

    std::int64_t Balance() { return m_bank->FetchCurrentMoney(""); }

    // The recorded events of that name.
    std::vector<testsupport::RecordedEvent> Events(const std::string& name) const
    {
        std::vector<testsupport::RecordedEvent> found;
        for (const auto& event : m_analytics->events)
            if (event.name == name) found.push_back(event);
        return found;
    }

    static std::vector<VTCore::PopUpInfo*> InfoPopups()
    {
        return engine::FindObjectsOfType<VTCore::PopUpInfo>();
    }

    Tazzaroll::ProjectSaveDataInterface* m_interface = nullptr;
    std::unique_ptr<VTCore::SaveDataManager> m_save;
    std::unique_ptr<VTCore::UseStatsManager> m_stats;
    std::unique_ptr<VTCore::CoreUI> m_coreUI;
    std::unique_ptr<VTGameCore::LocalBank> m_bank;
    std::unique_ptr<VTLocalisation::TextManager> m_texts;
    std::unique_ptr<testsupport::RecordingAnalytics> m_analytics;
};

} // namespace toolkittest
