#include "core/notifications/AndroidPushNotification.h"

#include "analytics/schemas/PlayerNotificationSchema.h"
#include "core/behaviour/CoroutineHelper.h"
#include "core/facade/CoreAccess.h"
#include "core/save/buckets/BucketCore.h"
#include "core/time/TimeUtils.h"
#include "services/localisation/LocalisationAccess.h"
#include "settings/GameSettingsAccess.h"
#include "settings/sections/GameSettings.h"

namespace VTCore
{

namespace notifications = platform::notifications;

namespace
{
// The text of a localisation key; the key itself without the localisation service.
std::string Localised(const std::optional<std::string>& key)
{
    const std::string k = key.value_or("");
    Zirodadu::LocalisationAccess* localisation = Zirodadu::Localisation();
    return localisation ? localisation->GetLocalisedString(k) : k;
}
} // namespace

AndroidPushNotification::~AndroidPushNotification()
{
    if (m_receiving) notifications::NotificationCenter::OnNotificationReceived.Remove(m_receivedToken);
}

EventsQueue::Event AndroidPushNotification::PermissionAction()
{
    return EventsQueue::Event(this, PERMISSION_ACTION, [this] { RequestUserPermission(); });
}

void AndroidPushNotification::Initialise()
{
    m_notificationId = 0;
    Zirodadu::CoreAccess* core = Zirodadu::Core();
    m_notificationCount = core ? core->GetInt(BucketCore::PUSH_NOTIFICATION_COUNT, 0) : 0;
    if (m_eventsQueue) m_eventsQueue->Subscribe(PermissionAction(), NOTIFICATIONS_PRIORITY);
    RegisterForAndroidNotifications();
    CheckNotificationReceived();
    OnUserRespondedToNotification("");
    CancelAllLocalNotifications();
}

void AndroidPushNotification::RegisterForAndroidNotifications()
{
    m_androidNotificationChannel = notifications::NotificationChannel();
    m_androidNotificationChannel.id = CHANNEL_ID;
    m_androidNotificationChannel.name = CHANNEL_NAME;
    m_androidNotificationChannel.description = CHANNEL_DESCRIPTION;
    m_androidNotificationChannel.importance = notifications::Importance::Default;
    notifications::NotificationCenter::RegisterNotificationChannel(m_androidNotificationChannel);
}

void AndroidPushNotification::DoOnApplicationPause(bool pause)
{
    if (!pause)
    {
        CancelAllLocalNotifications();
        OnUserRespondedToNotification("");
        return;
    }
    Zirodadu::GameSettingsAccess* settingsAccess = Zirodadu::GameSettings();
    const auto document = settingsAccess ? settingsAccess->GetGameSettings() : nullptr;
    if (!document || !document->pushNotificationInfos) return;
    for (const VTGameSettings::PushNotificationInfo& info : *document->pushNotificationInfos)
        SendLocalPushNotification(info.timeInMilliSeconds, Localised(info.title), Localised(info.message),
                                  BuildNotificationData(info.messageId.value_or("")));
}

int AndroidPushNotification::SendLocalPushNotification(std::int64_t inMilliseconds, const std::string& title,
                                                       const std::string& messageBody,
                                                       const std::string& customData)
{
    m_notification = notifications::Notification();
    m_notification.title = title;
    m_notification.text = messageBody;
    m_notification.smallIcon = GAME_ICON_SMALL;
    m_notification.largeIcon = GAME_ICON_LARGE;
    m_notification.fireTime = TimeUtils::GetEpochTimeMills() + inMilliseconds;
    m_notification.intentData = customData;
    return notifications::NotificationCenter::SendNotification(m_notification, CHANNEL_ID);
}

void AndroidPushNotification::CheckNotificationReceived()
{
    if (m_receiving) return;
    m_receiving = true;
    m_receivedToken = notifications::NotificationCenter::OnNotificationReceived.Add(
        [this](const std::string&)
        {
            ++m_notificationCount;
            if (Zirodadu::CoreAccess* core = Zirodadu::Core())
                core->SetInt(BucketCore::PUSH_NOTIFICATION_COUNT, m_notificationCount);
        });
}

void AndroidPushNotification::OnUserRespondedToNotification(const std::string&)
{
    if (const auto intent = notifications::NotificationCenter::GetLastNotificationIntent())
        LocalPushNotification::OnUserRespondedToNotification(intent->intentData);
}

void AndroidPushNotification::CancelAllLocalNotifications()
{
    notifications::NotificationCenter::CancelAllNotifications();
}

void AndroidPushNotification::RequestUserPermission()
{
    CoroutineHelper::Instance()->Run(RequestNotificationPermission());
}

void AndroidPushNotification::LeaveQueue()
{
    if (m_eventsQueue) m_eventsQueue->Unsubscribe(PermissionAction());
}

engine::Routine AndroidPushNotification::RequestNotificationPermission()
{
    Zirodadu::CoreAccess* core = Zirodadu::Core();
    if (core && core->GetBool(BucketCore::PUSH_NOTIFICATION_ENABLED, false))
    {
        LeaveQueue();
        co_return;
    }
    const notifications::PermissionRequest request;
    while (request.Status() == notifications::PermissionStatus::RequestPending)
        co_yield nullptr;

    using Schema = VTAnalytics::Analytics::PlayerNotificationSchema;
    SendPlayerNotificationAnalyticEvent(Schema(request.Status() == notifications::PermissionStatus::Allowed
                                                   ? Schema::Acceptance::ACCEPTED
                                                   : Schema::Acceptance::REJECTED));
    LeaveQueue();
    if ((core = Zirodadu::Core())) core->SetBool(BucketCore::PUSH_NOTIFICATION_ENABLED, true);
}

} // namespace VTCore
