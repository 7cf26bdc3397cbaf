#pragma once

#include "analytics/schemas/BaseSchema.h"

#include <string>

namespace VTAnalytics::Analytics
{

// "game_push_notifications": the player's answer to the notification-permission question.
class PlayerNotificationSchema : public ClosedSchema
{
public:
    enum class Acceptance
    {
        ACCEPTED,
        REJECTED,
    };

    static constexpr const char* EVENT_NAME = "game_push_notifications";

    explicit PlayerNotificationSchema(Acceptance acceptance) : ClosedSchema(EVENT_NAME)
    {
        SetDictValue(AnalyticParameterTypes::AppActionContext,
                     acceptance == Acceptance::ACCEPTED ? "accepted" : "rejected");
    }
};

// "game_push_session": a start of the game from a tapped notification, by its message id.
class PlayerNotificationResponseSchema : public ClosedSchema
{
public:
    static constexpr const char* EVENT_NAME = "game_push_session";

    explicit PlayerNotificationResponseSchema(const std::string& messageID) : ClosedSchema(EVENT_NAME)
    {
        SetDictValue(AnalyticParameterTypes::AppActionContext, messageID);
    }
};

} // namespace VTAnalytics::Analytics
