/*
 * Runs NTPServerTimeManager against a UDP responder on the loopback address, and checks its reply
 * parser separately with hand-built packets. Two kinds of time are at work: the worker thread and
 * its socket run in real time, while time-outs, pauses and the publishing of a result follow the
 * frames a test steps. A test of a good reply therefore queues it, calls Initialise, waits for the
 * datagram, waits for the worker to end, and then steps a frame before it reads the date.
 */
#include "core/network/NTPServerTimeManager.h"
#include "core/time/TimeUtils.h"
#include "engine/core/Application.h"
#include "engine/net/UdpSocket.h"
#include "support/EngineTest.h"
#include "support/LocalUdpResponder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <memory>
#include <thread>
#include <vector>

namespace
{

using VTCore::DateTime;
using VTCore::NTPServerTimeManager;
using VTCore::TimeUtils;
using namespace std::chrono_literals;

// One instant on two scales: NTP counts seconds from 1900 and Unix from 1970, which is
// 2'208'988'800 s later. 3'900'000'000 - 2'208'988'800 = 1'691'011'200 s, the millisecond value
// below.
constexpr std::uint32_t SECONDS_2023_08_02_21_20 = 3'900'000'000u;
constexpr std::int64_t EPOCH_MS_2023_08_02_21_20 = 1'691'011'200'000;

// The defaults form a reply that the parser accepts, so a caller spoils one property by changing
// one argument.
std::vector<std::uint8_t> Reply(std::uint32_t seconds, std::uint32_t fraction = 0, std::uint8_t mode = 4,
                                std::uint8_t stratum = 2, std::size_t size = 48)
{
    // The packet is filled at its full 48 bytes and cut or padded last, so the writes up to index
    // 47 stay in range when size is smaller.
    std::vector<std::uint8_t> bytes(48, 0);
    bytes[0] = static_cast<std::uint8_t>(0x20 | mode); // version 4
    bytes[1] = stratum;
    // Both halves of the transmit timestamp are big-endian: a fraction of 0x80000000 puts 0x80 in
    // byte 44 and 0 in bytes 45 to 47.
    for (int i = 0; i < 4; ++i)
    {
        bytes[40 + i] = static_cast<std::uint8_t>(seconds >> (24 - 8 * i));
        bytes[44 + i] = static_cast<std::uint8_t>(fraction >> (24 - 8 * i));
    }
    bytes.resize(size);
    return bytes;
}

std::int64_t EpochMs(DateTime date)
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(date.time_since_epoch()).count();
}

TEST(NTPReplyTest, OnlyAServerReplyWithATransmitTimeCounts)
{
    const auto time = NTPServerTimeManager::ReadTransmitTime(Reply(SECONDS_2023_08_02_21_20));
    ASSERT_TRUE(time);
    EXPECT_EQ(EpochMs(*time), EPOCH_MS_2023_08_02_21_20);
    // This fraction is 1/2^32 s short of the next second. The reading must round up to that
    // second; cutting the remainder off would make the difference less than 1 s.
    const auto oneMore = NTPServerTimeManager::ReadTransmitTime(Reply(SECONDS_2023_08_02_21_20, 0xFFFFFFFFu));
    ASSERT_TRUE(oneMore);
    EXPECT_EQ(*oneMore - *time, std::chrono::seconds(1));
    const auto half = NTPServerTimeManager::ReadTransmitTime(Reply(SECONDS_2023_08_02_21_20, 0x80000000u));
    EXPECT_EQ(EpochMs(*half), EPOCH_MS_2023_08_02_21_20 + 500);
    // The accepted edges: the smallest non-zero time, the highest usable stratum, and 12 bytes
    // after the 48 that are needed.
    EXPECT_TRUE(NTPServerTimeManager::ReadTransmitTime(Reply(1, 0, 4, 15, 60)));

    const std::vector<std::uint8_t> rejected[] = {
        Reply(SECONDS_2023_08_02_21_20, 0, 4, 2, 47), // short
        Reply(SECONDS_2023_08_02_21_20, 0, 3),        // a client's request
        Reply(SECONDS_2023_08_02_21_20, 0, 5),        // broadcast
        Reply(SECONDS_2023_08_02_21_20, 0, 4, 0),     // kiss-of-death
        Reply(SECONDS_2023_08_02_21_20, 0, 4, 16),    // unsynchronised
        Reply(0, 0),                                  // no transmit time
        {},
    };
    for (const auto& bytes : rejected)
        EXPECT_FALSE(NTPServerTimeManager::ReadTransmitTime(bytes)) << bytes.size();
}

