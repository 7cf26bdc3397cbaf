/*
 * Keeps channels, scheduled notifications and the notification that opened the application in one
 * process-wide State, which the static methods read and change. A channel has to be registered
 * before a notification can be sent to it. Deliveries and permission answers don't happen inside
 * the call: they are queued with NativeBridge::RunOnUiThread, so callers see the effect later. An
 * engine reset hook puts the state back to its defaults and drops the event's handlers.
 */
#include "platform/notifications/LocalNotifications.h"

#include "engine/core/Engine.h"
#include "platform/bridge/NativeBridge.h"
#include "platform/device/DeviceProfile.h"

#include <algorithm>
#include <memory>

namespace platform::notifications
{
namespace
{
struct State
{
    std::vector<NotificationChannel> channels;
    std::vector<ScheduledNotification> scheduled;
    std::optional<Notification> lastIntent;
    int nextId = 1;
    int permissionRequests = 0;
};

// A function-local static is built on first use, so it is ready even when static initialisers
// elsewhere call in early.
State& S()
{
    static State state;
    return state;
}

// The comma expression adds the hook while statics are initialised and leaves true in the
// constant.
const bool s_resetRegistered = (engine::Engine::AddResetHook(&NotificationCenter::Reset), true);
} // namespace

engine::Event<const std::string&> NotificationCenter::OnNotificationReceived;

void NotificationCenter::RegisterNotificationChannel(const NotificationChannel& channel)
{
    (void)s_resetRegistered;
    auto& channels = S().channels;
    auto it =
        std::find_if(channels.begin(), channels.end(), [&](const auto& c) { return c.id == channel.id; });
    // Registering an id again overwrites the entry in place, so ids stay unique and the list keeps
    // its order.
    if (it != channels.end())
        *it = channel;
    else
        channels.push_back(channel);
}

int NotificationCenter::SendNotification(const Notification& notification, const std::string& channelId)
{
    const auto& channels = S().channels;
    // Checked before an id is taken, so a refused send uses none up: a success gives 1, a refusal
    // -1, the next success 2.
    if (std::none_of(channels.begin(), channels.end(), [&](const auto& c) { return c.id == channelId; }))
        return -1;
    const int id = S().nextId++;
    S().scheduled.push_back({id, channelId, notification});
    return id;
}

void NotificationCenter::CancelAllNotifications()
{
    S().scheduled.clear();
}

std::optional<Notification> NotificationCenter::GetLastNotificationIntent()
{
    return S().lastIntent;
}

std::vector<NotificationChannel> NotificationCenter::Channels()
{
    return S().channels;
}

std::vector<ScheduledNotification> NotificationCenter::Scheduled()
{
    return S().scheduled;
}

void NotificationCenter::DeliverWhileRunning(const Notification& notification)
{
    // Copies just the intent data, so the caller's notification may be gone by the time the action
    // runs. Neither the scheduled list nor the last intent changes.
    NativeBridge::RunOnUiThread([data = notification.intentData] { OnNotificationReceived.Raise(data); });
}

void NotificationCenter::SetLastNotificationIntent(std::optional<Notification> notification)
{
    S().lastIntent = std::move(notification);
}

void NotificationCenter::Reset()
{
    S() = State();
    OnNotificationReceived.Clear();
}

// Owned by both the request and its queued action, so the answer has somewhere to go even if the
// request is destroyed first. Copies of a request share one status.
struct PermissionRequest::Shared
{
    PermissionStatus status = PermissionStatus::RequestPending;
};

PermissionRequest::PermissionRequest() : m_shared(std::make_shared<Shared>())
{
    ++S().permissionRequests;
    NativeBridge::RunOnUiThread(
        [shared = m_shared]
        {
            Permission::RequestUserPermission(kPostNotificationsPermission);
            shared->status = Permission::HasUserAuthorizedPermission(kPostNotificationsPermission)
                                 ? PermissionStatus::Allowed
                                 : PermissionStatus::Denied;
        });
}

PermissionStatus PermissionRequest::Status() const
{
    return m_shared->status;
}

int PermissionRequest::RequestCount()
{
    return S().permissionRequests;
}

} // namespace platform::notifications
