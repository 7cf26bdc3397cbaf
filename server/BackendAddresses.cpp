/*
 * Holds the pair of backend addresses and decides which replacements may take their place. The
 * pair is built from the build's hosts on first access, which also registers the engine reset
 * hook. Override passes non-empty input through IsAllowed, which cuts out the host and, for plain
 * http, requires it to be loopback. The getters return references into the shared pair, so a kept
 * reference sees later overrides and resets.
 */
#include "server/BackendAddresses.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

#include <charconv>

// Settings of the build (CMakeLists.txt).
#if !defined(TAZZAROLL_BACKEND_LIVE_HOST) || !defined(TAZZAROLL_BACKEND_TEST_HOST)
#error "the backend hosts are settings of the build"
#endif

namespace VTServer
{
namespace
{

// The member initialisers make a default-constructed Addresses the build's pair; Reset relies on
// this, while Override passes empty strings explicitly to get a pair without a backend.
struct Addresses
{
    std::string live = BackendAddresses::ForHost(TAZZAROLL_BACKEND_LIVE_HOST);
    std::string test = BackendAddresses::ForHost(TAZZAROLL_BACKEND_TEST_HOST);
};

Addresses& Current()
{
    static Addresses addresses;
    static const bool resetRegistered = []
    {
        engine::Engine::AddResetHook([] { BackendAddresses::Reset(); });
        return true;
    }();
    (void)resetRegistered;
    return addresses;
}

bool IsLoopbackHost(std::string_view host)
{
    if (host == "localhost" || host == "[::1]") return true;
    if (!host.starts_with("127.")) return false;
    // A dotted IPv4 address of four numbers up to 255.
    int parts = 0;
    std::size_t start = 0;
    // Using <= lets a trailing dot produce one more, empty part, which is refused: "127.0.0."
    // fails. For the last part the missing dot is clamped to the end of the text, so start moves
    // past it and the loop ends.
    while (start <= host.size())
    {
        const std::size_t dot = std::min(host.find('.', start), host.size());
        const std::string_view part = host.substr(start, dot - start);
        int value = -1;
        const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), value);
        if (part.empty() || part.size() > 3 || error != std::errc() || end != part.data() + part.size() ||
            value > 255)
            return false;
        ++parts;
        start = dot + 1;
    }
    return parts == 4;
}

// The host of "scheme://host[:port]/...", without the port; empty when there is none.
std::string_view HostOf(std::string_view rest)
{
    const std::size_t slash = rest.find('/');
    std::string_view authority = rest.substr(0, slash);
    if (authority.find('@') != std::string_view::npos) return {};
    if (authority.starts_with("["))
    {
        // An IPv6 host contains colons, so it ends at the bracket instead. "[::1]:743" gives
        // "[::1]", brackets kept, as IsLoopbackHost compares it.
        const std::size_t close = authority.find(']');
        return close == std::string_view::npos ? std::string_view() : authority.substr(0, close + 1);
    }
    return authority.substr(0, authority.find(':'));
}

} // namespace

const std::string& BackendAddresses::LiveBaseAddress()
{
    return Current().live;
}

const std::string& BackendAddresses::TestBaseAddress()
{
    return Current().test;
}

std::string BackendAddresses::ForHost(std::string_view host)
{
    if (host.empty()) return {};
    return "https://" + std::string(host) + ":" + std::to_string(PORT) + "/";
}

bool BackendAddresses::IsAllowed(std::string_view baseAddress)
{
    if (!baseAddress.ends_with("/")) return false;
    // An endpoint appended after a query or fragment would become part of it instead of the path.
    if (baseAddress.find_first_of("?# \t\r\n") != std::string_view::npos) return false;
    constexpr std::string_view https = "https://";
    constexpr std::string_view http = "http://";
    if (baseAddress.starts_with(https)) return !HostOf(baseAddress.substr(https.size())).empty();
    if (baseAddress.starts_with(http)) return IsLoopbackHost(HostOf(baseAddress.substr(http.size())));
    return false;
}

bool BackendAddresses::Override(std::string liveBaseAddress, std::string testBaseAddress)
{
    // Only two empty strings together switch the backend off; a single empty one goes on to the
    // check below and is refused for lacking the "/".
    if (liveBaseAddress.empty() && testBaseAddress.empty())
    {
        Current() = Addresses{{}, {}};
        return true;
    }
    // Both are checked before either is stored, so a refusal leaves the old pair whole.
    for (const std::string* address : {&liveBaseAddress, &testBaseAddress})
    {
        if (!IsAllowed(*address))
        {
            engine::Log::Error("BackendAddresses: refused base address ", *address,
                               " (https, or http to a loopback host, ending in \"/\")");
            return false;
        }
    }
    Addresses& addresses = Current();
    addresses.live = std::move(liveBaseAddress);
    addresses.test = std::move(testBaseAddress);
    return true;
}

void BackendAddresses::Reset()
{
    Addresses& addresses = Current();
    addresses = Addresses();
}

} // namespace VTServer