class NTPServerTimeManagerTest : public testsupport::EngineTest
{
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        // The handlers are in place before the manager exists, so no event of its first request
        // can be missed.
        NTPServerTimeManager::OnRequestCompleted.Add([this] { ++m_completed; });
        NTPServerTimeManager::OnNTPInitialised.Add([this] { ++m_initialised; });
        m_manager = std::make_unique<NTPServerTimeManager>("127.0.0.1", m_server.port());
    }
    void TearDown() override
    {
        // The manager goes first, while the engine and the responder still exist; m_server lives
        // until the fixture itself is destroyed.
        m_manager.reset();
        EngineTest::TearDown();
    }

    // The worker is a real thread on a real socket: wait for it, then step the frame that sees it.
    bool WaitForWorker()
    {
        const auto deadline = std::chrono::steady_clock::now() + 5s;
        while (m_manager->IsRequestThreadRunning())
        {
            if (std::chrono::steady_clock::now() > deadline) return false;
            std::this_thread::sleep_for(1ms);
        }
        return true;
    }

    static test::LocalUdpResponder::Reply
    From(std::vector<std::uint8_t> bytes,
         test::LocalUdpResponder::From from = test::LocalUdpResponder::From::SamePort)
    {
        return {std::move(bytes), from};
    }

    test::LocalUdpResponder m_server;
    std::unique_ptr<NTPServerTimeManager> m_manager;
    int m_completed = 0;
    int m_initialised = 0;
};

