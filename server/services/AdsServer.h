#pragma once

#include "server/requests/BaseServer.h"

#include <string>

namespace VTServer
{

// Reports retired ad impressions; answers and errors are ignored.
class AdsServer : public BaseServer
{
public:
    static constexpr const char* CLASS_NAME = "VTServer.AdsServer";

    AdsServer() : BaseServer(CLASS_NAME) {}

    // With the install's vendor id and the current epoch milliseconds.
    void SendRetiredILRD(const std::string& impressionJson, const std::string& uniqueId);
};

} // namespace VTServer
