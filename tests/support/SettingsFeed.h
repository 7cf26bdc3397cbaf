#pragma once

#include "server/cache/ServerCache.h"
#include "server/requests/GameSettingsServer.h"
#include "server/response/ResponseObjectHandler.h"
#include "settings/manager/GameSettingsManager.h"
#include "settings/sections/GameSettings.h"

#include <cstddef>
#include <memory>
#include <vector>

namespace testsupport
{

// The settings manager as the boot installs it behind the facade, fed the answers the backend
// client would hand it. Deliver makes the manager accept a document and raise
// GameSettingsUpdated, so subscribers hear it the way the running game tells them. The facade
// takes its first settings manager only: make the feed before anything else installs one, and
// let it live until the engine is reset.
class SettingsFeed
{
public:
    SettingsFeed();
    ~SettingsFeed();
    SettingsFeed(const SettingsFeed&) = delete;
    SettingsFeed& operator=(const SettingsFeed&) = delete;

    // A successful fetch answering with a copy of document.
    void Deliver(const VTGameSettings::GameSettings& document);
    // A successful fetch whose answer holds no settings document.
    void DeliverEmpty();

    VTGameSettings::GameSettingsManager& manager() { return *m_manager; }
    // Fetches the manager started (they go nowhere).
    std::size_t fetches() const { return *m_fetches; }

private:
    std::unique_ptr<VTGameSettings::GameSettingsManager> m_manager;
    VTServer::ServerCache m_cache;
    std::vector<std::unique_ptr<VTServer::ResponseObjectHandler>> m_handlers;
    std::shared_ptr<std::size_t> m_fetches = std::make_shared<std::size_t>(0);
};

} // namespace testsupport
