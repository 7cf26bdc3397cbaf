#pragma once

#include "core/behaviour/BaseBehaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine
{
class GameObject;
} // namespace engine

namespace VTAudio
{
class AudioInterface;
class AudioManager;
} // namespace VTAudio

namespace VTGameCore
{
class BaseBank;
class GameCoreInterface;
class ProgressManager;
class VTLoadManager;
} // namespace VTGameCore

namespace VTGameSettings
{
class GameSettingsManager;
} // namespace VTGameSettings

namespace VTGDPR
{
class GDPRManager;
} // namespace VTGDPR

namespace VTHaptics
{
class HapticsManager;
} // namespace VTHaptics

namespace VTLocalisation
{
class TextManager;
} // namespace VTLocalisation

namespace VTServer
{
class ClientABTestSystem;
class PlayerHandler;
class Server;
class ServerCache;
class ServerInterface;
} // namespace VTServer

namespace VTAds
{
class AdsInterface;
class AdsManager;
} // namespace VTAds

namespace VTRating
{
class RatingInterface;
class RatingsManager;
} // namespace VTRating

namespace VTMarket::Market
{
class MarketInterface;
class MarketManager;
} // namespace VTMarket::Market

namespace VTCrossPromotion
{
class CrossPromotionInterface;
} // namespace VTCrossPromotion

namespace VTAnalytics::Analytics
{
class AnalyticsManager;
} // namespace VTAnalytics::Analytics

namespace VTAttribution::Attribution
{
class AttributionManager;
} // namespace VTAttribution::Attribution

namespace VTCore
{
class AppDelegateLoudspeaker;
class CoreInputInterface;
class CoreUI;
class CoreUIInterface;
class DeviceSettingsManager;
class EventsQueue;
class LocalPushNotificationManager;
class NTPServerTimeManager;
class VTIDFAManager;
namespace Geo
{
class GeoManager;
} // namespace Geo
namespace Social
{
class SocialManager;
} // namespace Social
namespace CrashReport
{
class CrashReportManager;
} // namespace CrashReport
namespace Network
{
class NetworkSettingsManager;
} // namespace Network
class SaveDataInterface;
class SaveDataManager;
class UseStatsManager;
class VTInputController;
class WebResourcesManager;
namespace SplashScreen
{
class SplashScreenInterface;
} // namespace SplashScreen

// The single boot object of the first scene. At creation it makes itself the only one, keeps its
// scene object across scene changes and creates the framework's managers in a fixed order (phase
// one); the splash gate on the same object runs phase two once the settings are in or their wait
// has run out. Afterwards it relays focus changes (losing focus is a pause) and the quit to the
// managers in a fixed order and answers memory warnings. It owns every manager it creates for the
// life of the process; everything else reaches them through Zirodadu.
class Bootstrap : public BaseBehaviour
{
    ENGINE_COMPONENT(Bootstrap, "VTCore.Bootstrap")
public:
    // Key in the preference store: 1 once the storage permission has been asked for.
    static constexpr const char* PERMISSIONS_ASKED_KEY = "permissions_asked";
    static constexpr const char* STORAGE_PERMISSION = "android.permission.WRITE_EXTERNAL_STORAGE";
    static constexpr const char* INPUT_CONTROLLER_OBJECT_NAME = "VTInputController";
    static constexpr const char* ADS_MANAGER_OBJECT_NAME = "AdsManager";
    // Seconds of play (unscaled time) between two saves: a process that dies without a pause or a
    // quit loses at most this much.
    static constexpr float SAVE_INTERVAL_SECONDS = 30.f;

    // Scene values: the interface components the managers are initialised with, and the scene's
    // objects switched on, in order, at the end of phase two.
    engine::Ref<CoreUIInterface> m_coreUIInterface;
    // Optional: without it there is no input controller.
    engine::Ref<CoreInputInterface> m_inputInterface;
    engine::Ref<VTServer::ServerInterface> m_serverInterface;
    engine::Ref<SaveDataInterface> m_saveDataInterface;
    VTAds::AdsInterface* m_adsInterface = nullptr;
    engine::Ref<VTAudio::AudioInterface> m_audioInterface;
    engine::Ref<VTRating::RatingInterface> m_ratingInterface;
    VTMarket::Market::MarketInterface* m_marketInterface = nullptr;
    // Not read by the boot sequence.
    VTCrossPromotion::CrossPromotionInterface* m_crossPromotionInterface = nullptr;
    engine::Ref<VTGameCore::GameCoreInterface> m_gameCoreInterface;
    std::vector<engine::Ref<engine::GameObject>> m_sceneExecutionOrder;

