/*
 * Describes one player action as three parameters: the system as context, the action as type and a
 * number as value. The enum constructor turns its action into text with ActionName and delegates
 * to the string constructor, which does the storing and also accepts actions the enum does not
 * list. The event is complete once constructed.
 */
#pragma once

#include "analytics/schemas/BaseSchema.h"

#include <string>

namespace VTAnalytics::Analytics
{

// "player_interaction": what the player did with a system (a switch, a reward button ...).
class PlayerInteractionSchema : public ClosedSchema
{
public:
    // A new action needs a case in ActionName, or it is sent with an empty type.
    enum class InteractionAction
    {
        TOGGLED,
        COLLECT,
        DOUBLE,
        TRIPLE,
        ACCEPT,
        DECLINE,
        CORRECT,
        WRONG,
        CLICK,
        EXIT,
        NONE,
    };

    static constexpr const char* EVENT_NAME = "player_interaction";

    PlayerInteractionSchema(const std::string& system, InteractionAction action, int value)
        : PlayerInteractionSchema(system, std::string(ActionName(action)), value)
    {
    }
    PlayerInteractionSchema(const std::string& system, const std::string& action, int value)
        : ClosedSchema(EVENT_NAME)
    {
        // Empty texts are stored too, since only the type is checked.
        SetDictValue(AnalyticParameterTypes::AppActionContext, system);
        SetDictValue(AnalyticParameterTypes::AppActionType, action);
        SetDictValue(AnalyticParameterTypes::AppActionValue, value);
    }

    static const char* ActionName(InteractionAction action)
    {
        switch (action)
        {
        case InteractionAction::TOGGLED:
            return "TOGGLED";
        case InteractionAction::COLLECT:
            return "COLLECT";
        case InteractionAction::DOUBLE:
            return "DOUBLE";
        case InteractionAction::TRIPLE:
            return "TRIPLE";
        case InteractionAction::ACCEPT:
            return "ACCEPT";
        case InteractionAction::DECLINE:
            return "DECLINE";
        case InteractionAction::CORRECT:
            return "CORRECT";
        case InteractionAction::WRONG:
            return "WRONG";
        case InteractionAction::CLICK:
            return "CLICK";
        case InteractionAction::EXIT:
            return "EXIT";
        // NONE is sent as a word of its own; the action type is not left out.
        case InteractionAction::NONE:
            return "NONE";
        }
        // Covers values outside the enumerators, such as a cast integer.
        return "";
    }
};

} // namespace VTAnalytics::Analytics
