// The request queue's own cost per request, from QueueRequest to the hand-off to the HTTP layer:
// queue key (JSON and HMAC), coalescing lookup, then at the tick the envelope (request data JSON,
// signature HMAC) and its escaped query string or JSON body, and the HTTP request object. The
// network is not part of it: the hand-off drops the built request.

#include "engine/core/Engine.h"
#include "server/BackendAddresses.h"
#include "server/QueueItem.h"
#include "server/Server.h"
#include "server/http/Request.h"

#include "bench/ScratchDir.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <stdexcept>
#include <string>

namespace
{
namespace fs = std::filesystem;
using VTCore::Variant;
constexpr int kRequests = 1000;

// Stops at the hand-off to the HTTP layer.
class HandOffServer : public VTServer::Server
{
public:
    std::size_t handedOff = 0;
    std::size_t bytes = 0;

protected:
    void Send(std::unique_ptr<VTServer::HTTP::Request> request, VTServer::QueueItem&) override
    {
        ++handedOff;
        bytes += request->uri().size() + request->bodyRaw().value_or(std::string()).size();
    }
};

// Arguments as the request builders make them: the base options and a few of the request's own.
Variant::Table Arguments(int n)
{
    return Variant::Table{{"limit", 1000},
                          {"sort_by", "new"},
                          {"player_id", "65f1c0ffee0000000000abcd"},
                          {"item_code", "cup_sleeve_" + std::to_string(n)},
                          {"amount", n},
                          {"is_reward_type", n % 2 == 0}};
}

void QueueToHttpLayer(benchmark::State& state, const char* method)
{
    bench::ScratchDir dir{"queue-bench"};
    engine::EngineOptions options;
    options.dataDirectory = dir.path() / "data";
    options.cacheDirectory = dir.path() / "cache";
    options.resourcesDirectory = dir.path() / "resources";
    engine::Engine engine(options);
    VTServer::BackendAddresses::Override("https://127.0.0.1:8443/", "https://127.0.0.1:8443/");

    HandOffServer server;
    server.Initialise(nullptr);
    // A player exists, so every request is signed and names it.
    server.GetAuthPlayer().SaveAuth("65f1c0ffee0000000000abcd",
                                    "XrY6w0b1dQm2vZt4KpL8sN3aF5gH7jC9eB1uD0iA2oE=");

    for (auto _ : state)
    {
        state.PauseTiming();
        server.GetRequestQueue().clear();
        std::vector<VTServer::Server::Request> requests(kRequests);
        for (int i = 0; i < kRequests; ++i)
        {
            requests[i].method = method;
            requests[i].endpoint = "inventory/consume";
            requests[i].requestData.args = Arguments(i);
        }
        state.ResumeTiming();

        for (auto& request : requests)
            server.QueueRequest(std::move(request), "bench", nullptr, nullptr, nullptr, 0, -1.f);
        server.CheckQueue();
    }
    if (server.handedOff != static_cast<std::size_t>(state.iterations()) * kRequests)
        state.SkipWithError("not every request reached the hand-off");
    state.SetItemsProcessed(state.iterations() * kRequests);
    state.counters["per_request"] = benchmark::Counter(
        kRequests, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    state.counters["bytes_per_request"] =
        static_cast<double>(server.bytes) / static_cast<double>(state.iterations() * kRequests);
}

void BM_QueueToHttpLayer_GET(benchmark::State& state)
{
    QueueToHttpLayer(state, "GET");
}
BENCHMARK(BM_QueueToHttpLayer_GET)->Unit(benchmark::kMillisecond);

void BM_QueueToHttpLayer_POST(benchmark::State& state)
{
    QueueToHttpLayer(state, "POST");
}
BENCHMARK(BM_QueueToHttpLayer_POST)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