    Bootstrap();
    ~Bootstrap() override;
    Bootstrap(const Bootstrap&) = delete;
    Bootstrap& operator=(const Bootstrap&) = delete;

    // The one boot object; null before it wakes and once it is gone.
    static Bootstrap* Instance() { return s_instance.Get(); }
    // The network-time server the boot's client asks; by default the public pool.
    static void SetNetworkTimeServer(std::string host, std::uint16_t port);
    static void ResetStaticState();

    // What the boot made, for the program and its tests.
    SplashScreen::SplashScreenInterface* splashInterface() const { return m_splashInterface.Get(); }
    SaveDataManager* saveDataManager() const { return m_saveDataManager.get(); }
    UseStatsManager* useStatsManager() const { return m_useStatsManager.get(); }
    EventsQueue* eventsQueue() const { return m_eventsQueue.get(); }
    CoreUI* coreUI() const { return m_coreUI.get(); }
    VTInputController* inputController() const { return m_inputController.Get(); }
    DeviceSettingsManager* deviceSettingsManager() const { return m_deviceSettingsManager.Get(); }
    WebResourcesManager* webResourcesManager() const { return m_webResourcesManager.get(); }
    NTPServerTimeManager* ntpServerTimeManager() const { return m_ntpServerTimeManager.get(); }
    VTServer::Server* server() const { return m_server.get(); }
    VTServer::ServerCache* serverCache() const;
    VTServer::PlayerHandler* playerHandler() const { return m_playerHandler.get(); }
    VTServer::ClientABTestSystem* clientABTestSystem() const { return m_clientABTestSystem.get(); }
    VTGameSettings::GameSettingsManager* gameSettingsManager() const { return m_gameSettingsManager.get(); }
    VTAnalytics::Analytics::AnalyticsManager* analyticsManager() const { return m_analyticsManager.get(); }
    VTGameCore::VTLoadManager* loadManager() const { return m_loadManager.get(); }
    VTGameCore::ProgressManager* progressManager() const { return m_progressManager.get(); }
    VTLocalisation::TextManager* textManager() const { return m_textManager.get(); }
    VTAttribution::Attribution::AttributionManager* attributionManager() const
    {
        return m_attributionManager.get();
    }
    Social::SocialManager* socialManager() const { return m_socialManager.get(); }
    CrashReport::CrashReportManager* crashReportManager() const { return m_crashReportManager.get(); }
    VTGDPR::GDPRManager* gdprManager() const { return m_gdprManager.get(); }
    VTAudio::AudioManager* audioManager() const { return m_audioManager.get(); }
    VTHaptics::HapticsManager* hapticsManager() const { return m_hapticsManager.Get(); }
    Geo::GeoManager* geoManager() const { return m_geoManager.get(); }
    Network::NetworkSettingsManager* networkSettingsManager() const { return m_networkSettingsManager.get(); }
    VTIDFAManager* idfaManager() const { return m_idfaManager.get(); }
    LocalPushNotificationManager* localPushNotificationManager() const
    {
        return m_localPushNotificationManager.get();
    }
    VTRating::RatingsManager* ratingsManager() const { return m_ratingsManager.get(); }
    VTGameCore::BaseBank* baseBank() const { return m_baseBank.get(); }
    VTAds::AdsManager* adsManager() const { return m_adsManager.Get(); }
    bool afterSplashDone() const { return m_afterSplashDone; }

protected:
    void Awake() override;
    // Saves at the steady cadence of play.
    void Update() override;
    void OnApplicationFocus(bool hasFocus) override;
    void OnApplicationQuit() override;
    void OnDestroy() override;

private:
    // Phase one.
    void InitNTPTime();
    void InitGeo();
    void InitDebugger();
    void InitCore();
    void InitEventsQueue();
    void InitSaveData();
    void InitAppDelegateLoudspeaker();
    void InitDeviceSettingsManager();
    void InitCoreUI();
    void InitInput();
    void InitNetworkManager();
    void InitIDFAManager();
    void CreateWebResourcesManager();
    void CreateLocalPushNotificationManager();
    void InitServer();
    void InitGameSettings();
    void InitGameCore();
    void InitSplash();
    void InitAnalytics();
    void InitLocalisation();

