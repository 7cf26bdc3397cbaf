/*
 * Builds the settings GET from the caller's options and passes it with the three callbacks to
 * RequestQueueing, which finds the server access and reads group and time-out from the same
 * options.
 */
#include "server/requests/GameSettingsRequest.h"

#include "server/requests/BaseOptions.h"
#include "server/requests/RequestQueueing.h"

#include <utility>

namespace VTServer
{

void GameSettingsRequest::RequestGameSettings(const BaseOptions& options, QueueCallbacks::ErrorCallback error,
                                              QueueCallbacks::HandlerCallback finished,
                                              QueueCallbacks::HandlerCallback cache)
{
    Server::Request request;
    request.method = "GET";
    request.endpoint = ENDPOINT;
    request.cacheToDisk = true;
    request.cacheObjectIDs = {SETTINGS_OBJECT_ID};
    options.UpdateArgs(request.requestData.args);
    // Queue returns the queue key, which is dropped here, so callers do not get it.
    RequestQueueing::Queue(std::move(request), options, std::move(error), std::move(finished),
                           std::move(cache));
}

} // namespace VTServer
