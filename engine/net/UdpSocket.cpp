/*
 * Sends and receives datagrams over one socket that several threads may use while another closes
 * it. Bind creates the descriptors and must succeed first. SendTo and Receive then run between
 * Enter and Leave, which count the running calls under the mutex but do not hold it while
 * blocking. Close marks the socket closed and signals an eventfd that Receive polls beside the
 * socket. The descriptors are released by whoever finishes last, Close itself or the final Leave.
 */
#include "engine/net/UdpSocket.h"

#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstring>

#include <arpa/inet.h>
#include <netdb.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

namespace engine
{
namespace
{
// UDP's 16-bit length field keeps ordinary datagrams below this size, so a receive does not cut
// them short.
constexpr size_t kMaxDatagram = 65536;

UdpResult Fail(UdpStatus status, std::string error)
{
    return {status, std::move(error)};
}

// Reads errno, so it has to run before any cleanup call that might overwrite it.
UdpResult FailErrno(std::string_view what)
{
    return {UdpStatus::Failed, std::string(what) + ": " + std::strerror(errno)};
}

bool BindAny(int fd, int family, std::uint16_t port)
{
    if (family == AF_INET6)
    {
        // Switching V6ONLY off lets the one IPv6 socket carry IPv4 traffic as well.
        int off = 0;
        ::setsockopt(fd, IPPROTO_IPV6, IPV6_V6ONLY, &off, sizeof(off));
        sockaddr_in6 address{};
        address.sin6_family = AF_INET6;
        address.sin6_addr = in6addr_any;
        address.sin6_port = htons(port);
        return ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0;
    }
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_ANY);
    address.sin_port = htons(port);
    return ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0;
}

void Describe(const sockaddr_storage& from, UdpDatagram& datagram)
{
    char text[INET6_ADDRSTRLEN] = {};
    if (from.ss_family == AF_INET6)
    {
        const auto& v6 = reinterpret_cast<const sockaddr_in6&>(from);
        datagram.port = ntohs(v6.sin6_port);
        // On a dual-stack socket an IPv4 sender shows up as a mapped IPv6 address whose last four
        // bytes are the IPv4 one; unpacking it gives callers the dotted form.
        if (IN6_IS_ADDR_V4MAPPED(&v6.sin6_addr))
            ::inet_ntop(AF_INET, &v6.sin6_addr.s6_addr[12], text, sizeof(text));
        else
            ::inet_ntop(AF_INET6, &v6.sin6_addr, text, sizeof(text));
    }
    else
    {
        const auto& v4 = reinterpret_cast<const sockaddr_in&>(from);
        datagram.port = ntohs(v4.sin_port);
        ::inet_ntop(AF_INET, &v4.sin_addr, text, sizeof(text));
    }
    datagram.address = text;
}

} // namespace

UdpSocket::~UdpSocket()
{
    Close();
}

UdpResult UdpSocket::Bind(std::uint16_t port)
{
    std::lock_guard lock(m_mutex);
    if (m_bound || m_closed) return Fail(UdpStatus::Failed, "the socket was bound already");

    int family = AF_INET6;
    int fd = ::socket(AF_INET6, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    if (fd >= 0 && !BindAny(fd, AF_INET6, port))
    {
        // close may change errno, which is still needed to choose between falling back and
        // reporting.
        const int error = errno;
        ::close(fd);
        fd = -1;
        // Only a system without IPv6 falls back; a port in use is in use for IPv4 too.
        if (error != EADDRNOTAVAIL && error != EAFNOSUPPORT)
        {
            errno = error;
            return FailErrno("bind");
        }
    }
    if (fd < 0)
    {
        family = AF_INET;
        fd = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
        if (fd < 0) return FailErrno("socket");
        if (!BindAny(fd, AF_INET, port))
        {
            // The message is built before close can replace errno.
            UdpResult result = FailErrno("bind");
            ::close(fd);
            return result;
        }
    }
    // Gives poll a second descriptor that Close can make readable; closing a socket in another
    // thread does not reliably wake a poll on it.
    const int wake = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    if (wake < 0)
    {
        UdpResult result = FailErrno("eventfd");
        ::close(fd);
        return result;
    }
    // With port 0 the system picks the port, so the real number is read back, in network byte
    // order.
    sockaddr_storage local{};
    socklen_t length = sizeof(local);
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&local), &length);
    m_port = family == AF_INET6 ? ntohs(reinterpret_cast<sockaddr_in6&>(local).sin6_port)
                                : ntohs(reinterpret_cast<sockaddr_in&>(local).sin_port);
    // Members are set only after every step that can fail, so a failed Bind leaves the object
    // unbound and can be tried again.
    m_socket = fd;
    m_wake = wake;
    m_family = family;
    m_bound = true;
    return {};
}

