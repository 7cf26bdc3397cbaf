/*
 * Checks the rules shared by the static event buses: handlers run in the order they were added, a
 * token removes one subscription, and a raise calls its handlers directly on the sender's stack.
 * The tests subscribe lambdas that record into local variables, raise through the Send functions
 * and compare the record. Since the events are static, the engine restart in the last test is what
 * shows that subscriptions do not leak from one engine to the next.
 */
#include "core/events/CoreEvents.h"
#include "core/events/UIEvents.h"
#include "core/gamecore/GameCoreEvents.h"
#include "game/glue/GameplayEvents.h"
#include "support/EngineTest.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using VTCore::Events::CoreEvents;
using VTCore::Events::UIEvents;
using VTGameCore::Events::GameCoreEvents;

namespace
{

class EventBusTest : public testsupport::EngineTest
{
};

TEST_F(EventBusTest, HandlerSubscribedTwiceRunsTwiceAndOneRemovalRemovesOne)
{
    int calls = 0;
    auto handler = [&] { ++calls; };
    // The token stands for this one subscription, not for the handler. Removing it leaves the
    // second subscription in place, so the next raise takes the count from 2 to 3.
    auto first = GameCoreEvents::GameStarted.Add(handler);
    GameCoreEvents::GameStarted.Add(handler);
    GameCoreEvents::SendGameStartedEvent();
    EXPECT_EQ(calls, 2);

    GameCoreEvents::GameStarted.Remove(first);
    GameCoreEvents::SendGameStartedEvent();
    EXPECT_EQ(calls, 3);
}

TEST_F(EventBusTest, HandlerRemovingItselfDuringRaiseIsStillCalledInThatRaiseOnly)
{
    std::vector<std::string> calls;
    // Declared ahead of Add because the handler captures it by reference. It receives its value
    // once Add returns, which is before the first raise reads it.
    engine::EventToken self;
    self = GameCoreEvents::GameStageStarted.Add(
        [&]
        {
            calls.push_back("self");
            GameCoreEvents::GameStageStarted.Remove(self);
        });
    GameCoreEvents::GameStageStarted.Add([&] { calls.push_back("other"); });
    GameCoreEvents::SendGameStageStartedEvent();
    GameCoreEvents::SendGameStageStartedEvent();
    // The first raise gives "self" and "other", the second only "other". A removal in the middle
    // of a raise must not make the raise skip the handler that follows.
    EXPECT_EQ(calls, (std::vector<std::string>{"self", "other", "other"}));
}

TEST_F(EventBusTest, SplashCompletedIsOneShot)
{
    std::vector<bool> calls;
    CoreEvents::OnSplashScreenCompleted.Add(
        [&](bool fromSplash)
        {
            calls.push_back(fromSplash);
            // Added during the raise: neither called by it nor kept.
            CoreEvents::OnSplashScreenCompleted.Add([&](bool) { calls.push_back(true); });
        });
    CoreEvents::SendOnSplashScreenCompleted(false);
    EXPECT_EQ(calls, (std::vector<bool>{false}));
    // The raise itself emptied the event, so the second one below finds nobody to call and the
    // count stays at 1.
    EXPECT_TRUE(CoreEvents::OnSplashScreenCompleted.Empty());

    CoreEvents::SendOnSplashScreenCompleted(true);
    EXPECT_EQ(calls.size(), 1u);
}

TEST_F(EventBusTest, MoneyValueChangedTurnsANullCurrencyIdIntoTheEmptyString)
{
    std::vector<std::string> ids;
    std::vector<int64_t> values;
    GameCoreEvents::MoneyValueChanged.Add(
        [&](int64_t value, const std::string& id, int64_t diff)
        {
            ids.push_back(id);
            values.push_back(value);
            values.push_back(diff);
        });
    // The id reaches handlers as a std::string reference, so a null pointer has to be converted
    // before the handlers are called. The other two calls cover a literal and a std::string.
    GameCoreEvents::SendMoneyValueChanged(120, nullptr, -5);
    GameCoreEvents::SendMoneyValueChanged(7, "coins", 7);
    GameCoreEvents::SendMoneyValueChanged(8, std::string("cash"), 1);
    EXPECT_EQ(ids, (std::vector<std::string>{"", "coins", "cash"}));
    EXPECT_EQ(values, (std::vector<int64_t>{120, -5, 7, 7, 8, 1}));
}

TEST_F(EventBusTest, HandlerFailureStopsTheRaise)
{
    int later = 0;
    UIEvents::PopUpClosed.Add([](int) { throw std::runtime_error("handler failed"); });
    UIEvents::PopUpClosed.Add([&](int) { ++later; });
    // The exception passes through the raise to the sender, and handlers added after the failing
    // one are not called.
    EXPECT_THROW(UIEvents::SendPopUpClosedEvent(0), std::runtime_error);
    EXPECT_EQ(later, 0);
}

TEST_F(EventBusTest, EveryNewEngineStartsWithEmptyBuses)
{
    int calls = 0;
    CoreEvents::OnCanvasChanged.Add([&] { ++calls; });
    Tazzaroll::GameplayEvents::VanUIActive.Add([&](bool) { ++calls; });
    // Handlers that outlived their engine would write to local variables of a test that has
    // already ended.
    RestartEngine();
    CoreEvents::SendOnCanvasChangedEvent();
    Tazzaroll::GameplayEvents::SendVanUIActive(true);
    EXPECT_EQ(calls, 0);
}

} // namespace
