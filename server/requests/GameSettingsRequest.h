#pragma once

#include "server/QueueCallbacks.h"

namespace VTServer
{

class BaseOptions;

// The request builder of the settings endpoint.
class GameSettingsRequest
{
public:
    static constexpr const char* ENDPOINT = "games-settings";
    static constexpr const char* SETTINGS_OBJECT_ID = "settings";

    // GET "games-settings", kept in the disk cache, answerable by the cached object "settings",
    // with the options' arguments; queued through the facade's server access with the options'
    // group id and cache time-out and no response time-out. Without the server access nothing
    // is sent and no callback follows.
    static void RequestGameSettings(const BaseOptions& options, QueueCallbacks::ErrorCallback error,
                                    QueueCallbacks::HandlerCallback finished,
                                    QueueCallbacks::HandlerCallback cache);
};

} // namespace VTServer