    // Phase two.
    void InitAfterSplash();
    void InitWebResourcesManager();
    void InitGDPR();
    void InitAttribution();
    void InitLocalPushNotification();
    void InitAds();
    void InitCrossPromotion();
    void InitMarket();
    void InitRating();
    void InitAudio();
    void InitHaptics();
    void InitSocial();
    void InitCrashReport();
    void SetCrossLinks();
    void InitSceneExecutionOrder();
    void AskAndroidPermissions();

    // Focus and quit fan-out.
    void ApplicationPause(bool pause);
    void ApplicationQuit();
    void HandleRecievedMemoryWarning();
    // Saves every dirty bucket, then flushes the preference store.
    void SaveAndFlush();
    // The same in play: the buckets, then the store, whose file is written off the frame.
    void SaveInPlay();
    float m_sinceSave = 0.f;

    engine::Transform* ParentTransform() const;

    static inline engine::Ref<Bootstrap> s_instance;

    engine::Ref<SplashScreen::SplashScreenInterface> m_splashInterface;
    std::unique_ptr<SaveDataManager> m_saveDataManager;
    std::unique_ptr<UseStatsManager> m_useStatsManager;
    engine::Ref<AppDelegateLoudspeaker> m_appDelegateLoudspeaker;
    engine::Ref<DeviceSettingsManager> m_deviceSettingsManager;
    std::unique_ptr<CoreUI> m_coreUI;
    engine::Ref<VTInputController> m_inputController;
    std::unique_ptr<WebResourcesManager> m_webResourcesManager;
    std::unique_ptr<EventsQueue> m_eventsQueue;
    std::unique_ptr<NTPServerTimeManager> m_ntpServerTimeManager;
    std::unique_ptr<VTServer::ClientABTestSystem> m_clientABTestSystem;
    std::unique_ptr<VTServer::Server> m_server;
    std::unique_ptr<VTServer::PlayerHandler> m_playerHandler;
    std::unique_ptr<VTGameSettings::GameSettingsManager> m_gameSettingsManager;
    std::unique_ptr<VTAnalytics::Analytics::AnalyticsManager> m_analyticsManager;
    std::unique_ptr<VTLocalisation::TextManager> m_textManager;
    std::unique_ptr<VTAttribution::Attribution::AttributionManager> m_attributionManager;
    std::unique_ptr<Social::SocialManager> m_socialManager;
    std::unique_ptr<CrashReport::CrashReportManager> m_crashReportManager;
    std::unique_ptr<VTGDPR::GDPRManager> m_gdprManager;
    std::unique_ptr<VTAudio::AudioManager> m_audioManager;
    engine::Ref<VTHaptics::HapticsManager> m_hapticsManager;
    engine::Ref<VTAds::AdsManager> m_adsManager;
    std::unique_ptr<VTGameCore::VTLoadManager> m_loadManager;
    std::unique_ptr<VTGameCore::ProgressManager> m_progressManager;
    std::unique_ptr<Geo::GeoManager> m_geoManager;
    std::unique_ptr<Network::NetworkSettingsManager> m_networkSettingsManager;
    std::unique_ptr<VTIDFAManager> m_idfaManager;
    std::unique_ptr<LocalPushNotificationManager> m_localPushNotificationManager;
    std::unique_ptr<VTRating::RatingsManager> m_ratingsManager;
    std::unique_ptr<VTMarket::Market::MarketManager> m_marketManager;
    std::unique_ptr<VTGameCore::BaseBank> m_baseBank;

    bool m_afterSplashDone = false;
    engine::EventToken m_memoryWarningToken;
    engine::EventToken m_adStartedToken;
    engine::EventToken m_adFinishedToken;
};

} // namespace VTCore
