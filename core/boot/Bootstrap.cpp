/*
 * Builds the framework's managers in two phases, then passes focus changes and quitting on to
 * them. Awake makes the first set in a fixed order, with later steps borrowing objects that
 * earlier ones stored in members, and hands many of them to the Zirodadu facade. The splash
 * component's callback starts the second set, which ends by linking ads and bank and waking the
 * listed scene objects. Progress is saved at intervals, on pause and on quit. Focus, quit and
 * interval saving act only for the boot object held in s_instance.
 */
#include "core/boot/Bootstrap.h"

#include "ads/AdEvents.h"
#include "ads/AdsManager.h"
#include "analytics/AnalyticsAccess.h"
#include "analytics/AnalyticsManager.h"
#include "analytics/attribution/AttributionManager.h"
#include "analytics/crashreport/CrashReportManager.h"
#include "analytics/social/SocialManager.h"
#include "core/bank/LocalBank.h"
#include "core/bank/OrvexBank.h"
#include "core/behaviour/CoroutineHelper.h"
#include "core/boot/SplashScreenInterface.h"
#include "core/debug/Debugger.h"
#include "core/device/AppDelegateLoudspeaker.h"
#include "core/device/DeviceSettings.h"
#include "core/device/DeviceSettingsManager.h"
#include "core/events/CoreEvents.h"
#include "core/facade/Zirodadu.h"
#include "core/gamecore/VTLoadGameSettings.h"
#include "core/gamecore/VTLoadManager.h"
#include "core/geo/GeoManager.h"
#include "core/idfa/VTIDFAManager.h"
#include "core/input/CoreInputInterface.h"
#include "core/input/VTInputController.h"
#include "core/network/NTPServerTimeManager.h"
#include "core/network/NetworkSettingsManager.h"
#include "core/notifications/LocalPushNotification.h"
#include "core/notifications/LocalPushNotificationManager.h"
#include "core/progress/GameCoreInterface.h"
#include "core/progress/ProgressManager.h"
#include "core/queue/EventsQueue.h"
#include "core/save/SaveDataInterface.h"
#include "core/save/SaveDataManager.h"
#include "core/stats/UseStatsManager.h"
#include "core/ui/CoreUI.h"
#include "core/ui/CoreUIInterface.h"
#include "core/web/WebImage.h"
#include "core/web/WebResourcesManager.h"
#include "engine/core/Engine.h"
#include "engine/core/EngineStatic.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/ui/Canvas.h"
#include "market/MarketInterface.h"
#include "market/MarketManager.h"
#include "platform/device/DeviceProfile.h"
#include "server/Server.h"
#include "server/ServerBoot.h"
#include "server/ServerBucket.h"
#include "server/ServerInterface.h"
#include "server/cache/ServerCache.h"
#include "services/audio/AudioInterface.h"
#include "services/audio/AudioManager.h"
#include "services/consent/GDPRManager.h"
#include "services/haptics/HapticsManager.h"
#include "services/localisation/TextManager.h"
#include "services/rating/RatingInterface.h"
#include "services/rating/RatingsManager.h"
#include "settings/GameSettingsAccess.h"
#include "settings/manager/GameSettingsManager.h"
#include "settings/sections/GameSettings.h"

#include <utility>

