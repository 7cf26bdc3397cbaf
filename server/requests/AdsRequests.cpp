#include "server/requests/AdsRequests.h"

#include "server/requests/RequestQueueing.h"

namespace VTServer
{

using VTCore::Variant;

void AdsRequests::RetiredILDROptions::UpdateArgs(Variant::Table& args) const
{
    BaseOptions::UpdateArgs(args);
    AddArg(args, "vendor_id", Variant(m_vendorID));
    AddArg(args, "ildr_response", Variant(m_impressionData));
    AddArg(args, "device_time_ms", Variant(m_deviceTime));
    AddArg(args, "client_unique_id", Variant(m_adUniqueID));
}

std::string AdsRequests::RetiredILRD(const RetiredILDROptions& options, QueueCallbacks::ErrorCallback error,
                                     QueueCallbacks::HandlerCallback finished)
{
    Server::Request request;
    request.method = "POST";
    request.endpoint = ENDPOINT;
    request.cacheToDisk = false;
    options.UpdateArgs(request.requestData.args);
    return RequestQueueing::Queue(std::move(request), options, std::move(error), std::move(finished),
                                  nullptr);
}

} // namespace VTServer
