#include "server/http/ResponseAsyncHandler.h"

#include "engine/net/WebRequest.h"
#include "server/http/Request.h"

namespace VTServer::HTTP
{

void ResponseAsyncHandler::Send(Request& request, Completion completion)
{
    m_request = &request;
    GetRequest(std::move(completion));
}

void ResponseAsyncHandler::GetRequest(Completion completion)
{
    Request& request = *m_request;
    engine::WebRequest* platform = request.webRequest();
    if (!platform)
    {
        // Refused before the platform saw it: it has finished already.
        completion(request);
        return;
    }
    // The platform request belongs to the request, so this callback cannot outlive either.
    platform->SetOnCompleted([&request, completion = std::move(completion)](engine::WebRequest&)
                             { completion(request); });
    platform->Send();
}

} // namespace VTServer::HTTP
