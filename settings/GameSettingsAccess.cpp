/*
 * Forwards settings queries to the manager it was given, and answers null or false when that
 * pointer is null.
 */
#include "settings/GameSettingsAccess.h"

#include "settings/manager/GameSettingsManager.h"

namespace VTCore
{

std::shared_ptr<const VTGameSettings::GameSettings> Zirodadu::GameSettingsAccess::GetGameSettings() const
{
    return m_gameSettingsManager ? m_gameSettingsManager->GetGameSettings() : nullptr;
}

bool Zirodadu::GameSettingsAccess::HasRemoteSettings() const
{
    return m_gameSettingsManager && m_gameSettingsManager->HasSettings();
}

} // namespace VTCore
