#pragma once

#include "analytics/schemas/BaseSchema.h"

namespace VTAnalytics::Analytics
{

// "app_session": the start or end of a session (the app regaining or losing focus).
class SessionSchema : public ClosedSchema
{
public:
    enum class State
    {
        STARTED,
        ENDED,
    };

    static constexpr const char* EVENT_NAME = "app_session";

    explicit SessionSchema(State state);

    static const char* StateName(State state) { return state == State::STARTED ? "STARTED" : "ENDED"; }
};

} // namespace VTAnalytics::Analytics
