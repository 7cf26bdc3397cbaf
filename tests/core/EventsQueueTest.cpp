/*
 * Checks a start-up queue that stays closed until the splash event, then runs one action at a time
 * by ascending priority. An action is finished when its owner withdraws it, so Unsubscribe serves
 * both as sign-off for the running action and as cancellation for a waiting one. The Service
 * helper plays the owner and writes its starts and sign-offs to a shared log, whose order the
 * tests compare. Starting the next action happens inside the call that frees the queue, so the log
 * also shows re-entrant calls.
 */
#include "core/queue/EventsQueue.h"
#include "core/events/CoreEvents.h"
#include "support/EngineTest.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using VTCore::EventsQueue;
using VTCore::Events::CoreEvents;

namespace
{

// A start-up service: records when its action starts and signs off on request.
struct Service
{
    EventsQueue& queue;
    std::vector<std::string>& log;
    std::string name;
    bool signOffAtOnce = false;

    // Builds a new Event on each call. Events compare by owner and operation name, so one made for
    // signing off matches the one subscribed earlier. The callback holds `this`, so a Service must
    // stay at its address while it is queued.
    EventsQueue::Event Action()
    {
        return EventsQueue::Event(this, "Run",
                                  [this]
                                  {
                                      log.push_back(name + " start");
                                      if (signOffAtOnce) SignOff();
                                  });
    }
    void SignOff()
    {
        // Logged before Unsubscribe because that call may start the next service before it
        // returns. The other way round, "done" would appear after the next "start".
        log.push_back(name + " done");
        queue.Unsubscribe(Action());
    }
};

class EventsQueueTest : public testsupport::EngineTest
{
protected:
    // The queue subscribes to the splash event, so it is made once the engine exists.
    void SetUp() override
    {
        EngineTest::SetUp();
        m_queue = std::make_unique<EventsQueue>();
    }
    void TearDown() override
    {
        // The queue is subscribed to an engine event, so it goes before the engine does.
        m_queue.reset();
        EngineTest::TearDown();
    }
    Service& Add(const std::string& name, bool signOffAtOnce = false)
    {
        // Each service sits on the heap, so the returned references and the pointers held by
        // queued events stay valid when the vector grows.
        services.push_back(std::make_unique<Service>(Service{*m_queue, log, name, signOffAtOnce}));
        return *services.back();
    }
    // Completes the splash, which opens the queue and starts the first action before this returns.
    void Open() { CoreEvents::SendOnSplashScreenCompleted(true); }

