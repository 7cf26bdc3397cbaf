/*
 * Drives the HTTP client against servers on loopback and checks what both sides saw: the request's
 * result, code, error and body, and the server's log of arrivals. A request is configured, sent,
 * then polled until done, since the transfer runs in the background. Completion callbacks are
 * separate: they wait until a test calls DispatchCompleted. The CA bundle is shared by all
 * requests in the process, so the fixture sets it before each test and resets it afterwards. Later
 * tests cover destruction in flight, process exit, downloads to a file and the shortening of URLs
 * for logs.
 */
#include "engine/net/WebRequest.h"
#include "engine/core/Log.h"
#include "support/LocalHttpServer.h"

#include <gtest/gtest.h>
#include <openssl/evp.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <future>
#include <memory>
#include <random>
#include <thread>

namespace
{
using engine::WebRequest;
using test::LocalHttpServer;
using Method = WebRequest::Method;
using Result = WebRequest::Result;
using namespace std::chrono_literals;

// Real network I/O on loopback: bounded polling, no timing asserted.
bool WaitUntil(const std::function<bool()>& condition, std::chrono::seconds limit = 10s)
{
    // The steady clock keeps the limit right even if the system time is changed during the wait.
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!condition())
    {
        // The condition is tested before the deadline, so one that already holds succeeds whatever
        // the limit is.
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(1ms);
    }
    return true;
}

// Polls for up to ten seconds and runs no callbacks. Callers assert on the result, because the
// fields read afterwards mean little while the request is still running.
bool WaitDone(const WebRequest& request)
{
    return WaitUntil([&] { return request.isDone(); });
}

// Returns the digest as 64 lowercase hex digits, two per byte with the high half first: the byte
// 0xAF becomes "af".
std::string Sha256(std::string_view bytes)
{
    // Sized for the largest digest OpenSSL offers; EVP_Digest sets length to the 32 bytes SHA-256
    // really uses, and the loop stops there.
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    EVP_Digest(bytes.data(), bytes.size(), digest, &length, EVP_sha256(), nullptr);
    static const char* hex = "0123456789abcdef";
    std::string text;
    for (unsigned int i = 0; i < length; ++i)
        text += {hex[digest[i] >> 4], hex[digest[i] & 15]};
    return text;
}

// Collects what the engine logs, from any thread.
class LogCapture
{
public:
    // The sink is installed in the body, when the mutex and the line list already exist, so a
    // message from another thread can be stored at once. The sink holds a pointer to this object,
    // which therefore must stay at one address until the destructor swaps the sink back.
    LogCapture()
    {
        m_previous = engine::Log::SetSink(
            [this](engine::LogLevel, std::string_view message)
            {
                std::lock_guard lock(m_mutex);
                // Copies the text into a string, because the view need not outlive the call.
                m_lines.emplace_back(message);
            });
    }
    // Puts back the sink found at construction, so nested captures have to end in reverse order.
    ~LogCapture() { engine::Log::SetSink(m_previous); }
    bool Contains(std::string_view part) const
    {
        std::lock_guard lock(m_mutex);
        for (const auto& line : m_lines)
            if (line.find(part) != std::string::npos) return true;
        return false;
    }

private:
    engine::Log::Sink m_previous;
    // Mutable so that the const Contains can lock it against threads that are still logging.
    mutable std::mutex m_mutex;
    std::vector<std::string> m_lines;
};

// Gives each test its own HTTPS server with an empty request log, and makes the client trust that
// server's CA while the test runs.
class WebRequestTest : public ::testing::Test
{
protected:
    void SetUp() override { WebRequest::SetCaBundle(server.caPath()); }
    void TearDown() override { WebRequest::SetCaBundle(""); }

    // The request is already sent when this returns. A test that needs a timeout, size limit,
    // header or callback builds its request by hand instead.
    std::unique_ptr<WebRequest> Get(std::string_view path)
    {
        auto request = std::make_unique<WebRequest>(Method::Get, server.Url(path));
        request->Send();
        return request;
    }

    // Being a member, it is constructed before SetUp asks for its CA path and outlives the local
    // requests of a test body.
    LocalHttpServer server{LocalHttpServer::Scheme::Https};
};

