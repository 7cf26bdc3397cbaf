#pragma once

#include "engine/core/Event.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform::notifications
{

// The runtime permission that lets the application post notifications.
inline constexpr const char* kPostNotificationsPermission = "android.permission.POST_NOTIFICATIONS";

enum class Importance
{
    None = 0,
    Low = 2,
    Default = 3,
    High = 4,
};

struct NotificationChannel
{
    std::string id;
    std::string name;
    std::string description;
    Importance importance = Importance::Default;
    bool canBypassDnd = false;
    bool canShowBadge = false;
    bool enableLights = false;
    bool enableVibration = false;
    std::vector<std::int64_t> vibrationPattern;
    int lockScreenVisibility = 0;
};

// One notification; the fields not set here stay cleared.
struct Notification
{
    std::string title;
    std::string text;
    std::string smallIcon;
    std::string largeIcon;
    // Local wall-clock time at which it fires, epoch ms.
    std::int64_t fireTime = 0;
    std::string intentData;
};

struct ScheduledNotification
{
    int id = 0;
    std::string channelId;
    Notification notification;
};

// The stand-in of the platform's local-notification service. Nothing reaches a real device:
// scheduled notifications are kept in a list that tests read, a notification that arrives
// while the application runs or one that opened the application are played by tests. Main
// thread only; every new engine starts with an empty service.
class NotificationCenter
{
public:
    static void RegisterNotificationChannel(const NotificationChannel& channel);
    // The platform's id of the scheduled notification; -1 for a channel never registered.
    static int SendNotification(const Notification& notification, const std::string& channelId);
    // Every scheduled and shown notification of the application.
    static void CancelAllNotifications();
    // The notification whose tap opened the application, if one did.
    static std::optional<Notification> GetLastNotificationIntent();

    // Raised with the notification's intent data for each notification that arrives while the
    // application runs.
    static engine::Event<const std::string&> OnNotificationReceived;

    static std::vector<NotificationChannel> Channels();
    static std::vector<ScheduledNotification> Scheduled();
    // A scheduled notification arrives now: raised at the start of the next frame.
    static void DeliverWhileRunning(const Notification& notification);
    static void SetLastNotificationIntent(std::optional<Notification> notification);

    static void Reset();
};

enum class PermissionStatus
{
    RequestPending,
    Allowed,
    Denied,
};

// Asks the player for the notification permission. The dialog answers a frame later, with what
// the device profile says the player answers (platform::Permission), and stays pending till then.
class PermissionRequest
{
public:
    PermissionRequest();
    PermissionStatus Status() const;
    static int RequestCount();

private:
    struct Shared;
    std::shared_ptr<Shared> m_shared;
};

} // namespace platform::notifications
