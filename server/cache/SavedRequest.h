#pragma once

#include "core/variant/Variant.h"

#include <cstdint>
#include <optional>
#include <string>

namespace VTServer
{

// What the cache file keeps of a pending backend request (Server::Request) so that it is sent
// again after a restart: every other field of the request comes back at its default.
struct SavedRequest
{
    std::optional<std::string> method = std::string("GET");
    std::optional<std::string> endpoint;
    std::optional<std::string> uriObject;
    std::optional<std::string> action;
    std::optional<std::string> requestHash;
    std::optional<std::string> urlOverride;
    std::int64_t utcOffset = 0;

    // The request's RequestData.
    struct Data
    {
        VTCore::VariantTable args;
        std::int64_t time = 0;
        std::optional<std::string> uri;
        std::optional<std::string> argsString;

        friend bool operator==(const Data&, const Data&) = default;
    } requestData;

    bool saveRequestOnExit = false;
    bool forceDoRequest = false;

    friend bool operator==(const SavedRequest&, const SavedRequest&) = default;
};

} // namespace VTServer
