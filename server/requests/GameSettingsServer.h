#pragma once

#include "server/requests/BaseServer.h"

#include <cstdint>

namespace VTServer
{

class ResponseObjectHandler;

// The backend request object of the settings endpoint "games-settings": sends the settings
// request and hands its outcome to its delegate.
class GameSettingsServer : public BaseServer
{
public:
    static constexpr const char* CLASS_NAME = "VTServer.GameSettingsServer";

    // Where the outcome of a settings request goes. A handler belongs to the backend cache and
    // outlives the call; it is null when the backend client has no cache to build one.
    class IDelegate
    {
    public:
        virtual ~IDelegate() = default;
        // A fresh answer: from the network, or a cached one younger than the cache time-out.
        virtual void GetGameSettingsSuccess(ResponseObjectHandler* objHandler) = 0;
        // An older cached answer, handed over before the request is sent.
        virtual void GetGameSettingsCache(ResponseObjectHandler* objHandler) = 0;
        // The request failed; the error table is dropped.
        virtual void GetGameSettingsFail() = 0;
    };

    explicit GameSettingsServer(IDelegate& del);
    virtual ~GameSettingsServer() = default;

    // Asks for the settings with default options and the given cache time-out (ms), without a
    // request group. A fresh cached answer reaches the delegate before this returns.
    virtual void GetGameSettings(std::int32_t cacheTimeOut);

private:
    IDelegate* m_delegate;
};

} // namespace VTServer
