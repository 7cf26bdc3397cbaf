/*
 * Runs a scripted UDP peer on a background thread: the constructor binds two loopback sockets and
 * opens a stop pipe before it starts the thread, whose loop logs each datagram and sends back the
 * next queued reply or the fallback. The calling thread and the loop share the queue, the fallback
 * and the log under one mutex, while descriptors and ports are set before the thread starts and
 * are read without it. The destructor writes to the pipe, joins the thread and then closes the
 * descriptors.
 */
#include "support/LocalUdpResponder.h"

#include <stdexcept>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace test
{
namespace
{
// Binding to port 0 lets the kernel pick a free port, and getsockname reads the choice back into
// port. The caller owns the returned descriptor.
int BindLoopback(std::uint16_t& port)
{
    const int fd = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    if (fd < 0) throw std::runtime_error("LocalUdpResponder: socket");
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = 0;
    socklen_t length = sizeof(address);
    if (::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0 ||
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) != 0)
    {
        ::close(fd);
        throw std::runtime_error("LocalUdpResponder: bind");
    }
    port = ntohs(address.sin_port);
    return fd;
}
} // namespace

LocalUdpResponder::LocalUdpResponder()
{
    m_socket = BindLoopback(m_port);
    m_otherSocket = BindLoopback(m_otherPort);
    if (::pipe2(m_stopPipe, O_CLOEXEC) != 0) throw std::runtime_error("LocalUdpResponder: pipe");
    m_thread = std::thread([this] { Run(); });
}

LocalUdpResponder::~LocalUdpResponder()
{
    const char stop = 1;
    [[maybe_unused]] const ssize_t written = ::write(m_stopPipe[1], &stop, 1);
    // The loop may still be polling or sending on these descriptors, so they are closed only after
    // it has ended.
    m_thread.join();
    ::close(m_socket);
    ::close(m_otherSocket);
    ::close(m_stopPipe[0]);
    ::close(m_stopPipe[1]);
}

void LocalUdpResponder::Enqueue(std::optional<Reply> reply)
{
    std::lock_guard lock(m_mutex);
    m_queue.push_back(std::move(reply));
}

void LocalUdpResponder::SetFallback(std::optional<Reply> reply)
{
    std::lock_guard lock(m_mutex);
    m_fallback = std::move(reply);
}

std::vector<LocalUdpResponder::Datagram> LocalUdpResponder::received() const
{
    std::lock_guard lock(m_mutex);
    return m_received;
}

bool LocalUdpResponder::WaitForDatagrams(std::size_t count, std::chrono::milliseconds timeout) const
{
    std::unique_lock lock(m_mutex);
    // Counts all datagrams since construction, not just those after the call, so it returns at
    // once if enough are already logged; a timeout gives false.
    return m_changed.wait_for(lock, timeout, [&] { return m_received.size() >= count; });
}

void LocalUdpResponder::Run()
{
    // Larger than the biggest UDP payload over IPv4 (65507 bytes), so no datagram is cut short.
    std::vector<std::uint8_t> buffer(65536);
    while (true)
    {
        pollfd fds[2] = {{m_socket, POLLIN, 0}, {m_stopPipe[0], POLLIN, 0}};
        if (::poll(fds, 2, -1) < 0) continue;
        // The stop pipe is looked at before the socket, so a datagram still waiting at shutdown is
        // neither logged nor answered.
        if (fds[1].revents != 0) return;
        if ((fds[0].revents & POLLIN) == 0) continue;
        sockaddr_in from{};
        socklen_t fromLength = sizeof(from);
        const ssize_t size = ::recvfrom(m_socket, buffer.data(), buffer.size(), 0,
                                        reinterpret_cast<sockaddr*>(&from), &fromLength);
        if (size < 0) continue;
        Datagram datagram;
        datagram.data.assign(buffer.begin(), buffer.begin() + size);
        char text[INET_ADDRSTRLEN] = {};
        ::inet_ntop(AF_INET, &from.sin_addr, text, sizeof(text));
        datagram.address = text;
        datagram.port = ntohs(from.sin_port);

        std::optional<Reply> reply;
        {
            std::lock_guard lock(m_mutex);
            m_received.push_back(std::move(datagram));
            if (!m_queue.empty())
            {
                // A queued nullopt is used up here as well and leaves the reply empty, so the
                // fallback does not step in for that datagram.
                reply = std::move(m_queue.front());
                m_queue.pop_front();
            }
            else
            {
                reply = m_fallback;
            }
        }
        // Answer before waking waiters, so a test that saw the datagram can expect the reply.
        if (reply)
        {
            const int fd = reply->from == From::SamePort ? m_socket : m_otherSocket;
            ::sendto(fd, reply->bytes.data(), reply->bytes.size(), 0, reinterpret_cast<sockaddr*>(&from),
                     fromLength);
        }
        m_changed.notify_all();
    }
}

} // namespace test
