#include "server/ServerTestFixture.h"

#include "server/requests/PlayersRequest.h"

#include <gtest/gtest.h>

#include <malloc.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <iostream>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace backendtest
{
namespace
{

// 2,000 requests against the stand-in backend: one in ten answered 500, one in twenty answered only
// after its caller's response time-out, one in fifty dropped without an answer before it is answered.
// Every caller must hear exactly one outcome, the queue's bookkeeping must empty again, and the
// process's memory must come back near where it stood.
class BackendLoadTest : public ServerTest
{
protected:
    // Each answer carries this much padding, so that keeping every answer would show. Blocks this
    // large are mapped one by one and given back when freed (MMAP_THRESHOLD below), so a freed
    // answer leaves no fragments in the heap that resident size would still count.
    static constexpr std::size_t ANSWER_PADDING = 64 * 1024;
    static constexpr int MMAP_THRESHOLD = 32 * 1024;
    // Keeping the answers of the 1,600 requests after the baseline would add six times this in
    // padding alone (and each answer is held as text and as decoded values).
    static constexpr long MEMORY_TOLERANCE_BYTES = 16L * 1024 * 1024;

    // Resident size in bytes, after handing freed heap pages back to the system.
    static long ResidentBytes()
    {
        malloc_trim(0);
        long pages = 0;
        long resident = 0;
        if (std::FILE* statm = std::fopen("/proc/self/statm", "r"))
        {
            if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2) resident = 0;
            std::fclose(statm);
        }
        return resident * ::sysconf(_SC_PAGESIZE);
    }

    enum class Kind
    {
        Ok,
        ServerError,
        TimedOut,
        Closed,
    };
    static Kind KindOf(int n)
    {
        if (n % 10 == 0) return Kind::ServerError;
        if (n % 20 == 1) return Kind::TimedOut;
        if (n % 50 == 2) return Kind::Closed;
        return Kind::Ok;
    }
};

TEST_F(BackendLoadTest, EveryCallerHearsExactlyOneOutcomeAndNothingIsLeftBehind)
{
    constexpr int REQUESTS = 2000;
    constexpr int WAVE = 40;
    std::mutex mutex;
    std::map<int, int> attempts;
    // Set once a caller has heard its time-out; the stand-in answers those requests only then.
    std::vector<std::atomic<bool>> gaveUp(REQUESTS);
    backend.SetRoute("GET", "load",
                     [&](const testsupport::StandInBackend::Call& call)
                     {
                         const int n = call.args()["n"].AsInt();
                         int attempt = 0;
                         {
                             std::lock_guard lock(mutex);
                             attempt = ++attempts[n];
                         }
                         switch (KindOf(n))
                         {
                         case Kind::ServerError:
                             return Answer::Raw(500, "upstream failed");
                         case Kind::TimedOut:
                         {
                             // The answer comes after the caller's time-out however slowly the frames run; a
                             // fixed delay would race the engine clock on a loaded machine.
                             const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(30);
                             while (!gaveUp[n].load() && std::chrono::steady_clock::now() < limit)
                                 std::this_thread::sleep_for(std::chrono::milliseconds(1));
                             return Answer::Envelope(200, Variant::MakeTable());
                         }
                         case Kind::Closed:
                             // libcurl repeats a request once on its own when a reused connection closes.
                             if (attempt <= 2) return Answer::ClosedConnection();
                             [[fallthrough]];
                         case Kind::Ok:
                             break;
                         }
                         return Answer::Envelope(
                             200,
                             Variant(Variant::Table{{"n", n}, {"pad", std::string(ANSWER_PADDING, 'x')}}));
                     });

    server = std::make_unique<Server>();
    server->Initialise(nullptr);
    bool created = false;
    VTServer::PlayersRequest::CreateUser(
        *server, "en_GB", nullptr, [&](ResponseObjectHandler*) { created = true; }, nullptr, std::nullopt);
    ASSERT_TRUE(StepUntil([&] { return created; }));
    ASSERT_FALSE(server->GetAuthPlayer().authPlayerId.empty());
    ASSERT_TRUE(StepUntil([&] { return server->GetRequestQueue().empty(); }));

    struct Outcomes
    {
        int finished = 0;
        std::vector<int> errors;
    };
    std::vector<Outcomes> heard(REQUESTS);
    const auto allHeard = [&](int from, int to)
    {
        for (int n = from; n < to; ++n)
            if (heard[n].finished + static_cast<int>(heard[n].errors.size()) == 0) return false;
        return true;
    };
    // In waves, as a game sends them: the stand-in serves each kept-alive connection on a thread of
    // its own, so thousands of connections at once would only measure its thread pool.
    mallopt(M_MMAP_THRESHOLD, MMAP_THRESHOLD);
    // The baseline is taken once the first waves have warmed up the pools, arenas and threads.
    constexpr int BASELINE_AFTER = 400;
    long baseline = 0;
    const auto start = std::chrono::steady_clock::now();
    for (int wave = 0; wave < REQUESTS; wave += WAVE)
    {
        if (wave == BASELINE_AFTER)
        {
            backend.ClearLog();
            baseline = ResidentBytes();
        }
        for (int n = wave; n < wave + WAVE; ++n)
        {
            Server::Request request = MakeRequest("GET", "load", Variant::Table{{"n", n}});
            const float timeout = KindOf(n) == Kind::TimedOut ? 0.1f : -1.f;
            server->QueueRequest(
                std::move(request), "load",
                [&heard, &gaveUp, n](const Variant::Table& error)
                {
                    heard[n].errors.push_back(Variant(error)["code"].AsInt());
                    gaveUp[n] = true;
                },
                [&heard, n](ResponseObjectHandler*) { ++heard[n].finished; }, nullptr, 0, timeout);
        }
        ASSERT_TRUE(StepUntil([&] { return allHeard(wave, wave + WAVE); }, std::chrono::seconds(60))) << wave;
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    ASSERT_TRUE(StepUntil([&] { return server->GetRequestQueue().empty(); }));
    // Late answers to the timed-out requests arrive or are aborted; none reaches a caller again.
    Step(60);

    int finished = 0;
    int serverErrors = 0;
    int timeouts = 0;
    for (int n = 0; n < REQUESTS; ++n)
    {
        const Outcomes& o = heard[n];
        ASSERT_EQ(o.finished + o.errors.size(), 1u) << n;
        switch (KindOf(n))
        {
        case Kind::ServerError:
            ASSERT_EQ(o.errors, std::vector<int>{500}) << n;
            ++serverErrors;
            break;
        case Kind::TimedOut:
            ASSERT_EQ(o.errors, std::vector<int>{Server::REQUEST_TIMEOUT}) << n;
            ++timeouts;
            break;
        case Kind::Closed:
        case Kind::Ok:
            ASSERT_EQ(o.finished, 1) << n;
            ++finished;
            break;
        }
    }
    EXPECT_EQ(serverErrors, REQUESTS / 10);
    EXPECT_EQ(timeouts, REQUESTS / 20);
    EXPECT_EQ(finished + serverErrors + timeouts, REQUESTS);
    EXPECT_TRUE(server->GetRequestQueue().empty());
    EXPECT_EQ(server->PendingExchanges(), 0u);
    EXPECT_EQ(server->ProcessingAnswers(), 0u);
#if defined(__SANITIZE_ADDRESS__)
    const bool sanitized = true;
#elif defined(__has_feature)
    const bool sanitized = __has_feature(address_sanitizer);
#else
    const bool sanitized = false;
#endif
    // The cache keeps every answer by design until it is cleared; what stays after that is kept
    // by nobody.
    server->ClearCache();
    backend.ClearLog();
    const long after = ResidentBytes();
    std::cout << "[ load ] resident " << baseline / 1024 << " KiB after " << BASELINE_AFTER << " requests, "
              << after / 1024 << " KiB after " << REQUESTS << "\n";
    if (!sanitized)
    {
        ASSERT_GT(baseline, 0) << "/proc/self/statm unreadable";
        EXPECT_LT(after - baseline, MEMORY_TOLERANCE_BYTES) << "memory grew with the requests";
    }
    std::cout << "[ load ] " << REQUESTS << " requests in " << seconds << " s: " << REQUESTS / seconds
              << " requests/s\n";
    RecordProperty("requests_per_second", std::to_string(REQUESTS / seconds));
    // The address sanitizer holds freed memory back in its quarantine, so resident size says
    // nothing about leaks there; its own leak check covers that build.
    if (sanitized) GTEST_SKIP() << "resident size not checked under the address sanitizer";
}

} // namespace
} // namespace backendtest
