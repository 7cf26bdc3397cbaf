#pragma once

namespace VTGameSettings
{
class GameSettings;
} // namespace VTGameSettings

namespace VTServer
{

// The backend request object of the settings endpoint "games-settings".
class GameSettingsServer
{
public:
    // Where the outcome of a settings request goes. Each answer hands over the settings document
    // it carries, or null when it carries none; the document lives only for the call.
    class IDelegate
    {
    public:
        virtual ~IDelegate() = default;
        // A fresh answer (from the network, or a cached one younger than the cache time-out):
        // its settings helper object, failing that its hit "settings".
        virtual void GetGameSettingsSuccess(const VTGameSettings::GameSettings* settings) = 0;
        // An older cached answer handed over before the request is sent: its hit "settings".
        virtual void GetGameSettingsCache(const VTGameSettings::GameSettings* settings) = 0;
        // The request failed; the error is dropped.
        virtual void GetGameSettingsFail() = 0;
    };
};

} // namespace VTServer
