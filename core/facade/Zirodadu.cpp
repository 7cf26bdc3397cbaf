/*
 * Keeps one lazily created object that owns an access object for each area of the framework. The
 * Initialise methods wrap the given managers in these access objects through Install, and the
 * static getters hand them out as plain pointers, null until the matching Initialise call has run.
 * Reset, which is also registered as an engine reset hook, destroys the whole set, after which
 * installation can start again from nothing.
 */
#include "core/facade/Zirodadu.h"

#include "ads/AdsAccess.h"
#include "analytics/AnalyticsAccess.h"
#include "analytics/attribution/AttributionAccess.h"
#include "core/facade/CoreAccess.h"
#include "core/gamecore/GameCoreAccess.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "market/MarketAccess.h"
#include "server/ServerAccess.h"
#include "services/audio/AudioAccess.h"
#include "services/consent/GDPRAccess.h"
#include "services/crosspromotion/CrossPromotionAccess.h"
#include "services/haptics/HapticsAccess.h"
#include "services/localisation/LocalisationAccess.h"
#include "services/rating/RatingAccess.h"
#include "settings/GameSettingsAccess.h"

namespace VTCore
{

// Null before the first use and after Reset. Even a getter creates the object, so asking for an
// access object too early gives null rather than a crash.
std::unique_ptr<Zirodadu> Zirodadu::s_instance;

namespace
{
// Initialised for its side effect: the hook is registered once during static initialisation,
// however often the instance is rebuilt. AddResetHook must therefore work before main starts and
// not rely on a static object of another source file that may not exist yet.
const bool s_resetRegistered = []
{
    engine::Engine::AddResetHook([] { Zirodadu::Reset(); });
    return true;
}();

// The first installation wins; later ones change nothing.
template <typename Access, typename... Managers>
void Install(std::unique_ptr<Access>& field, Managers*... managers)
{
    // Keeping the first object means pointers already handed out by the getters stay valid. It
    // also means that a second call's managers are ignored, even if the first call passed null
    // ones; Reset has to come first to replace them.
    if (!field) field = std::make_unique<Access>(managers...);
}
} // namespace

// Defined here, where the includes above make the access types complete, because std::unique_ptr
// needs the complete type to delete its object.
Zirodadu::Zirodadu() = default;
Zirodadu::~Zirodadu() = default;

Zirodadu& Zirodadu::Instance()
{
    (void)s_resetRegistered;
    // The test and the creation take no lock, so calls must come from one thread. After a Reset
    // this builds a new instance with nothing installed.
    if (!s_instance) s_instance.reset(new Zirodadu());
    return *s_instance;
}

void Zirodadu::Reset()
{
    // Destroys the access objects too, so a pointer obtained from a getter must not be used after
    // this; fetch it again instead.
    s_instance.reset();
}

void Zirodadu::MissingManager(const char* operation, bool optional)
{
    // The flag chooses only the log level. Neither branch throws, so the calling operation goes on
    // and must supply its own fallback value.
    if (optional)
        engine::Log::Debug("Zirodadu.", operation, ": its manager is missing");
    else
        engine::Log::Error("Zirodadu.", operation, ": its manager is missing");
}

// The getters here share one contract: the result is owned by the instance, may be null, and is
// not logged or checked. Vantoro passes it through Require; other callers must test it themselves.
Zirodadu::AdsAccess* Zirodadu::Ads()
{
    return Instance().m_adsAccess.get();
}
Zirodadu::AnalyticsAccess* Zirodadu::Analytics()
{
    return Instance().m_analyticsAccess.get();
}
Zirodadu::AttributionAccess* Zirodadu::Attribution()
{
    return Instance().m_attributionAccess.get();
}
Zirodadu::AudioAccess* Zirodadu::Audio()
{
    return Instance().m_audioAccess.get();
}
// Non-null means only that the core was installed. The managers inside may still be missing, which
// CoreAccess deals with operation by operation.
Zirodadu::CoreAccess* Zirodadu::Core()
{
    return Instance().m_coreAccess.get();
}
Zirodadu::CrossPromotionAccess* Zirodadu::CrossPromotion()
{
    return Instance().m_crossPromotionAccess.get();
}
Zirodadu::GameCoreAccess* Zirodadu::GameCore()
{
    return Instance().m_gameCoreAccess.get();
}
Zirodadu::GameSettingsAccess* Zirodadu::GameSettings()
{
    return Instance().m_gameSettingsAccess.get();
}
Zirodadu::GDPRAccess* Zirodadu::GDPR()
{
    return Instance().m_gdprAccess.get();
}
Zirodadu::HapticsAccess* Zirodadu::Haptics()
{
    return Instance().m_hapticsAccess.get();
}
Zirodadu::LocalisationAccess* Zirodadu::Localisation()
{
    return Instance().m_localisationAccess.get();
}
Zirodadu::MarketAccess* Zirodadu::Market()
{
    return Instance().m_marketAccess.get();
}
Zirodadu::RatingAccess* Zirodadu::Rating()
{
    return Instance().m_ratingAccess.get();
}
Zirodadu::ServerAccess* Zirodadu::Server()
{
    return Instance().m_serverAccess.get();
}

void Zirodadu::InitialiseCoreZirodadu(SaveDataManager* saveDataManager, EventsQueue* eventsQueue,
                                      UseStatsManager* useStatsManager,
                                      DeviceSettingsManager* deviceSettingsManager,
                                      LocalPushNotificationManager* localPushNotificationManager,
                                      CoreUI* coreUI, Network::NetworkSettingsManager* networkSettingsManager,
                                      WebResourcesManager* webResourcesManager,
                                      VTInputController* inputController, VTIDFAManager* idfaManager)
{
    // The order must match the CoreAccess constructor, which differs from the order of its fields.
    // Since the pointer types are unrelated classes, a swapped pair should fail to compile rather
    // than go unnoticed. A manager passed as null stays missing until Reset, because a later call
    // can't fill it in.
    Install(Instance().m_coreAccess, saveDataManager, eventsQueue, useStatsManager, deviceSettingsManager,
            localPushNotificationManager, coreUI, networkSettingsManager, webResourcesManager,
            inputController, idfaManager);
}

void Zirodadu::InitialiseServerZirodadu(VTServer::Server* server,
                                        VTServer::ClientABTestSystem* clientABTestSystem,
                                        VTServer::PlayerHandler* playerHandler)
{
    Install(Instance().m_serverAccess, server, clientABTestSystem, playerHandler);
}

void Zirodadu::InitialiseGameSettingsZirodadu(VTGameSettings::GameSettingsManager* gameSettingsManager)
{
    Install(Instance().m_gameSettingsAccess, gameSettingsManager);
}

void Zirodadu::InitialiseGameCoreZirodadu(VTGameCore::VTLoadManager* loadManager,
                                          VTGameCore::ProgressManager* progressManager,
                                          VTGameCore::BaseBank* baseBank)
{
    // The three managers arrive in a single call, so all of them should be ready by then; there is
    // no way to add one afterwards.
    Install(Instance().m_gameCoreAccess, loadManager, progressManager, baseBank);
}

// From here on each call fills just its own field, so leaving one out makes only that getter
// answer null.
void Zirodadu::InitialiseAdsZirodadu(VTAds::AdsManager* adsManager)
{
    Install(Instance().m_adsAccess, adsManager);
}
void Zirodadu::InitialiseAnalyticsZirodadu(VTAnalytics::Analytics::AnalyticsManager* analyticsManager)
{
    Install(Instance().m_analyticsAccess, analyticsManager);
}
void Zirodadu::InitialiseAttributionZirodadu(
    VTAttribution::Attribution::AttributionManager* attributionManager)
{
    Install(Instance().m_attributionAccess, attributionManager);
}
void Zirodadu::InitialiseAudioZirodadu(VTAudio::AudioManager* audioManager)
{
    Install(Instance().m_audioAccess, audioManager);
}
void Zirodadu::InitialiseGDPRZirodadu(VTGDPR::GDPRManager* gdprManager)
{
    Install(Instance().m_gdprAccess, gdprManager);
}
void Zirodadu::InitialiseHapticsZirodadu(VTHaptics::HapticsManager* hapticsManager)
{
    Install(Instance().m_hapticsAccess, hapticsManager);
}
void Zirodadu::InitialiseLocalisationZirodadu(VTLocalisation::TextManager* textManager)
{
    Install(Instance().m_localisationAccess, textManager);
}
void Zirodadu::InitialiseMarketZirodadu(VTMarket::Market::MarketManager* marketManager)
{
    Install(Instance().m_marketAccess, marketManager);
}
void Zirodadu::InitialiseRatingZirodadu(VTRating::RatingsManager* ratingsManager)
{
    Install(Instance().m_ratingAccess, ratingsManager);
}
void Zirodadu::InitialiseCrossPromotionZirodadu()
{
    // No managers are passed, so the access object is built by its default constructor. The call
    // is still required, as CrossPromotion() answers null until it has been made.
    Install(Instance().m_crossPromotionAccess);
}

} // namespace VTCore
