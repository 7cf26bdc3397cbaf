#pragma once

#include "analytics/AnalyticsManager.h"
#include "analytics/schemas/GameLoadedSchema.h"
#include "app/BootScene.h"
#include "core/boot/Bootstrap.h"
#include "core/boot/SplashScreenInterface.h"
#include "core/facade/Zirodadu.h"
#include "engine/core/Application.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/PreferenceStore.h"
#include "server/BackendAddresses.h"
#include "server/cache/ServerCache.h"
#include "settings/SettingsManagerFixture.h"
#include "settings/manager/GameSettingsManager.h"
#include "settings/sections/GameCoreSettings.h"
#include "settings/sections/GameSettings.h"
#include "support/EngineTest.h"
#include "support/RecordingAnalytics.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace boottest
{

// The game's own first scene on a fresh engine, offline (as a device without a connection, so
// that nothing reaches the network) and, as the shipped game starts, without a backend address,
// with the "game_loaded" reports recorded.
class BootTest : public testsupport::EngineTest
{
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        Prepare();
    }

    void Prepare()
    {
        engine::Application::SetInternetReachability(engine::NetworkReachability::NotReachable);
        if (withBackendAddress) VTServer::BackendAddresses::Override(kAddress, kAddress);
        tazzaroll::app::RegisterGame();
    }

    // Loads the first scene; the boot's analytics manager gets a recording provider at once.
    void Boot()
    {
        engine::SceneManager::Get().LoadScene(tazzaroll::app::kFirstScene);
        VTAnalytics::Analytics::AnalyticsManager* manager = Boots() ? Boots()->analyticsManager() : nullptr;
        if (!manager) return;
        auto provider = std::make_unique<testsupport::RecordingProvider>(analyticsEvents);
        recordingProvider = provider.get();
        provider->onEvent = [this](const testsupport::RecordedEvent& event)
        {
            using VTAnalytics::Analytics::GameLoadedSchema;
            if (event.name != GameLoadedSchema::EVENT_NAME) return;
            const auto* received = event.parameters.Find("game_settings_received");
            const auto* boots = event.parameters.Find("game_boot_count");
            gameLoaded.push_back(std::string(received && received->AsBool() ? "true" : "false") + "@" +
                                 std::to_string(boots ? boots->AsInt() : -1));
        };
        manager->RegisterProvider(std::move(provider));
    }
    // The same profile, a new process.
    void Reboot()
    {
        gameLoaded.clear();
        analyticsEvents.clear();
        RestartEngine();
        Prepare();
        Boot();
    }

    VTCore::Bootstrap* Boots() { return VTCore::Bootstrap::Instance(); }
    VTCore::SplashScreen::SplashScreenInterface* Splash() { return Boots()->splashInterface(); }
    static bool MainSceneLoaded()
    {
        return engine::SceneManager::Get().GetSceneByName(tazzaroll::app::kMainScene).isLoaded();
    }

    // A settings document as a later boot finds it in the backend cache (newer than the packaged
    // one): the first fetch takes it as the cached answer, without announcing it.
    void CachedDocument(std::string_view json, std::optional<std::int64_t> timeoutOnSubsequentBoots = {})
    {
        auto settings = Settings(json);
        if (timeoutOnSubsequentBoots)
        {
            bool parsed = false;
            VTCore::Variant::Table table = VTCore::JsonSerializer::JsonDecode(json, parsed).AsTable();
            table.Set("gameCoreSettings",
                      VTCore::Variant(VTCore::Variant::Table{
                          {"timeoutOnSubsequentBoots", VTCore::Variant(*timeoutOnSubsequentBoots)}}));
            settings = std::make_shared<VTGameSettings::GameSettings>();
            settings->ParseResponse(table, true);
            settings->objectID = VTGameSettings::GameSettings::OBJECT_ID;
        }
        // Kept on disk, as the settings request keeps its answers.
        settings->SetWriteToDisk();
        Boots()->serverCache()->SetObject(VTGameSettings::GameSettings::OBJECT_ID, settings);
    }
    // A fresh settings document arriving from the backend (announced).
    void FreshDocument(std::string_view json)
    {
        Boots()->gameSettingsManager()->GetGameSettingsSuccess(m_answers.With(Settings(json)));
    }

    // A new engine on an empty profile.
    void FreshProfile()
    {
        RestartEngine();
        engine::PreferenceStore::Current().DeleteAll();
        engine::PreferenceStore::Current().Save();
        std::error_code error;
        for (const auto& entry :
             std::filesystem::directory_iterator(engine::Application::persistentDataPath(), error))
            if (entry.path().filename() != "prefs.db") std::filesystem::remove_all(entry.path(), error);
        Prepare();
    }

    static constexpr const char* kAddress = "https://backend.invalid/";
    // Set before a boot: a backend that cannot be reached, so the settings request stays pending
    // and the settings wait runs its length. Without, the request fails at once (no --backend).
    bool withBackendAddress = false;
    std::vector<std::string> gameLoaded;
    std::vector<testsupport::RecordedEvent> analyticsEvents;
    // Registered with the boot's analytics manager by Boot.
    testsupport::RecordingProvider* recordingProvider = nullptr;

private:
    static std::shared_ptr<VTGameSettings::GameSettings> Settings(std::string_view json)
    {
        auto settings = settingstest::ParseSettings(json);
        settings->objectID = "settings";
        return settings;
    }

    settingstest::Answers m_answers;
};

// The same boot with a backend address that cannot be reached, as on a phone without a
// connection: for tests of the settings wait and of what waits for the first settings document.
class SettingsWaitBootTest : public BootTest
{
protected:
    SettingsWaitBootTest() { withBackendAddress = true; }
};

} // namespace boottest
