#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace VTAnalytics::Analytics
{
class ClosedSchema;
} // namespace VTAnalytics::Analytics

namespace VTCore
{

class EventsQueue;

// The platform-neutral local-notification service: it schedules nothing (a send answers -1)
// and only reports a start of the game from a tapped notification.
class LocalPushNotification
{
public:
    // The service's place in the start-up popup queue.
    static constexpr int NOTIFICATIONS_PRIORITY = 4;
    // The notification data's member that names the message.
    static constexpr const char* ID_MEMBER = "id";

    explicit LocalPushNotification(EventsQueue* eventsQueue) : m_eventsQueue(eventsQueue) {}
    virtual ~LocalPushNotification() = default;
    LocalPushNotification(const LocalPushNotification&) = delete;
    LocalPushNotification& operator=(const LocalPushNotification&) = delete;

    virtual void Initialise() { m_notificationId = 0; }
    // Schedules on pause, cancels on resume.
    virtual void DoOnApplicationPause(bool) {}
    // The platform's id of the scheduled notification; -1 when none was scheduled.
    virtual int SendLocalPushNotification(std::int64_t inMilliseconds, const std::string& title,
                                          const std::string& messageBody, const std::string& customData);
    virtual void CheckNotificationReceived() {}
    // Reports the message id of the notification that opened the game; data that names none
    // reports nothing.
    virtual void OnUserRespondedToNotification(const std::string& customData);
    virtual void CancelAllLocalNotifications() {}

    // The "id" text of notification data, none when the data is not an object naming one.
    static std::optional<std::string> GetIDFromNotificationData(const std::string& data);
    // The data a notification carries for its message id.
    static std::string BuildNotificationData(const std::string& messageId);
    static void SendPlayerNotificationAnalyticEvent(const VTAnalytics::Analytics::ClosedSchema& schema);

    int NotificationCount() const { return m_notificationCount; }

protected:
    EventsQueue* m_eventsQueue;
    int m_notificationId = 0;
    int m_notificationCount = 0;
};

} // namespace VTCore
