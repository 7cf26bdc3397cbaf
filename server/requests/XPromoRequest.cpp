/*
 * Builds the GET request for the cross-promotion query and hands it to the request queue with its
 * three callbacks. The arguments are filled in before the request is moved away: UpdateArgs lets
 * the base options write first and then adds the SDK version.
 */
#include "server/requests/XPromoRequest.h"

#include "server/requests/RequestQueueing.h"

namespace VTServer
{

void XPromoRequest::XPromoOptions::UpdateArgs(VTCore::Variant::Table& args) const
{
    BaseOptions::UpdateArgs(args);
    AddArg(args, KEY_SDK_VERSION, VTCore::Variant(m_vantoroSDKVersion));
}

std::string XPromoRequest::RequestXPromo(const XPromoOptions& options, QueueCallbacks::ErrorCallback error,
                                         QueueCallbacks::HandlerCallback finished,
                                         QueueCallbacks::HandlerCallback cache)
{
    Server::Request request;
    request.method = "GET";
    request.endpoint = ENDPOINT;
    request.cacheToDisk = false;
    options.UpdateArgs(request.requestData.args);
    return RequestQueueing::Queue(std::move(request), options, std::move(error), std::move(finished),
                                  std::move(cache));
}

} // namespace VTServer
