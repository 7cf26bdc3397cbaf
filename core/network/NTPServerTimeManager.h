#pragma once

#include "core/time/TimeUtils.h"
#include "engine/core/Event.h"
#include "engine/net/UdpSocket.h"
#include "engine/routines/Routine.h"
#include "engine/threading/TaskThread.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace VTCore
{

// Network time: one SNTP exchange over UDP per attempt, on a worker thread of its own, while a
// routine on the shared routine host polls it for at most NTP_TIMEOUT seconds of real time and
// retries every few seconds until one attempt succeeds. The date received then advances with the
// engine's real time since start-up, so changes of the device's wall clock do not move it.
//
// Only a reply of at least 48 bytes from the server address and port asked, in server mode, with a
// stratum from 1 to 15 and a non-zero transmit timestamp counts; a datagram from anyone else is
// ignored and the attempt goes on waiting; a bad reply from the server ends the attempt without data.
// The worker touches nothing but its own attempt's state; all static state is main-thread only.
class NTPServerTimeManager
{
public:
    static constexpr const char* NTP_SERVER = "pool.ntp.org";
    static constexpr std::uint16_t NTP_SERVER_PORT = 123;
    static constexpr std::size_t NTP_BUFFER_SIZE = 48;
    static constexpr std::uint8_t NTP_HEADER = 0x23; // leap indicator 0, version 4, mode 3 (client)
    static constexpr float NTP_TIMEOUT = 2.0f;
    static constexpr int RELOAD_WAIT_TIME_NO_CONNECTION = 3;

    // Raised at the end of every attempt, and when a network date was set.
    static engine::Event<> OnRequestCompleted;
    static engine::Event<> OnNTPInitialised;

    explicit NTPServerTimeManager(std::string server = NTP_SERVER, std::uint16_t port = NTP_SERVER_PORT);
    // Dispose.
    ~NTPServerTimeManager();
    NTPServerTimeManager(const NTPServerTimeManager&) = delete;
    NTPServerTimeManager& operator=(const NTPServerTimeManager&) = delete;

    void Initialise();
    // Starts an attempt: the waiting routine on the shared routine host and a new worker thread.
    void RefreshNetworkTimeAsync();
    // Forgets the network date and starts over.
    void Reset();
    void DoOnApplicationQuit();
    // Closes the sockets and joins the workers; stops the waiting routine.
    void Dispose();

    // The network date advanced by the real time since it was taken; meaningful only while
    // IsTimeInitialized (before, the default date plus the time since start-up).
    static DateTime NTPDate();
    static bool IsTimeInitialized();
    static void SetIsTimeInitialized(bool initialized);
    static void SetTime(DateTime time);
    // Every new engine starts without a network date and without handlers.
    static void ResetStaticState();

    // Whether the current attempt's worker is still busy.
    bool IsRequestThreadRunning() const;
    // Worker threads started and not yet joined, the current one included.
    std::size_t UnjoinedWorkerCount() const;

    // The transmit time of a valid server reply (see above); none for anything else.
    static std::optional<DateTime> ReadTransmitTime(std::span<const std::uint8_t> reply);

private:
    // One attempt's state, shared by its worker and the main thread; the worker writes
    // m_receivedTimeData before it clears m_threadRunning (release), the main thread reads it after
    // seeing the flag cleared (acquire).
    struct TimeRequest
    {
        engine::UdpSocket m_udpClient;
        std::atomic<bool> m_threadRunning{true};
        std::optional<std::vector<std::uint8_t>> m_receivedTimeData;
    };

    static void Request(const std::shared_ptr<TimeRequest>& request, const std::string& server,
                        std::uint16_t port);
    engine::Routine WaitForRequest(std::shared_ptr<TimeRequest> request);
    // Closes the current attempt's socket, which ends its worker's wait; the worker is joined once
    // it has returned (at the latest by Dispose), so the main thread never waits on the network.
    void StopRequest();
    void StopWaitRoutine();

    std::string m_server;
    std::uint16_t m_port;
    std::shared_ptr<TimeRequest> m_request;
    engine::TaskThread m_timeRequestThread;
    std::vector<engine::TaskThread> m_stoppedThreads;
    engine::Coroutine m_waitRoutine;

    static bool s_isTimeInitialized;
    static double s_updateTime;
    static double s_lastSystemUptime;
    static DateTime s_ntpDate;
};

} // namespace VTCore