TEST_F(WebRequestTest, GetOverVerifiedTlsCarriesQueryHeadersAndAnswer)
{
    LocalHttpServer::Reply reply;
    reply.body = R"({"cups":3})";
    reply.contentType = "application/json";
    // X-Multi is sent twice on purpose: the client must join repeated headers into one value, "a,
    // b", in the order they arrived.
    reply.headers = {{"X-Cafe-Tag", "espresso"}, {"X-Multi", "a"}, {"X-Multi", "b"}};
    server.Answer("GET", "/menu", reply);

    WebRequest request(Method::Get, server.Url("/menu?level=3&name=caf%C3%A9"));
    EXPECT_TRUE(request.SetHeader("X-Client", "first"));
    // Differs from the line above only in case, so the client must treat both as one header and
    // send the later value.
    EXPECT_TRUE(request.SetHeader("x-client", "tazzaroll"));
    request.Send();
    ASSERT_TRUE(WaitDone(request));

    EXPECT_EQ(request.result(), Result::Success);
    EXPECT_EQ(request.responseCode(), 200);
    EXPECT_EQ(request.error(), "");
    EXPECT_EQ(request.text(), R"({"cups":3})");
    EXPECT_EQ(request.data().size(), request.text().size());
    EXPECT_EQ(request.GetResponseHeader("x-cafe-tag"), "espresso");
    EXPECT_EQ(request.GetResponseHeader("CONTENT-TYPE"), "application/json");
    EXPECT_EQ(request.GetResponseHeader("x-multi"), "a, b");
    EXPECT_EQ(request.GetResponseHeader("X-Absent"), "");
    EXPECT_FLOAT_EQ(request.downloadProgress(), 1.0f);

    const auto log = server.requests();
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0].method, "GET");
    EXPECT_EQ(log[0].path, "/menu");
    // The server logs decoded values: the escaped bytes C3 A9 are the UTF-8 form of é.
    EXPECT_EQ(log[0].query, (std::multimap<std::string, std::string>{{"level", "3"}, {"name", "café"}}));
    EXPECT_EQ(log[0].Header("X-Client"), "tazzaroll") << "a second SetHeader of the same name replaces it";
}

TEST_F(WebRequestTest, EachMethodReachesTheServerWithItsBody)
{
    // The ë takes two bytes in UTF-8, so a length counted in characters would cut the body short.
    const std::string json = R"({"player":"Zoë","score":1200})";
    struct Case
    {
        Method method;
        const char* name;
        bool carriesBody;
    };
    for (const Case& c : {Case{Method::Get, "GET", false}, Case{Method::Post, "POST", true},
                          Case{Method::Put, "PUT", true}, Case{Method::Head, "HEAD", false}})
    {
        SCOPED_TRACE(c.name);
        LocalHttpServer::Reply reply;
        // Echoing the method and body lets the response itself show what arrived, for example
        // "PUT:" followed by the JSON.
        reply.handler = [](const LocalHttpServer::Request& in)
        {
            LocalHttpServer::Reply echo;
            // A 201 shows that success isn't tied to the code 200.
            echo.status = 201;
            echo.body = in.method + ":" + in.body;
            return echo;
        };
        server.Answer(c.name, "/scores", reply);
        // The log grows across the loop, so each round checks for exactly one more entry than
        // before.
        const std::size_t before = server.requestCount();

        WebRequest request(c.method, server.Url("/scores"));
        request.SetHeader("Content-Type", "application/json");
        if (c.carriesBody) request.SetBody(json);
        request.Send();
        ASSERT_TRUE(WaitDone(request));

        EXPECT_EQ(request.result(), Result::Success) << request.error();
        EXPECT_EQ(request.responseCode(), 201);
        const std::string expected = std::string(c.name) + ":" + (c.carriesBody ? json : "");
        if (c.method == Method::Head)
        {
            // The answer to a HEAD has no body but still announces the length a body would have:
            // here "HEAD:", so 5.
            EXPECT_EQ(request.text(), "");
            EXPECT_EQ(request.GetResponseHeader("Content-Length"), std::to_string(expected.size()));
        }
        else
        {
            EXPECT_EQ(request.text(), expected);
        }
        const auto log = server.requests();
        ASSERT_EQ(log.size(), before + 1);
        EXPECT_EQ(log.back().method, c.name);
        EXPECT_EQ(log.back().body, c.carriesBody ? json : "");
        EXPECT_EQ(log.back().Header("Content-Type"), "application/json");
        // With an Expect header the client could hold the body back until the server sends an
        // interim answer, so none may be sent.
        EXPECT_EQ(log.back().Header("Expect"), "");
    }
}

