// Requests per second and latency of WebRequest against the local HTTP server on loopback,
// one at a time and twenty in flight, beside the same requests made by the curl command-line
// tool in the same run (one curl process per batch of URLs, so its start-up is spread out).
#include "engine/net/WebRequest.h"
#include "support/LocalHttpServer.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <thread>
#include <vector>

namespace
{
using engine::WebRequest;

// URLs handed to one curl process; each iteration of the curl benchmark therefore counts as 400
// requests.
constexpr int kCurlBatch = 400;

test::LocalHttpServer& Server()
{
    static test::LocalHttpServer server(test::LocalHttpServer::Scheme::Http);
    return server;
}

// The reply is registered before the URL is first handed out, so no request can arrive ahead of
// it.
const std::string& PingUrl()
{
    static const std::string url = []
    {
        test::LocalHttpServer::Reply pong;
        pong.body = "pong";
        Server().Answer("GET", "/ping", pong);
        return Server().Url("/ping");
    }();
    return url;
}

// Called after the timing loop, when the iteration count is final. Rate plus invert turns the
// count into seconds per request: 1,000 requests in 2 s give 0.002.
void PerRequest(benchmark::State& state, int requestsPerIteration)
{
    const auto items = static_cast<int64_t>(state.iterations()) * requestsPerIteration;
    state.SetItemsProcessed(items);
    state.counters["per_request"] = benchmark::Counter(
        static_cast<double>(items), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// An iteration sends a whole batch and then waits for all of it, so the number in flight falls as
// replies arrive and the slowest request sets the time.
void BM_WebRequest(benchmark::State& state)
{
    const int inFlight = static_cast<int>(state.range(0));
    const std::string& url = PingUrl();
    std::vector<std::unique_ptr<WebRequest>> requests(inFlight);
    for (auto _ : state)
    {
        for (auto& request : requests)
        {
            request = std::make_unique<WebRequest>(WebRequest::Method::Get, url);
            request->Send();
        }
        for (auto& request : requests)
        {
            // Yielding instead of sleeping keeps a sleep interval from being added to the latency.
            while (!request->isDone())
                std::this_thread::yield();
            if (request->result() != WebRequest::Result::Success)
            {
                state.SkipWithError(request->error().c_str());
                return;
            }
        }
    }
    PerRequest(state, inFlight);
}
BENCHMARK(BM_WebRequest)->Arg(1)->Arg(20)->UseRealTime()->MinTime(2.0);

void BM_CurlCommandLine(benchmark::State& state)
{
    const int inFlight = static_cast<int>(state.range(0));
    // The inner block closes the stream, and so flushes the config, before curl reads it.
    const auto config = std::filesystem::temp_directory_path() / "tazzaroll-bench-curl.cfg";
    {
        std::ofstream out(config);
        for (int i = 0; i < kCurlBatch; ++i)
            out << "url = \"" << PingUrl() << "\"\noutput = \"/dev/null\"\n";
    }
    std::string command = "curl --silent --no-progress-meter --fail";
    // Without the parallel options curl fetches the URLs one after another, which matches the
    // single-request case.
    if (inFlight > 1)
        command += " --parallel --parallel-immediate --parallel-max " + std::to_string(inFlight);
    command += " --config " + config.string();
    for (auto _ : state)
    {
        // With --fail an HTTP error status also gives a non-zero exit code, not just a failed
        // connection.
        if (std::system(command.c_str()) != 0)
        {
            state.SkipWithError("curl failed");
            // Leaving the loop rather than returning lets the config file be removed below.
            break;
        }
    }
    std::filesystem::remove(config);
    PerRequest(state, kCurlBatch);
}
// Wall-clock time is needed because the work happens in a child process, whose CPU time is not
// this thread's.
BENCHMARK(BM_CurlCommandLine)->Arg(1)->Arg(20)->UseRealTime()->MinTime(2.0);

} // namespace

BENCHMARK_MAIN();
