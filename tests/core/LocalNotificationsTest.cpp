/*
 * Runs the notification service against an in-memory notification centre. Settings JSON passes
 * through the settings manager and the facade into a manager object, whose service schedules
 * reminders on pause and removes them on resume. Results are read back from the centre's scheduled
 * list, the recorded events and the save store. A simulated process restart separates what is kept
 * in the save from what lives only in the running objects.
 */
#include "core/notifications/AndroidPushNotification.h"
#include "core/notifications/LocalPushNotificationManager.h"

#include "core/facade/CoreAccess.h"
#include "core/json/JsonSerializer.h"
#include "core/queue/EventsQueue.h"
#include "platform/device/DeviceProfile.h"
#include "platform/notifications/LocalNotifications.h"
#include "services/ServiceFixture.h"
#include "settings/SettingsManagerFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using VTCore::Zirodadu;
namespace notifications = platform::notifications;

namespace
{

constexpr const char* kTwoReminders = R"({"pushNotificationInfos":[
    {"timeInMilliSeconds":3600000,"title":"PushMessage.Title1","message":"PushMessage.Body1","messageId":"m1"},
    {"timeInMilliSeconds":86400000,"title":"PushMessage.Title2","message":"PushMessage.Body2",
     "messageId":"say \"hi\" \\ then }"}]})";

class LocalNotificationsTest : public servicetest::ServiceTest<>
{
protected:
    // The base runs first because Boot hands its queue to the manager.
    void SetUp() override
    {
        ServiceTest::SetUp();
        Boot();
    }
    void TearDown() override
    {
        // The manager was built on a raw pointer to the queue, so it goes before the base fixture
        // is torn down.
        m_manager.reset();
        ServiceTest::TearDown();
    }

    // Can be called again within a test to start from other settings, as long as the old manager
    // is reset first. The parsed document is a member because the settings manager is given its
    // address.
    void Boot(const char* settings = kTwoReminders)
    {
        m_start.document = settingstest::ParseSettings(settings);
        m_settings.Initialise(&m_start);
        Zirodadu::InitialiseGameSettingsZirodadu(&m_settings);
        m_manager = std::make_unique<VTCore::LocalPushNotificationManager>(m_queue.get());
    }
    void Restart()
    {
        // The manager goes before the process restart and Boot builds a fresh one, so a value that
        // the new service still knows must have come from outside the old object.
        m_manager.reset();
        RestartProcess();
        Boot();
    }
    VTCore::LocalPushNotification& Service() { return m_manager->Settings(); }

    // Keeps the order in which the events were recorded. Each session event must carry
    // app_action_context, since the result of Find is dereferenced directly.
    std::vector<std::string> Sessions() const
    {
        std::vector<std::string> out;
        for (const auto& e : events)
            if (e.name == "game_push_session")
                out.emplace_back(e.parameters.Find("app_action_context")->AsString());
        return out;
    }

    // Members are destroyed in reverse order, so the manager would go before the settings and the
    // document even without the reset in TearDown.
    settingstest::StartingDocument m_start;
    VTGameSettings::GameSettingsManager m_settings;
    std::unique_ptr<VTCore::LocalPushNotificationManager> m_manager;
};

TEST_F(LocalNotificationsTest, PauseSchedulesEveryReminderAndResumeRemovesThem)
{
    Service().Initialise();
    Service().DoOnApplicationPause(true);
    Service().DoOnApplicationPause(true);
    const auto scheduled = notifications::NotificationCenter::Scheduled();
    // Two reminders times two pauses. Entries 0 and 1 belong to the first pause, in the order of
    // the settings.
    ASSERT_EQ(scheduled.size(), 4u) << "pausing twice schedules twice";
    EXPECT_EQ(scheduled[0].channelId, "Tazza Roll_Default");
    EXPECT_EQ(scheduled[0].notification.title, "PushMessage.Title1") << "no localisation: the key";
    EXPECT_EQ(scheduled[0].notification.text, "PushMessage.Body1");
    EXPECT_EQ(scheduled[0].notification.smallIcon, "game_icon_small");
    EXPECT_EQ(scheduled[0].notification.largeIcon, "game_icon_large");
    EXPECT_EQ(scheduled[0].notification.intentData, R"({"id":"m1"})");
    // Comparing the two fire times leaves the moment of the pause out of the check: 24 hours less
    // one hour is 82800000 ms.
    EXPECT_EQ(scheduled[1].notification.fireTime - scheduled[0].notification.fireTime, 86400000 - 3600000);

    Service().DoOnApplicationPause(false);
    EXPECT_TRUE(notifications::NotificationCenter::Scheduled().empty());
}

