#pragma once

#include "settings/model/ServerObjectBase.h"

#include <cstdint>

namespace VTGameSettings
{

// The notification registration switch and the boots, sessions and plays required first.
class PushNotificationSettings : public VTServer::ServerObject<PushNotificationSettings>
{
public:
    bool registerForNotifications = false;
    std::int32_t bootsRequired = 0;
    std::int32_t sessionsRequired = 0;
    std::int32_t playsRequired = 0;

    static void AddMappings(Mapper& m);
};

} // namespace VTGameSettings
