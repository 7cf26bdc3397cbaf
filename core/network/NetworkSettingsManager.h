#pragma once

#include "core/network/NetworkSettings.h"
#include "core/ui/CoreUI.h"
#include "engine/core/Object.h"

#include <functional>
#include <memory>

namespace engine
{
class Component;
} // namespace engine

namespace VTCore::Network
{

// The connection gate: while the device is offline and the remote settings switch it on, it
// blocks play with the force-connection popup, but only for players past the configured
// numbers of games, boots and sessions. Stateless: each call decides afresh; every missing
// piece lets play go on. Main thread only.
class NetworkSettingsManager
{
public:
    // A delegate that is a scene component counts as gone once it is destroyed.
    explicit NetworkSettingsManager(
        CoreUI::IDelegate* del = nullptr,
        std::unique_ptr<NetworkSettings> settings = std::make_unique<NetworkSettings>());

    // Stores the delegate and starts over with new network settings.
    void Initialise(CoreUI::IDelegate* del);
    // True when play may go on; false when the blocking popup is up (closedCallback runs when
    // it closes).
    bool CheckCanPlay(std::function<void()> closedCallback);
    const NetworkSettings& Settings() const { return *m_settings; }
    bool IsInAirplaneMode() const { return m_settings->IsAirplaneMode(); }

private:
    CoreUI::IDelegate* Delegate() const;
    void SetDelegate(CoreUI::IDelegate* del);

    std::unique_ptr<NetworkSettings> m_settings;
    CoreUI::IDelegate* m_delegate = nullptr;
    engine::Ref<engine::Component> m_delegateComponent;
    bool m_delegateIsComponent = false;
};

} // namespace VTCore::Network