TEST_F(NTPServerTimeManagerTest, AGoodReplySetsTheNetworkDate)
{
    m_server.Enqueue(From(Reply(SECONDS_2023_08_02_21_20)));
    m_manager->Initialise();
    ASSERT_TRUE(m_server.WaitForDatagrams(1, 5s));
    ASSERT_TRUE(WaitForWorker());
    // The worker has ended, but its result is taken over by the next frame.
    EXPECT_FALSE(NTPServerTimeManager::IsTimeInitialized());
    Step();
    ASSERT_TRUE(NTPServerTimeManager::IsTimeInitialized());
    EXPECT_EQ(m_initialised, 1);
    EXPECT_EQ(m_completed, 1);
    EXPECT_EQ(TimeUtils::GetEpochTimeMillsNTP(), EPOCH_MS_2023_08_02_21_20);

    const auto request = m_server.received().at(0).data;
    ASSERT_EQ(request.size(), 48u);
    // 0x23 is version 4 in bits 3 to 5 (0x20) plus mode 3, a client's request.
    EXPECT_EQ(request[0], 0x23);
    for (std::size_t i = 1; i < request.size(); ++i)
        EXPECT_EQ(request[i], 0) << i;

    // Nothing refreshes it: no further request, and the date moves with real time only.
    m_clock.SetNow(0);
    StepSeconds(12.0, 0.25f);
    EXPECT_EQ(m_server.received().size(), 1u);
    // Exactly the 12 s stepped are added, so the SetNow call above does not shift the date.
    EXPECT_EQ(TimeUtils::GetEpochTimeMillsNTP(), EPOCH_MS_2023_08_02_21_20 + 12'000);
    EXPECT_EQ(m_completed, 1);
}

TEST_F(NTPServerTimeManagerTest, AReplyFromAnotherPortIsIgnoredAndTheAttemptWaitsOn)
{
    // The stray date is 100 s off, so accepting it would show in the final comparison as well.
    m_server.Enqueue(From(Reply(SECONDS_2023_08_02_21_20 + 100), test::LocalUdpResponder::From::OtherPort));
    m_server.SetFallback(From(Reply(SECONDS_2023_08_02_21_20)));
    m_manager->Initialise();
    ASSERT_TRUE(m_server.WaitForDatagrams(1, 5s));
    // The stray reply is on its way or read; the worker must still be waiting for the server.
    for (int i = 0; i < 100 && m_manager->IsRequestThreadRunning(); ++i)
        std::this_thread::sleep_for(2ms);
    // Up to 200 ms of real time have passed without a frame, so the frame-driven time-out cannot
    // have ended the worker.
    EXPECT_TRUE(m_manager->IsRequestThreadRunning());

    StepSeconds(2.0, 0.25f); // the attempt times out
    EXPECT_FALSE(NTPServerTimeManager::IsTimeInitialized());
    EXPECT_EQ(m_completed, 0);
    StepSeconds(3.0, 0.25f); // the pause before the retry
    // A failed attempt is counted after its 3 s pause and not at the time-out, hence 0 above and 1
    // here.
    EXPECT_EQ(m_completed, 1);
    ASSERT_TRUE(m_server.WaitForDatagrams(2, 5s));
    ASSERT_TRUE(WaitForWorker());
    Step();
    ASSERT_TRUE(NTPServerTimeManager::IsTimeInitialized());
    EXPECT_EQ(TimeUtils::GetEpochTimeMillsNTP(), EPOCH_MS_2023_08_02_21_20);
    // The successful attempt is counted on the very frame that publishes the date, with no pause.
    EXPECT_EQ(m_completed, 2);
}

TEST_F(NTPServerTimeManagerTest, ABadReplyFromTheServerCountsAsNoData)
{
    // One reply is a byte too short, the other has stratum 0; both come from the right port, so it
    // is their content that is refused.
    const std::vector<std::uint8_t> bad[] = {Reply(SECONDS_2023_08_02_21_20, 0, 4, 2, 47),
                                             Reply(SECONDS_2023_08_02_21_20, 0, 4, 0)};
    for (const auto& bytes : bad)
        m_server.Enqueue(From(bytes));
    m_manager->Initialise();
    for (std::size_t attempt = 1; attempt <= 2; ++attempt)
    {
        SCOPED_TRACE(attempt);
        ASSERT_TRUE(m_server.WaitForDatagrams(attempt, 5s));
        ASSERT_TRUE(WaitForWorker()); // the attempt ends at once, without data
        Step();
        EXPECT_FALSE(NTPServerTimeManager::IsTimeInitialized());
        // Only the pause is stepped, not the 2 s time-out: a bad reply has already ended the
        // attempt.
        StepSeconds(3.0, 0.25f);
        EXPECT_EQ(m_completed, static_cast<int>(attempt));
    }
    EXPECT_EQ(m_initialised, 0);
}

TEST_F(NTPServerTimeManagerTest, SilenceRetriesAndWaitsWhileThereIsNoConnection)
{
    m_manager->Initialise();
    ASSERT_TRUE(m_server.WaitForDatagrams(1, 5s));
    // A quarter of a second before the 2 s time-out, so the worker must still be waiting.
    StepSeconds(1.75, 0.25f);
    EXPECT_TRUE(m_manager->IsRequestThreadRunning());
    engine::Application::SetInternetReachability(engine::NetworkReachability::NotReachable);
    StepSeconds(0.25 + 3.0 + 9.0, 0.25f); // time-out, pause, then three checks of the connection
    // The attempt stays uncounted while the retry is held back; it is counted once the connection
    // returns.
    EXPECT_EQ(m_completed, 0);
    EXPECT_EQ(m_server.received().size(), 1u);

    engine::Application::SetInternetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    // The connection is checked every 3 s, so this span holds one further check.
    StepSeconds(3.0, 0.25f);
    EXPECT_EQ(m_completed, 1);
    ASSERT_TRUE(m_server.WaitForDatagrams(2, 5s));
    EXPECT_FALSE(NTPServerTimeManager::IsTimeInitialized());
}

TEST_F(NTPServerTimeManagerTest, QuitEndsAWorkerBlockedOnTheSocket)
{
    m_manager->Initialise();
    ASSERT_TRUE(m_server.WaitForDatagrams(1, 5s));
    EXPECT_TRUE(m_manager->IsRequestThreadRunning());
    ASSERT_EQ(m_manager->UnjoinedWorkerCount(), 1u);
    // The source port of the datagram is the worker's local port. Trying to bind it shows from
    // outside whether that socket is open.
    const std::uint16_t clientPort = m_server.received().front().port;
    {
        engine::UdpSocket taken;
        EXPECT_FALSE(taken.Bind(clientPort)) << "the worker's socket holds its port while it waits";
    }
    m_manager->DoOnApplicationQuit();
    EXPECT_EQ(m_manager->UnjoinedWorkerCount(), 0u) << "the worker was joined";
    engine::UdpSocket freed;
    EXPECT_TRUE(freed.Bind(clientPort)) << "the worker's socket was closed";
    // 6 s is longer than time-out plus pause (2 + 3), so a retry after the quit would show up
    // here.
    StepSeconds(6.0, 0.25f);
    EXPECT_EQ(m_completed, 0);
    EXPECT_EQ(m_server.received().size(), 1u);
}

TEST_F(NTPServerTimeManagerTest, ResetForgetsTheDateAndAsksAgain)
{
    m_server.Enqueue(From(Reply(SECONDS_2023_08_02_21_20)));
    // The second date is 60 s later, which tells a fresh answer from the remembered one.
    m_server.Enqueue(From(Reply(SECONDS_2023_08_02_21_20 + 60)));
    m_manager->Initialise();
    ASSERT_TRUE(m_server.WaitForDatagrams(1, 5s));
    ASSERT_TRUE(WaitForWorker());
    Step();
    ASSERT_TRUE(NTPServerTimeManager::IsTimeInitialized());
    // Reset clears the date at once and sends the new request without a frame being stepped.
    m_manager->Reset();
    EXPECT_FALSE(NTPServerTimeManager::IsTimeInitialized());
    ASSERT_TRUE(m_server.WaitForDatagrams(2, 5s));
    ASSERT_TRUE(WaitForWorker());
    Step();
    ASSERT_TRUE(NTPServerTimeManager::IsTimeInitialized());
    EXPECT_EQ(TimeUtils::GetEpochTimeMillsNTP(), EPOCH_MS_2023_08_02_21_20 + 60'000);
    EXPECT_EQ(m_initialised, 2);
}

} // namespace
