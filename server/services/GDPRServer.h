#pragma once

#include "server/requests/BaseServer.h"
#include "services/consent/GDPRConsentUpdate.h"

#include <cstdint>
#include <string>

namespace VTServer
{

// The consent service's sender: each answer goes out as PUT "gdpr"/"consent" through the queue,
// kept for the next start until the backend has it. Answers and errors are ignored.
class GDPRServer : public BaseServer, public VTGDPR::IGDPRServer
{
public:
    static constexpr const char* CLASS_NAME = "VTServer.GDPRServer";

    GDPRServer() : BaseServer(CLASS_NAME) {}

    void UpdateGDPRAgreed(const std::string& version, bool agreed, std::int64_t time) override;
    void UpdatePrivacyPolicyAgreed(const std::string& version, bool agreed, std::int64_t time);

    // The consent service's factory of senders.
    static VTGDPR::GDPRServerFactory Factory();

private:
    void SendUpdatedGDPRAgreed(const std::string& version, bool agreed, std::int64_t time);
};

} // namespace VTServer
