#pragma once

#include "analytics/schemas/BaseSchema.h"

namespace VTAnalytics::Analytics
{

// The game has passed the settings wait: the boot count and whether a settings document came.
class GameLoadedSchema : public ClosedSchema
{
public:
    static constexpr const char* EVENT_NAME = "game_loaded";
    static constexpr const char* GAME_BOOT_COUNT = "game_boot_count";
    static constexpr const char* GAME_SETTINGS_RECEIVED = "game_settings_received";

    GameLoadedSchema(int gameBootCount, bool gameSettingsReceived) : ClosedSchema(EVENT_NAME)
    {
        SetDictValue(GAME_BOOT_COUNT, gameBootCount);
        SetDictValue(GAME_SETTINGS_RECEIVED, gameSettingsReceived);
    }
};

} // namespace VTAnalytics::Analytics