TEST_F(WebRequestTest, UntrustedCertificateFailsWithoutReachingTheServer)
{
    // Runs only to provide a valid CA file that did not sign the fixture server's certificate.
    LocalHttpServer stranger(LocalHttpServer::Scheme::Https);
    for (const std::string& bundle : {stranger.caPath(), std::string()})
    {
        SCOPED_TRACE(bundle.empty() ? "system trust store" : "another CA");
        // Replaces the bundle set by the fixture; TearDown resets it, so later tests aren't
        // affected.
        WebRequest::SetCaBundle(bundle);
        auto request = Get("/menu");
        ASSERT_TRUE(WaitDone(*request));
        EXPECT_EQ(request->result(), Result::ConnectionError);
        EXPECT_EQ(request->responseCode(), 0);
        EXPECT_NE(request->error(), "");
    }
    // Verification fails during the TLS handshake, before any HTTP is sent, so the server must
    // have logged nothing.
    EXPECT_EQ(server.requestCount(), 0u);
}

TEST_F(WebRequestTest, ServerThatNeverAnswersIsAbortedOrTimesOut)
{
    LocalHttpServer::Reply hang;
    hang.hang = true;
    server.Answer("GET", "/hang", hang);

    int callbacks = 0;
    WebRequest aborted(Method::Get, server.Url("/hang"));
    aborted.SetOnCompleted(
        [&](WebRequest& done)
        {
            EXPECT_EQ(&done, &aborted);
            ++callbacks;
        });
    aborted.Send();
    // Without this wait the abort could hit a request that had not left yet, and the case of a
    // server holding it open would go untested.
    ASSERT_TRUE(server.WaitForRequests(1, 10s));
    EXPECT_FALSE(aborted.isDone());
    aborted.Abort();
    EXPECT_TRUE(aborted.isDone()) << "an abort ends the request at once";
    EXPECT_EQ(aborted.result(), Result::ConnectionError);
    EXPECT_EQ(aborted.error(), WebRequest::kErrorAborted);
    EXPECT_EQ(aborted.responseCode(), 0);
    // An aborted request still owes its callback, which is delivered through the dispatch like
    // that of any other finished request.
    WebRequest::DispatchCompleted();
    EXPECT_EQ(callbacks, 1);

    WebRequest timed(Method::Get, server.Url("/hang"));
    // The server never answers this path, so only the client's own limit can end the request.
    timed.SetTimeout(0.3);
    timed.Send();
    ASSERT_TRUE(WaitDone(timed));
    EXPECT_EQ(timed.result(), Result::ConnectionError);
    EXPECT_EQ(timed.error(), WebRequest::kErrorTimeout);
    EXPECT_EQ(timed.responseCode(), 0);
    WebRequest::DispatchCompleted();
    // The count stays at 1: the timed request has no callback, and the aborted one has already had
    // its turn.
    EXPECT_EQ(callbacks, 1);
}

TEST_F(WebRequestTest, ConnectionClosedWithoutAnswerIsAConnectionError)
{
    LocalHttpServer::Reply drop;
    drop.closeConnection = true;
    server.Answer("POST", "/drop", drop);

    WebRequest request(Method::Post, server.Url("/drop"));
    request.SetBody(std::string("x"));
    request.Send();
    ASSERT_TRUE(WaitDone(request));
    // The request did arrive, so the error below comes from the missing answer and not from a
    // failed connect.
    ASSERT_EQ(server.requestCount(), 1u);
    EXPECT_EQ(server.requests()[0].Header("Content-Type"), "") << "no content type the caller did not set";
    EXPECT_EQ(request.result(), Result::ConnectionError);
    EXPECT_EQ(request.responseCode(), 0);
    EXPECT_NE(request.error(), "");
    EXPECT_EQ(request.text(), "");
}

