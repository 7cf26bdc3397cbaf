#include "core/network/NetworkSettingsManager.h"

#include "core/facade/CoreAccess.h"
#include "core/save/buckets/BucketUseStats.h"
#include "core/ui/PopUpForceConnection.h"
#include "engine/scene/Component.h"
#include "settings/GameSettingsAccess.h"
#include "settings/sections/GameSettings.h"

namespace VTCore::Network
{

namespace
{
// A use-statistics counter; 0 without a save store.
int Counter(const char* key)
{
    Zirodadu::CoreAccess* core = Zirodadu::Core();
    return core ? core->GetInt(key, 0) : 0;
}
} // namespace

NetworkSettingsManager::NetworkSettingsManager(CoreUI::IDelegate* del,
                                               std::unique_ptr<NetworkSettings> settings)
    : m_settings(settings ? std::move(settings) : std::make_unique<NetworkSettings>())
{
    SetDelegate(del);
}

void NetworkSettingsManager::Initialise(CoreUI::IDelegate* del)
{
    SetDelegate(del);
    m_settings = std::make_unique<NetworkSettings>();
}

void NetworkSettingsManager::SetDelegate(CoreUI::IDelegate* del)
{
    m_delegate = del;
    auto* component = dynamic_cast<engine::Component*>(del);
    m_delegateComponent = component;
    m_delegateIsComponent = component != nullptr;
}

CoreUI::IDelegate* NetworkSettingsManager::Delegate() const
{
    if (m_delegateIsComponent && !m_delegateComponent) return nullptr;
    return m_delegate;
}

bool NetworkSettingsManager::CheckCanPlay(std::function<void()> closedCallback)
{
    if (!m_settings->IsAirplaneMode()) return true;
    CoreUI::IDelegate* del = Delegate();
    if (!del) return true;
    const std::string popupTemplate = del->GetForceConnectionPopUp();
    if (popupTemplate.empty()) return true;

    Zirodadu::GameSettingsAccess* settingsAccess = Zirodadu::GameSettings();
    const auto document = settingsAccess ? settingsAccess->GetGameSettings() : nullptr;
    if (!document || !document->forceConnectionSettings) return true;
    const VTGameSettings::ForceConnectionSettings& gate = *document->forceConnectionSettings;
    if (!gate.enabled) return true;
    if (Counter(BucketUseStats::TOTAL_NUMBER_OF_PLAYS) < gate.showAfterXGames) return true;
    if (Counter(BucketUseStats::STATS_BOOT_COUNT) < gate.showAfterXBoots) return true;
    if (Counter(BucketUseStats::STATS_SESSION_COUNT) < gate.showAfterXSessions) return true;

    // A popup that could not be shown (no canvas, a broken template) blocks nothing: the
    // caller would wait for a close that never comes.
    return PopUpBase::ShowPopup<PopUpForceConnection>(popupTemplate, std::move(closedCallback)) == nullptr;
}

} // namespace VTCore::Network
