/*
 * Checks how messages from the native side reach the loudspeaker component and come out as its
 * static events. A sent message waits for the next frame, so the tests subscribe, call Send, then
 * Step, and only then look at what was raised. The fixture creates the receiving object and
 * empties the bridge's list of calls, which StartCalls later reads to count broadcast plugin
 * starts. Other tests cover the ready signal, a missing plugin class and an engine restart.
 */
#include "core/device/AppDelegateLoudspeaker.h"
#include "engine/scene/GameObject.h"
#include "platform/bridge/NativeBridge.h"
#include "platform/plugins/CorePlugins.h"
#include "support/EngineTest.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using platform::NativeBridge;
using VTCore::AppDelegateLoudspeaker;

namespace
{

class AppDelegateLoudspeakerTest : public testsupport::EngineTest
{
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        platform::RegisterCorePlugins();
        NativeBridge::ClearCalls();
        // Send addresses its target by OBJECT_NAME, so the object has to carry exactly that name
        // for a message to arrive.
        engine::GameObject::Create(AppDelegateLoudspeaker::OBJECT_NAME)
            ->AddComponent<AppDelegateLoudspeaker>();
    }

    static void Send(const std::string& method, const std::string& payload = {})
    {
        NativeBridge::SendMessage(AppDelegateLoudspeaker::OBJECT_NAME, method, payload);
    }

    // Counts over the whole test, since SetUp emptied the list. Both class and method must match,
    // so other bridge calls leave the number alone.
    static int StartCalls()
    {
        int count = 0;
        for (const auto& call : NativeBridge::Calls())
            if (call.className == platform::kBroadcastClass && call.method == "Start") ++count;
        return count;
    }
};

TEST_F(AppDelegateLoudspeakerTest, EachMessageRaisesItsOwnEventOnTheNextFrame)
{
    std::vector<std::string> raised;
    // The inner lambda copies the pointer `what`, because the parameter is gone by the time the
    // event fires; `raised` is captured by reference so that all subscribers fill one list.
    auto record = [&](const char* what) { return [&raised, what] { raised.push_back(what); }; };
    struct Case
    {
        const char* message;
        engine::Event<>* event;
    };
    const std::vector<Case> cases = {
        {AppDelegateLoudspeaker::MSG_DID_FAIL_TO_REGISTER_FOR_REMOTE_NOTIFICATIONS,
         &AppDelegateLoudspeaker::FailedToRegisterForRemoteNotifications},
        {AppDelegateLoudspeaker::MSG_DID_RECEIVE_LOCAL_NOTIFICATION,
         &AppDelegateLoudspeaker::ReceivedLocalNotification},
        {AppDelegateLoudspeaker::MSG_DID_RECEIVE_MEMORY_WARNING,
         &AppDelegateLoudspeaker::ReceivedMemoryWarning},
        {AppDelegateLoudspeaker::MSG_SIGNIFICANT_TIME_CHANGE, &AppDelegateLoudspeaker::SignificantTimeChange},
        {AppDelegateLoudspeaker::MSG_WILL_CHANGE_STATUS_BAR_FRAME,
         &AppDelegateLoudspeaker::WillChangeStatusBarFrame},
        {AppDelegateLoudspeaker::MSG_WILL_CHANGE_STATUS_BAR_ORIENTATION,
         &AppDelegateLoudspeaker::WillChangeStatusBarOrientation},
        {AppDelegateLoudspeaker::MSG_DID_FINISH_LAUNCHING,
         &AppDelegateLoudspeaker::ApplicationDidFinishLaunching},
        {AppDelegateLoudspeaker::MSG_DID_BECOME_ACTIVE, &AppDelegateLoudspeaker::ApplicationDidBecomeActive},
        {AppDelegateLoudspeaker::MSG_WILL_RESIGN_ACTIVE,
         &AppDelegateLoudspeaker::ApplicationWillResignActive},
        {AppDelegateLoudspeaker::MSG_WILL_TERMINATE, &AppDelegateLoudspeaker::ApplicationWillTerminate},
    };
    // All events get their subscriber before the first message is sent. A message that raised a
    // wrong or additional event would then put a second name in the list instead of going
    // unnoticed.
    for (const auto& c : cases)
        c.event->Add(record(c.message));

    for (const auto& c : cases)
    {
        raised.clear();
        Send(c.message);
        EXPECT_TRUE(raised.empty()) << "messages wait for the main thread's frame";
        Step();
        EXPECT_EQ(raised, std::vector<std::string>{c.message});
    }
}

