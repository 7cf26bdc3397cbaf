#pragma once

#include "analytics/schemas/BaseSchema.h"

namespace VTAnalytics::Analytics
{

// "game_loaded": the game has passed the settings wait: the boot count and whether a settings
// document came.
class GameLoadedSchema : public ClosedSchema
{
public:
    static constexpr const char* EVENT_NAME = "game_loaded";

    GameLoadedSchema(int gameBootCount, bool gameSettingsReceived) : ClosedSchema(EVENT_NAME)
    {
        SetDictValue(AnalyticParameterTypes::GameBootCount, gameBootCount);
        SetDictValue(AnalyticParameterTypes::GameSettingsReceived, gameSettingsReceived);
    }
};

} // namespace VTAnalytics::Analytics
