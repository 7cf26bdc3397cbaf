#pragma once

#include "analytics/attribution/AttributionAccess.h"
#include "analytics/attribution/AttributionManager.h"
#include "analytics/attribution/TrakkoActionsDispatcher.h"
#include "analytics/attribution/TrakkoProvider.h"
#include "core/facade/CoreAccess.h"
#include "core/facade/Zirodadu.h"
#include "core/gamecore/GameCoreAccess.h"
#include "core/progress/ProgressManager.h"
#include "core/save/SaveDataManager.h"
#include "core/save/buckets/BucketUseStats.h"
#include "core/stats/UseStatsManager.h"
#include "core/time/TimeUtils.h"
#include "platform/attribution/TrakkoSdk.h"
#include "platform/plugins/CorePlugins.h"
#include "server/Server.h"
#include "server/ServerAccess.h"
#include "settings/SettingsManagerFixture.h"
#include "support/EngineTest.h"
#include "support/RecordingAnalytics.h"
#include "support/SettingsFeed.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace attributiontest
{

using platform::attribution::TrakkoSdk;
using VTAttribution::Attribution::AttributionManager;
using VTAttribution::Attribution::TrakkoProvider;
using VTCore::Zirodadu;

// A developer key of the issued form.
inline constexpr const char* kDevKey = "Ab3dEf6hIj9kLm2nOp5qRs";

// The services attribution reads, as boot phase one leaves them: the save store with the use
// statistics of a first boot, the backend client (without a player until a test gives one), the
// settings manager fed by the test, the analytics access with a recorder and the game core with
// its progress. The developer key is set; the attribution manager is started by the test.
class AttributionTest : public testsupport::EngineTest
{
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        setenv(TrakkoProvider::DEV_KEY_VARIABLE, kDevKey, 1);
        StartServices();
    }
    void TearDown() override
    {
        StopServices();
        unsetenv(TrakkoProvider::DEV_KEY_VARIABLE);
        EngineTest::TearDown();
    }

    void StartServices()
    {
        platform::RegisterCorePlugins();
        VTAttribution::Attribution::TrakkoActionsDispatcher::Initialize();
        feed = std::make_unique<testsupport::SettingsFeed>();
        save = std::make_unique<VTCore::SaveDataManager>();
        save->Initialise(nullptr);
        stats = std::make_unique<VTCore::UseStatsManager>();
        stats->Initialise(save.get());
        Zirodadu::InitialiseCoreZirodadu(save.get(), nullptr, stats.get(), nullptr, nullptr, nullptr, nullptr,
                                         nullptr, nullptr, nullptr);
        server = std::make_unique<VTServer::Server>();
        server->GetAuthPlayer().authInstallId = "install-1";
        Zirodadu::InitialiseServerZirodadu(server.get(), nullptr, nullptr);
        progress = std::make_unique<VTGameCore::ProgressManager>();
        Zirodadu::InitialiseGameCoreZirodadu(nullptr, progress.get(), nullptr);
        analytics = std::make_unique<testsupport::RecordingAnalytics>();
    }
    void StopServices()
    {
        attribution.reset();
        TrakkoSdk::WaitForCallbacks();
        Zirodadu::Reset();
        analytics.reset();
        progress.reset();
        server.reset();
        stats.reset();
        save.reset();
        feed.reset();
    }

    void Settings(std::string_view json) { feed->Deliver(*settingstest::ParseSettings(json)); }
    void SetBoots(int boots) { save->SetInt(VTCore::BucketUseStats::STATS_BOOT_COUNT, "", boots); }
    void SetInstallAgeHours(double hours)
    {
        save->SetLong(VTCore::BucketUseStats::STATS_INSTALL_TIME, "",
                      VTCore::TimeUtils::GetEpochTimeMills() - static_cast<std::int64_t>(hours * 3600000.0));
    }

    // Makes the attribution manager behind the facade, as the boot does.
    AttributionManager& Start()
    {
        attribution = std::make_unique<AttributionManager>();
        attribution->Initialise();
        Zirodadu::InitialiseAttributionZirodadu(attribution.get());
        return *attribution;
    }
    // The SDK's answers from its thread, carried to the main thread at the next frame.
    void DeliverSdkCallbacks()
    {
        TrakkoSdk::WaitForCallbacks();
        Step();
    }
    TrakkoProvider& Provider() { return static_cast<TrakkoProvider&>(*attribution->provider()); }

    // The names of the events the SDK sent, in order.
    static std::vector<std::string> SentNames()
    {
        std::vector<std::string> names;
        for (const auto& event : TrakkoSdk::events())
            names.push_back(event.name);
        return names;
    }

    std::unique_ptr<testsupport::SettingsFeed> feed;
    std::unique_ptr<VTCore::SaveDataManager> save;
    std::unique_ptr<VTCore::UseStatsManager> stats;
    std::unique_ptr<VTServer::Server> server;
    std::unique_ptr<VTGameCore::ProgressManager> progress;
    std::unique_ptr<testsupport::RecordingAnalytics> analytics;
    std::unique_ptr<AttributionManager> attribution;
};

} // namespace attributiontest