// A client may be tempted to resend when a reused connection closes under it. For a POST or PUT
// that could carry out the same order twice, so the request must fail after one attempt.
TEST_F(WebRequestTest, AKeptAliveConnectionClosingAsAPostOrPutArrivesSendsItOnce)
{
    server.Answer("GET", "/warm", LocalHttpServer::Reply{});
    LocalHttpServer::Reply drop;
    drop.closeConnection = true;
    server.Answer("POST", "/once", drop);
    server.Answer("PUT", "/once", drop);

    for (const Method method : {Method::Post, Method::Put})
    {
        const std::string name = method == Method::Post ? "POST" : "PUT";
        // A finished GET leaves its connection open for the next request to the same host.
        const auto warm = Get("/warm");
        ASSERT_TRUE(WaitDone(*warm)) << name;
        ASSERT_EQ(warm->result(), Result::Success) << name;

        // Counts callbacks, so a hidden second attempt that reported its own outcome would show up
        // as 2.
        int outcomes = 0;
        WebRequest request(method, server.Url("/once"));
        request.SetBody(std::string("{\"order\":1}"));
        request.SetOnCompleted([&](WebRequest&) { ++outcomes; });
        request.Send();
        ASSERT_TRUE(WaitDone(request)) << name;
        WebRequest::DispatchCompleted();
        EXPECT_EQ(request.result(), Result::ConnectionError) << name;
        EXPECT_EQ(outcomes, 1) << name;
        // A later request proves the server has logged everything this one caused.
        const auto after = Get("/warm");
        ASSERT_TRUE(WaitDone(*after)) << name;
        // The log holds both rounds and the warm-up requests, so only entries with this round's
        // method and path are counted; each match adds 1.
        int received = 0;
        for (const auto& logged : server.requests())
            received += logged.method == name && logged.path == "/once";
        EXPECT_EQ(received, 1) << name << " reached the server more than once";
    }
}

TEST_F(WebRequestTest, ErrorStatusKeepsBodyAndReportsStatusLine)
{
    LocalHttpServer::Reply failure;
    failure.status = 500;
    failure.body = R"({"error":"boom"})";
    server.Answer("GET", "/fail", failure);

    struct Case
    {
        const char* path;
        long code;
        const char* body;
        const char* error;
    };
    // The first path has a scripted failure; the second was never registered and gets the server's
    // own 404. Both are complete answers, so they count as protocol errors that keep code and
    // body, unlike connection errors, whose code is 0.
    for (const Case& c : {Case{"/fail", 500, R"({"error":"boom"})", "HTTP/1.1 500 Internal Server Error"},
                          Case{"/nowhere", 404, "Not Found", "HTTP/1.1 404 Not Found"}})
    {
        SCOPED_TRACE(c.path);
        auto request = Get(c.path);
        ASSERT_TRUE(WaitDone(*request));
        EXPECT_EQ(request->result(), Result::ProtocolError);
        EXPECT_EQ(request->responseCode(), c.code);
        EXPECT_EQ(request->text(), c.body);
        EXPECT_EQ(request->error(), c.error);
    }
}

// Plain HTTP is accepted only when the host really is loopback. The refused list holds addresses
// that merely resemble it, other schemes and text that isn't a URL.
TEST(WebRequestPolicy, PlainHttpIsRefusedOffLoopback)
{
    LocalHttpServer local(LocalHttpServer::Scheme::Http);
    LocalHttpServer::Reply pong;
    pong.body = "pong";
    local.Answer("GET", "/ping", pong);

    struct Case
    {
        std::string url;
        std::string_view error;
    };
    // Refused at Send, before any I/O; none of these is ever contacted.
    const std::vector<Case> refused = {
        {"http://host.invalid/", WebRequest::kErrorInsecure},
        {"http://0.0.0.0:" + std::to_string(local.port()) + "/ping", WebRequest::kErrorInsecure},
        {"http://127.0.0.1.invalid/ping", WebRequest::kErrorInsecure},
        {"http://localhost.invalid/ping", WebRequest::kErrorInsecure},
        {"http://127.0.0.1@host.invalid/ping", WebRequest::kErrorInsecure},
        {"ftp://127.0.0.1/ping", WebRequest::kErrorUnsupportedProtocol},
        {"file:///etc/hostname", WebRequest::kErrorUnsupportedProtocol},
        {"not a url", WebRequest::kErrorMalformedUrl},
    };
    for (const Case& c : refused)
    {
        SCOPED_TRACE(c.url);
        WebRequest request(Method::Get, c.url);
        request.Send();
        // Checked without waiting, since the refusal must be complete when Send returns.
        EXPECT_TRUE(request.isDone());
        EXPECT_EQ(request.result(), Result::ConnectionError);
        EXPECT_EQ(request.error(), c.error);
    }
    EXPECT_EQ(local.requestCount(), 0u);

    const std::string port = std::to_string(local.port());
    // The mixed-case entry makes sure host names are compared without regard to case.
    for (const std::string& url : {"http://127.0.0.1:" + port + "/ping", "http://localhost:" + port + "/ping",
                                   "http://LocalHost:" + port + "/ping"})
    {
        SCOPED_TRACE(url);
        WebRequest request(Method::Get, url);
        request.Send();
        ASSERT_TRUE(WaitDone(request));
        EXPECT_EQ(request.result(), Result::Success) << request.error();
        EXPECT_EQ(request.text(), "pong");
    }
}

