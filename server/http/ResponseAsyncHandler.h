#pragma once

#include <functional>

namespace VTServer::HTTP
{

class Request;

// Waits for one request's exchange. The engine's web requests report their end on the main
// thread, once per request and in the order the exchanges finished, so no polling is needed:
// the platform's completion runs the completion step directly.
class ResponseAsyncHandler
{
public:
    using Completion = std::function<void(Request&)>;

    // Starts the request's platform exchange; completion runs once when it has finished (at
    // once, from the next dispatch, when the request never reached the platform).
    void Send(Request& request, Completion completion);

private:
    void GetRequest(Completion completion);

    Request* m_request = nullptr;
};

} // namespace VTServer::HTTP
