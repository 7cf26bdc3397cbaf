#pragma once

#include "core/facade/Zirodadu.h"
#include "core/save/SaveDataManager.h"
#include "core/web/WebResourcesManager.h"
#include "engine/core/Object.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace engine
{
class Canvas;
} // namespace engine

namespace VTCore
{

// The core services: save store, popup queue, use statistics, device settings, local
// notifications, core UI, input, connection gate, tracking consent and web resources.
// An operation answers its neutral value while its manager is missing; the required ones
// log the missing manager as an error as well. Save-store keys are a bucket key plus an
// optional sub-key (empty for none).
class Zirodadu::CoreAccess
{
public:
    CoreAccess(SaveDataManager* saveDataManager, VTCore::EventsQueue* eventsQueue,
               UseStatsManager* useStatsManager, DeviceSettingsManager* deviceSettingsManager,
               LocalPushNotificationManager* localPushNotificationManager, CoreUI* coreUI,
               Network::NetworkSettingsManager* networkSettingsManager,
               WebResourcesManager* webResourcesManager, VTInputController* inputController,
               VTIDFAManager* idfaManager);

    VTCore::EventsQueue* EventsQueue() const { return m_eventsQueue; }
    UseStatsManager* GetUseStats() const { return m_useStatsManager; }

    int GetInt(const std::string& bucketKey, int defaultValue, const std::string& subKey = "") const;
    void SetInt(const std::string& bucketKey, int value, const std::string& subKey = "");
    int64_t GetLong(const std::string& bucketKey, int64_t defaultValue, const std::string& subKey = "") const;
    void SetLong(const std::string& bucketKey, int64_t value, const std::string& subKey = "");
    std::string GetString(const std::string& bucketKey, const std::string& defaultValue,
                          const std::string& subKey = "") const;
    void SetString(const std::string& bucketKey, const std::string& value, const std::string& subKey = "");
    bool GetBool(const std::string& bucketKey, bool defaultValue, const std::string& subKey = "") const;
    void SetBool(const std::string& bucketKey, bool value, const std::string& subKey = "");
    float GetFloat(const std::string& bucketKey, float defaultValue, const std::string& subKey = "") const;
    void SetFloat(const std::string& bucketKey, float value, const std::string& subKey = "");
    template <typename T>
    std::vector<T> GetList(const std::string& bucketKey, const std::string& subKey = "") const
    {
        return m_saveDataManager ? m_saveDataManager->GetList<T>(bucketKey, subKey) : std::vector<T>();
    }
    template <typename T>
    void SetList(const std::string& bucketKey, const std::vector<T>& list, const std::string& subKey = "")
    {
        if (m_saveDataManager) m_saveDataManager->SetList(bucketKey, subKey, list);
    }
    template <typename K, typename V>
    std::map<K, V> GetDictionary(const std::string& bucketKey, const std::string& subKey = "") const
    {
        return m_saveDataManager ? m_saveDataManager->GetDictionary<K, V>(bucketKey, subKey)
                                 : std::map<K, V>();
    }
    template <typename K, typename V>
    void SetDictionary(const std::string& bucketKey, const std::map<K, V>& dictionary,
                       const std::string& subKey = "")
    {
        if (m_saveDataManager) m_saveDataManager->SetDictionary(bucketKey, subKey, dictionary);
    }
    void DeleteKey(const std::string& bucketKey, const std::string& subKey);
    void DeleteKey(const std::string& bucketKey);
    void DeleteKeyAndSubkeys(const std::string& bucketKey);
    void TransferBucketKeyAndSubkeys(const std::string& oldKey, const std::string& newKey);
    void SaveBucketData();
    bool BucketKeyExists(const std::string& key) const;

    std::optional<std::string> DeviceGetLanguageCode() const;
    std::optional<std::string> DeviceGetRegion() const;
    bool IsIDFAHardPopUpAvailable() const;
    bool IsIDFASoftPopUpAvailable() const;
    bool IsIDFAAnswered() const;
    bool IsIDFARejected() const;
    void TryShowIDFASoftPopUp(std::function<void()> callback);
    void TryShowIDFAHardPopUp(std::function<void()> callback);

    void CreateLocalPushNotification(int64_t inMilliseconds, const std::string& title,
                                     const std::string& messageBody, const std::string& customData);
    // An empty override keeps the popup's own body text.
    void ShowPopUpInfo(std::function<void()> closedCallback, const std::string& overrideBodyText = "");
    // Null without the core UI's delegate.
    engine::Canvas* GetCanvas() const;
    // Through the core UI's delegate, which raises the canvas-changed event.
    void SetCanvas(engine::Canvas* canvas);
    void SetCanvasDontDestroy();

    // True when play may go on; without the connection gate nothing blocks play.
    bool CheckForConnectionToPlay(std::function<void()> closedCallback);
    bool IsAirplaneMode() const;

    bool GetMouseButtonDown(int fingerIndex) const;
    bool GetMouseButtonUp(int fingerIndex) const;
    bool GetMouseButton(int fingerIndex) const;

    void CacheResource(const std::string& url, const std::string& resourceId,
                       WebResourcesManager::IDelegate* delegate);
    bool IsResourceCached(const std::string& url) const;
    std::optional<std::string> GetCachedResource(const std::string& url) const;

private:
    SaveDataManager* m_saveDataManager;
    VTCore::EventsQueue* m_eventsQueue;
    UseStatsManager* m_useStatsManager;
    // A scene component: missing once destroyed.
    engine::Ref<DeviceSettingsManager> m_deviceSettingsManager;
    LocalPushNotificationManager* m_localPushNotificationManager;
    CoreUI* m_coreUI;
    // A scene component: missing once destroyed.
    engine::Ref<VTInputController> m_inputController;
    Network::NetworkSettingsManager* m_networkSettingsManager;
    VTIDFAManager* m_idfaManager;
    WebResourcesManager* m_webResourcesManager;
};

} // namespace VTCore