TEST_F(WebRequestTest, RedirectsAreFollowedToHttpsOnly)
{
    LocalHttpServer plain(LocalHttpServer::Scheme::Http);
    LocalHttpServer::Reply target;
    target.body = "moved here";
    // Both servers can answer /new, so a redirect to plain HTTP would succeed if it were followed.
    // The failure below must therefore be the client's refusal.
    server.Answer("GET", "/new", target);
    plain.Answer("GET", "/new", target);
    LocalHttpServer::Reply toHttps;
    toHttps.status = 302;
    toHttps.headers = {{"Location", server.Url("/new")}};
    server.Answer("GET", "/old", toHttps);
    LocalHttpServer::Reply toHttp;
    toHttp.status = 302;
    toHttp.headers = {{"Location", plain.Url("/new")}};
    server.Answer("GET", "/downgrade", toHttp);

    auto followed = Get("/old");
    ASSERT_TRUE(WaitDone(*followed));
    EXPECT_EQ(followed->result(), Result::Success) << followed->error();
    // The code belongs to the last answer in the chain, not to the 302 that led there.
    EXPECT_EQ(followed->responseCode(), 200);
    EXPECT_EQ(followed->text(), "moved here");

    auto downgrade = Get("/downgrade");
    ASSERT_TRUE(WaitDone(*downgrade));
    EXPECT_EQ(downgrade->result(), Result::ConnectionError);
    EXPECT_EQ(downgrade->error(), WebRequest::kErrorInsecureRedirect);
    // The refusal has to come before the plain server is contacted, not after its answer is read.
    EXPECT_EQ(plain.requestCount(), 0u);
}

TEST_F(WebRequestTest, LargeBodyArrivesWhole)
{
    std::string payload(10 * 1024 * 1024, '\0');
    // A fixed seed gives the same bytes in every run. They cover all values including zero, so
    // code that stops at a null byte would lose data.
    std::mt19937 random(7);
    for (char& c : payload)
        c = static_cast<char>(random());
    LocalHttpServer::Reply big;
    big.body = payload;
    big.contentType = "application/octet-stream";
    server.Answer("GET", "/big", big);

    auto request = Get("/big");
    ASSERT_TRUE(WaitDone(*request));
    ASSERT_EQ(request->result(), Result::Success) << request->error();
    EXPECT_EQ(request->data().size(), payload.size());
    EXPECT_EQ(request->downloadedBytes(), payload.size());
    // Comparing digests keeps a failure message to two short strings instead of two 10 MiB bodies.
    EXPECT_EQ(Sha256(request->text()), Sha256(payload));
}

TEST_F(WebRequestTest, ABodyPastItsLimitEndsTheRequestNotTheProcess)
{
    LocalHttpServer::Reply endless;
    endless.endless = true;
    server.Answer("GET", "/endless", endless);
    LocalHttpServer::Reply announced;
    // At 2 MiB this body lies between the two limits tried below: 1 MiB must refuse it and 4 MiB
    // must let it through.
    announced.body = std::string(2 * 1024 * 1024, 'a');
    server.Answer("GET", "/announced", announced);

    // The default limit ends a body that never ends.
    auto request = Get("/endless");
    ASSERT_TRUE(WaitDone(*request));
    EXPECT_EQ(request->result(), Result::ConnectionError);
    EXPECT_EQ(request->error(), std::string(WebRequest::kErrorBodyTooLarge) + " of " +
                                    std::to_string(WebRequest::kDefaultMaxBodySize) + " bytes");
    // What had arrived before the limit was hit is dropped, so a caller can't mistake part of a
    // body for the whole.
    EXPECT_TRUE(request->data().empty());
    EXPECT_LE(request->downloadedBytes(), WebRequest::kDefaultMaxBodySize);

    // A length announced past the limit is refused before its body; one within it arrives.
    for (const std::uint64_t limit : {std::uint64_t{1024 * 1024}, std::uint64_t{4 * 1024 * 1024}})
    {
        WebRequest limited(Method::Get, server.Url("/announced"));
        limited.SetMaxBodySize(limit);
        limited.Send();
        ASSERT_TRUE(WaitDone(limited));
        if (limit < announced.body.size())
        {
            EXPECT_EQ(limited.result(), Result::ConnectionError);
            // Zero bytes shows the refusal was based on the announced length, not on counting the
            // body as it came in.
            EXPECT_EQ(limited.downloadedBytes(), 0u);
        }
        else
        {
            EXPECT_EQ(limited.result(), Result::Success) << limited.error();
            EXPECT_EQ(limited.text(), announced.body);
        }
    }
}

