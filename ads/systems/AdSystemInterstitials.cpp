/*
 * Runs interstitial requests one at a time, from the cool-down check to the answer given to the
 * requester's handler. Request picks the winning provider, asks the cool-down system, and either
 * reports no fill or goes on to ShowInterstitialAd, sometimes through the ad-break pop-up. Finish
 * and failure then arrive as static events and lead to CallInterstitialCallback, which clears
 * s_isAdShowing and runs the stored handler. m_requestNumber ties pop-up closures to their
 * request, and m_showConsecutiveAd makes OnAdFinished start a second ad before the handler is
 * answered.
 */
#include "ads/systems/AdSystemInterstitials.h"

#include "ads/AdEvents.h"
#include "ads/CrashReportAdsTracker.h"
#include "ads/policy/AdsCoolDownManager.h"
#include "ads/popups/AdBreakPopup.h"
#include "ads/popups/ClearInterstitialPopUp.h"
#include "ads/providers/AdsProviderBase.h"
#include "ads/providers/AdsProviderInterstitialWaterfall.h"
#include "analytics/schemas/AdSchemas.h"
#include "core/behaviour/CoroutineHelper.h"
#include "core/facade/CoreAccess.h"
#include "core/gamecore/GameCoreEvents.h"
#include "core/save/buckets/BucketUseStats.h"
#include "core/stats/UseStatsManager.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/math/Random.h"
#include "engine/scene/GameObject.h"
#include "services/crosspromotion/XPromoEvents.h"
#include "settings/GameSettingsAccess.h"
#include "settings/sections/GameSettings.h"

#include <exception>