TEST_F(AppDelegateLoudspeakerTest, PayloadsArePassedOnUnchangedIncludingTheEmptyOne)
{
    std::vector<std::string> tokens, payloads, urls;
    AppDelegateLoudspeaker::RegisteredForRemoteNotifications.Add([&](const std::string& t)
                                                                 { tokens.push_back(t); });
    AppDelegateLoudspeaker::ReceivedRemoteNotification.Add([&](const std::string& p)
                                                           { payloads.push_back(p); });
    AppDelegateLoudspeaker::OpenURL.Add([&](const std::string& u) { urls.push_back(u); });

    Send(AppDelegateLoudspeaker::MSG_DID_REGISTER_FOR_REMOTE_NOTIFICATIONS, "tok~en 1");
    // An empty payload still has to raise the event, which is why the token list below ends with
    // an empty string and has two entries, not one.
    Send(AppDelegateLoudspeaker::MSG_DID_REGISTER_FOR_REMOTE_NOTIFICATIONS, "");
    Send(AppDelegateLoudspeaker::MSG_DID_RECEIVE_REMOTE_NOTIFICATION, R"({"id":"7"})");
    Send(AppDelegateLoudspeaker::MSG_DID_OPEN_URL, "tazzaroll://open?x=1&y= 2");
    // One frame delivers all four queued messages, and the two tokens keep the order in which they
    // were sent.
    Step();

    EXPECT_EQ(tokens, (std::vector<std::string>{"tok~en 1", ""}));
    EXPECT_EQ(payloads, std::vector<std::string>{R"({"id":"7"})"});
    EXPECT_EQ(urls, std::vector<std::string>{"tazzaroll://open?x=1&y= 2"});
}

TEST_F(AppDelegateLoudspeakerTest, MessageWithoutSubscribersIsQuietlyHandled)
{
    testsupport::LogCapture log;
    Send(AppDelegateLoudspeaker::MSG_DID_OPEN_URL, "x");
    Send(AppDelegateLoudspeaker::MSG_DID_RECEIVE_MEMORY_WARNING);
    Step();
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0u);
}

// Each Ready handler notes how many plugin starts came before it. The first call sees 0 and then
// starts the plugin, the second sees 1 and starts it again, giving {0, 1} and a total of 2.
// Starting before raising Ready would give {1, 2}.
TEST_F(AppDelegateLoudspeakerTest, SetReadyRaisesReadyBeforeStartingThePluginEachTime)
{
    auto* speaker = engine::FindObjectOfType<AppDelegateLoudspeaker>();
    std::vector<int> startCallsSeenByReady;
    AppDelegateLoudspeaker::ApplicationReadyToRecieveMessages.Add(
        [&] { startCallsSeenByReady.push_back(StartCalls()); });

    speaker->SetReadyForMessages();
    speaker->SetReadyForMessages();
    EXPECT_EQ(startCallsSeenByReady, (std::vector<int>{0, 1}));
    EXPECT_EQ(StartCalls(), 2);
    // Compares addresses, not contents: two calls must return the same object.
    EXPECT_EQ(&AppDelegateLoudspeaker::AndroidCls(), &AppDelegateLoudspeaker::AndroidCls())
        << "kept once made";
}

TEST_F(AppDelegateLoudspeakerTest, MissingPluginFailsOnlyTheStartCall)
{
    // With the class gone the start call must fail with a logged warning, while Ready, raised
    // before it, still reaches its subscriber once.
    NativeBridge::UnregisterClass(platform::kBroadcastClass);
    int ready = 0;
    AppDelegateLoudspeaker::ApplicationReadyToRecieveMessages.Add([&] { ++ready; });
    testsupport::LogCapture log;
    engine::FindObjectOfType<AppDelegateLoudspeaker>()->SetReadyForMessages();
    EXPECT_EQ(ready, 1);
    EXPECT_TRUE(log.Contains("ClassNotFoundException", engine::LogLevel::Warning));
    // Puts back the class removed above. The checks before it are EXPECTs, which do not leave the
    // test, so this runs even when one of them fails.
    platform::RegisterCorePlugins();
}

TEST_F(AppDelegateLoudspeakerTest, SubscribersDoNotOutliveTheEngine)
{
    int calls = 0;
    AppDelegateLoudspeaker::ReceivedMemoryWarning.Add([&] { ++calls; });
    RestartEngine();
    // The restarted engine needs a new receiver. Without one the message would have no target, and
    // a count of 0 would prove nothing about the old subscriber.
    engine::GameObject::Create(AppDelegateLoudspeaker::OBJECT_NAME)->AddComponent<AppDelegateLoudspeaker>();
    Send(AppDelegateLoudspeaker::MSG_DID_RECEIVE_MEMORY_WARNING);
    Step();
    EXPECT_EQ(calls, 0);
}

} // namespace
