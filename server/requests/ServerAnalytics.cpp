/*
 * Turns a batch of analytics events into one POST request and hands it to the request queue. The
 * options write themselves into the argument table while the request is still owned here, and Send
 * then moves it away with the callbacks. No cache callback is passed.
 */
#include "server/requests/ServerAnalytics.h"

#include "server/requests/RequestQueueing.h"

namespace VTServer
{

using VTCore::Variant;

void ServerAnalytics::AnalyticsOptions::UpdateArgs(Variant::Table& args) const
{
    BaseOptions::UpdateArgs(args);
    AddArg(args, KEY_EVENTS, Variant(m_events));
    if (m_forceRecordAnalytics) AddArg(args, KEY_FORCE_RECORD_ANALYTICS, Variant(true));
}

std::string ServerAnalytics::Send(const AnalyticsOptions& options, QueueCallbacks::ErrorCallback error,
                                  QueueCallbacks::HandlerCallback finished)
{
    Server::Request request;
    request.method = "POST";
    request.endpoint = ENDPOINT;
    request.retryRequestFromDisk = true;
    request.ignoreFrozenRequestsFlag = true;
    options.UpdateArgs(request.requestData.args);
    return RequestQueueing::Queue(std::move(request), options, std::move(error), std::move(finished),
                                  nullptr);
}

} // namespace VTServer