TEST_F(LocalNotificationsTest, AMessageIdWithQuotesAndBackslashesSurvivesTheRoundTrip)
{
    Service().Initialise();
    Service().DoOnApplicationPause(true);
    const std::string data = notifications::NotificationCenter::Scheduled().at(1).notification.intentData;
    bool parsed = false;
    const VTCore::Variant value = VTCore::JsonSerializer::JsonDecode(data, parsed);
    ASSERT_TRUE(parsed && value.IsTable()) << data;
    // A single key shows that the quotes and the brace in the id stayed inside the string and did
    // not open a second entry.
    EXPECT_EQ(value.AsTable().Size(), 1u);

    // Tapping it reports exactly that id.
    notifications::NotificationCenter::SetLastNotificationIntent(
        notifications::NotificationCenter::Scheduled().at(1).notification);
    Service().DoOnApplicationPause(false);
    EXPECT_EQ(Sessions(), std::vector<std::string>{"say \"hi\" \\ then }"});
}

TEST_F(LocalNotificationsTest, WithoutRemindersPausingSchedulesNothing)
{
    // SetUp has already booted with two reminders, so that manager is dropped and the settings are
    // read again from an empty document.
    m_manager.reset();
    Boot("{}");
    Service().Initialise();
    Service().DoOnApplicationPause(true);
    EXPECT_TRUE(notifications::NotificationCenter::Scheduled().empty());
}

TEST_F(LocalNotificationsTest, StartsFromATappedNotificationReportItsMessageIdOnly)
{
    struct Case
    {
        const char* data;
        std::vector<std::string> reported;
    };
    // An "id" that is a string is reported as it is, so the first case gives m7. Data without that
    // key, text that is not JSON and a numeric id each send no event at all.
    for (const Case& c : {Case{R"({"id":"m7"})", {"m7"}}, Case{R"({"other":"m7"})", {}}, Case{"not json", {}},
                          Case{R"({"id":7})", {}}, Case{"", {""}}})
    {
        // Events pile up over the loop, so without this a case would also see the ids of those
        // before it.
        events.clear();
        notifications::Notification tapped;
        tapped.intentData = c.data;
        notifications::NotificationCenter::SetLastNotificationIntent(tapped);
        Service().DoOnApplicationPause(false);
        EXPECT_EQ(Sessions(), c.reported) << c.data;
    }
    events.clear();
    // With no intent to report, this check goes through Initialise, the path of a fresh start,
    // where the loop used the resume path.
    notifications::NotificationCenter::SetLastNotificationIntent(std::nullopt);
    Service().Initialise();
    EXPECT_TRUE(Sessions().empty()) << "an ordinary start";
}

TEST_F(LocalNotificationsTest, NotificationsReceivedWhileRunningAreCountedAcrossRestarts)
{
    Service().Initialise();
    notifications::NotificationCenter::DeliverWhileRunning({});
    notifications::NotificationCenter::DeliverWhileRunning({});
    Step();
    EXPECT_EQ(Service().NotificationCount(), 2);

    // The new service has received nothing itself, so the 2 it reports was carried over the
    // restart.
    Restart();
    Service().Initialise();
    EXPECT_EQ(Service().NotificationCount(), 2);
    notifications::NotificationCenter::DeliverWhileRunning({});
    Step();
    // Reads the store directly to show that the stored figure went on from 2 to 3 instead of
    // starting again at 1.
    EXPECT_EQ(m_save->GetInt("PUSH_NOTIFICATION_COUNT", "", 0), 3);
}

