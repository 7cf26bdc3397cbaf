#pragma once

#include "analytics/schemas/BaseSchema.h"

#include <string>

namespace VTAnalytics::Analytics
{

// The player's answer to the notification-permission question.
class PlayerNotificationSchema : public ClosedSchema
{
public:
    enum class Acceptance
    {
        ACCEPTED,
        REJECTED,
    };

    static constexpr const char* EVENT_NAME = "game_push_notifications";
    static constexpr const char* CONTEXT = "app_action_context";

    explicit PlayerNotificationSchema(Acceptance acceptance) : ClosedSchema(EVENT_NAME)
    {
        SetDictValue(CONTEXT, acceptance == Acceptance::ACCEPTED ? "accepted" : "rejected");
    }
};

// A start of the game from a tapped notification, by the notification's message id.
class PlayerNotificationResponseSchema : public ClosedSchema
{
public:
    static constexpr const char* EVENT_NAME = "game_push_session";
    static constexpr const char* CONTEXT = "app_action_context";

    explicit PlayerNotificationResponseSchema(const std::string& messageID) : ClosedSchema(EVENT_NAME)
    {
        SetDictValue(CONTEXT, messageID);
    }
};

} // namespace VTAnalytics::Analytics
