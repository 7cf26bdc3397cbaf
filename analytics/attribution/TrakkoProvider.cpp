/*
 * Decides whether attribution runs, then brings the SDK up in a fixed order: event handlers, SDK
 * set-up, customer id, consent check, start. Starting has two stages, each behind its own latch:
 * StartTrakko makes the start call and the cross-promotion manager, and OnTrakkoStarted, run by
 * the SDK's callback, makes the events manager. Purchases, levels and custom events are forwarded
 * to that events manager and are dropped while it does not exist. Consent changes come back
 * through CheckGDPRState, which starts, stops or resumes the SDK.
 */
#include "analytics/attribution/TrakkoProvider.h"

#include "analytics/AnalyticsAccess.h"
#include "analytics/attribution/TrakkoConversionValueManager.h"
#include "analytics/attribution/TrakkoCrossPromoManager.h"
#include "analytics/attribution/TrakkoEventsListener.h"
#include "analytics/schemas/AttributionSchemas.h"
#include "core/facade/CoreAccess.h"
#include "core/json/JsonSerializer.h"
#include "core/save/buckets/BucketAttribution.h"
#include "core/stats/UseStatsManager.h"
#include "core/time/TimeUtils.h"
#include "core/utils/VendorID.h"
#include "engine/core/Log.h"
#include "platform/attribution/TrakkoSdk.h"
#include "server/ServerAccess.h"
#include "server/ServerEvents.h"
#include "services/consent/GDPRAccess.h"
#include "services/consent/GDPREvents.h"
#include "settings/GameSettingsAccess.h"
#include "settings/sections/GameSettings.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

