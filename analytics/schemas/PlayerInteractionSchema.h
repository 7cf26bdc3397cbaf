#pragma once

#include "analytics/schemas/BaseSchema.h"

#include <string>

namespace VTAnalytics::Analytics
{

// A change the player made to a service switch (music, sound effects, haptics).
class PlayerInteractionSchema : public ClosedSchema
{
public:
    enum class InteractionAction
    {
        TOGGLED,
    };

    static constexpr const char* EVENT_NAME = "player_interaction";
    static constexpr const char* CONTEXT = "app_action_context";
    static constexpr const char* TYPE = "app_action_type";
    static constexpr const char* VALUE = "app_action_value";

    PlayerInteractionSchema(const std::string& system, InteractionAction action, int value)
        : ClosedSchema(EVENT_NAME)
    {
        SetDictValue(CONTEXT, system);
        SetDictValue(TYPE, ActionName(action));
        SetDictValue(VALUE, value);
    }

    static const char* ActionName(InteractionAction action)
    {
        switch (action)
        {
        case InteractionAction::TOGGLED:
            return "TOGGLED";
        }
        return "";
    }
};

} // namespace VTAnalytics::Analytics
