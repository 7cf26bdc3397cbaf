#include "core/network/NTPServerTimeManager.h"

#include "core/behaviour/CoroutineHelper.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"

#include <arpa/inet.h>
#include <netdb.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <array>
#include <cmath>

namespace VTCore
{

engine::Event<> NTPServerTimeManager::OnRequestCompleted;
engine::Event<> NTPServerTimeManager::OnNTPInitialised;
bool NTPServerTimeManager::s_isTimeInitialized = false;
double NTPServerTimeManager::s_updateTime = 0.0;
double NTPServerTimeManager::s_lastSystemUptime = 0.0;

namespace
{

// 0001-01-01 00:00:00, the default date.
constexpr DateTime DEFAULT_DATE{DateTimeTicks(-621'355'968'000'000'000)};
// Seconds from 1900-01-01 (the NTP era) to 1970-01-01.
constexpr std::int64_t NTP_TO_UNIX_SECONDS = 2'208'988'800;
constexpr std::size_t TRANSMIT_OFFSET = 40;
constexpr std::uint8_t MODE_SERVER = 4;

const bool s_resetRegistered = []
{
    engine::Engine::AddResetHook(&NTPServerTimeManager::ResetStaticState);
    return true;
}();

std::uint32_t ReadBigEndian32(std::span<const std::uint8_t> bytes, std::size_t at)
{
    return (std::uint32_t(bytes[at]) << 24) | (std::uint32_t(bytes[at + 1]) << 16) |
           (std::uint32_t(bytes[at + 2]) << 8) | std::uint32_t(bytes[at + 3]);
}

// The numeric address the server's name resolves to, IPv4 first (as the socket sends), so that the
// reply's sender can be compared with it.
std::optional<std::string> ResolveNumeric(const std::string& host)
{
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_DGRAM;
    addrinfo* found = nullptr;
    if (::getaddrinfo(host.c_str(), nullptr, &hints, &found) != 0) return std::nullopt;
    std::optional<std::string> address;
    for (int pass = 0; pass < 2 && !address; ++pass)
        for (addrinfo* entry = found; entry && !address; entry = entry->ai_next)
        {
            char text[INET6_ADDRSTRLEN] = {};
            if (pass == 0 && entry->ai_family == AF_INET)
                ::inet_ntop(AF_INET, &reinterpret_cast<sockaddr_in*>(entry->ai_addr)->sin_addr, text,
                            sizeof text);
            else if (pass == 1 && entry->ai_family == AF_INET6)
                ::inet_ntop(AF_INET6, &reinterpret_cast<sockaddr_in6*>(entry->ai_addr)->sin6_addr, text,
                            sizeof text);
            if (text[0] != '\0') address = text;
        }
    ::freeaddrinfo(found);
    return address;
}

} // namespace

DateTime NTPServerTimeManager::s_ntpDate = DEFAULT_DATE;

NTPServerTimeManager::NTPServerTimeManager(std::string server, std::uint16_t port)
    : m_server(std::move(server)), m_port(port)
{
    (void)s_resetRegistered;
}

NTPServerTimeManager::~NTPServerTimeManager()
{
    Dispose();
}

void NTPServerTimeManager::Initialise()
{
    RefreshNetworkTimeAsync();
}

void NTPServerTimeManager::RefreshNetworkTimeAsync()
{
    StopRequest();
    auto request = std::make_shared<TimeRequest>();
    m_request = request;
    // Without a connection nothing is sent: the attempt ends at once without data, and the waiting
    // routine waits for a connection before the next one.
    const bool connected =
        engine::Application::internetReachability() != engine::NetworkReachability::NotReachable;
    if (!connected) request->m_threadRunning.store(false, std::memory_order_release);
    m_waitRoutine = CoroutineHelper::Instance()->Run(WaitForRequest(request));
    if (connected)
        m_timeRequestThread = engine::RunOnNewThread([request, server = m_server, port = m_port]
                                                     { Request(request, server, port); });
}

void NTPServerTimeManager::Reset()
{
    s_isTimeInitialized = false;
    StopWaitRoutine();
    StopRequest();
    RefreshNetworkTimeAsync();
}

void NTPServerTimeManager::DoOnApplicationQuit()
{
    Dispose();
}

void NTPServerTimeManager::Dispose()
{
    StopWaitRoutine();
    StopRequest();
    // Every socket is closed, so each worker returns as soon as it is out of a name lookup.
    m_stoppedThreads.clear();
}

void NTPServerTimeManager::StopRequest()
{
    if (m_request) m_request->m_udpClient.Close();
    m_request.reset();
    std::erase_if(m_stoppedThreads, [](const engine::TaskThread& thread) { return !thread.isRunning(); });
    if (m_timeRequestThread.joinable()) m_stoppedThreads.push_back(std::move(m_timeRequestThread));
}

void NTPServerTimeManager::StopWaitRoutine()
{
    if (m_waitRoutine && engine::Engine::TryInstance() && CoroutineHelper::Exist())
        CoroutineHelper::Instance()->Stop(m_waitRoutine);
    m_waitRoutine = {};
}

std::size_t NTPServerTimeManager::UnjoinedWorkerCount() const
{
    return m_stoppedThreads.size() + (m_timeRequestThread.joinable() ? 1 : 0);
}

bool NTPServerTimeManager::IsRequestThreadRunning() const
{
    return m_request && m_request->m_threadRunning.load(std::memory_order_acquire);
}

void NTPServerTimeManager::Request(const std::shared_ptr<TimeRequest>& request, const std::string& server,
                                   std::uint16_t port)
{
    request->m_receivedTimeData.reset();
    engine::UdpSocket& socket = request->m_udpClient;
    if (socket.Bind(0))
    {
        std::array<std::uint8_t, NTP_BUFFER_SIZE> message{};
        message[0] = NTP_HEADER;
        const std::optional<std::string> address = ResolveNumeric(server);
        if (address && socket.SendTo(*address, port, message))
        {
            engine::UdpDatagram datagram;
            while (socket.Receive(datagram, -1.0))
            {
                if (datagram.address != *address || datagram.port != port) continue; // not the server
                if (ReadTransmitTime(datagram.data)) request->m_receivedTimeData = std::move(datagram.data);
                break;
            }
        }
        socket.Close();
    }
    request->m_threadRunning.store(false, std::memory_order_release);
}

std::optional<DateTime> NTPServerTimeManager::ReadTransmitTime(std::span<const std::uint8_t> reply)
{
    if (reply.size() < NTP_BUFFER_SIZE) return std::nullopt;
    const std::uint8_t mode = reply[0] & 0x07;
    const std::uint8_t stratum = reply[1];
    if (mode != MODE_SERVER || stratum < 1 || stratum > 15) return std::nullopt;
    const std::uint32_t seconds = ReadBigEndian32(reply, TRANSMIT_OFFSET);
    const std::uint32_t fraction = ReadBigEndian32(reply, TRANSMIT_OFFSET + 4);
    if (seconds == 0 && fraction == 0) return std::nullopt;
    // In whole ticks, so that a fraction with every bit set adds exactly one second.
    const auto fractionTicks =
        static_cast<std::int64_t>(std::llround(static_cast<double>(fraction) / 4294967295.0 * 1e7));
    const std::int64_t ticks =
        (static_cast<std::int64_t>(seconds) - NTP_TO_UNIX_SECONDS) * 10'000'000 + fractionTicks;
    return DateTime(DateTimeTicks(ticks));
}

engine::Routine NTPServerTimeManager::WaitForRequest(std::shared_ptr<TimeRequest> request)
{
    const double start = engine::Time::realtimeSinceStartupAsDouble();
    while (request->m_threadRunning.load(std::memory_order_acquire) &&
           engine::Time::realtimeSinceStartupAsDouble() - start < NTP_TIMEOUT)
        co_yield nullptr;

    std::optional<DateTime> time;
    if (!request->m_threadRunning.load(std::memory_order_acquire) && request->m_receivedTimeData)
        time = ReadTransmitTime(*request->m_receivedTimeData);
    if (!time)
    {
        co_yield engine::WaitForSecondsRealtime{static_cast<float>(RELOAD_WAIT_TIME_NO_CONNECTION)};
        while (engine::Application::internetReachability() == engine::NetworkReachability::NotReachable)
            co_yield engine::WaitForSecondsRealtime{static_cast<float>(RELOAD_WAIT_TIME_NO_CONNECTION)};
        s_isTimeInitialized = false;
        // This routine ends here; the next attempt brings its own.
        m_waitRoutine = {};
        RefreshNetworkTimeAsync();
        OnRequestCompleted.Raise();
        co_return;
    }

    s_updateTime = engine::Time::realtimeSinceStartupAsDouble();
    s_ntpDate = *time;
    s_isTimeInitialized = true;
    m_waitRoutine = {};
    OnNTPInitialised.Raise();
    OnRequestCompleted.Raise();
}

DateTime NTPServerTimeManager::NTPDate()
{
    s_lastSystemUptime = engine::Time::realtimeSinceStartupAsDouble();
    const auto elapsed = std::chrono::duration<double>(s_lastSystemUptime - s_updateTime);
    return s_ntpDate + std::chrono::duration_cast<DateTimeTicks>(elapsed);
}

bool NTPServerTimeManager::IsTimeInitialized()
{
    return s_isTimeInitialized;
}

void NTPServerTimeManager::SetIsTimeInitialized(bool initialized)
{
    s_isTimeInitialized = initialized;
}

void NTPServerTimeManager::ResetStaticState()
{
    OnRequestCompleted.Clear();
    OnNTPInitialised.Clear();
    s_isTimeInitialized = false;
    s_updateTime = 0.0;
    s_lastSystemUptime = 0.0;
    s_ntpDate = DEFAULT_DATE;
}

void NTPServerTimeManager::SetTime(DateTime time)
{
    s_updateTime = engine::Time::realtimeSinceStartupAsDouble();
    s_ntpDate = time;
    s_isTimeInitialized = true;
    OnNTPInitialised.Raise();
}

} // namespace VTCore