namespace VTAttribution::Attribution
{

using platform::attribution::TrakkoSdk;
using VTCore::Zirodadu;

TrakkoProvider::TrakkoProvider(std::string appId, std::string devKey)
    : m_appID(std::move(appId)), m_devKey(std::move(devKey))
{
}

TrakkoProvider::~TrakkoProvider()
{
    Unsubscribe();
}

// The events are shared and outlive the provider, while the start, consent and player handlers
// hold a bare `this`; left registered, they would call into a destroyed object. Initialise can
// return before it subscribes, so this also runs with tokens that were never assigned.
void TrakkoProvider::Unsubscribe()
{
    TrakkoEventsListener::OnTrakkoStartedEvent.Remove(m_startedToken);
    TrakkoEventsListener::OnConversionDataSuccessEvent.Remove(m_conversionSuccessToken);
    TrakkoEventsListener::OnConversionDataFailEvent.Remove(m_conversionFailToken);
    TrakkoEventsListener::OnAppOpenAttributionSuccessEvent.Remove(m_appOpenSuccessToken);
    TrakkoEventsListener::OnAppOpenAttributionFailEvent.Remove(m_appOpenFailToken);
    VTGDPR::GDPREvents::GDPRCanTrackEvent.Remove(m_canTrackToken);
    VTServer::ServerEvents::NewPlayer.Remove(m_newPlayerToken);
    VTServer::ServerEvents::GotPlayer.Remove(m_gotPlayerToken);
}

std::string TrakkoProvider::DevKeyFromEnvironment()
{
    const char* value = std::getenv(DEV_KEY_VARIABLE);
    if (!value) return {};
    const std::string key(value);
    // The length test also rejects an empty value, for which all_of alone would be true. The
    // lambda takes unsigned char because isalnum is undefined for negative char values.
    const bool wellFormed =
        key.size() == DEV_KEY_LENGTH &&
        std::all_of(key.begin(), key.end(), [](unsigned char c) { return std::isalnum(c); });
    return wellFormed ? key : std::string();
}

VTCore::Variant::Table TrakkoProvider::CustomerUserIdTable(bool alwaysPlayerId)
{
    const auto* server = Zirodadu::Server();
    VTCore::Variant::Table table;
    table.Set("app_install_id", VTCore::Variant(server ? server->GetInstallID() : std::string()));
    // SetCustomerUserID passes false, so the id it sends lacks this key until a player is
    // authenticated, rather than carrying a null.
    if (server && server->GetHasAuthPlayer())
        table.Set("game_player_id", VTCore::Variant(server->GetPlayerID()));
    else if (alwaysPlayerId)
        table.Set("game_player_id", VTCore::Variant());
    table.Set("vendorID", VTCore::Variant(VTCore::VendorID::get()));
    return table;
}

// Not a pure query: a launch that passes the first test stores the migration flag, even if the age
// test then says no.
bool TrakkoProvider::ShouldInitialise()
{
    auto* core = Zirodadu::Core();
    const VTCore::UseStatsManager* stats = core ? core->GetUseStats() : nullptr;
    const int boots = stats ? stats->GetNumberOfBoots() : 0;
    const bool migrated = core && core->GetBool(VTCore::BucketAttribution::MIGRATED_TO_TRAKKO, false);

    const auto* settingsAccess = Zirodadu::GameSettings();
    const auto document = settingsAccess ? settingsAccess->GetGameSettings() : nullptr;
    const std::int64_t hours = document && document->trakkoAttributionSettings
                                   ? document->trakkoAttributionSettings->systemDisableAfterHours
                                   : DISABLE_AFTER_HOURS_DEFAULT;
    // The default gives 2500 * 3600000 = 9000000000 ms, about 104 days. That does not fit in 32
    // bits, so both factors are 64-bit.
    const std::int64_t limit = hours * HOURS_TO_MILLIS_COEFF;

    // A player who installed before attribution existed is never attributed.
    if (boots > 1 && !migrated) return false;
    // Lets later launches pass the test above: boot 1 without the flag gets here and stores it,
    // and boot 2 then finds it. A launch at boot 2 without the flag has already returned, so the
    // flag stays unset and the next launch is refused as well.
    if (core) core->SetBool(VTCore::BucketAttribution::MIGRATED_TO_TRAKKO, true);
    // Without stats the install time is 0, so the age is the whole time since 1970 and exceeds the
    // default limit. An age equal to the limit is refused too.
    const std::int64_t installTime = stats ? stats->GetInstallTime() : 0;
    return VTCore::TimeUtils::GetEpochTimeMills() - installTime < limit;
}

void TrakkoProvider::Initialise()
{
    const bool should = ShouldInitialise();
    const auto* settingsAccess = Zirodadu::GameSettings();
    const auto document = settingsAccess ? settingsAccess->GetGameSettings() : nullptr;
    // Read before the early returns, so revenueSdkEnabled() reflects the settings even when the
    // SDK is not started. Missing settings give false.
    m_enableTrakkoRevenueSdk = document && document->trakkoAttributionSettings &&
                               document->trakkoAttributionSettings->sendRevenueToTrakko;
    if (!should) return;
    if (m_devKey.empty())
    {
        // Unset is the usual state of a local run, not a fault: installs are simply not
        // attributed. A key given in another form is one.
        const char* given = std::getenv(DEV_KEY_VARIABLE);
        engine::Log::Write(given && *given ? engine::LogLevel::Warning : engine::LogLevel::Info,
                           "Attribution SDK not started: ", DEV_KEY_VARIABLE,
                           given && *given ? " holds no developer key of the issued form" : " is not set");
        return;
    }

    TrakkoSdk::SetIsDebug(false);
    TrakkoSdk::SetRevenueModuleDebug(false);
    // Must come before CheckGDPRState below, which can start the SDK at once: a start callback
    // with no handler would leave the provider without an events manager.
    m_startedToken = TrakkoEventsListener::OnTrakkoStartedEvent.Add(
        [this](const TrakkoEventsListener::RequestResponse&) { OnTrakkoStarted(); });
    m_conversionSuccessToken = TrakkoEventsListener::OnConversionDataSuccessEvent.Add(
        [](const std::string& data) { TrakkoSdk::Log(CONVERSION_DATA_SUCCESS_LOG, data); });
    m_conversionFailToken = TrakkoEventsListener::OnConversionDataFailEvent.Add(
        [](const std::string& error) { TrakkoSdk::Log(CONVERSION_DATA_FAIL_LOG, error); });
    m_appOpenSuccessToken = TrakkoEventsListener::OnAppOpenAttributionSuccessEvent.Add(
        [](const std::string& data) { TrakkoSdk::Log(APP_OPEN_ATTRIBUTION_LOG, data); });
    m_appOpenFailToken = TrakkoEventsListener::OnAppOpenAttributionFailEvent.Add(
        [](const std::string& error) { TrakkoSdk::Log(APP_OPEN_ATTRIBUTION_FAILURE_LOG, error); });
    TrakkoEventsListener* listener = TrakkoEventsListener::Initialise();

    TrakkoSdk::InitSdk(m_devKey, m_appID, listener);
    TrakkoSdk::EnableConsentStringCollection(true);

    // Set ahead of the consent check so that the id is in place when Start is called. It holds
    // what is known by now and is sent again on each player event subscribed below.
    SetCustomerUserID();
    CheckGDPRState(false);

    m_canTrackToken =
        VTGDPR::GDPREvents::GDPRCanTrackEvent.Add([this](bool canTrack) { CheckGDPRState(canTrack); });
    m_newPlayerToken =
        VTServer::ServerEvents::NewPlayer.Add([this](const VTServer::Player&) { SetCustomerUserID(); });
    m_gotPlayerToken =
        VTServer::ServerEvents::GotPlayer.Add([this](const VTServer::Player&) { SetCustomerUserID(); });
}

void TrakkoProvider::SetCustomerUserID()
{
    const std::optional<std::string> text =
        VTCore::JsonSerializer::JsonEncode(VTCore::Variant(CustomerUserIdTable(false)), true);
    TrakkoSdk::SetCustomerUserId(text.value_or(""));
}

// The argument is ignored: the state is read afresh, so the direct call from Initialise and the
// calls from the event act alike. Without the GDPR access the rules count as not applying and the
// SDK starts. It is held back when GDPR applies and there is neither an answer nor consent.
void TrakkoProvider::CheckGDPRState(bool)
{
    const auto* gdpr = Zirodadu::GDPR();
    const bool applies = gdpr && gdpr->DoesGDPRApply();
    const bool answered = gdpr && gdpr->HasAnsweredGDPR();
    const bool given = gdpr && gdpr->HasGivenConsent();
    if (!applies || answered || given)
    {
        // A decline seen earlier no longer holds: the start callback must not stop the SDK, and
        // an SDK stopped for it runs again.
        if (m_userDeclined && m_trakkoStartCallbackCalled) TrakkoSdk::Stop(false);
        m_userDeclined = false;
        StartTrakko();
        return;
    }
    m_userDeclined = true;
    // Before the start callback the flag alone is set; if Start was already called,
    // OnTrakkoStarted reads the flag and stops the SDK then.
    if (m_trakkoStartCallbackCalled) TrakkoSdk::Stop(true);
}

void TrakkoProvider::StartTrakko()
{
    // CheckGDPRState can come here many times; the latch keeps the start call, the analytics event
    // and the manager to one each. A stopped SDK is resumed by Stop(false), not by another Start.
    if (m_trakkoStarted) return;
    TrakkoSdk::Start();
    if (m_enableTrakkoRevenueSdk) TrakkoSdk::StartRevenueModule();
    m_trakkoStarted = true;
    if (auto* analytics = Zirodadu::Analytics())
        analytics->AddEvent(VTAnalytics::Analytics::TrakkoStartCalledSchema());
    m_trakkoCrossPromoManager = std::make_unique<TrakkoCrossPromoManager>();
}

void TrakkoProvider::OnTrakkoStarted()
{
    // A repeated callback would replace the events manager and so lose its play time and revenue
    // totals.
    if (m_trakkoStartCallbackCalled) return;
    m_trakkoStartCallbackCalled = true;
    if (m_userDeclined) TrakkoSdk::Stop(true);
    m_trakkoEventsManager = std::make_unique<TrakkoEventsManager>();
    // The events manager is built with this switch off, so it has to be set after construction. It
    // is a copy: changing the provider's flag later would not reach it.
    m_trakkoEventsManager->m_canLogTrakkoAdRevenue = m_enableTrakkoRevenueSdk;
}

void TrakkoProvider::SetConversionValueManager(std::unique_ptr<TrakkoConversionValueManager> manager)
{
    m_trakkoConversionValueManager = std::move(manager);
}

void TrakkoProvider::DoOnApplicationPause(bool pause)
{
    if (m_trakkoConversionValueManager) m_trakkoConversionValueManager->DoOnApplicationPause(pause);
    if (m_trakkoEventsManager) m_trakkoEventsManager->DoOnApplicationPause(pause);
}

void TrakkoProvider::SendPurchaseEvent(const std::string& productId, float price, bool isRestored,
                                       int quantity, const std::string& productCategory,
                                       const std::string& currencyCode)
{
    if (m_trakkoEventsManager)
        m_trakkoEventsManager->SendPurchaseEvent(productId, price, isRestored, quantity, productCategory,
                                                 currencyCode);
}

void TrakkoProvider::SendLevelAchievedEvent(int level, std::optional<float> score)
{
    if (m_trakkoEventsManager) m_trakkoEventsManager->SendLevelAchievedEvent(level, score);
}

void TrakkoProvider::SendEvent(const std::string& eventName,
                               const std::map<std::string, std::string>& parameters, int value)
{
    if (m_trakkoEventsManager) m_trakkoEventsManager->SendEvent(eventName, parameters, value);
}

void TrakkoProvider::AttributeCrossPromoClick(const CrossPromoAttributionInfo* info,
                                              CrossPromoClickCallback callback)
{
    // Without the manager, that is before StartTrakko has run, the caller still gets an answer:
    // failure and no value. A null info is passed on to the manager unchecked.
    if (m_trakkoCrossPromoManager)
        m_trakkoCrossPromoManager->AttributeClick(info, std::move(callback));
    else if (callback)
        callback(false, std::nullopt);
}

void TrakkoProvider::AttributeCrossPromoImpression(const CrossPromoAttributionInfo* info)
{
    // The impression goes straight to the SDK; the manager is tested only as a sign that
    // StartTrakko has run. A null info is ignored.
    if (m_trakkoCrossPromoManager && info)
        TrakkoSdk::RecordCrossPromoteImpression(info->AppId, info->Campaign, info->Params);
}

} // namespace VTAttribution::Attribution