// Each true result must be matched by one Leave, or the descriptors stay open after Close.
bool UdpSocket::Enter(int& socketFd, int& wakeFd, int& family)
{
    std::lock_guard lock(m_mutex);
    if (!m_bound || m_closed) return false;
    ++m_busy;
    socketFd = m_socket;
    wakeFd = m_wake;
    family = m_family;
    return true;
}

void UdpSocket::Leave()
{
    std::lock_guard lock(m_mutex);
    // If Close arrives during one Receive, m_busy is 1 and the descriptors stay open; this call
    // brings it to 0 and releases them.
    if (--m_busy == 0 && m_closed) ReleaseLocked();
}

// The caller holds m_mutex. Setting -1 keeps a later call from closing a number the system may
// have reused.
void UdpSocket::ReleaseLocked()
{
    if (m_socket >= 0) ::close(m_socket);
    if (m_wake >= 0) ::close(m_wake);
    m_socket = -1;
    m_wake = -1;
}

void UdpSocket::Close()
{
    std::lock_guard lock(m_mutex);
    if (m_closed) return;
    m_closed = true;
    if (m_wake >= 0)
    {
        const std::uint64_t one = 1;
        // Nothing reads the counter back, so the eventfd stays readable and wakes every Receive in
        // progress, not just one.
        [[maybe_unused]] const ssize_t written = ::write(m_wake, &one, sizeof(one));
    }
    if (m_busy == 0) ReleaseLocked();
}

bool UdpSocket::isOpen() const
{
    std::lock_guard lock(m_mutex);
    return m_bound && !m_closed;
}

std::uint16_t UdpSocket::localPort() const
{
    std::lock_guard lock(m_mutex);
    // Zero before a successful Bind; the number is kept after Close.
    return m_port;
}

UdpResult UdpSocket::SendTo(std::string_view host, std::uint16_t port, std::span<const std::uint8_t> data)
{
    int fd = -1, wake = -1, family = 0;
    if (!Enter(fd, wake, family)) return Fail(UdpStatus::Closed, "the socket is not open");

    addrinfo hints{};
    hints.ai_family = family == AF_INET6 ? AF_UNSPEC : AF_INET;
    hints.ai_socktype = SOCK_DGRAM;
    addrinfo* found = nullptr;
    // getaddrinfo needs a terminated string, which a string_view does not guarantee.
    const std::string name(host);
    const std::string service = std::to_string(port);
    const int resolved = ::getaddrinfo(name.c_str(), service.c_str(), &hints, &found);
    if (resolved != 0)
    {
        Leave();
        return Fail(UdpStatus::Failed, "cannot resolve " + name + ": " + ::gai_strerror(resolved));
    }

    // IPv4 first: a host with both is more often reachable over it.
    sockaddr_storage target{};
    socklen_t targetLength = 0;
    // A targetLength of 0 means no address has been chosen yet, here and in the IPv6 pass that
    // follows.
    for (addrinfo* entry = found; entry && targetLength == 0; entry = entry->ai_next)
    {
        if (entry->ai_family != AF_INET) continue;
        if (family == AF_INET)
        {
            std::memcpy(&target, entry->ai_addr, entry->ai_addrlen);
            targetLength = entry->ai_addrlen;
            break;
        }
        // Dual-stack socket: an IPv4 peer is reached through its mapped address.
        const auto* v4 = reinterpret_cast<const sockaddr_in*>(entry->ai_addr);
        auto& v6 = reinterpret_cast<sockaddr_in6&>(target);
        v6.sin6_family = AF_INET6;
        v6.sin6_port = v4->sin_port;
        // The mapped form is ten zero bytes, two 0xff bytes and the four IPv4 bytes; the zeros
        // come from initialising target.
        v6.sin6_addr.s6_addr[10] = 0xff;
        v6.sin6_addr.s6_addr[11] = 0xff;
        std::memcpy(&v6.sin6_addr.s6_addr[12], &v4->sin_addr, 4);
        targetLength = sizeof(sockaddr_in6);
    }
    for (addrinfo* entry = found; entry && targetLength == 0; entry = entry->ai_next)
    {
        if (entry->ai_family == AF_INET6 && family == AF_INET6)
        {
            std::memcpy(&target, entry->ai_addr, entry->ai_addrlen);
            targetLength = entry->ai_addrlen;
        }
    }
    ::freeaddrinfo(found);
    if (targetLength == 0)
    {
        Leave();
        return Fail(UdpStatus::Failed, "no usable address for " + name);
    }

    const ssize_t sent = ::sendto(fd, data.data(), data.size(), MSG_NOSIGNAL,
                                  reinterpret_cast<sockaddr*>(&target), targetLength);
    UdpResult result;
    if (sent < 0)
        result = FailErrno("sendto " + name);
    else if (static_cast<size_t>(sent) != data.size())
        result = Fail(UdpStatus::Failed, "sendto " + name + ": datagram truncated");
    Leave();
    return result;
}

