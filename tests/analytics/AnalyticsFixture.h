#pragma once

#include "analytics/AnalyticsAccess.h"
#include "analytics/AnalyticsManager.h"
#include "core/facade/CoreAccess.h"
#include "core/facade/Zirodadu.h"
#include "core/network/NTPServerTimeManager.h"
#include "core/save/SaveDataManager.h"
#include "engine/net/WebRequest.h"
#include "engine/storage/PreferenceStore.h"
#include "server/ServerAccess.h"
#include "server/ServerTestFixture.h"
#include "settings/GameSettingsAccess.h"
#include "settings/SettingsManagerFixture.h"
#include "settings/manager/GameSettingsManager.h"
#include "support/RecordingAnalytics.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace analyticstest
{

using VTAnalytics::Analytics::AnalyticsManager;
using VTCore::Zirodadu;

// The services the analytics pipeline reads, as boot phase one leaves them: the save store, the
// backend client (live, at the stand-in backend), and a settings manager whose documents the test
// hands over. The analytics manager itself is started by the test.
class AnalyticsTest : public backendtest::ServerTest
{
protected:
    static constexpr std::string_view EVENTS_PATH = "events";

    void SetUp() override
    {
        ServerTest::SetUp();
        StartServices();
    }
    void TearDown() override
    {
        StopServices();
        ServerTest::TearDown();
    }

    void StartServices()
    {
        m_save = std::make_unique<VTCore::SaveDataManager>();
        m_save->Initialise(nullptr);
        Zirodadu::InitialiseCoreZirodadu(m_save.get(), nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                         nullptr, nullptr, nullptr);
        StartServer();
        Zirodadu::InitialiseServerZirodadu(server.get(), nullptr, nullptr);
        m_settings = std::make_unique<VTGameSettings::GameSettingsManager>();
        m_settings->Initialise(nullptr, std::make_unique<settingstest::FakeSettingsServer>(*m_settings));
        Zirodadu::InitialiseGameSettingsZirodadu(m_settings.get());
    }
    void StopServices()
    {
        manager.reset();
        m_settings.reset();
        Zirodadu::Reset();
        server.reset();
        m_save.reset();
    }

    // The same profile in a new process: what a pause saves survives.
    void RestartProcess()
    {
        m_save->SaveToDisk();
        engine::PreferenceStore::Current().Save();
        StopServices();
        RestartEngine();
        engine::WebRequest::SetCaBundle(backend.caPath());
        PointAtStandIn();
        StartServices();
    }

    // An empty profile in a new process.
    void FreshInstall()
    {
        StopServices();
        engine::PreferenceStore::Current().DeleteAll();
        engine::PreferenceStore::Current().Save();
        RestartEngine();
        engine::WebRequest::SetCaBundle(backend.caPath());
        PointAtStandIn();
        StartServices();
    }

    // A settings document arriving from the backend (announced).
    void ReceiveSettings(std::string_view json)
    {
        auto document = settingstest::ParseSettings(json);
        document->objectID = "settings";
        // Each answer from a cache of its own, so that a later document never loses to an earlier one.
        m_answers.push_back(std::make_unique<settingstest::Answers>());
        m_settings->GetGameSettingsSuccess(m_answers.back()->With(document));
    }
    // A settings document taken from the backend's cache, as offline: no update is announced.
    void CachedSettings(std::string_view json)
    {
        auto document = settingstest::ParseSettings(json);
        document->objectID = "settings";
        m_answers.push_back(std::make_unique<settingstest::Answers>());
        m_settings->GetGameSettingsCache(m_answers.back()->With(document, false));
    }
    // The upload on, posting to the stand-in's events path, countToSend events per batch.
    void EnableUpload(int countToSend)
    {
        ReceiveSettings(R"({"streamUploadSettings":{"enabled":true,"countToSend":)" +
                        std::to_string(countToSend) + R"(,"apiEndPoint":")" + backend.Uri(EVENTS_PATH) +
                        R"("}})");
    }

    AnalyticsManager& StartAnalytics()
    {
        manager = std::make_unique<AnalyticsManager>();
        manager->Initialize();
        Zirodadu::InitialiseAnalyticsZirodadu(manager.get());
        return *manager;
    }
    // A recording provider behind the manager's own.
    testsupport::RecordingProvider& Record()
    {
        auto provider = std::make_unique<testsupport::RecordingProvider>(recorded);
        testsupport::RecordingProvider& result = *provider;
        manager->RegisterProvider(std::move(provider));
        return result;
    }

    static void KnowNetworkTime(std::int64_t epochMillis)
    {
        VTCore::NTPServerTimeManager::SetTime(VTCore::DateTime(std::chrono::milliseconds(epochMillis)));
    }
    void Authenticate(const std::string& playerId)
    {
        server->GetAuthPlayer().SaveAuth(playerId, "creation-key");
    }

    // The bodies posted to the events path so far, in arrival order.
    std::vector<std::string> Posts() const
    {
        std::vector<std::string> bodies;
        for (const auto& request : backend.rawRequests())
            if (request.method == "POST" && request.path == "/" + std::string(EVENTS_PATH))
                bodies.push_back(request.body);
        return bodies;
    }
    // Lets the queue send what it holds; true once `count` bodies have arrived.
    bool WaitForPosts(std::size_t count)
    {
        return StepUntil([&] { return Posts().size() >= count; });
    }
    // The queue's ticks for a while, for checking that nothing more is sent.
    void LetTheQueueRun()
    {
        for (int i = 0; i < 4; ++i)
            Tick();
    }

    std::unique_ptr<VTCore::SaveDataManager> m_save;
    std::unique_ptr<VTGameSettings::GameSettingsManager> m_settings;
    std::unique_ptr<AnalyticsManager> manager;
    std::vector<testsupport::RecordedEvent> recorded;

private:
    std::vector<std::unique_ptr<settingstest::Answers>> m_answers;
};

} // namespace analyticstest
