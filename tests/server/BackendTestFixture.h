#pragma once

#include "engine/net/WebRequest.h"
#include "server/http/Request.h"
#include "server/http/Response.h"
#include "support/EngineTest.h"
#include "support/StandInBackend.h"

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>

namespace backendtest
{

using namespace std::chrono_literals;

// What a completed request reported, copied in its callback.
struct Outcome
{
    bool completed = false;
    int status = -1;
    std::string message;
    std::string text;
};

// A fresh engine and a stand-in backend whose certificate the engine's web requests trust.
class BackendTest : public testsupport::EngineTest
{
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        engine::WebRequest::SetCaBundle(backend.caPath());
    }

    void TearDown() override
    {
        engine::WebRequest::SetCaBundle("");
        EngineTest::TearDown();
    }

    // Real network I/O on loopback: frames are stepped until the condition holds, with a
    // generous bound that only a hang reaches. Nothing here measures time.
    bool StepUntil(const std::function<bool()>& condition, std::chrono::seconds limit = 20s)
    {
        const auto deadline = std::chrono::steady_clock::now() + limit;
        while (!condition())
        {
            if (std::chrono::steady_clock::now() > deadline) return false;
            Step();
            std::this_thread::sleep_for(1ms);
        }
        return true;
    }

    // Sends the request and steps frames until its callback has run.
    Outcome Exchange(VTServer::HTTP::Request& request)
    {
        Outcome outcome;
        request.Send(
            [&outcome](VTServer::HTTP::Request& done)
            {
                outcome.completed = true;
                outcome.status = done.response()->status();
                outcome.message = done.response()->message();
                outcome.text = done.response()->Text();
            });
        EXPECT_TRUE(StepUntil([&] { return outcome.completed; })) << request.uri();
        return outcome;
    }

    testsupport::StandInBackend backend;
};

} // namespace backendtest
