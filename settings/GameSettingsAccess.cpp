#include "settings/GameSettingsAccess.h"

namespace VTCore
{

// The settings manager does not exist yet.
bool Zirodadu::GameSettingsAccess::HasRemoteSettings() const
{
    return false;
}

} // namespace VTCore
