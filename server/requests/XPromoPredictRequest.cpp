/*
 * Builds the POST request for a cross-promotion prediction and hands it to the request queue with
 * its three callbacks.
 */
#include "server/requests/XPromoPredictRequest.h"

#include "server/requests/RequestQueueing.h"

namespace VTServer
{

std::string XPromoPredictRequest::RequestXPromoPredict(const XPromoOptions& options,
                                                       QueueCallbacks::ErrorCallback error,
                                                       QueueCallbacks::HandlerCallback finished,
                                                       QueueCallbacks::HandlerCallback cache)
{
    Server::Request request;
    request.method = "POST";
    request.endpoint = ENDPOINT;
    request.cacheToDisk = false;
    request.forceDoRequest = true;
    // Replaces the whole argument table and does not call UpdateArgs here; a copy, because the
    // options are const and still go to Queue below.
    request.requestData.args = options.m_predictJsonStructure;
    return RequestQueueing::Queue(std::move(request), options, std::move(error), std::move(finished),
                                  std::move(cache));
}

} // namespace VTServer