// The timeout covers the whole request, not the gap between two pieces. With a piece every 50 ms
// and a limit of 0.5 s, a timer restarted by each arrival would never run out.
TEST_F(WebRequestTest, AnAnswerThatDripsEndsAtTheTimeOutLikeASilentOne)
{
    LocalHttpServer::Reply drip;
    drip.endless = true;
    drip.drip = std::chrono::milliseconds(50);
    server.Answer("GET", "/drip", drip);
    WebRequest timed(Method::Get, server.Url("/drip"));
    timed.SetTimeout(0.5);
    timed.Send();
    ASSERT_TRUE(WaitDone(timed));
    EXPECT_EQ(timed.result(), Result::ConnectionError);
    EXPECT_EQ(timed.error(), WebRequest::kErrorTimeout);
    // Proves the request ended in the middle of a body, which sets this case apart from the silent
    // server.
    EXPECT_GT(timed.downloadedBytes(), 0u) << "bytes kept arriving";
}

TEST_F(WebRequestTest, TwentyRequestsInFlightAtOnceAllComplete)
{
    constexpr std::size_t kCount = 20;
    // Each answer waits until all twenty have arrived, so they must be in flight together.
    LocalHttpServer::Reply gather;
    // Runs on the server side and blocks until all twenty have been logged. A client that queued
    // some requests behind others would leave it waiting, and after ten seconds the answer says
    // "alone".
    gather.handler = [this](const LocalHttpServer::Request& in)
    {
        const bool together = server.WaitForRequests(kCount, 10s);
        LocalHttpServer::Reply reply;
        // The lookup is dereferenced unchecked, so every request to this path must carry i. For
        // "/slot?i=7" the body is "7:together".
        reply.body = in.query.find("i")->second + (together ? ":together" : ":alone");
        return reply;
    };
    server.Answer("GET", "/slot", gather);

    std::vector<std::unique_ptr<WebRequest>> requests;
    for (std::size_t i = 0; i < kCount; ++i)
        requests.push_back(Get("/slot?i=" + std::to_string(i)));
    for (std::size_t i = 0; i < kCount; ++i)
    {
        ASSERT_TRUE(WaitDone(*requests[i]));
        EXPECT_EQ(requests[i]->result(), Result::Success) << requests[i]->error();
        // The index in the body also shows that each answer went to the request that asked for it.
        EXPECT_EQ(requests[i]->text(), std::to_string(i) + ":together");
    }
}

TEST_F(WebRequestTest, CallbacksRunFromDispatchInCompletionOrder)
{
    std::promise<void> release;
    // The handler is stored as a copyable function object. A shared_future can be copied into it,
    // while a plain future can only be moved.
    std::shared_future<void> released = release.get_future().share();
    LocalHttpServer::Reply held;
    held.handler = [released](const LocalHttpServer::Request&)
    {
        // The wait is bounded, so a release that never comes holds the server's handler for ten
        // seconds at most.
        released.wait_for(10s);
        LocalHttpServer::Reply reply;
        reply.body = "slow";
        return reply;
    };
    server.Answer("GET", "/slow", held);
    LocalHttpServer::Reply quick;
    quick.body = "fast";
    server.Answer("GET", "/fast", quick);

    // Declared before the requests, so it is destroyed after them and catches what they log until
    // the end.
    LogCapture log;
    std::vector<std::string> order;
    WebRequest slow(Method::Get, server.Url("/slow"));
    slow.SetOnCompleted([&](WebRequest& done) { order.push_back(done.text()); });
    WebRequest fast(Method::Get, server.Url("/fast"));
    fast.SetOnCompleted(
        [&](WebRequest& done)
        {
            order.push_back(done.text());
            // An exception from one callback must be caught and logged by the dispatch, and must
            // not keep the next callback from running.
            throw std::runtime_error("callback failure");
        });
    slow.Send();
    // Fixes the order: slow is at the server before fast is sent, and is released only after fast
    // is done. Completion order is thus the reverse of sending order, and the callbacks must
    // follow completion.
    ASSERT_TRUE(server.WaitForRequests(1, 10s));
    fast.Send();
    ASSERT_TRUE(WaitDone(fast));
    EXPECT_TRUE(order.empty()) << "callbacks run only from DispatchCompleted";
    release.set_value();
    ASSERT_TRUE(WaitDone(slow));

    WebRequest::DispatchCompleted();
    EXPECT_EQ(order, (std::vector<std::string>{"fast", "slow"}));
    EXPECT_TRUE(log.Contains("callback failure"));
    WebRequest::DispatchCompleted();
    EXPECT_EQ(order.size(), 2u) << "each callback runs once";
}