// The parameter is the player's answer to the permission request: true allows, false refuses.
class PermissionTest : public LocalNotificationsTest, public ::testing::WithParamInterface<bool>
{
};

TEST_P(PermissionTest, IsAskedOnceInItsTurnOfTheStartUpQueue)
{
    const bool accepts = GetParam();
    // The answer has to be in place before the queue opens, because the request is made during
    // that call.
    platform::DeviceProfile::Current().permissionAnswers[notifications::kPostNotificationsPermission] =
        accepts;
    Service().Initialise();
    bool subscriptionOfferRan = false;
    // Stands for the next entry of the queue. Its flag shows whether the permission request holds
    // the queue until it is answered.
    m_queue->Subscribe(VTCore::EventsQueue::Event(this, "offer", [&] { subscriptionOfferRan = true; }), 5);
    Step();
    EXPECT_EQ(notifications::PermissionRequest::RequestCount(), 0) << "the queue opens after the splash";

    m_queue->OnSplashScreenCompleted(true);
    // No frame has run since the splash call, so the request was made inside it, while the answer
    // and its event need later frames.
    EXPECT_EQ(notifications::PermissionRequest::RequestCount(), 1);
    EXPECT_FALSE(subscriptionOfferRan) << "the request is pending";
    EXPECT_TRUE(events.empty());
    Step(2);
    EXPECT_TRUE(subscriptionOfferRan);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].name, "game_push_notifications");
    EXPECT_EQ(events[0].parameters.Find("app_action_context")->AsString(), accepts ? "accepted" : "rejected");
    // True for a refusal as well, so the flag does not tell which answer was given.
    EXPECT_TRUE(m_save->GetBool("PUSH_NOTIFICATION_ENABLED", "", false));

    // The next start does not ask again, and lets the queue move on.
    Restart();
    Service().Initialise();
    bool nextRan = false;
    m_queue->Subscribe(VTCore::EventsQueue::Event(this, "offer", [&] { nextRan = true; }), 5);
    m_queue->OnSplashScreenCompleted(true);
    Step(3);
    // The restart also cleared the request count and the recorded events, so zero means that this
    // start made no request of its own.
    EXPECT_EQ(notifications::PermissionRequest::RequestCount(), 0);
    EXPECT_TRUE(nextRan);
    EXPECT_TRUE(events.empty());
}

INSTANTIATE_TEST_SUITE_P(Answers, PermissionTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Allowed" : "Refused"; });

TEST_F(LocalNotificationsTest, TheFacadeForwardsANotificationToTheService)
{
    VTCore::Zirodadu::Reset();
    // Only the save, the queue and the notification manager are supplied. The arguments go by
    // position, so the manager must stay fifth.
    Zirodadu::InitialiseCoreZirodadu(m_save.get(), m_queue.get(), nullptr, nullptr, m_manager.get(), nullptr,
                                     nullptr, nullptr, nullptr, nullptr);
    Service().Initialise();
    Zirodadu::Core()->CreateLocalPushNotification(1000, "T", "B", R"({"id":"x"})");
    const auto scheduled = notifications::NotificationCenter::Scheduled();
    // No pause has happened, so the reminders of the settings are not in the list and the one
    // entry is the forwarded call.
    ASSERT_EQ(scheduled.size(), 1u);
    EXPECT_EQ(scheduled[0].notification.title, "T");
    EXPECT_EQ(scheduled[0].notification.intentData, R"({"id":"x"})");
}

TEST_F(LocalNotificationsTest, ThePlatformNeutralServiceSchedulesNothing)
{
    VTCore::LocalPushNotification neutral(m_queue.get());
    neutral.Initialise();
    // The base service still accepts the call, but answers -1 and leaves the centre untouched.
    EXPECT_EQ(neutral.SendLocalPushNotification(1000, "T", "B", "{}"), -1);
    EXPECT_TRUE(notifications::NotificationCenter::Scheduled().empty());
}

} // namespace
