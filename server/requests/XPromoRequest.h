/*
 * Declares the builder of the cross-promotion query: a caller wraps the SDK version in the options
 * and passes them with its callbacks to the static call, which queues the request.
 */
#pragma once

#include "server/QueueCallbacks.h"
#include "server/requests/BaseOptions.h"

#include <string>

namespace VTServer
{

// The request builder of the cross-promotion query.
class XPromoRequest
{
public:
    static constexpr const char* ENDPOINT = "xpromo/query";

    class XPromoOptions : public BaseOptions
    {
    public:
        static constexpr const char* KEY_SDK_VERSION = "vantoro_sdk_version";
        explicit XPromoOptions(std::string sdkVersion) : m_vantoroSDKVersion(std::move(sdkVersion)) {}
        // Runs the base class's UpdateArgs first, then adds m_vantoroSDKVersion under
        // KEY_SDK_VERSION.
        void UpdateArgs(VTCore::Variant::Table& args) const override;
        std::string m_vantoroSDKVersion;
    };

    // GET "xpromo/query", not kept on disk.
    static std::string RequestXPromo(const XPromoOptions& options, QueueCallbacks::ErrorCallback error,
                                     QueueCallbacks::HandlerCallback finished,
                                     QueueCallbacks::HandlerCallback cache);
};

} // namespace VTServer