TEST_F(WebRequestTest, DestroyingRequestsInFlightIsSafe)
{
    LocalHttpServer::Reply hang;
    hang.hang = true;
    server.Answer("GET", "/hang", hang);
    LocalHttpServer::Reply quick;
    quick.body = "ok";
    server.Answer("GET", "/quick", quick);

    bool called = false;
    auto held = std::make_unique<WebRequest>(Method::Get, server.Url("/hang"));
    held->SetOnCompleted([&](WebRequest&) { called = true; });
    held->Send();
    ASSERT_TRUE(server.WaitForRequests(1, 10s));
    // Destroys a request the server is still holding; its callback must never run, not even at the
    // dispatch below.
    held.reset();

    // Destroyed at every stage: before the worker takes them up, while connecting, mid-answer.
    for (int i = 0; i < 50; ++i)
    {
        WebRequest request(Method::Get, server.Url("/quick"));
        request.SetOnCompleted([&](WebRequest&) { called = true; });
        request.Send();
        // Odd rounds wait from 50 to 2450 microseconds, growing with i, so destruction lands at
        // varied points of the transfer. Even rounds destroy the request right after Send.
        if (i % 2 == 1) std::this_thread::sleep_for(std::chrono::microseconds(50 * i));
    }
    // Some of the fifty may have finished before they were destroyed. Their callbacks must be
    // dropped as well, since they would be handed a request that no longer exists.
    WebRequest::DispatchCompleted();
    EXPECT_FALSE(called);

    // Shows that the destroyed requests left the client able to serve new ones.
    auto after = Get("/quick");
    ASSERT_TRUE(WaitDone(*after));
    EXPECT_EQ(after->text(), "ok");
}

// Runs in a child process: requests still in flight when the program exits.
[[noreturn]] void SendThenExit()
{
    // Statics made before the worker outlive it, so both orders of teardown are exercised.
    static LocalHttpServer server(LocalHttpServer::Scheme::Http);
    LocalHttpServer::Reply hang;
    hang.hang = true;
    server.Answer("GET", "/hang", hang);
    // Exit destroys statics in reverse order of construction but skips locals, so both requests
    // are static. The server was made first and outlives them.
    static WebRequest withCallback(Method::Get, server.Url("/hang"));
    withCallback.SetOnCompleted([](WebRequest&) {});
    withCallback.Send();
    static WebRequest plain(Method::Get, server.Url("/hang"));
    plain.Send();
    // Code 0 means both requests had arrived and the second was still open when exit began. Code 2
    // tells the parent that this setup was not reached, so a quick failure can't pass for a clean
    // exit.
    std::exit(server.WaitForRequests(2, 10s) && !plain.isDone() ? 0 : 2);
}

TEST(WebRequestShutdown, RequestsInFlightAtExitEndCleanly)
{
    // In this style the child runs the test binary anew, so it does not start from a copy of a
    // process in which earlier tests left threads running.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(SendThenExit(), ::testing::ExitedWithCode(0), "");
}

// Adds a temporary directory per test to the HTTPS fixture, so that counting its entries reveals
// any leftover download file.
class WebRequestFileTest : public WebRequestTest
{
protected:
    void SetUp() override
    {
        WebRequestTest::SetUp();
        std::string pattern = (std::filesystem::temp_directory_path() / "tazzaroll-dl-XXXXXX").string();
        // mkdtemp writes the final name over the X characters, which is why the pattern is a
        // modifiable string and is read only afterwards.
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        dir = pattern;
        target = dir / "level.json";
    }
    void TearDown() override
    {
        std::filesystem::remove_all(dir);
        WebRequestTest::TearDown();
    }

