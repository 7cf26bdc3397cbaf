#pragma once

#include <cstdint>
#include <mutex>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine
{

enum class UdpStatus
{
    Ok,
    TimedOut,
    Closed,
    Failed,
};

struct UdpResult
{
    UdpStatus status = UdpStatus::Ok;
    std::string error; // empty when Ok

    explicit operator bool() const { return status == UdpStatus::Ok; }
};

struct UdpDatagram
{
    std::vector<std::uint8_t> data;
    std::string address; // numeric; IPv4 in dotted form
    std::uint16_t port = 0;
};

// A UDP socket bound to any local address (IPv6 dual-stack where the system has it, so
// IPv4 and IPv6 peers both work; IPv4 only otherwise). Receive blocks on one thread while
// Close, from any thread, ends it at once.
class UdpSocket
{
public:
    UdpSocket() = default;
    ~UdpSocket();

    UdpSocket(const UdpSocket&) = delete;
    UdpSocket& operator=(const UdpSocket&) = delete;

    // Binds a fresh socket; port 0 takes an ephemeral one. A socket binds once.
    UdpResult Bind(std::uint16_t port = 0);
    // Resolves host (name or numeric address) and sends one datagram.
    UdpResult SendTo(std::string_view host, std::uint16_t port, std::span<const std::uint8_t> data);
    // Waits for one datagram; a negative time-out waits until one arrives or Close.
    UdpResult Receive(UdpDatagram& datagram, double timeoutSeconds);
    // Thread-safe and idempotent; wakes a blocked Receive, which answers Closed.
    void Close();

    bool isOpen() const;
    std::uint16_t localPort() const;

private:
    // An operation holds the descriptors open while it runs; the last one out of a closed
    // socket releases them, so Close never pulls a descriptor from under a running call.
    bool Enter(int& socketFd, int& wakeFd, int& family);
    void Leave();
    void ReleaseLocked();

    mutable std::mutex m_mutex;
    int m_socket = -1;
    int m_wake = -1;
    int m_family = 0;
    int m_busy = 0;
    bool m_bound = false;
    bool m_closed = false;
    std::uint16_t m_port = 0;
};

} // namespace engine
