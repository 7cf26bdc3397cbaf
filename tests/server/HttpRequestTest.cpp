#include "BackendTestFixture.h"

#include "server/http/ResponseCallbackDispatcher.h"
#include "support/LocalHttpServer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <limits>
#include <mutex>
#include <stdexcept>
#include <vector>

namespace backendtest
{
namespace
{
using VTCore::Variant;
using VTServer::HTTP::Request;
using VTServer::HTTP::Response;
using VTServer::HTTP::ResponseCallbackDispatcher;
using Answer = testsupport::StandInBackend::Answer;

std::vector<std::string> Strings(std::initializer_list<const char*> items)
{
    return std::vector<std::string>(items.begin(), items.end());
}

// The values the server received under a header name (case-insensitive).
std::vector<std::string> Received(const test::LocalHttpServer::Request& request, std::string_view name)
{
    std::vector<std::string> values;
    // Only the received name is normalised, so the name passed in must already be in lower case
    // and free of outer spaces.
    for (const auto& [key, value] : request.headers)
        if (VTServer::HTTP::HeaderMap::NormaliseName(key) == name) values.push_back(value);
    return values;
}

TEST(HttpHeaders, NamesAreNormalisedAndValuesKeptInOrder)
{
    Request request("GET", "https://127.0.0.1:1/");
    request.AddHeader("  X-Mixed-Case ", "  first ");
    EXPECT_EQ(request.GetHeader("x-mixed-case"), "first");
    EXPECT_EQ(request.GetHeader(" X-MIXED-CASE"), "first");
    request.AddHeader("x-mixed-case", "second");
    // A request answers with the first of several values, although it keeps both; a response,
    // further below, answers with the last.
    EXPECT_EQ(request.GetHeader("x-mixed-case"), "first");
    EXPECT_EQ(request.GetHeaders(), Strings({"x-mixed-case: first", "x-mixed-case: second"}));

    // Setting replaces the whole list: both earlier values are gone, not just the first.
    request.SetHeader("X-MIXED-case", " only ");
    EXPECT_EQ(request.GetHeaders("x-mixed-case"), Strings({"only"}));

    EXPECT_EQ(request.GetHeader("absent"), "");
    // A request keeps the list it hands out for a missing name; it holds no value yet.
    request.GetHeaders("Absent").push_back("added");
    EXPECT_EQ(request.GetHeader("absent"), "added");
    EXPECT_EQ(request.GetHeaders(), Strings({"x-mixed-case: only", "absent: added"}));

    Response response(request);
    // The response was built from a request that by now holds a value for this name, yet finds
    // none: the headers of the request are not taken over.
    EXPECT_EQ(response.GetHeader("absent"), "");
    response.AddHeader("Retry-After ", "1");
    response.AddHeader("retry-after", " 2");
    EXPECT_EQ(response.GetHeader("RETRY-AFTER"), "2"); // a response answers the last value
    EXPECT_TRUE(response.GetHeaders("missing").empty());
    // Comes after the lookup of the same name above, so it also shows that asking a response for a
    // missing name leaves no empty entry behind, unlike asking a request.
    EXPECT_EQ(response.headers().Find("missing"), nullptr);
    EXPECT_EQ(response.GetHeaders(), Strings({"retry-after: 1", "retry-after: 2"}));
}

TEST(HttpRequestBody, UnwritableTableIsRefused)
{
    const Variant::Table data{{"value", std::numeric_limits<double>::infinity()}};
    // JSON cannot express infinity. The constructor itself throws, so no request with a partial
    // body ever exists.
    EXPECT_THROW(Request("POST", "https://127.0.0.1:1/", data), std::invalid_argument);
}

using HttpRequestTest = BackendTest;

TEST_F(HttpRequestTest, BodiesAndHeadersGoOnTheWireAsBuilt)
{
    backend.Script("POST", "echo", Answer::Raw(200, "ok"), testsupport::StandInBackend::ALWAYS);

    Request table("POST", backend.Uri("echo"), Variant::Table{{"name", "caf\xC3\xA9"}, {"n", 1}});
    table.AddHeader("X-Repeated", "one");
    table.AddHeader("x-repeated ", "two");
    table.AddHeader("X-Token", "abc");
    EXPECT_EQ(Exchange(table).status, 200);

    Request text("POST", backend.Uri("echo"), std::string("caf\xC3\xA9 \xF0\x9F\x98\x80"));
    EXPECT_EQ(Exchange(text).status, 200);

    const auto calls = backend.calls();
    ASSERT_EQ(calls.size(), 2u);
    const auto& sentTable = calls[0].http;
    EXPECT_EQ(sentTable.body, R"({"name":"caf\u00e9", "n":1})"); // no byte-order mark
    bool lowerCaseContentType = false;
    // Looks at the names as they were received, because Received normalises them and would hide a
    // difference in case.
    for (const auto& [name, value] : sentTable.headers)
        if (name == "content-type" && value == "application/json") lowerCaseContentType = true;
    EXPECT_TRUE(lowerCaseContentType);
    // The platform keeps one value per name: the later value of a repeated name is sent.
    EXPECT_EQ(Received(sentTable, "x-repeated"), Strings({"two"}));
    EXPECT_EQ(Received(sentTable, "x-token"), Strings({"abc"}));

    EXPECT_EQ(calls[1].http.body, "caf\xC3\xA9 \xF0\x9F\x98\x80");
    EXPECT_EQ(Received(calls[1].http, "content-type"), Strings({"application/json"}));
}

TEST_F(HttpRequestTest, StatusMessageAndTextOfEachKindOfAnswer)
{
    struct Case
    {
        const char* name;
        Answer answer;
        int status;
        std::string message; // empty: any non-empty text other than "OK"
        std::string text;
    };
    // Any 2xx here gives the message OK, so 201 does not report its own reason, while an error
    // status gives the whole status line and still keeps its body. The byte FF can never occur in
    // UTF-8 and becomes U+FFFD, the bytes EF BF BD, while the valid é before it is kept.
    const std::vector<Case> cases = {
        {"plain", Answer::Raw(200, "hello"), 200, "OK", "hello"},
        {"created", Answer::Raw(201, "{}", "application/json"), 201, "OK", "{}"},
        {"server error with a body", Answer::Raw(500, "server broke"), 500,
         "HTTP/1.1 500 Internal Server Error", "server broke"},
        {"not found", Answer::Raw(404, ""), 404, "HTTP/1.1 404 Not Found", ""},
        {"bad UTF-8", Answer::Raw(200, "caf\xC3\xA9\xFF"), 200, "OK", "caf\xC3\xA9\xEF\xBF\xBD"},
        {"closed connection", Answer::ClosedConnection(), 0, "", ""},
    };
    for (const auto& c : cases)
    {
        // Always: libcurl sends a request again, once, when a reused connection closes unanswered.
        backend.ClearScripts();
        backend.Script("GET", "kinds", c.answer, testsupport::StandInBackend::ALWAYS);
        Request request("GET", backend.Uri("kinds"));
        const Outcome outcome = Exchange(request);
        EXPECT_EQ(outcome.status, c.status) << c.name;
        // The wording of a transport failure is not fixed here; it only has to say something and
        // must not look like success.
        if (c.message.empty())
        {
            EXPECT_FALSE(outcome.message.empty()) << c.name;
            EXPECT_NE(outcome.message, "OK") << c.name;
        }
        else
        {
            EXPECT_EQ(outcome.message, c.message) << c.name;
        }
        EXPECT_EQ(outcome.text, c.text) << c.name;
    }
}

TEST_F(HttpRequestTest, FailedTransfersStillComplete)
{
    // Nothing listens on port 1.
    Request unreachable("GET", "https://127.0.0.1:1/users");
    const Outcome refused = Exchange(unreachable);
    EXPECT_EQ(refused.status, 0);
    EXPECT_FALSE(refused.message.empty());
    EXPECT_NE(refused.message, "OK");

    // Certificate verification stays on: the system's trust store does not know the test CA.
    engine::WebRequest::SetCaBundle("");
    Request untrusted("GET", backend.Uri("games-settings"));
    const Outcome rejected = Exchange(untrusted);
    EXPECT_EQ(rejected.status, 0);
    EXPECT_FALSE(rejected.message.empty());
    // The certificate is turned down during the handshake, before any HTTP request is sent, so the
    // backend has recorded nothing.
    EXPECT_TRUE(backend.calls().empty());

    Request unsupported("DELETE", backend.Uri("users"));
    bool called = false;
    // The flag turns true only if the callback runs and finds status 0. Completion is put off to
    // the next frame even though no transfer takes place, so a caller can finish its own work
    // after Send before the callback runs.
    unsupported.Send([&](Request& done) { called = done.response()->status() == 0; });
    EXPECT_FALSE(called); // never from inside Send
    Step();
    EXPECT_TRUE(called);
    EXPECT_EQ(unsupported.response()->message(), "Unsupported HTTP method DELETE");
}

// Holds server answers until the test lets each go.
class Gates
{
public:
    // An opened name stays in the list, so opening a gate before anyone waits for it is not lost.
    void Open(const std::string& name)
    {
        {
            std::lock_guard lock(m_mutex);
            m_open.push_back(name);
        }
        // Wakes every waiter, since each may wait for another name: waking just one could pick a
        // thread whose gate is still closed, and the right one would sleep on.
        m_changed.notify_all();
    }
    void WaitFor(const std::string& name)
    {
        std::unique_lock lock(m_mutex);
        // The condition is checked before sleeping and after each wake-up. After 20 seconds the
        // wait ends even with the gate closed, so a failed test does not hang the server.
        m_changed.wait_for(lock, 20s,
                           [&] { return std::find(m_open.begin(), m_open.end(), name) != m_open.end(); });
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::vector<std::string> m_open;
};

TEST_F(HttpRequestTest, CallbacksComeOnFramesInTheOrderTransfersFinished)
{
    test::LocalHttpServer server;
    engine::WebRequest::SetCaBundle(server.caPath());
    Gates gates;
    for (const std::string name : {"first", "second"})
    {
        test::LocalHttpServer::Reply reply;
        // The name is captured by value because the loop variable is gone by the time the handler
        // runs; the gates are shared by reference with the test.
        reply.handler = [&gates, name](const test::LocalHttpServer::Request&)
        {
            gates.WaitFor(name);
            test::LocalHttpServer::Reply answer;
            answer.body = name;
            return answer;
        };
        server.Answer("GET", "/" + name, reply);
    }

    std::vector<std::string> order;
    Request first("GET", server.Url("/first"));
    Request second("GET", server.Url("/second"));
    first.Send([&](Request& done) { order.push_back(done.response()->Text()); });
    second.Send([&](Request& done) { order.push_back(done.response()->Text()); });
    // Both requests must have reached their handlers first, so that from here on the gates alone
    // decide which finishes first.
    ASSERT_TRUE(server.WaitForRequests(2, 20s));

    // Both finish between two frames, the second one first.
    const auto waitDone = [](const Request& request)
    {
        // Polls without stepping a frame, as a step would deliver the first callback before the
        // second transfer had finished.
        const auto deadline = std::chrono::steady_clock::now() + 20s;
        while (!request.webRequest()->isDone() && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(1ms);
        return request.webRequest()->isDone();
    };
    gates.Open("second");
    ASSERT_TRUE(waitDone(second));
    gates.Open("first");
    ASSERT_TRUE(waitDone(first));
    EXPECT_TRUE(order.empty()); // only a frame delivers

    // A single frame delivers both, in the order they finished and not the order they were sent.
    Step();
    EXPECT_EQ(order, Strings({"second", "first"}));
    EXPECT_NE(engine::GameObject::Find(ResponseCallbackDispatcher::OBJECT_NAME), nullptr);
}

TEST_F(HttpRequestTest, RequestsMayGoAwayAtAnyPoint)
{
    // The delay keeps the answer back, so that the request is still in flight when it is destroyed
    // below.
    backend.Script("GET", "slow", Answer::Raw(200, "late").WithDelay(200ms));
    backend.Script("GET", "quick", Answer::Raw(200, "quick"), testsupport::StandInBackend::ALWAYS);

    // Destroyed in flight: no callback, and the others are not disturbed.
    bool abandonedCalled = false;
    auto abandoned = std::make_unique<Request>("GET", backend.Uri("slow"));
    abandoned->Send([&](Request&) { abandonedCalled = true; });
    ASSERT_TRUE(backend.WaitForCalls(1, 20s));
    abandoned.reset();

    // A callback may destroy its own request.
    auto selfDestroying = std::make_unique<Request>("GET", backend.Uri("quick"));
    std::string text;
    selfDestroying->Send(
        [&](Request& done)
        {
            // The text has to be copied first: after the reset, done refers to a destroyed
            // request.
            text = done.response()->Text();
            selfDestroying.reset();
        });
    ASSERT_TRUE(StepUntil([&] { return selfDestroying == nullptr; }));
    EXPECT_EQ(text, "quick");

    // Destroyed while waiting in the dispatcher's queue.
    bool queuedCalled = false;
    // PATCH is not supported, so the request needs no transfer and is in the dispatcher's queue as
    // soon as Send returns. Destroying it must take it out again, or the next frame would reach a
    // request that is gone.
    auto queued = std::make_unique<Request>("PATCH", backend.Uri("quick"));
    queued->Send([&](Request&) { queuedCalled = true; });
    EXPECT_EQ(ResponseCallbackDispatcher::PendingCount(), 1u);
    queued.reset();
    EXPECT_EQ(ResponseCallbackDispatcher::PendingCount(), 0u);

    // Runs further frames so that a callback left behind by mistake would have its chance to run
    // before the flags are checked.
    Step(30);
    EXPECT_FALSE(abandonedCalled);
    EXPECT_FALSE(queuedCalled);
}

TEST_F(HttpRequestTest, AThrowingCallbackDoesNotHoldBackTheOthers)
{
    std::vector<int> called;
    // Two unsupported methods again, so that both completions wait in the queue for the same frame
    // and the first one's exception comes while the second is still due.
    Request first("PATCH", backend.Uri("users"));
    Request second("PATCH", backend.Uri("users"));
    first.Send(
        [&](Request&)
        {
            called.push_back(1);
            throw std::runtime_error("caller fault");
        });
    second.Send([&](Request&) { called.push_back(2); });
    Step();
    EXPECT_EQ(called, (std::vector<int>{1, 2}));
}

} // namespace
} // namespace backendtest
