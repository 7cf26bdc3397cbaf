// The analytics upload's own cost: one event from the construction of its schema (common
// parameters included) into the upload cache, and a flush of 1,000 cached events into one body
// handed to the request queue (the read-time parameters, the derived fields, the JSON of every
// event, the queue's key of the body). The network is not part of it: the queue is never ticked.

#include "analytics/providers/StreamUploadProvider.h"
#include "analytics/schemas/GenericEvent.h"
#include "core/facade/Zirodadu.h"
#include "core/json/JsonSerializer.h"
#include "core/network/NTPServerTimeManager.h"
#include "core/save/SaveDataManager.h"
#include "engine/core/Engine.h"
#include "server/BackendAddresses.h"
#include "server/Server.h"
#include "settings/manager/GameSettingsManager.h"
#include "settings/sections/GameSettings.h"

#include "bench/ScratchDir.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>

namespace
{
using VTAnalytics::Analytics::GenericEvent;
using VTAnalytics::Analytics::StreamUploadProvider;
using VTCore::Zirodadu;

constexpr int kFlushEvents = 1000;

// A settings document that only the test's countToSend decides.
struct Document : VTGameSettings::GameSettingsManager::IDelegate
{
    std::shared_ptr<const VTGameSettings::GameSettings> document;
    std::shared_ptr<const VTGameSettings::GameSettings> GetGameSettings() override { return document; }
};

// The services the upload reads, as after boot phase one, with a player and network time.
class Services
{
public:
    explicit Services(int countToSend) : m_dir("analytics-bench")
    {
        engine::EngineOptions options;
        options.dataDirectory = m_dir.path() / "data";
        options.cacheDirectory = m_dir.path() / "cache";
        options.resourcesDirectory = m_dir.path() / "resources";
        m_engine = std::make_unique<engine::Engine>(options);
        VTServer::BackendAddresses::Override("https://127.0.0.1:8443/", "https://127.0.0.1:8443/");
        m_save.Initialise(nullptr);
        Zirodadu::InitialiseCoreZirodadu(&m_save, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                         nullptr, nullptr, nullptr);
        m_server.Initialise(nullptr);
        m_server.GetAuthPlayer().SaveAuth("65f1c0ffee0000000000abcd",
                                          "XrY6w0b1dQm2vZt4KpL8sN3aF5gH7jC9eB1uD0iA2oE=");
        Zirodadu::InitialiseServerZirodadu(&m_server, nullptr, nullptr);
        bool parsed = false;
        const VTCore::Variant json = VTCore::JsonSerializer::JsonDecode(
            R"({"streamUploadSettings":{"enabled":true,"apiEndPoint":"https://127.0.0.1:8443/events","countToSend":)" +
                std::to_string(countToSend) + "}}",
            parsed);
        auto document = std::make_shared<VTGameSettings::GameSettings>();
        document->ParseResponse(json.AsTable(), true);
        m_document.document = document;
        m_settings.Initialise(&m_document);
        Zirodadu::InitialiseGameSettingsZirodadu(&m_settings);
        VTCore::NTPServerTimeManager::SetTime(VTCore::DateTime(std::chrono::milliseconds(1'900'000'000'000)));
        // The first read of the settings asks for a refresh; later reads do not.
        m_settings.GetGameSettings();
    }

    VTServer::Server& server() { return m_server; }

private:
    bench::ScratchDir m_dir;
    std::unique_ptr<engine::Engine> m_engine;
    VTCore::SaveDataManager m_save;
    VTServer::Server m_server;
    Document m_document;
    VTGameSettings::GameSettingsManager m_settings;
};

// A typical game event: name, level and stage, two generic values.
GenericEvent MakeEvent(int i)
{
    GenericEvent event(3, i % 5);
    event.SetEventName("station_upgrade");
    event.SetStringParam(0, "HotCup");
    event.SetIntParam(0, i);
    return event;
}

void BM_EventIntoUploadCache(benchmark::State& state)
{
    Services services(1'000'000'000);
    StreamUploadProvider provider;
    int i = 0;
    for (auto _ : state)
    {
        provider.LogEvent(MakeEvent(i++));
        if (provider.Cache().size() >= 10'000)
        {
            state.PauseTiming();
            provider.FlushSession();
            services.server().GetRequestQueue().clear();
            state.ResumeTiming();
        }
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_EventIntoUploadCache)->Unit(benchmark::kMicrosecond);

void BM_FlushThousandCachedEvents(benchmark::State& state)
{
    Services services(kFlushEvents + 1);
    StreamUploadProvider provider;
    for (auto _ : state)
    {
        state.PauseTiming();
        services.server().GetRequestQueue().clear();
        for (int i = 0; i < kFlushEvents; ++i)
            provider.LogEvent(MakeEvent(i));
        state.ResumeTiming();
        provider.FlushSession();
    }
    if (!provider.Cache().empty() || services.server().GetRequestQueue().size() != 1)
        state.SkipWithError("the flush did not hand one body to the queue");
    state.counters["events"] = kFlushEvents;
}
BENCHMARK(BM_FlushThousandCachedEvents)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
