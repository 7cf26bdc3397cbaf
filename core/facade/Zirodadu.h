#pragma once

#include <memory>

// The managers behind the access objects; each is defined by its own service.
namespace VTCore
{
class SaveDataManager;
class EventsQueue;
class UseStatsManager;
class DeviceSettingsManager;
class LocalPushNotificationManager;
class CoreUI;
class VTInputController;
class VTIDFAManager;
class WebResourcesManager;
namespace Network
{
class NetworkSettingsManager;
} // namespace Network
} // namespace VTCore

namespace VTGameCore
{
class VTLoadManager;
class ProgressManager;
class BaseBank;
class SurveyManager;
} // namespace VTGameCore

namespace VTGameSettings
{
class GameSettingsManager;
} // namespace VTGameSettings

namespace VTServer
{
class Server;
class ClientABTestSystem;
class PlayerHandler;
} // namespace VTServer

namespace VTAds
{
class AdsManager;
} // namespace VTAds

namespace VTAnalytics::Analytics
{
class AnalyticsManager;
} // namespace VTAnalytics::Analytics

namespace VTAttribution::Attribution
{
class AttributionManager;
} // namespace VTAttribution::Attribution

namespace VTMarket::Market
{
class MarketManager;
} // namespace VTMarket::Market

namespace VTAudio
{
class AudioManager;
} // namespace VTAudio

namespace VTHaptics
{
class HapticsManager;
} // namespace VTHaptics

namespace VTLocalisation
{
class TextManager;
} // namespace VTLocalisation

namespace VTGDPR
{
class GDPRManager;
} // namespace VTGDPR

namespace VTRating
{
class RatingsManager;
} // namespace VTRating

namespace VTCore
{

// The one facade through which game and framework code reach the framework's services. It
// holds one access object per service; the boot sequence installs each one once (the first
// installation wins) and until then its getter answers null. Main thread only; every new
// engine starts with a fresh facade.
class Zirodadu
{
public:
    // Each access object is defined beside the manager it forwards to.
    class AdsAccess;
    class AnalyticsAccess;
    class AttributionAccess;
    class AudioAccess;
    class CoreAccess;
    class CrossPromotionAccess;
    class GameCoreAccess;
    class GameSettingsAccess;
    class GDPRAccess;
    class HapticsAccess;
    class LocalisationAccess;
    class MarketAccess;
    class RatingAccess;
    class ServerAccess;

    ~Zirodadu();
    Zirodadu(const Zirodadu&) = delete;
    Zirodadu& operator=(const Zirodadu&) = delete;

    // Created on first use.
    static Zirodadu& Instance();
    // Drops the facade and its access objects; every new engine starts without them.
    static void Reset();

    static AdsAccess* Ads();
    static AnalyticsAccess* Analytics();
    static AttributionAccess* Attribution();
    static AudioAccess* Audio();
    static CoreAccess* Core();
    static CrossPromotionAccess* CrossPromotion();
    static GameCoreAccess* GameCore();
    static GameSettingsAccess* GameSettings();
    static GDPRAccess* GDPR();
    static HapticsAccess* Haptics();
    static LocalisationAccess* Localisation();
    static MarketAccess* Market();
    static RatingAccess* Rating();
    static ServerAccess* Server();

    static void InitialiseCoreZirodadu(SaveDataManager* saveDataManager, EventsQueue* eventsQueue,
                                       UseStatsManager* useStatsManager,
                                       DeviceSettingsManager* deviceSettingsManager,
                                       LocalPushNotificationManager* localPushNotificationManager,
                                       CoreUI* coreUI,
                                       Network::NetworkSettingsManager* networkSettingsManager,
                                       WebResourcesManager* webResourcesManager,
                                       VTInputController* inputController, VTIDFAManager* idfaManager);
    static void InitialiseServerZirodadu(VTServer::Server* server,
                                         VTServer::ClientABTestSystem* clientABTestSystem,
                                         VTServer::PlayerHandler* playerHandler);
    static void InitialiseGameSettingsZirodadu(VTGameSettings::GameSettingsManager* gameSettingsManager);
    static void InitialiseGameCoreZirodadu(VTGameCore::VTLoadManager* loadManager,
                                           VTGameCore::ProgressManager* progressManager,
                                           VTGameCore::BaseBank* baseBank);
    static void InitialiseAdsZirodadu(VTAds::AdsManager* adsManager);
    static void InitialiseAnalyticsZirodadu(VTAnalytics::Analytics::AnalyticsManager* analyticsManager);
    static void
    InitialiseAttributionZirodadu(VTAttribution::Attribution::AttributionManager* attributionManager);
    static void InitialiseAudioZirodadu(VTAudio::AudioManager* audioManager);
    static void InitialiseGDPRZirodadu(VTGDPR::GDPRManager* gdprManager);
    static void InitialiseHapticsZirodadu(VTHaptics::HapticsManager* hapticsManager);
    static void InitialiseLocalisationZirodadu(VTLocalisation::TextManager* textManager);
    static void InitialiseMarketZirodadu(VTMarket::Market::MarketManager* marketManager);
    static void InitialiseRatingZirodadu(VTRating::RatingsManager* ratingsManager);
    static void InitialiseCrossPromotionZirodadu();

private:
    Zirodadu();

    // An operation found its manager missing: an error line, or a debug line for a manager that
    // this build does not make yet (optional); the caller answers neutrally.
    static void MissingManager(const char* operation, bool optional = false);
    template <typename Result = void> static Result Missing(const char* operation)
    {
        MissingManager(operation);
        return Result();
    }
    template <typename Result = void> static Result MissingOptional(const char* operation)
    {
        MissingManager(operation, true);
        return Result();
    }

    std::unique_ptr<AdsAccess> m_adsAccess;
    std::unique_ptr<AnalyticsAccess> m_analyticsAccess;
    std::unique_ptr<AttributionAccess> m_attributionAccess;
    std::unique_ptr<AudioAccess> m_audioAccess;
    std::unique_ptr<CoreAccess> m_coreAccess;
    std::unique_ptr<CrossPromotionAccess> m_crossPromotionAccess;
    std::unique_ptr<GameCoreAccess> m_gameCoreAccess;
    std::unique_ptr<GameSettingsAccess> m_gameSettingsAccess;
    std::unique_ptr<GDPRAccess> m_gdprAccess;
    std::unique_ptr<HapticsAccess> m_hapticsAccess;
    std::unique_ptr<LocalisationAccess> m_localisationAccess;
    std::unique_ptr<MarketAccess> m_marketAccess;
    std::unique_ptr<RatingAccess> m_ratingAccess;
    std::unique_ptr<ServerAccess> m_serverAccess;

    static std::unique_ptr<Zirodadu> s_instance;
};

} // namespace VTCore
