#pragma once

#include "core/notifications/LocalPushNotification.h"

#include <memory>

namespace VTCore
{

class EventsQueue;

// Owns the platform's local-notification service, made at construction over the start-up
// popup queue; the boot sequence initialises the service in its second phase.
class LocalPushNotificationManager
{
public:
    explicit LocalPushNotificationManager(EventsQueue* eventsQueue);
    ~LocalPushNotificationManager();
    LocalPushNotificationManager(const LocalPushNotificationManager&) = delete;
    LocalPushNotificationManager& operator=(const LocalPushNotificationManager&) = delete;

    LocalPushNotification& Settings() const { return *m_pushSettings; }

private:
    EventsQueue* m_eventsQueue;
    std::unique_ptr<LocalPushNotification> m_pushSettings;
};

} // namespace VTCore
