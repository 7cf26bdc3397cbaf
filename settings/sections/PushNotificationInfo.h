#pragma once

#include "settings/model/ServerObjectBase.h"

#include <cstdint>
#include <optional>
#include <string>

namespace VTGameSettings
{

// One local notification: delay in ms, title, message and message id.
class PushNotificationInfo : public VTServer::ServerObject<PushNotificationInfo>
{
public:
    std::int64_t timeInMilliSeconds = 0;
    std::optional<std::string> title;
    std::optional<std::string> message;
    std::optional<std::string> messageId;

    static void AddMappings(Mapper& m);
};

} // namespace VTGameSettings
