/*
 * Creates the AndroidPushNotification that serves as the platform's service and hands it the same
 * events queue the manager keeps.
 */
#include "core/notifications/LocalPushNotificationManager.h"

#include "core/notifications/AndroidPushNotification.h"

namespace VTCore
{

LocalPushNotificationManager::LocalPushNotificationManager(EventsQueue* eventsQueue)
    : m_eventsQueue(eventsQueue), m_pushSettings(std::make_unique<AndroidPushNotification>(eventsQueue))
{
}

LocalPushNotificationManager::~LocalPushNotificationManager() = default;

} // namespace VTCore
