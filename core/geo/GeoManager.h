#pragma once

#include "engine/core/Event.h"

#include <memory>

namespace VTCore::Native::Geo
{
class VTGeoNativeWrapper;
} // namespace VTCore::Native::Geo

namespace VTCore::Geo
{

// Starts the location-data SDK at the first settings update, only for players in the
// countries the settings list; later updates are ignored whatever they say.
class GeoManager
{
public:
    // Listens for the first settings update.
    GeoManager();
    ~GeoManager();
    GeoManager(const GeoManager&) = delete;
    GeoManager& operator=(const GeoManager&) = delete;

    void HandleGameSettingsUpdated();
    // Starts the SDK without any check.
    void InitializeGeoSystem();
    bool IsStarted() const { return m_wrapper != nullptr; }

private:
    void Unsubscribe();

    engine::EventToken m_settingsToken;
    bool m_subscribed = false;
    std::unique_ptr<Native::Geo::VTGeoNativeWrapper> m_wrapper;
};

} // namespace VTCore::Geo