namespace VTCore
{

namespace
{
using Events::CoreEvents;

// Keeps the defaults of NTPServerTimeManager until SetNetworkTimeServer replaces host and port
// together.
struct NetworkTimeServer
{
    std::string host = NTPServerTimeManager::NTP_SERVER;
    std::uint16_t port = NTPServerTimeManager::NTP_SERVER_PORT;
};

NetworkTimeServer& TimeServer()
{
    // Built on the first call, so the server can be chosen before there is a boot object.
    static engine::EngineStatic<NetworkTimeServer> server;
    return *server;
}

// Runs during static initialisation, so the hook is in place without a boot object. The comma
// expression gives the constant the value true, whatever the call returns.
const bool s_resetRegistered = (engine::Engine::AddResetHook(&Bootstrap::ResetStaticState), true);

// The boot's steps and fan-outs as they run, at debug level: the order of a start-up, a pause
// or a quit can be read from the log.
template <typename... Parts> void Trace(const Parts&... parts)
{
    engine::Log::Debug("Bootstrap: ", parts...);
}

// A section of the current settings document, as a manager reads it; null without the settings
// access or without the section. The settings manager keeps its document alive until the next one
// replaces it, and readers use the section at once.
template <typename Section>
const Section* CurrentSection(std::optional<Section> VTGameSettings::GameSettings::*section)
{
    // The access may be missing, the document may be missing and the section may be unset; each of
    // these ends in null, so sources built on this function must be read with a test.
    Zirodadu::GameSettingsAccess* access = Zirodadu::GameSettings();
    const auto settings = access ? access->GetGameSettings() : nullptr;
    if (!settings) return nullptr;
    // The member pointer picks the section, so one template serves web images, consent and audio.
    const std::optional<Section>& value = (*settings).*section;
    return value ? &*value : nullptr;
}
} // namespace

// Naming s_resetRegistered does nothing at run time; it only counts as a use of the constant.
Bootstrap::Bootstrap()
{
    (void)s_resetRegistered;
}

Bootstrap::~Bootstrap() = default;

// InitNTPTime reads the pair once, so call this before Awake; nothing here passes a later change
// on to a time manager already built.
void Bootstrap::SetNetworkTimeServer(std::string host, std::uint16_t port)
{
    TimeServer() = NetworkTimeServer{std::move(host), port};
}

// Drops the static reference without destroying the object, so that the next Awake can claim the
// role again.
void Bootstrap::ResetStaticState()
{
    s_instance = nullptr;
}

// Manager objects created with this parent become siblings of the boot object, not its children.
engine::Transform* Bootstrap::ParentTransform() const
{
    return transform()->parent();
}

// ---- Creation and phase one -------------------------------------------------------------------

void Bootstrap::Awake()
{
    if (s_instance)
    {
        // The first boot object and its managers stay as they are.
        engine::Destroy(gameObject());
        // Leaving before any Init step keeps a second boot object from building managers and from
        // replacing the ones installed in the facade.
        return;
    }
    // Claimed before the Init steps, so a boot object waking while they run already counts as a
    // duplicate.
    s_instance = this;
    engine::DontDestroyOnLoad(gameObject());

    // The order follows what the steps need. InitServer and InitGDPR take the device settings made
    // in InitCore, and InitGameSettings installs the access that CurrentSection reads for web
    // images, consent and audio.
    InitNTPTime();
    InitGeo();
    InitDebugger();
    InitCore();
    InitServer();
    InitGameSettings();
    InitGameCore();
    InitSplash();
    InitAnalytics();
    InitLocalisation();
}

void Bootstrap::InitNTPTime()
{
    Trace("InitNTPTime");
    // A repeated call keeps the existing manager and starts no second time request.
    if (m_ntpServerTimeManager) return;
    const NetworkTimeServer& server = TimeServer();
    m_ntpServerTimeManager = std::make_unique<NTPServerTimeManager>(server.host, server.port);
    // Its waiting routine runs on the shared routine host, its request on a worker of its own.
    CoroutineHelper::Instance();
    m_ntpServerTimeManager->Initialise();
}

void Bootstrap::InitGeo()
{
    Trace("InitGeo");
    if (!m_geoManager) m_geoManager = std::make_unique<Geo::GeoManager>();
}

void Bootstrap::InitDebugger()
{
    Trace("InitDebugger");
    Debugger::Init();
}

void Bootstrap::InitCore()
{
    Trace("InitCore");
    // The queue comes first because the IDFA and notification managers take it. The IDFA manager
    // also takes the device settings, so InitDeviceSettingsManager has to stay ahead of it.
    InitEventsQueue();
    InitSaveData();
    InitAppDelegateLoudspeaker();
    InitDeviceSettingsManager();
    InitCoreUI();
    InitInput();
    InitNetworkManager();
    InitIDFAManager();
    CreateWebResourcesManager();
    CreateLocalPushNotificationManager();
    // The facade gets plain pointers while the members here keep ownership or the reference. It
    // has to come last, since a step moved below it would hand over null.
    Zirodadu::InitialiseCoreZirodadu(
        m_saveDataManager.get(), m_eventsQueue.get(), m_useStatsManager.get(), m_deviceSettingsManager.Get(),
        m_localPushNotificationManager.get(), m_coreUI.get(), m_networkSettingsManager.get(),
        m_webResourcesManager.get(), m_inputController.Get(), m_idfaManager.get());
}

void Bootstrap::InitEventsQueue()
{
    Trace("InitEventsQueue");
    m_eventsQueue = std::make_unique<EventsQueue>();
}

void Bootstrap::InitSaveData()
{
    Trace("InitSaveData");
    // The backend client's bucket is made by the save store with the framework's own.
    VTServer::ServerBucket::Register();
    m_saveDataManager = std::make_unique<SaveDataManager>();
    m_saveDataManager->Initialise(m_saveDataInterface.Get());
    m_useStatsManager = std::make_unique<UseStatsManager>();
    // The ad handlers capture this plain pointer instead of the boot object, so the statistics
    // manager has to live as long as the subscriptions do. Both tokens are kept for OnDestroy to
    // remove.
    UseStatsManager* stats = m_useStatsManager.get();
    m_adStartedToken = VTAds::AdEvents::OnFullscreenAdStartedEvent.Add(
        [stats](const std::string& provider) { stats->HandleAdStartedEvent(provider); });
    m_adFinishedToken = VTAds::AdEvents::OnFullscreenAdFinishedEvent.Add(
        [stats](VTAds::AdType adType) { stats->HandleAdCompletedEvent(adType); });
    // Makes the low-end device tests and runs the start-up bookkeeping.
    m_useStatsManager->Initialise(m_saveDataManager.get());
}

void Bootstrap::InitAppDelegateLoudspeaker()
{
    Trace("InitAppDelegateLoudspeaker");
    engine::GameObject* object = engine::GameObject::Create(AppDelegateLoudspeaker::OBJECT_NAME);
    engine::DontDestroyOnLoad(object);
    m_appDelegateLoudspeaker = object->AddComponent<AppDelegateLoudspeaker>();
    m_appDelegateLoudspeaker->SetReadyForMessages();
    // The handler captures this, so a subscription left behind would call into a destroyed
    // component; the token lets OnDestroy take it back.
    m_memoryWarningToken =
        AppDelegateLoudspeaker::ReceivedMemoryWarning.Add([this] { HandleRecievedMemoryWarning(); });
}

void Bootstrap::InitDeviceSettingsManager()
{
    Trace("InitDeviceSettingsManager");
    engine::GameObject* object =
        engine::GameObject::Create(DeviceSettingsManager::OBJECT_NAME, ParentTransform());
    engine::DontDestroyOnLoad(object);
    m_deviceSettingsManager = object->AddComponent<DeviceSettingsManager>();
}

void Bootstrap::InitCoreUI()
{
    Trace("InitCoreUI");
    m_coreUI = std::make_unique<CoreUI>();
    m_coreUI->Initialise(m_coreUIInterface.Get());
}

void Bootstrap::InitInput()
{
    Trace("InitInput");
    CoreInputInterface* inputInterface = m_inputInterface.Get();
    // Without an input interface no controller is made, and InitCore then hands the facade a null
    // one.
    if (!inputInterface) return;
    engine::GameObject* object = engine::GameObject::Create(INPUT_CONTROLLER_OBJECT_NAME);
    m_inputController = object->AddComponent<VTInputController>();
    m_inputController->Initialise(inputInterface);
    engine::DontDestroyOnLoad(object);
}

void Bootstrap::InitNetworkManager()
{
    Trace("InitNetworkManager");
    // The game settings manager is only built after InitCore, so this manager gets default-built
    // settings, which it owns.
    m_networkSettingsManager = std::make_unique<Network::NetworkSettingsManager>(
        m_coreUIInterface.Get(), std::make_unique<Network::NetworkSettings>());
}

void Bootstrap::InitIDFAManager()
{
    Trace("InitIDFAManager");
    m_idfaManager = std::make_unique<VTIDFAManager>();
    m_idfaManager->Initialise(m_coreUIInterface.Get(), m_deviceSettingsManager.Get(), m_eventsQueue.get());
}

void Bootstrap::CreateWebResourcesManager()
{
    Trace("CreateWebResourcesManager");
    m_webResourcesManager = std::make_unique<WebResourcesManager>();
    m_webResourcesManager->LoadListFromDisk();
}

void Bootstrap::CreateLocalPushNotificationManager()
{
    Trace("CreateLocalPushNotificationManager");
    // Only stores the manager for now; the permission request waits for InitLocalPushNotification
    // in phase two.
    m_localPushNotificationManager = std::make_unique<LocalPushNotificationManager>(m_eventsQueue.get());
}

void Bootstrap::InitServer()
{
    Trace("InitServer");
    VTServer::ServerServices services =
        VTServer::InitServer(m_serverInterface.Get(), m_deviceSettingsManager.Get());
    // Bootstrap takes over all three parts. The server may be null, which serverCache and the
    // pause and quit calls test for.
    m_clientABTestSystem = std::move(services.abTests);
    m_server = std::move(services.server);
    m_playerHandler = std::move(services.playerHandler);
}

// Null until InitServer has produced a server, so callers must test the answer.
VTServer::ServerCache* Bootstrap::serverCache() const
{
    return m_server ? m_server->GetOwnedServerCache() : nullptr;
}

void Bootstrap::InitGameSettings()
{
    Trace("InitGameSettings");
    m_gameSettingsManager = std::make_unique<VTGameSettings::GameSettingsManager>();
    m_gameSettingsManager->Initialise(nullptr);
    Zirodadu::InitialiseGameSettingsZirodadu(m_gameSettingsManager.get());
    VTGameSettings::GameSettingsManager::SetLoadingStartTimeSource(
        &VTGameCore::LoadGame::VTLoadGameSettings::LoadingStartTime);
    // Installs a lookup instead of a value: the section is fetched at each call, so a replaced
    // settings document is picked up without installing anything again. Consent and audio use the
    // same pattern.
    WebImage::SetSettingsSource([]
                                { return CurrentSection(&VTGameSettings::GameSettings::webImageSettings); });
}

void Bootstrap::InitGameCore()
{
    Trace("InitGameCore");
    // Both the UI interface and its canvas may be absent; the load manager is then given a null
    // object.
    engine::Canvas* canvas = m_coreUIInterface ? m_coreUIInterface->GetCanvas() : nullptr;
    m_loadManager = std::make_unique<VTGameCore::VTLoadManager>();
    m_loadManager->Initialise(m_gameCoreInterface.Get(), canvas ? canvas->gameObject() : nullptr);
    m_progressManager = std::make_unique<VTGameCore::ProgressManager>();
    // Initialised in phase two, once the store exists.
    const VTGameCore::GameCoreInterface* gameCore = m_gameCoreInterface.Get();
    // Any type other than ORVEX_BANK gives a LocalBank, and so does a missing game core interface.
    // An OrvexBank is therefore only made when there is an interface to act as its delegate later.
    if (gameCore && gameCore->GetBankType() == VTGameCore::BankType::ORVEX_BANK)
        m_baseBank = std::make_unique<VTGameCore::OrvexBank>();
    else
        m_baseBank = std::make_unique<VTGameCore::LocalBank>();
    Zirodadu::InitialiseGameCoreZirodadu(m_loadManager.get(), m_progressManager.get(), m_baseBank.get());
}

void Bootstrap::InitSplash()
{
    Trace("InitSplash");
    // Looks on the boot object itself, so the splash component has to be attached there to be
    // found.
    m_splashInterface = gameObject()->GetComponent<SplashScreen::SplashScreenInterface>();
    if (SplashScreen::SplashScreenInterface* splash = m_splashInterface.Get())
        splash->Initialise([this] { InitAfterSplash(); });
    else
        CoreEvents::SendOnSplashScreenCompleted(false);
}

// The use statistics were already initialised in InitCore, before analytics existed, so the
// session id reaches them through a source installed afterwards.
void Bootstrap::InitAnalytics()
{
    Trace("InitAnalytics");
    m_analyticsManager = std::make_unique<VTAnalytics::Analytics::AnalyticsManager>();
    m_analyticsManager->Initialize();
    Zirodadu::InitialiseAnalyticsZirodadu(m_analyticsManager.get());
    // The use statistics follow the analytics session.
    UseStatsManager::SetAnalyticsSessionIdSource(
        [] { return VTAnalytics::Analytics::AnalyticsManager::GetGameSessionID(); });
}

void Bootstrap::InitLocalisation()
{
    Trace("InitLocalisation");
    m_textManager = std::make_unique<VTLocalisation::TextManager>();
    m_textManager->Initialise();
    Zirodadu::InitialiseLocalisationZirodadu(m_textManager.get());
}

// ---- Phase two --------------------------------------------------------------------------------

void Bootstrap::InitAfterSplash()
{
    Trace("InitAfterSplash");
    if (m_afterSplashDone) return;
    // Set before the steps run, so a repeated callback builds nothing twice, even if it arrives
    // while they are still running.
    m_afterSplashDone = true;
    InitWebResourcesManager();
    InitGDPR();
    InitAttribution();
    InitLocalPushNotification();
    InitAds();
    InitCrossPromotion();
    InitMarket();
    InitRating();
    InitAudio();
    InitHaptics();
    InitSocial();
    InitCrashReport();
    SetCrossLinks();
    InitSceneExecutionOrder();
    AskAndroidPermissions();
}

void Bootstrap::InitWebResourcesManager()
{
    Trace("InitWebResourcesManager");
    // Reads the list from disk a second time. The manager is the one from phase one, so the
    // pointer given to the facade stays valid.
    if (m_webResourcesManager) m_webResourcesManager->LoadListFromDisk();
}

void Bootstrap::InitGDPR()
{
    Trace("InitGDPR");
    m_gdprManager = std::make_unique<VTGDPR::GDPRManager>();
    // Set before Initialise, so that the manager can already read its section while starting.
    m_gdprManager->SetSettingsSource([] { return CurrentSection(&VTGameSettings::GameSettings::gdpr); });
    m_gdprManager->Initialise(m_deviceSettingsManager.Get());
    Zirodadu::InitialiseGDPRZirodadu(m_gdprManager.get());
}

void Bootstrap::InitAttribution()
{
    Trace("InitAttribution");
    m_attributionManager = std::make_unique<VTAttribution::Attribution::AttributionManager>();
    m_attributionManager->Initialise();
    Zirodadu::InitialiseAttributionZirodadu(m_attributionManager.get());
}

void Bootstrap::InitLocalPushNotification()
{
    Trace("InitLocalPushNotification");
    // Queues the notification-permission request with priority 4.
    if (m_localPushNotificationManager) m_localPushNotificationManager->Settings().Initialise();
}

void Bootstrap::InitAds()
{
    Trace("InitAds");
    // The manager is a scene component, so m_adsManager is a reference and not an owner. It can be
    // null, which is why SetCrossLinks and ApplicationPause fetch and test it.
    engine::GameObject* object = engine::GameObject::Create(ADS_MANAGER_OBJECT_NAME, ParentTransform());
    engine::DontDestroyOnLoad(object);
    m_adsManager = object->AddComponent<VTAds::AdsManager>();
    m_adsManager->Initialise(m_adsInterface);
    Zirodadu::InitialiseAdsZirodadu(m_adsManager.Get());
}

void Bootstrap::InitCrossPromotion()
{
    Trace("InitCrossPromotion");
    // Nothing is passed, as no cross-promotion manager is made here.
    Zirodadu::InitialiseCrossPromotionZirodadu();
}

void Bootstrap::InitMarket()
{
    Trace("InitMarket");
    // Installed before its start, so that the managers' first events reach a facade that answers.
    m_marketManager = std::make_unique<VTMarket::Market::MarketManager>();
    Zirodadu::InitialiseMarketZirodadu(m_marketManager.get());
    m_marketManager->Initialise(m_marketInterface);
}

void Bootstrap::InitRating()
{
    Trace("InitRating");
    m_ratingsManager = std::make_unique<VTRating::RatingsManager>(m_ratingInterface.Get());
    Zirodadu::InitialiseRatingZirodadu(m_ratingsManager.get());
}

void Bootstrap::InitAudio()
{
    Trace("InitAudio");
    m_audioManager = std::make_unique<VTAudio::AudioManager>();
    // As with consent, the source goes in before Initialise, and it answers null when the document
    // has no audio section.
    m_audioManager->SetAudioSettingsSource(
        [] { return CurrentSection(&VTGameSettings::GameSettings::audioSettings); });
    m_audioManager->Initialise(m_audioInterface.Get());
    Zirodadu::InitialiseAudioZirodadu(m_audioManager.get());
}

void Bootstrap::InitHaptics()
{
    Trace("InitHaptics");
    engine::GameObject* object =
        engine::GameObject::Create(VTHaptics::HapticsManager::OBJECT_NAME, ParentTransform());
    engine::DontDestroyOnLoad(object);
    m_hapticsManager = object->AddComponent<VTHaptics::HapticsManager>();
    m_hapticsManager->Initialise();
    // Handed over only after Initialise, the reverse of the order in InitMarket.
    Zirodadu::InitialiseHapticsZirodadu(m_hapticsManager.Get());
}

void Bootstrap::InitSocial()
{
    Trace("InitSocial");
    // Gets no facade entry here; ApplicationPause is the one place that calls it.
    m_socialManager = std::make_unique<Social::SocialManager>();
}

void Bootstrap::InitCrashReport()
{
    Trace("InitCrashReport");
    // Like the social manager, it hears from Bootstrap on pause and resume but not on quit.
    m_crashReportManager = std::make_unique<CrashReport::CrashReportManager>();
}

void Bootstrap::SetCrossLinks()
{
    Trace("SetCrossLinks");
    if (VTAds::AdsManager* ads = m_adsManager.Get()) ads->CoreInitialisationCompleted();
    // Has to follow InitMarket: an OrvexBank takes its balances from the store, by default the
    // facade's market access, which is installed there. The game core interface is the delegate
    // that names its currencies.
    if (m_baseBank) m_baseBank->InitialiseBank(m_gameCoreInterface.Get());
}

void Bootstrap::InitSceneExecutionOrder()
{
    Trace("InitSceneExecutionOrder");
    // Objects wake in list order, after the managers of both phases have been made, so their
    // start-up code can count on them. Entries whose object is gone are skipped.
    for (const engine::Ref<engine::GameObject>& object : m_sceneExecutionOrder)
        if (engine::GameObject* live = object.Get()) live->SetActive(true);
}

void Bootstrap::AskAndroidPermissions()
{
    Trace("AskAndroidPermissions");
    engine::PreferenceStore& store = engine::PreferenceStore::Current();
    // On a first boot without the permission the key reads 0, becomes 1 and the request follows.
    // Once that 1 is stored, a later boot returns here, whatever the user answered.
    if (store.GetInt(PERMISSIONS_ASKED_KEY, 0) != 0) return;
    // Asked again at the next boot: the key is written only when a request may follow.
    if (DeviceSettingsManager* device = m_deviceSettingsManager.Get();
        device && device->Settings().HasStoragePermission())
        return;
    store.SetInt(PERMISSIONS_ASKED_KEY, 1);
    // The device check above is skipped when there is no device settings manager, so the platform
    // is asked again before a request goes out.
    if (!platform::Permission::HasUserAuthorizedPermission(STORAGE_PERMISSION))
        platform::Permission::RequestUserPermission(STORAGE_PERMISSION);
}

// ---- Focus, quit and memory -------------------------------------------------------------------

void Bootstrap::OnApplicationFocus(bool hasFocus)
{
    // Losing focus counts as a pause: hasFocus false gives pause true. The test keeps a duplicate
    // boot object that has not gone yet from running the whole fan-out a second time.
    if (s_instance.Get() == this) ApplicationPause(!hasFocus);
}

void Bootstrap::OnApplicationQuit()
{
    if (s_instance.Get() == this) ApplicationQuit();
}

void Bootstrap::SaveAndFlush()
{
    // Restarting the count keeps Update from saving again shortly after this save.
    m_sinceSave = 0.f;
    if (m_saveDataManager) m_saveDataManager->SaveToDisk();
    // Uses Save and not the SaveInBackground of normal play, because the app may be suspended or
    // gone before background work finishes.
    engine::PreferenceStore::Current().Save();
}

void Bootstrap::Update()
{
    // SaveInPlay uses the save manager without a test, so the test has to stay here.
    if (s_instance.Get() != this || !m_saveDataManager) return;
    // Unscaled time keeps the saves coming while game time is slowed or stopped.
    m_sinceSave += engine::Time::unscaledDeltaTime();
    // The count restarts from zero and any excess is dropped, so one frame lasting three intervals
    // leads to one save, not three.
    if (m_sinceSave < SAVE_INTERVAL_SECONDS) return;
    SaveInPlay();
}

void Bootstrap::SaveInPlay()
{
    m_sinceSave = 0.f;
    m_saveDataManager->SaveToDisk();
    engine::PreferenceStore::Current().SaveInBackground();
}

void Bootstrap::ApplicationPause(bool pause)
{
    // Focus can change before phase two has run, so managers are tested one by one. Those not made
    // yet are skipped, while both pause events still go out.
    const char* fanOut = pause ? "pause " : "resume ";
    // Schedules the notifications on pause and cancels them on resume.
    if (m_localPushNotificationManager)
    {
        Trace(fanOut, "LocalPushNotification");
        m_localPushNotificationManager->Settings().DoOnApplicationPause(pause);
    }
    if (m_analyticsManager)
    {
        Trace(fanOut, "AnalyticsManager.AppSuspendHasBegun");
        // Analytics is told twice: here, before the high-priority listeners, and again below once
        // statistics, progress and attribution have had their turn.
        m_analyticsManager->AppSuspendHasBegun(pause);
    }
    Trace(fanOut, "highPriorityOnApplicationPause");
    CoreEvents::SendHighPriorityOnApplicationPauseEvent(pause);
    if (m_useStatsManager)
    {
        Trace(fanOut, "UseStatsManager");
        m_useStatsManager->DoOnApplicationPause(pause);
    }
    if (m_progressManager)
    {
        Trace(fanOut, "ProgressManager");
        m_progressManager->DoOnApplicationPause(pause);
    }
    if (m_attributionManager)
    {
        Trace(fanOut, "AttributionManager");
        m_attributionManager->DoOnApplicationPause(pause);
    }
    if (m_analyticsManager)
    {
        Trace(fanOut, "AnalyticsManager");
        m_analyticsManager->DoOnApplicationPause(pause);
    }
    // Placed after the steps above so that what they change in the save data is still written.
    // Changes made by ads or any later step wait for the next save. Resuming writes nothing.
    if (pause)
    {
        Trace(fanOut, "SaveToDisk");
        SaveAndFlush();
    }
    if (VTAds::AdsManager* ads = m_adsManager.Get())
    {
        Trace(fanOut, "AdsManager");
        ads->DoOnApplicationPause(pause);
    }
    if (m_gameSettingsManager)
    {
        Trace(fanOut, "GameSettingsManager");
        m_gameSettingsManager->DoOnApplicationPause(pause);
    }
    if (m_gdprManager)
    {
        Trace(fanOut, "GDPRManager");
        m_gdprManager->DoOnApplicationPause(pause);
    }
    if (m_server)
    {
        Trace(fanOut, "Server");
        m_server->DoOnApplicationPause(pause);
    }
    if (m_socialManager)
    {
        Trace(fanOut, "SocialManager");
        m_socialManager->DoOnApplicationPause(pause);
    }
    if (m_crashReportManager)
    {
        Trace(fanOut, "CrashReportManager");
        m_crashReportManager->DoOnApplicationPause(pause);
    }
    // Runs on resume only and after analytics has handled it, because the session id to compare
    // comes from the source installed in InitAnalytics.
    if (!pause && m_useStatsManager)
    {
        Trace(fanOut, "CheckSessionIDChanged");
        m_useStatsManager->CheckSessionIDChanged();
    }
    Trace(fanOut, "lowPriorityOnApplicationPause");
    CoreEvents::SendLowPriorityOnApplicationPauseEvent(pause);
}

void Bootstrap::ApplicationQuit()
{
    if (m_analyticsManager)
    {
        Trace("quit AnalyticsManager.AppSuspendHasBegun");
        // Quitting is reported to analytics as the start of a suspend, hence the fixed true.
        m_analyticsManager->AppSuspendHasBegun(true);
    }
    if (m_ntpServerTimeManager)
    {
        Trace("quit NTPServerTimeManager");
        m_ntpServerTimeManager->DoOnApplicationQuit();
    }
    Trace("quit highPriorityOnApplicationQuit");
    // Comes before the save so that last changes by these listeners are still written.
    // Low-priority listeners run after the bank is disposed, and nothing in this method saves what
    // they change.
    CoreEvents::SendHighPriorityOnApplicationQuitEvent();
    Trace("quit SaveToDisk");
    SaveAndFlush();
    if (m_analyticsManager)
    {
        Trace("quit AnalyticsManager");
        m_analyticsManager->DoOnApplicationQuit();
    }
    if (m_server)
    {
        Trace("quit Server");
        m_server->DoOnApplicationQuit();
    }
    if (m_baseBank)
    {
        Trace("quit BaseBank");
        // Disposed but not deleted: m_baseBank still owns the object, so the pointer held by the
        // facade does not dangle when the low-priority listeners run.
        m_baseBank->Dispose();
    }
    Trace("quit lowPriorityOnApplicationQuit");
    CoreEvents::SendLowPriorityOnApplicationQuitEvent();
}

void Bootstrap::HandleRecievedMemoryWarning()
{
    engine::Resources::UnloadUnusedAssets();
}

void Bootstrap::OnDestroy()
{
    // A duplicate returned from Awake without subscribing to anything, so its destruction must
    // leave the tokens and the live boot object's reference alone.
    if (s_instance.Get() == this)
    {
        AppDelegateLoudspeaker::ReceivedMemoryWarning.Remove(m_memoryWarningToken);
        VTAds::AdEvents::OnFullscreenAdStartedEvent.Remove(m_adStartedToken);
        VTAds::AdEvents::OnFullscreenAdFinishedEvent.Remove(m_adFinishedToken);
        // Leaves the way open for a later boot object to claim the role in Awake.
        s_instance = nullptr;
    }
    // Stands outside the test because a duplicate, too, needs the base class to cancel its
    // remembered image requests.
    BaseBehaviour::OnDestroy();
}

} // namespace VTCore
