/*
 * Looks up the store link in the remote settings at the moment of the press and hands it to the
 * platform to open.
 */
#include "core/ui/PopupForceUpgrade.h"

#include "core/facade/Zirodadu.h"
#include "engine/core/Application.h"
#include "settings/GameSettingsAccess.h"
#include "settings/sections/GameSettings.h"

namespace VTServer
{

void PopupForceUpgrade::OnUpgradePressed()
{
    const VTCore::Zirodadu::GameSettingsAccess* access = VTCore::Zirodadu::GameSettings();
    // Holding the shared pointer keeps the settings alive while the link is read.
    const std::shared_ptr<const VTGameSettings::GameSettings> settings =
        access ? access->GetGameSettings() : nullptr;
    if (!settings || !settings->links || !settings->links->appstoreAndroidURL) return;
    engine::Application::OpenURL(*settings->links->appstoreAndroidURL);
}

} // namespace VTServer
