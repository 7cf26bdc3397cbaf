#include "server/requests/GDPRRequests.h"

#include "server/requests/RequestQueueing.h"

namespace VTServer::Requests::GDPR
{

using VTCore::Variant;

void GDPROptions::UpdateArgs(Variant::Table& args) const
{
    BaseOptions::UpdateArgs(args);
    Variant::List list;
    for (GDPRConsentRecord::Element element : m_consentList)
        list.emplace_back(element.GenerateHashTable(true));
    AddArg(args, KEY_CONSENT_LIST, Variant(std::move(list)));
}

std::string Update(const GDPROptions& options, QueueCallbacks::ErrorCallback error,
                   QueueCallbacks::HandlerCallback finished, QueueCallbacks::HandlerCallback cache)
{
    Server::Request request;
    request.method = "PUT";
    request.endpoint = ENDPOINT;
    request.action = ACTION_CONSENT;
    request.retryRequestFromDisk = true;
    request.ignoreFrozenRequestsFlag = true;
    options.UpdateArgs(request.requestData.args);
    return RequestQueueing::Queue(std::move(request), std::string(), std::move(error), std::move(finished),
                                  std::move(cache), 0);
}

} // namespace VTServer::Requests::GDPR