    std::string Read() const
    {
        // Binary mode keeps the bytes unchanged. A file that can't be opened reads as an empty
        // string, so a missing target differs from "old level".
        std::ifstream in(target, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    // The temporary stream is closed at the end of the statement, so the content can be read back
    // as soon as this returns.
    void Write(const std::string& content) const { std::ofstream(target, std::ios::binary) << content; }
    std::size_t FilesInDir() const
    {
        // Counts every entry directly inside the directory, whatever its name, so no knowledge of
        // how temporary files are named is needed.
        return static_cast<std::size_t>(std::distance(std::filesystem::directory_iterator(dir), {}));
    }
    // Uses the target as it stands at the call, so a test can change that field first to send the
    // download elsewhere.
    std::unique_ptr<WebRequest> Download(std::string_view path)
    {
        auto request = std::make_unique<WebRequest>(Method::Get, server.Url(path));
        request->SetDownloadFile(target);
        request->Send();
        return request;
    }

    std::filesystem::path dir;
    std::filesystem::path target;
};

TEST_F(WebRequestFileTest, DownloadReplacesTheFileOnlyOnSuccess)
{
    const std::string content(300000, 'k');
    LocalHttpServer::Reply file;
    file.body = content;
    server.Answer("GET", "/level", file);
    LocalHttpServer::Reply hang;
    hang.hang = true;
    server.Answer("GET", "/hang", hang);

    Write("old level");
    auto missing = Download("/missing");
    ASSERT_TRUE(WaitDone(*missing));
    EXPECT_EQ(missing->result(), Result::ProtocolError);
    EXPECT_EQ(Read(), "old level") << "a failed download leaves the file alone";

    auto aborted = Download("/hang");
    // Waits for two because the request for /missing was already logged; the second arrival is
    // /hang.
    ASSERT_TRUE(server.WaitForRequests(2, 10s));
    aborted->Abort();
    EXPECT_EQ(Read(), "old level");
    // Polled because the temporary file may be removed shortly after Abort returns. The one entry
    // left is the target itself.
    EXPECT_TRUE(WaitUntil([&] { return FilesInDir() == 1; })) << "no temporary file is left behind";

    auto good = Download("/level");
    ASSERT_TRUE(WaitDone(*good));
    EXPECT_EQ(good->result(), Result::Success) << good->error();
    // A body written to a file isn't kept in memory too, so the text is empty while the byte count
    // still covers all 300000.
    EXPECT_EQ(good->text(), "");
    EXPECT_EQ(good->downloadedBytes(), content.size());
    EXPECT_EQ(Read(), content);
    EXPECT_EQ(FilesInDir(), 1u);
}

TEST_F(WebRequestFileTest, UnwritableDestinationIsReported)
{
    LocalHttpServer::Reply file;
    file.body = "data";
    server.Answer("GET", "/level", file);
    // The parent folder does not exist, so the file can't be created although the server answers
    // normally.
    target = dir / "no-such-folder" / "level.json";
    auto request = Download("/level");
    ASSERT_TRUE(WaitDone(*request));
    EXPECT_EQ(request->result(), Result::ConnectionError);
    // Looks for the constant inside the message, which leaves room for further detail around it.
    EXPECT_NE(request->error().find(WebRequest::kErrorFileWrite), std::string::npos) << request->error();
}

} // namespace

// Paths and queries can carry player ids or keys, so the logged form stops after the first path
// segment. Anything cut off is marked with "...": "/users" alone is shown whole, "/users/abc123"
// becomes "/users/...", and a query straight after the host becomes "/...".
TEST(WebRequestLogging, LogLinesShowOnlySchemeHostAndFirstPathSegment)
{
    const struct
    {
        const char* url;
        const char* shown;
    } cases[] = {
        {"https://api.example/users/abc123?auth_player_id=abc123", "https://api.example/users/..."},
        {"https://api.example/games-settings?request_data=secret", "https://api.example/games-settings/..."},
        {"https://api.example/users", "https://api.example/users"},
        {"https://api.example?key=1", "https://api.example/..."},
        {"https://api.example", "https://api.example"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(engine::WebRequest::LogSafeUrl(c.url), c.shown) << c.url;
}
