#include "core/facade/CoreAccess.h"

#include "core/device/DeviceSettingsManager.h"
#include "core/idfa/VTIDFAManager.h"
#include "core/input/VTInputController.h"
#include "core/network/NetworkSettingsManager.h"
#include "core/notifications/LocalPushNotificationManager.h"
#include "core/ui/CoreUI.h"

#include <filesystem>
#include <system_error>

namespace VTCore
{

Zirodadu::CoreAccess::CoreAccess(SaveDataManager* saveDataManager, VTCore::EventsQueue* eventsQueue,
                                 UseStatsManager* useStatsManager,
                                 DeviceSettingsManager* deviceSettingsManager,
                                 LocalPushNotificationManager* localPushNotificationManager, CoreUI* coreUI,
                                 Network::NetworkSettingsManager* networkSettingsManager,
                                 WebResourcesManager* webResourcesManager, VTInputController* inputController,
                                 VTIDFAManager* idfaManager)
    : m_saveDataManager(saveDataManager), m_eventsQueue(eventsQueue), m_useStatsManager(useStatsManager),
      m_deviceSettingsManager(deviceSettingsManager),
      m_localPushNotificationManager(localPushNotificationManager), m_coreUI(coreUI),
      m_inputController(inputController), m_networkSettingsManager(networkSettingsManager),
      m_idfaManager(idfaManager), m_webResourcesManager(webResourcesManager)
{
}

int Zirodadu::CoreAccess::GetInt(const std::string& bucketKey, int defaultValue,
                                 const std::string& subKey) const
{
    return m_saveDataManager ? m_saveDataManager->GetIntInternal(bucketKey, subKey, defaultValue)
                             : defaultValue;
}
void Zirodadu::CoreAccess::SetInt(const std::string& bucketKey, int value, const std::string& subKey)
{
    if (m_saveDataManager) m_saveDataManager->SetInt(bucketKey, subKey, value);
}
int64_t Zirodadu::CoreAccess::GetLong(const std::string& bucketKey, int64_t defaultValue,
                                      const std::string& subKey) const
{
    return m_saveDataManager ? m_saveDataManager->GetLongInternal(bucketKey, subKey, defaultValue)
                             : defaultValue;
}
void Zirodadu::CoreAccess::SetLong(const std::string& bucketKey, int64_t value, const std::string& subKey)
{
    if (m_saveDataManager) m_saveDataManager->SetLong(bucketKey, subKey, value);
}
std::string Zirodadu::CoreAccess::GetString(const std::string& bucketKey, const std::string& defaultValue,
                                            const std::string& subKey) const
{
    return m_saveDataManager ? m_saveDataManager->GetStringInternal(bucketKey, subKey, defaultValue)
                             : defaultValue;
}
void Zirodadu::CoreAccess::SetString(const std::string& bucketKey, const std::string& value,
                                     const std::string& subKey)
{
    if (m_saveDataManager) m_saveDataManager->SetString(bucketKey, subKey, value);
}
bool Zirodadu::CoreAccess::GetBool(const std::string& bucketKey, bool defaultValue,
                                   const std::string& subKey) const
{
    return m_saveDataManager ? m_saveDataManager->GetBool(bucketKey, subKey, defaultValue) : defaultValue;
}
void Zirodadu::CoreAccess::SetBool(const std::string& bucketKey, bool value, const std::string& subKey)
{
    if (m_saveDataManager) m_saveDataManager->SetBool(bucketKey, subKey, value);
}
float Zirodadu::CoreAccess::GetFloat(const std::string& bucketKey, float defaultValue,
                                     const std::string& subKey) const
{
    return m_saveDataManager ? m_saveDataManager->GetFloatInternal(bucketKey, subKey, defaultValue)
                             : defaultValue;
}
void Zirodadu::CoreAccess::SetFloat(const std::string& bucketKey, float value, const std::string& subKey)
{
    if (m_saveDataManager) m_saveDataManager->SetFloat(bucketKey, subKey, value);
}
void Zirodadu::CoreAccess::DeleteKey(const std::string& bucketKey, const std::string& subKey)
{
    if (m_saveDataManager) m_saveDataManager->DeleteKeyInternal(bucketKey, subKey);
}
void Zirodadu::CoreAccess::DeleteKey(const std::string& bucketKey)
{
    if (BucketBase* bucket = m_saveDataManager ? m_saveDataManager->GetBucketForKey(bucketKey) : nullptr)
        bucket->DeleteKey(bucketKey);
}
void Zirodadu::CoreAccess::DeleteKeyAndSubkeys(const std::string& bucketKey)
{
    if (m_saveDataManager) m_saveDataManager->DeleteKeyAndSubkeys(bucketKey);
}
void Zirodadu::CoreAccess::TransferBucketKeyAndSubkeys(const std::string& oldKey, const std::string& newKey)
{
    if (m_saveDataManager) m_saveDataManager->TransferBucketKeyAndSubkeys(oldKey, newKey);
}
void Zirodadu::CoreAccess::SaveBucketData()
{
    if (m_saveDataManager) m_saveDataManager->Save();
}
bool Zirodadu::CoreAccess::BucketKeyExists(const std::string& key) const
{
    return m_saveDataManager ? m_saveDataManager->KeyExists(key)
                             : Missing<bool>("CoreAccess::BucketKeyExists");
}

std::optional<std::string> Zirodadu::CoreAccess::DeviceGetLanguageCode() const
{
    if (DeviceSettingsManager* manager = m_deviceSettingsManager.Get())
        return manager->Settings().GetLanguageCode();
    return std::nullopt;
}
std::optional<std::string> Zirodadu::CoreAccess::DeviceGetRegion() const
{
    if (DeviceSettingsManager* manager = m_deviceSettingsManager.Get())
        return manager->Settings().GetRegion();
    return std::nullopt;
}
bool Zirodadu::CoreAccess::IsIDFAHardPopUpAvailable() const
{
    if (DeviceSettingsManager* manager = m_deviceSettingsManager.Get())
        return manager->Settings().IsHardIDFAAvailable();
    return Missing<bool>("CoreAccess::IsIDFAHardPopUpAvailable");
}
bool Zirodadu::CoreAccess::IsIDFASoftPopUpAvailable() const
{
    if (DeviceSettingsManager* manager = m_deviceSettingsManager.Get())
        return manager->Settings().IsSoftIDFAAvailable();
    return Missing<bool>("CoreAccess::IsIDFASoftPopUpAvailable");
}
bool Zirodadu::CoreAccess::IsIDFAAnswered() const
{
    return m_idfaManager ? m_idfaManager->IsIDFAAnswered() : Missing<bool>("CoreAccess::IsIDFAAnswered");
}
bool Zirodadu::CoreAccess::IsIDFARejected() const
{
    return m_idfaManager ? m_idfaManager->IsIDFARejected() : Missing<bool>("CoreAccess::IsIDFARejected");
}
void Zirodadu::CoreAccess::TryShowIDFASoftPopUp(std::function<void()> callback)
{
    if (!m_idfaManager) return Missing("CoreAccess::TryShowIDFASoftPopUp");
    m_idfaManager->TryShowSoftIDFAPopUp(callback);
}
void Zirodadu::CoreAccess::TryShowIDFAHardPopUp(std::function<void()> callback)
{
    if (!m_idfaManager) return Missing("CoreAccess::TryShowIDFAHardPopUp");
    m_idfaManager->TryShowHardIDFAPopUp(callback);
}

void Zirodadu::CoreAccess::CreateLocalPushNotification(int64_t inMilliseconds, const std::string& title,
                                                       const std::string& messageBody,
                                                       const std::string& customData)
{
    if (m_localPushNotificationManager)
        m_localPushNotificationManager->Settings().SendLocalPushNotification(inMilliseconds, title,
                                                                             messageBody, customData);
}
void Zirodadu::CoreAccess::ShowPopUpInfo(std::function<void()> closedCallback,
                                         const std::string& overrideBodyText)
{
    if (m_coreUI) m_coreUI->ShowInfoPopUp(std::move(closedCallback), overrideBodyText);
}
engine::Canvas* Zirodadu::CoreAccess::GetCanvas() const
{
    return m_coreUI ? m_coreUI->GetCanvas() : nullptr;
}
void Zirodadu::CoreAccess::SetCanvas(engine::Canvas* canvas)
{
    if (!m_coreUI) return Missing("CoreAccess::SetCanvas");
    m_coreUI->SetCanvas(canvas);
}
void Zirodadu::CoreAccess::SetCanvasDontDestroy()
{
    if (!m_coreUI) return Missing("CoreAccess::SetCanvasDontDestroy");
    m_coreUI->SetCanvasDontDestroy();
}

bool Zirodadu::CoreAccess::CheckForConnectionToPlay(std::function<void()> closedCallback)
{
    if (m_networkSettingsManager) return m_networkSettingsManager->CheckCanPlay(std::move(closedCallback));
    MissingManager("CoreAccess::CheckForConnectionToPlay");
    return true;
}
bool Zirodadu::CoreAccess::IsAirplaneMode() const
{
    return m_networkSettingsManager ? m_networkSettingsManager->IsInAirplaneMode()
                                    : Missing<bool>("CoreAccess::IsAirplaneMode");
}

bool Zirodadu::CoreAccess::GetMouseButtonDown(int fingerIndex) const
{
    const VTInputController* input = m_inputController.Get();
    return input && input->GetMouseButtonDown(fingerIndex);
}
bool Zirodadu::CoreAccess::GetMouseButtonUp(int fingerIndex) const
{
    const VTInputController* input = m_inputController.Get();
    return input && input->GetMouseButtonUp(fingerIndex);
}
bool Zirodadu::CoreAccess::GetMouseButton(int fingerIndex) const
{
    const VTInputController* input = m_inputController.Get();
    return input && input->GetMouseButton(fingerIndex);
}

void Zirodadu::CoreAccess::CacheResource(const std::string& url, const std::string& resourceId,
                                         WebResourcesManager::IDelegate* delegate)
{
    if (m_webResourcesManager) m_webResourcesManager->CacheResource(url, resourceId, delegate);
}
bool Zirodadu::CoreAccess::IsResourceCached(const std::string& url) const
{
    return m_webResourcesManager && m_webResourcesManager->IsResourceCached(url, false);
}
std::optional<std::string> Zirodadu::CoreAccess::GetCachedResource(const std::string& url) const
{
    if (!m_webResourcesManager || !m_webResourcesManager->IsResourceCached(url, false)) return std::nullopt;
    auto path = m_webResourcesManager->GetResourcePath(url);
    std::error_code ec;
    if (!path || !std::filesystem::is_regular_file(*path, ec)) return std::nullopt;
    return path;
}

} // namespace VTCore
