/*
 * Exercises a UDP socket over loopback against a scripted responder, plus the ways it fails. A
 * test queues the responder's replies before sending, because each arriving datagram uses up one
 * entry. Sockets are bound before they send or receive, and every outcome comes back as a result
 * with a status and error text. Closing is final: it ends a receive blocked on another thread, and
 * the socket can't be bound again.
 */
#include "engine/net/UdpSocket.h"
#include "engine/threading/TaskThread.h"
#include "support/LocalUdpResponder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace
{
using engine::UdpDatagram;
using engine::UdpSocket;
using engine::UdpStatus;
using test::LocalUdpResponder;
using namespace std::chrono_literals;

std::vector<std::uint8_t> Request48()
{
    std::vector<std::uint8_t> request(48, 0);
    request[0] = 0x23;
    return request;
}

TEST(UdpSocket, RoundTripReportsTheSender)
{
    struct Case
    {
        const char* host;
        LocalUdpResponder::From from;
    };
    for (const Case& c : {Case{"127.0.0.1", LocalUdpResponder::From::SamePort},
                          Case{"localhost", LocalUdpResponder::From::SamePort},
                          Case{"127.0.0.1", LocalUdpResponder::From::OtherPort}})
    {
        SCOPED_TRACE(std::string(c.host) +
                     (c.from == LocalUdpResponder::From::OtherPort ? " other port" : ""));
        LocalUdpResponder responder;
        std::vector<std::uint8_t> answer(48);
        // Byte i holds i * 5 + 1, so the values run from 1 to 236 without wrapping or repeating,
        // and a shifted or truncated reply can't compare equal.
        for (std::size_t i = 0; i < answer.size(); ++i)
            answer[i] = static_cast<std::uint8_t>(i * 5 + 1);
        responder.Enqueue(LocalUdpResponder::Reply{answer, c.from});

        UdpSocket socket;
        ASSERT_TRUE(socket.Bind(0));
        ASSERT_NE(socket.localPort(), 0);
        const auto request = Request48();
        const auto sent = socket.SendTo(c.host, responder.port(), request);
        ASSERT_TRUE(sent) << sent.error;

        UdpDatagram datagram;
        const auto received = socket.Receive(datagram, 10.0);
        ASSERT_TRUE(received) << received.error;
        EXPECT_EQ(datagram.data, answer);
        EXPECT_EQ(datagram.address, "127.0.0.1");
        // A reply from the responder's second port must be reported with that port, not with the
        // one the request was sent to.
        EXPECT_EQ(datagram.port,
                  c.from == LocalUdpResponder::From::SamePort ? responder.port() : responder.otherPort());

        const auto log = responder.received();
        ASSERT_EQ(log.size(), 1u);
        EXPECT_EQ(log[0].data, request);
        EXPECT_EQ(log[0].port, socket.localPort());
    }
}

TEST(UdpSocket, SilenceAndShortRepliesArriveAsSuch)
{
    LocalUdpResponder responder;
    // Replies are used in order: the first datagram gets silence, the second gets three bytes.
    responder.Enqueue(std::nullopt);
    responder.Enqueue(LocalUdpResponder::Reply{{1, 2, 3}, LocalUdpResponder::From::SamePort});
    UdpSocket socket;
    ASSERT_TRUE(socket.Bind());

    UdpDatagram datagram;
    ASSERT_TRUE(socket.SendTo("127.0.0.1", responder.port(), Request48()));
    // Once the responder is known to hold the request, the timeout below can only mean silence,
    // not a request still on its way.
    ASSERT_TRUE(responder.WaitForDatagrams(1, 10s));
    EXPECT_EQ(socket.Receive(datagram, 0.2).status, UdpStatus::TimedOut);

    ASSERT_TRUE(socket.SendTo("127.0.0.1", responder.port(), Request48()));
    ASSERT_TRUE(socket.Receive(datagram, 10.0));
    EXPECT_EQ(datagram.data, (std::vector<std::uint8_t>{1, 2, 3}));
}

TEST(UdpSocket, CloseFromAnotherThreadEndsABlockedReceive)
{
    UdpSocket socket;
    ASSERT_TRUE(socket.Bind());
    // Written by the receiver thread without a lock, so it is read only after Join.
    engine::UdpResult result;
    std::atomic<bool> started{false};
    engine::TaskThread receiver = engine::RunOnNewThread(
        [&]
        {
            // Set before Receive is entered, so Close may land just before the call blocks or
            // while it is blocked. Both orders must give Closed.
            started = true;
            UdpDatagram datagram;
            // Long enough that only Close can end it within the test's wait.
            result = socket.Receive(datagram, 60.0);
        });
    while (!started)
        std::this_thread::yield();
    socket.Close();

    const auto deadline = std::chrono::steady_clock::now() + 10s;
    while (receiver.isRunning() && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(1ms);
    ASSERT_FALSE(receiver.isRunning()) << "Close did not wake the receive";
    receiver.Join();
    EXPECT_EQ(result.status, UdpStatus::Closed);

    EXPECT_FALSE(socket.isOpen());
    const std::uint8_t byte = 0;
    EXPECT_EQ(socket.SendTo("127.0.0.1", 9, {&byte, 1}).status, UdpStatus::Closed);
    EXPECT_FALSE(socket.Bind()) << "a closed socket does not come back";
}

TEST(UdpSocket, FailuresAreReportedNotThrown)
{
    UdpSocket unbound;
    UdpDatagram datagram;
    // A socket that was never bound reports the same status as one that was closed.
    EXPECT_EQ(unbound.Receive(datagram, 0.0).status, UdpStatus::Closed);

    UdpSocket socket;
    ASSERT_TRUE(socket.Bind());
    // The first socket still holds the port, so a second bind to it must fail.
    UdpSocket sameAddress;
    EXPECT_EQ(sameAddress.Bind(socket.localPort()).status, UdpStatus::Failed);
    const std::uint8_t byte = 0;
    const auto unresolved = socket.SendTo("host.invalid", 123, {&byte, 1});
    EXPECT_EQ(unresolved.status, UdpStatus::Failed);
    EXPECT_NE(unresolved.error, "");
}

} // namespace