    std::unique_ptr<EventsQueue> m_queue;
    std::vector<std::string> log;
    std::vector<std::unique_ptr<Service>> services;
};

TEST_F(EventsQueueTest, RunsByAscendingPriorityEachAfterThePreviousSignsOff)
{
    auto& subscription = Add("subscription");
    auto& notifications = Add("notifications");
    auto& consent = Add("consent");
    auto& ads = Add("ads");
    // Subscribed in the order 5, 4, 1, 3, so running by time of subscription would show. The gap
    // at priority 2 has no effect.
    m_queue->Subscribe(subscription.Action(), 5);
    m_queue->Subscribe(notifications.Action(), 4);
    m_queue->Subscribe(consent.Action(), 1);
    m_queue->Subscribe(ads.Action(), 3);
    EXPECT_TRUE(log.empty()) << "the queue stays closed until the splash completes";

    Open();
    EXPECT_EQ(log, (std::vector<std::string>{"consent start"}));
    consent.SignOff();
    ads.SignOff();
    notifications.SignOff();
    EXPECT_EQ(log,
              (std::vector<std::string>{"consent start", "consent done", "ads start", "ads done",
                                        "notifications start", "notifications done", "subscription start"}));
    subscription.SignOff();
    EXPECT_EQ(log.back(), "subscription done");
}

// The first service signs off from within its own start callback, so the queue has to cope with
// Unsubscribe while it is still inside the call that runs the action.
TEST_F(EventsQueueTest, SignOffInsideItsOwnCallStartsTheNextBeforeReturning)
{
    auto& first = Add("first", /*signOffAtOnce=*/true);
    auto& second = Add("second");
    m_queue->Subscribe(first.Action(), 1);
    m_queue->Subscribe(second.Action(), 2);
    Open();
    EXPECT_EQ(log, (std::vector<std::string>{"first start", "first done", "second start"}));
}

TEST_F(EventsQueueTest, WithdrawnActionNeverRunsAndUnknownWithdrawalDoesNothing)
{
    auto& first = Add("first");
    auto& withdrawn = Add("withdrawn");
    auto& stranger = Add("stranger");
    auto& last = Add("last");
    m_queue->Subscribe(first.Action(), 1);
    m_queue->Subscribe(withdrawn.Action(), 2);
    m_queue->Subscribe(last.Action(), 3);
    m_queue->Unsubscribe(withdrawn.Action());
    // This service was never subscribed, so its withdrawal must leave the waiting entries alone.
    m_queue->Unsubscribe(stranger.Action());
    Open();
    first.SignOff();
    EXPECT_EQ(log, (std::vector<std::string>{"first start", "first done", "last start"}));
}

TEST_F(EventsQueueTest, ActionQueuedWhileOpenAndIdleRunsInsideSubscribe)
{
    Open();
    auto& late = Add("late");
    m_queue->Subscribe(late.Action(), 4);
    EXPECT_EQ(log, (std::vector<std::string>{"late start"}));

    // While it runs, a newcomer waits its turn.
    auto& waiting = Add("waiting");
    // Priority 1 comes before the running action's 4, yet it does not interrupt: priority only
    // orders the actions that are waiting.
    m_queue->Subscribe(waiting.Action(), 1);
    EXPECT_EQ(log.size(), 1u);
    late.SignOff();
    EXPECT_EQ(log.back(), "waiting start");
}

TEST_F(EventsQueueTest, SameActionUnderTwoPrioritiesIsQueuedTwice)
{
    auto& twice = Add("twice");
    m_queue->Subscribe(twice.Action(), 2);
    m_queue->Subscribe(twice.Action(), 7);
    m_queue->Subscribe(twice.Action(), 7); // again under a taken priority: ignored
    Open();
    // Removes just the running entry, the one under priority 2. The entry under 7 then starts,
    // although both hold an equal action.
    twice.SignOff();
    twice.SignOff();
    EXPECT_EQ(log, (std::vector<std::string>{"twice start", "twice done", "twice start", "twice done"}));
    twice.SignOff(); // nothing left
    // The fifth line is the "done" that Service writes itself. A sixth would mean that the ignored
    // third subscription had been queued after all.
    EXPECT_EQ(log.size(), 5u);
}

TEST_F(EventsQueueTest, DifferentActionUnderTakenPriorityIsRefusedWithoutDisturbingTheQueue)
{
    testsupport::LogCapture capture;
    auto& owner = Add("owner");
    auto& intruder = Add("intruder");
    auto& next = Add("next");
    m_queue->Subscribe(owner.Action(), 3);
    // The priority stays with its first holder. The newcomer is dropped with a warning rather than
    // replacing it or moving to another slot.
    m_queue->Subscribe(intruder.Action(), 3);
    m_queue->Subscribe(next.Action(), 4);
    EXPECT_TRUE(capture.Contains("priority 3 is already taken", engine::LogLevel::Warning));

    Open();
    owner.SignOff();
    next.SignOff();
    EXPECT_EQ(log, (std::vector<std::string>{"owner start", "owner done", "next start", "next done"}));
}

TEST_F(EventsQueueTest, ActionsOfDifferentOwnersWithTheSameOperationAreDifferent)
{
    auto& a = Add("a");
    auto& b = Add("b");
    EXPECT_FALSE(a.Action() == b.Action());
    EXPECT_TRUE(a.Action() == a.Action());
    // The callbacks play no part in the comparison, so null ones will do. With the same owner, a
    // different operation name is enough to make two events differ.
    EXPECT_FALSE(EventsQueue::Event(&a, "Run", nullptr) == EventsQueue::Event(&a, "Other", nullptr));
}

} // namespace