namespace VTAds
{

using VTCrossPromotion::XPromoAdInfo;
using VTCrossPromotion::XPromoEvents;

namespace
{
// Callers keep the returned pointer in a local while they read the ad settings, which belong to
// it. Null when the settings service is absent.
std::shared_ptr<const VTGameSettings::GameSettings> CurrentSettings()
{
    const auto* access = VTCore::Zirodadu::GameSettings();
    return access ? access->GetGameSettings() : nullptr;
}

} // namespace

AdSystemInterstitials::AdSystemInterstitials()
{
    SetSystemName("Interstitials");
}

AdSystemInterstitials::~AdSystemInterstitials()
{
    // The events are static and outlive this object, and their handlers capture this, so each
    // subscription has to go before the object does. A handler still waiting is dropped without
    // being run.
    VTGameCore::Events::GameCoreEvents::GameStageStarted.RemoveOwner(this);
    AdsProviderBase::OnInterstitialAdReadyEvent.RemoveOwner(this);
    AdsProviderBase::OnInterstitialAdLoadFailedEvent.RemoveOwner(this);
    AdsProviderBase::OnInterstitialAdShowSucceededEvent.RemoveOwner(this);
    AdsProviderBase::OnInterstitialAdShowFailedEvent.RemoveOwner(this);
    AdsProviderBase::OnInterstitialAdClickedEvent.RemoveOwner(this);
    AdsProviderBase::OnInterstitialAdStartedEvent.RemoveOwner(this);
    AdsProviderBase::OnInterstitialAdFinishedEvent.RemoveOwner(this);
    XPromoEvents::OnInterstitialAdStartedEvent.RemoveOwner(this);
    XPromoEvents::OnInterstitialAdFinishedEvent.RemoveOwner(this);
    XPromoEvents::OnInterstitialAdShowFailedEvent.RemoveOwner(this);
    XPromoEvents::OnInterstitialAdClickedEvent.RemoveOwner(this);
    ClearInterstitialClearPopUp();
    ClearAdBreakPopup();
}

void AdSystemInterstitials::Initialise(const std::vector<AdsProviderBase*>& providers, IDelegate* del)
{
    m_delegate = del;
    // Until this manager exists, CanShowInterstitial answers false and Request reports no fill.
    m_adsCoolDownManager = std::make_unique<AdsCoolDownManager>();
    InitialiseProviders(providers);
    VTGameCore::Events::GameCoreEvents::GameStageStarted.Add([this] { OnGameStarted(); }, this);
    AdsProviderBase::OnInterstitialAdReadyEvent.Add([this] { OnAdReady(); }, this);
    // A failed load ends a request that was left waiting because its provider had no ad ready.
    AdsProviderBase::OnInterstitialAdLoadFailedEvent.Add(
        [this](const std::string&) { CallInterstitialCallback(); }, this);
    AdsProviderBase::OnInterstitialAdShowSucceededEvent.Add([] {}, this);
    AdsProviderBase::OnInterstitialAdShowFailedEvent.Add([this](const std::string&) { OnAdShowFailed(); },
                                                         this);
    AdsProviderBase::OnInterstitialAdClickedEvent.Add(
        [this](const std::string&) { SendBriscaAdEvent(AdInteraction::CLICKED, false, 0); }, this);
    AdsProviderBase::OnInterstitialAdStartedEvent.Add(
        [](const CoreAdImpressionData&) { AdEvents::SendAdStartedShowEvent(); }, this);
    AdsProviderBase::OnInterstitialAdFinishedEvent.Add([this](const std::string&) { OnAdFinished(false); },
                                                       this);
    XPromoEvents::OnInterstitialAdStartedEvent.Add(
        [](const XPromoAdInfo&) { AdEvents::SendAdStartedShowEvent(); }, this);
    XPromoEvents::OnInterstitialAdFinishedEvent.Add([this](const XPromoAdInfo&) { OnAdFinished(true); },
                                                    this);
    XPromoEvents::OnInterstitialAdShowFailedEvent.Add([this](const std::string&) { OnAdShowFailed(); }, this);
    XPromoEvents::OnInterstitialAdClickedEvent.Add(
        [this](const XPromoAdInfo&) { SendBriscaAdEvent(AdInteraction::CLICKED, true, 0); }, this);
}

void AdSystemInterstitials::InitialiseProviders(const std::vector<AdsProviderBase*>& providers)
{
    // Built only once, so a later call adds its providers to the same waterfall.
    if (!m_providersWaterfall) m_providersWaterfall = std::make_unique<AdsProviderInterstitialWaterfall>();
    AddProviders(providers);
    DealProviderAd();
}

const std::vector<std::string>* AdSystemInterstitials::GetWaterfallFromAdsPlacementProvider(
    const VTGameSettings::AdPlacementProviderWaterfall& settings)
{
    // The result points into the settings section and is valid only as long as the section is;
    // GetProvidersWaterfall copies it for that reason.
    return settings.interstitial ? &*settings.interstitial : nullptr;
}

void AdSystemInterstitials::DealProviderAd()
{
    for (AdsProviderBase* provider : m_providersWaterfall->GetListOfProviders())
        provider->DealInterstial();
}

std::unique_ptr<VTAnalytics::Analytics::AdSchema> AdSystemInterstitials::GetNewAdSchema(bool isXPromoAd)
{
    // Provider and location are read now, so the event describes the right ad only while both
    // still belong to it.
    return std::make_unique<VTAnalytics::Analytics::AdInterstitialSchema>(GetMediatorName(isXPromoAd),
                                                                          m_currentAdLocation);
}

void AdSystemInterstitials::SetAdUniqueIDToSchema(bool isXPromoAd, VTAnalytics::Analytics::AdSchema& schema)
{
    // The id comes from the provider's impression record. A cross-promotion ad has none, and the
    // schema is then left as it is, as it is when the provider returns no record.
    if (isXPromoAd || !m_currentProviderInUse) return;
    if (const auto record = m_currentProviderInUse->GetCoreInterstitialImpressionData())
        schema.SetAdUniqueID(record->AdUnitIdentifier);
}

int AdSystemInterstitials::GetWaterfallIndex() const
{
    // -1 stands for no provider in use.
    return m_currentProviderInUse ? m_currentProviderInUse->GetWaterfallIndex() : -1;
}

bool AdSystemInterstitials::CanShowAdBreakPopup(bool canShowAdBreakPopup, bool isProviderReady, bool)
{
    return canShowAdBreakPopup && isProviderReady;
}

bool AdSystemInterstitials::TryShowXPromoAd(bool, std::string& cause)
{
    cause.clear();
    return false;
}

// Asks the pacing rules only and shows nothing. True does not mean that an ad is loaded, which is
// why CanShowSplashAd tests the provider as well. The pop-up flag and the cause are thrown away
// here.
bool AdSystemInterstitials::CanShowInterstitial(const std::string& location, bool skipCoolDown)
{
    if (!m_adsEnabled || !m_adsCoolDownManager) return false;
    bool canShowAdBreakPopup = false;
    std::string cause;
    return m_adsCoolDownManager->CoolDownSystem().CheckIntLocationAndCoolDown(
        location, canShowAdBreakPopup, cause, m_showConsecutiveAd, 0.0, false, skipCoolDown);
}

void AdSystemInterstitials::TryToShowInterstitial(const std::string& location, Callback onFinish,
                                                  bool skipCoolDown)
{
    Request(location, std::move(onFinish), skipCoolDown, false);
}

// The handler is answered at once when the request is refused. Otherwise it is stored and answered
// later, by the end or failure of the ad, a failed load, the clear pop-up, or the next request
// that finds it waiting.
void AdSystemInterstitials::Request(const std::string& location, Callback onFinish, bool skipCoolDown,
                                    bool consecutive)
{
    if (s_isAdShowing)
    {
        // The ad on screen keeps its handler and its flag; only this request is refused.
        SendNoFillEvent(AD_UNIT_TYPE_INTERSTITIAL, CAUSE_AD_SHOWING_ALREADY, "", "");
        RunHandler(onFinish);
        return;
    }
    // An earlier request still waiting (ad-break pop-up, clear pop-up, no fill) ends first, so
    // that its caller is answered.
    if (m_adCallback || m_adBreakPopup.Get())
    {
        ClearAdBreakPopup();
        CallInterstitialCallback();
    }
    // Closures of older pop-ups hold the previous number and do nothing from here on.
    ++m_requestNumber;
    m_adCallback = std::move(onFinish);

    bool ready = false;
    double revenue = 0.0;
    // Chosen before the cool-down check, which takes the winner's revenue and readiness as input.
    // A missing winner and one that is not ready look the same to it: revenue 0 and ready false.
    m_currentProviderInUse = m_providersWaterfall ? m_providersWaterfall->GetWinningProviderToUse() : nullptr;
    if (m_currentProviderInUse && m_currentProviderInUse->IsInterstitialReady())
    {
        ready = true;
        if (const auto data = m_currentProviderInUse->GetCoreInterstitialImpressionData())
            revenue = data->Revenue.value_or(0.0);
    }
    std::string systemCause;
    // Before the ad systems start there is no pacing to ask: the request is answered as no fill.
    if (m_adsEnabled && m_adsCoolDownManager)
    {
        bool canShowAdBreakPopup = false;
        const bool allowed = m_adsCoolDownManager->CoolDownSystem().CheckIntLocationAndCoolDown(
            location, canShowAdBreakPopup, systemCause, m_showConsecutiveAd, revenue, !ready, skipCoolDown);
        if (allowed)
        {
            // Set only once the request is allowed, so a refused one leaves the old location in
            // place. It has to precede ShowInterstitialAd, which uses it for the double-ad draw
            // and for the provider call.
            m_currentAdLocation = location;
            // The second of a double interstitial follows the first without another pop-up.
            if (ready && canShowAdBreakPopup && !consecutive && m_delegate &&
                !m_delegate->GetAdBreakPopup().empty())
                ShowAdBreakPopup([this] { ShowInterstitialAd("", "", ""); });
            else
                ShowInterstitialAd("", "", "");
            return;
        }
    }
    else
    {
        systemCause = m_adsEnabled ? CAUSE_NO_FILL : CAUSE_ADS_NOT_ENABLED;
    }
    SendNoFillEvent(AD_UNIT_TYPE_INTERSTITIAL, systemCause, "", "");
    CallInterstitialCallback();
}

void AdSystemInterstitials::ShowInterstitialAd(std::string systemCause, std::string mediatorCause,
                                               std::string xPromoCause)
{
    // The clear pop-up exists to release a waiting handler, so a request without one, such as the
    // splash ad, starts no timer. A timer already running is not started twice.
    if (m_adCallback && !m_interstitialClearPopUpCoroutine && m_delegate)
    {
        const std::string clearTemplate = m_delegate->GetInterstitialClearPrefab();
        if (!clearTemplate.empty())
            m_interstitialClearPopUpCoroutine =
                VTCore::CoroutineHelper::Instance()->Run(ShowClearPopUpAfterDelay(clearTemplate));
    }
    // Drawn before the ad is shown, because OnAdFinished needs the result when this ad ends.
    CheckProbabilityForConsecutiveAd();
    // Readiness is tested again since the ad-break pop-up may have stood between Request and this
    // point. The handler is not run here: the request goes on waiting until a failed load, the
    // clear pop-up or the next request ends it.
    if (!m_currentProviderInUse || !m_currentProviderInUse->IsInterstitialReady())
    {
        mediatorCause = CAUSE_NO_FILL;
        SendNoFillEvent(AD_UNIT_TYPE_INTERSTITIAL, systemCause, mediatorCause, xPromoCause);
        return;
    }
    // The closure looks up the waterfall index when the provider calls it, not now.
    m_currentProviderInUse->ShowInterstitial(
        m_currentAdLocation, [this] { SendBriscaAdEvent(AdInteraction::SHOWN, false, GetWaterfallIndex()); });
    s_isAdShowing = true;
}

// The template is taken by value because the routine outlives the caller's local string: its frame
// must own the text across the wait.
engine::Routine AdSystemInterstitials::ShowClearPopUpAfterDelay(std::string clearTemplate)
{
    co_yield engine::WaitForSecondsRealtime{INTERSTITIAL_CLEAR_POP_UP_WAIT_TIME};
    // The timer has run out. Dropping its handle lets a later show start a new one and leaves
    // ClearInterstitialClearPopUp only the pop-up to remove.
    m_interstitialClearPopUpCoroutine = {};
    const unsigned request = m_requestNumber;
    // Closing a pop-up of an earlier request must not end this one.
    m_clearInterstitialPopUp =
        VTCore::PopUpBase::ShowPopup<ClearInterstitialPopUp>(clearTemplate,
                                                             [this, request]
                                                             {
                                                                 if (request == m_requestNumber)
                                                                     ClearInterstitialAd();
                                                             });
}

// Decides whether a second ad follows the one about to be shown. While the flag is already set,
// the ad being shown is that second one, so no new draw is made and the chain stops at two.
void AdSystemInterstitials::CheckProbabilityForConsecutiveAd()
{
    const auto settings = CurrentSettings();
    const auto* ads = settings ? settings->GetAdSettings() : nullptr;
    if (!ads || !ads->enableDoubleIntSystem || m_showConsecutiveAd) return;
    // Uniform in [0, 1], both ends included.
    const float number = engine::Random::value();
    m_showConsecutiveAd = false;
    if (!ads->interstitialLocationSettings) return;
    for (const auto& row : *ads->interstitialLocationSettings)
    {
        // The row's text has to contain the current location, not equal it: location "Level"
        // matches a row "LevelEnd". The first matching row decides and later ones are not looked
        // at.
        if (!row.location || row.location->find(m_currentAdLocation) == std::string::npos) continue;
        // With probability 0.3 a draw of 0.25 gives a second ad and a draw of 0.3 does not.
        // Probability 0 never gives one.
        m_showConsecutiveAd = number < row.probability;
        return;
    }
}

// Exceptions stop here, so a throwing handler cannot cut short the caller's remaining steps, such
// as the failure event in OnAdShowFailed or the provider clean-up in ClearInterstitialAd.
void AdSystemInterstitials::RunHandler(const Callback& handler)
{
    if (!handler) return;
    try
    {
        handler();
    }
    catch (const std::exception& e)
    {
        engine::Log::Error("Interstitial callback failed: ", e.what());
    }
    catch (...)
    {
        engine::Log::Error("Interstitial callback failed");
    }
}

// Ends the current request. The flag and the clear pop-up are dealt with even when no handler is
// stored, as for the splash ad, and calling it again without a new handler answers nobody twice.
void AdSystemInterstitials::CallInterstitialCallback()
{
    s_isAdShowing = false;
    ClearInterstitialClearPopUp();
    if (!m_adCallback) return;
    // Taken out of the member before it runs, since the handler may request another ad at once and
    // that request stores its own handler there.
    Callback handler = std::move(m_adCallback);
    m_adCallback = nullptr;
    RunHandler(handler);
}

void AdSystemInterstitials::ClearInterstitialClearPopUp()
{
    // The helper is asked for only if it still exists, as this also runs from the destructor.
    if (m_interstitialClearPopUpCoroutine && VTCore::CoroutineHelper::Exist())
        VTCore::CoroutineHelper::Instance()->Stop(m_interstitialClearPopUpCoroutine);
    m_interstitialClearPopUpCoroutine = {};
    ClearInterstitialPopUp* popup = m_clearInterstitialPopUp.Get();
    // The member is emptied before the pop-up is destroyed, so a nested call finds nothing left to
    // destroy.
    m_clearInterstitialPopUp = nullptr;
    if (!popup) return;
    // The static reference is cleared only when it names this pop-up; one that belongs to another
    // stays.
    if (ClearInterstitialPopUp::s_thisPopup.Get() == popup) ClearInterstitialPopUp::s_thisPopup = nullptr;
    engine::Destroy(popup->gameObject());
}

void AdSystemInterstitials::ClearInterstitialAd()
{
    // This runs while the pop-up is closing. Forgetting it first keeps CallInterstitialCallback
    // from destroying it as well.
    m_clearInterstitialPopUp = nullptr;
    CallInterstitialCallback();
    if (m_currentProviderInUse) m_currentProviderInUse->ClearInterstitial();
}

void AdSystemInterstitials::ShowAdBreakPopup(Callback showHandler)
{
    AdBreakPopup* popup = VTCore::PopUpBase::ShowPopup<AdBreakPopup>(m_delegate->GetAdBreakPopup(),
                                                                     [this] { ClearAdBreakPopup(); });
    // Without a pop-up nobody could start the ad, so it is shown directly.
    if (!popup)
    {
        showHandler();
        return;
    }
    // Stored so that a new request can find the pop-up and remove it before it starts its own ad.
    m_adBreakPopup = popup;
    const unsigned request = m_requestNumber;
    // The pop-up answers the requester itself when the player takes its rewarded video; the
    // request then ends here, so that no later provider event answers it a second time.
    popup->Initialize(std::move(showHandler),
                      [this, request]
                      {
                          if (request == m_requestNumber) CallInterstitialCallback();
                      });
}

void AdSystemInterstitials::ClearAdBreakPopup()
{
    AdBreakPopup* popup = m_adBreakPopup.Get();
    m_adBreakPopup = nullptr;
    if (popup) engine::Destroy(popup->gameObject());
}

bool AdSystemInterstitials::CanShowSplashAd()
{
    // One attempt per object, whether or not an ad came of it.
    if (m_isSplashAdShowAttempted) return false;
    const auto settings = CurrentSettings();
    const auto* ads = settings ? settings->GetAdSettings() : nullptr;
    if (!ads || !ads->splashInterstitialSettings) return false;
    const auto& splash = *ads->splashInterstitialSettings;
    // Values below 1 turn the splash ad off. This also keeps the remainder below from dividing by
    // zero.
    if (splash.showEveryXBoots < 1 || splash.startShowingAfterBoots < 1) return false;
    const auto* core = VTCore::Zirodadu::Core();
    const VTCore::UseStatsManager* stats = core ? core->GetUseStats() : nullptr;
    const int boots = stats ? stats->GetNumberOfBoots() : 0;
    // With a start of 3 and an interval of 2, boot 3 fails because 3 % 2 is 1, while boots 4, 6
    // and 8 pass. The interval counts from boot 0, not from the starting boot. Without statistics
    // boots is 0, which is below any valid start.
    if (boots < splash.startShowingAfterBoots || boots % splash.showEveryXBoots != 0) return false;
    // The cool-down is skipped here just as in the request that follows, so both put the same
    // question.
    if (!CanShowInterstitial(SPLASH_INTERSTITIAL_LOCATION, true)) return false;
    AdsProviderBase* winner =
        m_providersWaterfall ? m_providersWaterfall->GetWinningProviderToUse() : nullptr;
    if (!winner || !winner->IsInterstitialReady()) return false;
    // Once a game stage has started, the moment for a splash ad is over for good.
    return !m_isGameStarted && !s_isAdShowing;
}

void AdSystemInterstitials::TryShowSplashAd()
{
    if (!CanShowSplashAd()) return;
    // Set before the request, so a ready event raised during it finds the attempt already used.
    m_isSplashAdShowAttempted = true;
    TryToShowInterstitial(SPLASH_INTERSTITIAL_LOCATION, {}, true);
}

void AdSystemInterstitials::OnGameStarted()
{
    m_isGameStarted = true;
    // Only the first stage start matters, so the subscription ends with it.
    VTGameCore::Events::GameCoreEvents::GameStageStarted.RemoveOwner(this);
}

void AdSystemInterstitials::OnAdReady()
{
    // Every ready event is another chance, until one attempt is made or the first game stage
    // starts.
    TryShowSplashAd();
}

void AdSystemInterstitials::OnAdShowFailed()
{
    // The requester is answered before the failure is announced to other listeners.
    CallInterstitialCallback();
    AdEvents::SendAdFailedShowEvent();
}

void AdSystemInterstitials::OnAdFinished(bool isXPromoAd)
{
    // The reports come first because the handler may start a new request, which would replace the
    // provider and location they name.
    SendBriscaAdEvent(AdInteraction::CLOSED, isXPromoAd, 0);
    if (!isXPromoAd) CrashReportAdsTracker::CrashReportAdWatchedEvent();
    // Each finished ad counts by itself, so a double interstitial raises the number by 2, for
    // example from 4 to 6.
    if (auto* core = VTCore::Zirodadu::Core())
        core->SetInt(VTCore::BucketUseStats::INTERSTITIALS_WATCHED,
                     core->GetInt(VTCore::BucketUseStats::INTERSTITIALS_WATCHED, 0) + 1);
    AdEvents::SendInterstitialAdShownEvent(m_currentAdLocation);
    AdEvents::SendAdShownEvent(m_currentAdLocation);
    if (!m_showConsecutiveAd)
    {
        CallInterstitialCallback();
        return;
    }
    // Moved out so that Request does not take it for an older request still waiting and answer it
    // between the two ads. It is handed on and answered after the second.
    Callback handler = std::move(m_adCallback);
    m_adCallback = nullptr;
    // Stops the first ad's timer, so the second can start its own full wait.
    ClearInterstitialClearPopUp();
    // The first ad is over: without this the second would be refused as one already showing.
    s_isAdShowing = false;
    Request(m_currentAdLocation, std::move(handler), false, true);
    // Cleared only after Request, which passes the flag to the cool-down check and relies on it to
    // prevent another draw. When the second ad finishes, the flag is off and the handler is
    // answered.
    m_showConsecutiveAd = false;
}

} // namespace VTAds
