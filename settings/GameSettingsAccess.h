#pragma once

#include "core/facade/Zirodadu.h"

#include <memory>

namespace VTGameSettings
{
class GameSettings;
} // namespace VTGameSettings

namespace VTCore
{

// The remote settings. Answers its neutral value while the settings manager is missing.
class Zirodadu::GameSettingsAccess
{
public:
    explicit GameSettingsAccess(VTGameSettings::GameSettingsManager* gameSettingsManager)
        : m_gameSettingsManager(gameSettingsManager)
    {
    }

    // The current document (a due refresh starts on the way); none without the manager.
    std::shared_ptr<const VTGameSettings::GameSettings> GetGameSettings() const;
    // A remote document has been received.
    bool HasRemoteSettings() const;

private:
    VTGameSettings::GameSettingsManager* m_gameSettingsManager;
};

} // namespace VTCore