UdpResult UdpSocket::Receive(UdpDatagram& datagram, double timeoutSeconds)
{
    int fd = -1, wake = -1, family = 0;
    if (!Enter(fd, wake, family)) return Fail(UdpStatus::Closed, "the socket is not open");

    using SteadyClock = std::chrono::steady_clock;
    const bool forever = timeoutSeconds < 0.0;
    // Fixed once before the loop, so interrupted or repeated waits do not lengthen the time-out.
    const auto deadline =
        SteadyClock::now() + std::chrono::duration_cast<SteadyClock::duration>(
                                 std::chrono::duration<double>(forever ? 0.0 : timeoutSeconds));
    std::vector<std::uint8_t> buffer(kMaxDatagram);
    UdpResult result;
    while (true)
    {
        int waitMs = -1;
        if (!forever)
        {
            const auto left =
                std::chrono::duration<double, std::milli>(deadline - SteadyClock::now()).count();
            // Rounds up: with 0.4 ms left, truncation would give 0 and make the loop spin until
            // the deadline.
            waitMs = left > 0.0 ? static_cast<int>(std::ceil(left)) : 0;
        }
        pollfd fds[2] = {{fd, POLLIN, 0}, {wake, POLLIN, 0}};
        const int ready = ::poll(fds, 2, waitMs);
        if (ready < 0)
        {
            if (errno == EINTR) continue;
            result = FailErrno("poll");
            break;
        }
        // Checked before the socket, so closing wins even when a datagram is already queued.
        if (fds[1].revents != 0)
        {
            result = Fail(UdpStatus::Closed, "the socket was closed");
            break;
        }
        if (ready == 0)
        {
            result = Fail(UdpStatus::TimedOut, "no datagram before the time-out");
            break;
        }
        sockaddr_storage from{};
        socklen_t fromLength = sizeof(from);
        // Readiness is no promise: another thread may have taken the datagram. MSG_DONTWAIT then
        // returns EAGAIN and the loop goes back to poll, where Close can still wake it.
        const ssize_t received = ::recvfrom(fd, buffer.data(), buffer.size(), MSG_DONTWAIT,
                                            reinterpret_cast<sockaddr*>(&from), &fromLength);
        if (received < 0)
        {
            if (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR) continue;
            result = FailErrno("recvfrom");
            break;
        }
        // An empty datagram is valid: received is 0, data becomes empty and the result is Ok.
        datagram.data.assign(buffer.begin(), buffer.begin() + received);
        Describe(from, datagram);
        break;
    }
    Leave();
    return result;
}

} // namespace engine
