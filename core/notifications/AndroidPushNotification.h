#pragma once

#include "core/notifications/LocalPushNotification.h"
#include "core/queue/EventsQueue.h"
#include "engine/core/Event.h"
#include "engine/routines/Routine.h"
#include "platform/notifications/LocalNotifications.h"

namespace VTCore
{

// The Android local-notification service: the game's reminders are scheduled from the remote
// settings when the application goes to the background and removed when it returns; the
// notification permission is asked once per install through the start-up popup queue.
class AndroidPushNotification : public LocalPushNotification
{
public:
    static constexpr const char* GAME_ICON_SMALL = "game_icon_small";
    static constexpr const char* GAME_ICON_LARGE = "game_icon_large";
    static constexpr const char* CHANNEL_ID = "Tazza Roll_Default";
    static constexpr const char* CHANNEL_NAME = "Tazza Roll_Notification_Channel";
    static constexpr const char* CHANNEL_DESCRIPTION = "Tazza Roll Android Push Notification";
    // The queue action's name.
    static constexpr const char* PERMISSION_ACTION = "RequestUserPermission";

    using LocalPushNotification::LocalPushNotification;
    ~AndroidPushNotification() override;

    void Initialise() override;
    void DoOnApplicationPause(bool pause) override;
    int SendLocalPushNotification(std::int64_t inMilliseconds, const std::string& title,
                                  const std::string& messageBody, const std::string& customData) override;
    void CheckNotificationReceived() override;
    // Ignores its argument: reports the notification that opened the application, if any.
    void OnUserRespondedToNotification(const std::string& customData) override;
    void CancelAllLocalNotifications() override;

    // The popup queue's turn: asks for the permission on the shared routine host.
    void RequestUserPermission();
    engine::Routine RequestNotificationPermission();

private:
    void RegisterForAndroidNotifications();
    EventsQueue::Event PermissionAction();
    void LeaveQueue();

    platform::notifications::NotificationChannel m_androidNotificationChannel;
    platform::notifications::Notification m_notification;
    engine::EventToken m_receivedToken;
    bool m_receiving = false;
};

} // namespace VTCore
