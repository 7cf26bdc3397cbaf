#pragma once

#include <string>
#include <string_view>

namespace VTServer
{

// The two base addresses of the backend: the live one and the test one. Each is "https://" + host
// + ":743/", the hosts being settings of the build (TAZZAROLL_BACKEND_LIVE_HOST and
// TAZZAROLL_BACKEND_TEST_HOST). Tests and local runs may put other addresses in their place, which
// must be https, or plain http to a loopback host, and end in "/" so that an endpoint is appended
// without a separator. A build without hosts has no backend and runs offline. Every new engine starts from
// the build's addresses again. Main thread only.
class BackendAddresses
{
public:
    static constexpr int PORT = 743;

    static const std::string& LiveBaseAddress();
    static const std::string& TestBaseAddress();

    // "https://" + host + ":743/"; empty (no backend) for an empty host.
    static std::string ForHost(std::string_view host);

    // Replaces both addresses; false (and nothing changes) when either is not allowed. Two empty
    // addresses mean no backend: the client then keeps its backend requests queued, offline.
    static bool Override(std::string liveBaseAddress, std::string testBaseAddress);
    // Back to the build's addresses.
    static void Reset();

    // https with a host and a trailing "/", or http to 127.0.0.0/8, [::1] or localhost.
    static bool IsAllowed(std::string_view baseAddress);
};

} // namespace VTServer
