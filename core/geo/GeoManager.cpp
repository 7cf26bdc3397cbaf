#include "core/geo/GeoManager.h"

#include "core/facade/CoreAccess.h"
#include "core/geo/VTGeoNativeWrapper.h"
#include "settings/GameSettingsAccess.h"
#include "settings/manager/GameSettingsEvents.h"
#include "settings/sections/GameSettings.h"

#include <algorithm>
#include <cctype>

namespace VTCore::Geo
{

GeoManager::GeoManager()
{
    m_settingsToken =
        VTGameSettings::GameSettingsEvents::GameSettingsUpdated.Add([this] { HandleGameSettingsUpdated(); });
    m_subscribed = true;
}

GeoManager::~GeoManager()
{
    Unsubscribe();
}

void GeoManager::Unsubscribe()
{
    if (!m_subscribed) return;
    m_subscribed = false;
    VTGameSettings::GameSettingsEvents::GameSettingsUpdated.Remove(m_settingsToken);
}

void GeoManager::HandleGameSettingsUpdated()
{
    Unsubscribe();
    Zirodadu::GameSettingsAccess* settingsAccess = Zirodadu::GameSettings();
    Zirodadu::CoreAccess* core = Zirodadu::Core();
    const auto document = settingsAccess ? settingsAccess->GetGameSettings() : nullptr;
    const auto region = core ? core->DeviceGetRegion() : std::nullopt;
    if (!document || !document->geoSettings || !region) return;
    const VTGameSettings::GeoSettings& geo = *document->geoSettings;
    if (!geo.geoCountries || geo.geoCountries->empty()) return;

    std::string upper = *region;
    std::transform(upper.begin(), upper.end(), upper.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    const bool listed =
        std::find(geo.geoCountries->begin(), geo.geoCountries->end(), upper) != geo.geoCountries->end();
    if (listed && geo.initialiseGeoSDK) InitializeGeoSystem();
}

void GeoManager::InitializeGeoSystem()
{
    m_wrapper = std::make_unique<Native::Geo::VTGeoNativeWrapper>();
}

} // namespace VTCore::Geo
