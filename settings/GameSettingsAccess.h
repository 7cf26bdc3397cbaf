#pragma once

#include "core/facade/Zirodadu.h"

namespace VTCore
{

// The remote settings. Answers its neutral value while the settings manager is missing.
// GetGameSettings joins once the settings document exists.
class Zirodadu::GameSettingsAccess
{
public:
    explicit GameSettingsAccess(VTGameSettings::GameSettingsManager* gameSettingsManager)
        : m_gameSettingsManager(gameSettingsManager)
    {
    }

    // A remote document has been received.
    bool HasRemoteSettings() const;

private:
    VTGameSettings::GameSettingsManager* m_gameSettingsManager;
};

} // namespace VTCore
