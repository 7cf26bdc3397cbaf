/*
 * Binds the registration switch and three integer thresholds to their keys. The thresholds start
 * at 0 and the switch starts off.
 */
#include "settings/sections/PushNotificationSettings.h"

namespace VTGameSettings
{

void PushNotificationSettings::AddMappings(Mapper& m)
{
    m.Map("registerForNotifications", &PushNotificationSettings::registerForNotifications);
    m.Map("bootsRequired", &PushNotificationSettings::bootsRequired);
    m.Map("sessionsRequired", &PushNotificationSettings::sessionsRequired);
    m.Map("playsRequired", &PushNotificationSettings::playsRequired);
}

} // namespace VTGameSettings
