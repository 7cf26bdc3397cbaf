#pragma once

#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "server/Server.h"
#include "server/abtests/ClientABTest.h"

#include <memory>

namespace engine
{
class GameObject;
}

namespace VTServer
{

// The scene component through which the game configures the backend client: the forced-upgrade
// popup, the client A/B test definitions, the game id after an update and the game's own
// document types. Its own registration of document types does nothing; a game's subclass adds its
// types there.
class ServerInterface : public engine::Behaviour, public Server::IDelegate
{
    ENGINE_COMPONENT(ServerInterface, "VTServer.ServerInterface")
public:
    bool OverwriteGameIdOnUpdate() override { return m_overwriteGameIdOnUpdate; }
    void RegisterServerObjects() override {}
    engine::GameObject* GetForceUpgradePopUp() override { return m_prefabForceUpgradePopUp.Get(); }
    engine::GameObject* GetABTestPickerTemplate() override { return m_prefabForceABSystem.Get(); }
    const std::shared_ptr<const ClientABTestScriptable>& GetClientAB() const { return m_clientAB; }

    // Scene settings.
    engine::Ref<engine::GameObject> m_prefabForceUpgradePopUp;
    // The manual A/B picker; the client never shows it.
    engine::Ref<engine::GameObject> m_prefabForceABSystem;
    std::shared_ptr<const ClientABTestScriptable> m_clientAB;
    bool m_overwriteGameIdOnUpdate = false;
};

} // namespace VTServer
