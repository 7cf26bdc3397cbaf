#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace test
{

// A UDP peer on 127.0.0.1 with an ephemeral port that answers each datagram it receives
// with the next scripted reply (then with the fallback, silence by default) and logs what
// it received. A reply can come from the responder's own port or from a second socket on
// another port, as a misbehaving server's would. Written on plain sockets, apart from the
// engine's UDP code it is there to check.
class LocalUdpResponder
{
public:
    enum class From
    {
        SamePort,
        OtherPort,
    };

    struct Reply
    {
        std::vector<std::uint8_t> bytes;
        From from = From::SamePort;
    };

    struct Datagram
    {
        std::vector<std::uint8_t> data;
        std::string address;
        std::uint16_t port = 0;
    };

    LocalUdpResponder();
    ~LocalUdpResponder();

    LocalUdpResponder(const LocalUdpResponder&) = delete;
    LocalUdpResponder& operator=(const LocalUdpResponder&) = delete;

    std::uint16_t port() const { return m_port; }
    std::uint16_t otherPort() const { return m_otherPort; }

    // Queues the answer to the next datagram; nullopt stays silent for that one.
    void Enqueue(std::optional<Reply> reply);
    // The answer once the queue is empty; nullopt (the default) is silence.
    void SetFallback(std::optional<Reply> reply);

    std::vector<Datagram> received() const;
    bool WaitForDatagrams(std::size_t count, std::chrono::milliseconds timeout) const;

private:
    void Run();

    int m_socket = -1;
    int m_otherSocket = -1;
    int m_stopPipe[2] = {-1, -1};
    std::uint16_t m_port = 0;
    std::uint16_t m_otherPort = 0;
    std::thread m_thread;

    mutable std::mutex m_mutex;
    mutable std::condition_variable m_changed;
    std::deque<std::optional<Reply>> m_queue;
    std::optional<Reply> m_fallback;
    std::vector<Datagram> m_received;
};

} // namespace test
