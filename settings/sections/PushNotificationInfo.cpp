/*
 * Binds one notification's texts and its 64-bit delay to their keys; a delay of 90000 is 90
 * seconds.
 */
#include "settings/sections/PushNotificationInfo.h"

namespace VTGameSettings
{

void PushNotificationInfo::AddMappings(Mapper& m)
{
    m.Map("timeInMilliSeconds", &PushNotificationInfo::timeInMilliSeconds);
    m.Map("title", &PushNotificationInfo::title);
    m.Map("message", &PushNotificationInfo::message);
    m.Map("messageId", &PushNotificationInfo::messageId);
}

} // namespace VTGameSettings
