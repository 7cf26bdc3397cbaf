/*
 * Keeps a banner loaded and shown through the provider that currently wins the banner auction. A
 * load picks the winner and asks it for a banner; the provider's static events then report the
 * outcome, and a single delayed coroutine leads back to the next load. Fullscreen ads suspend this
 * cycle and may remove the banner, which is requested again when they finish. Switching ads off
 * destroys the banner, and the pending coroutine then ends without scheduling another.
 */
#include "ads/systems/AdSystemBanners.h"

#include "ads/AdEvents.h"
#include "ads/providers/AdsProviderBannersWaterfall.h"
#include "ads/providers/AdsProviderBase.h"
#include "analytics/schemas/AdSchemas.h"
#include "core/behaviour/CoroutineHelper.h"
#include "core/facade/CoreAccess.h"
#include "engine/core/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "settings/sections/AdPlacementProviderWaterfall.h"

#include <algorithm>

namespace VTAds
{

AdSystemBanners::AdSystemBanners()
{
    SetSystemName("Banners");
}

// The events are static and their handlers capture this object, as does the coroutine, so both
// must be released before it goes. Removal by owner also covers the background subscription made
// in LoadBanner.
AdSystemBanners::~AdSystemBanners()
{
    AdsProviderBase::OnBannerAdLoadedEvent.RemoveOwner(this);
    AdsProviderBase::OnBannerAdLoadFailedEvent.RemoveOwner(this);
    AdsProviderBase::OnBannerAdClickedEvent.RemoveOwner(this);
    AdsProviderBase::OnBannerAdScreenPresentedEvent.RemoveOwner(this);
    AdsProviderBase::OnBannerAdScreenDismissedEvent.RemoveOwner(this);
    AdEvents::OnFullscreenAdStartedEvent.RemoveOwner(this);
    AdEvents::OnFullscreenAdFinishedEvent.RemoveOwner(this);
    StopBannerCoroutine();
}

// The delegate and the subscriptions come before the first load, which may need the delegate for
// the background and whose answer arrives through the events.
void AdSystemBanners::Initialise(const std::vector<AdsProviderBase*>& providers, IDelegate* del)
{
    m_delegate = del;
    InitialiseProviders(providers);
    AdsProviderBase::OnBannerAdLoadedEvent.Add([this] { OnBannerLoaded(); }, this);
    AdsProviderBase::OnBannerAdLoadFailedEvent.Add([this](const std::string&) { OnBannerLoadFailed(); },
                                                   this);
    AdsProviderBase::OnBannerAdClickedEvent.Add([this] { OnBannerClicked(); }, this);
    AdsProviderBase::OnBannerAdScreenPresentedEvent.Add([this] { OnBannerScreenPresented(); }, this);
    AdsProviderBase::OnBannerAdScreenDismissedEvent.Add([this] { OnBannerScreenDismissed(); }, this);
    AdEvents::OnFullscreenAdStartedEvent.Add([this](const std::string& name) { OnFullscreenAdStarted(name); },
                                             this);
    AdEvents::OnFullscreenAdFinishedEvent.Add([this](AdType type) { OnFullscreenAdFinished(type); }, this);
    LoadBanner();
}

// The waterfall is created once and kept on a repeated call, while the height is worked out anew.
// The tallest banner counts because a different provider may win later.
void AdSystemBanners::InitialiseProviders(const std::vector<AdsProviderBase*>& providers)
{
    if (!m_providersWaterfall) m_providersWaterfall = std::make_unique<AdsProviderBannersWaterfall>();
    AddProviders(providers);
    DealProviderAd();
    m_maxBannersHeight = 0.f;
    for (AdsProviderBase* provider : m_providersWaterfall->GetListOfProviders())
        m_maxBannersHeight = std::max(m_maxBannersHeight, provider->GetBannerHeight());
    AdEvents::SendOnBannersStatusChangedEvent();
}

// Returns a pointer into the given settings, not a copy, or null when they hold no banner list.
const std::vector<std::string>* AdSystemBanners::GetWaterfallFromAdsPlacementProvider(
    const VTGameSettings::AdPlacementProviderWaterfall& settings)
{
    return settings.banner ? &*settings.banner : nullptr;
}

void AdSystemBanners::DealProviderAd()
{
    for (AdsProviderBase* provider : m_providersWaterfall->GetListOfProviders())
        provider->DealBanners();
}

std::unique_ptr<VTAnalytics::Analytics::AdSchema> AdSystemBanners::GetNewAdSchema(bool isXPromoAd)
{
    return std::make_unique<VTAnalytics::Analytics::AdBannerSchema>(GetMediatorName(isXPromoAd));
}

// Entry point for first loads and for refreshes. The winner is chosen again each time, so a
// refresh can move to another provider; if the winner is unchanged and its banner is still loading
// or showing, nothing new is requested.
void AdSystemBanners::LoadBanner()
{
    if (!m_adsEnabled || !m_bannerAdsEnabled)
    {
        DestroyBanner();
        return;
    }
    SelectPossibleWinningAdProviderFromWaterfall();
    // With a banner in place, no provider to ask or a fullscreen ad on screen, only a later
    // attempt is scheduled. Called from the coroutine itself, this schedules nothing, as its
    // handle is still set.
    if (m_bannerLoadingOrShowing || !m_currentProviderInUse || s_isAdShowing)
    {
        StartBannerCoroutine();
        return;
    }
    // The background waits for a first loaded banner, so that an empty strip is not shown while
    // loading.
    if (m_bannerLoaded)
        ShowBannerBackground();
    else if (!m_showBackgroundToken)
        // One subscription at most, however often a load is asked for before a banner loads.
        m_showBackgroundToken = AdsProviderBase::OnBannerAdLoadedEvent.Add(
            [this]
            {
                // A cleared token means the banner was destroyed in the meantime, so no background
                // may appear.
                if (m_showBackgroundToken) ShowBannerBackground();
            },
            this);
    m_currentProviderInUse->LoadBanner();
    // Set after the request, which relies on the provider answering later: a failure reported
    // inside the call would have its reset overwritten here.
    m_bannerLoadingOrShowing = true;
}

// A change of winner hides the old provider's banner and clears the loading flag, so that
// LoadBanner goes on to ask the new one. The winner can be null, which leaves no provider in use.
void AdSystemBanners::SelectPossibleWinningAdProviderFromWaterfall()
{
    if (!m_providersWaterfall) return;
    AdsProviderBase* winner = m_providersWaterfall->GetWinningProviderToUse();
    if (!AdsProviderBase::DoProvidersNamesMatch(winner, m_currentProviderInUse))
    {
        if (m_bannerLoadingOrShowing && m_currentProviderInUse)
            m_currentProviderInUse->SetBannersVisible(false);
        m_currentProviderInUse = winner;
        m_bannerLoadingOrShowing = false;
    }
    else if (!winner && !m_currentProviderInUse)
    {
        m_bannerLoadingOrShowing = false;
    }
}

// At most one coroutine is pending. During a fullscreen ad none is started; OnFullscreenAdFinished
// asks again.
void AdSystemBanners::StartBannerCoroutine()
{
    if (m_bannerLoadCoroutine || s_isAdShowing) return;
    m_bannerLoadCoroutine = VTCore::CoroutineHelper::Instance()->Run(WaitLoadBanner());
}

void AdSystemBanners::StopBannerCoroutine()
{
    if (!m_bannerLoadCoroutine) return;
    // The helper is checked first, so that stopping, for instance from the destructor, does not
    // ask for an instance when none exists.
    if (VTCore::CoroutineHelper::Exist()) VTCore::CoroutineHelper::Instance()->Stop(m_bannerLoadCoroutine);
    m_bannerLoadCoroutine = {};
}

engine::Routine AdSystemBanners::WaitLoadBanner()
{
    co_yield engine::WaitForSecondsRealtime{m_adReloadTime};
    // A fullscreen ad may have begun during the wait without stopping this coroutine, which
    // happens when no provider was in use.
    co_yield engine::WaitWhile([] { return s_isAdShowing; });
    // The wait doubles with each round, so 10 seconds would become 20 and then 40, until a loaded
    // banner resets it.
    m_adReloadTime *= 2.f;
    LoadBanner();
    // Forgotten only now, so a reload asked for inside that load waits for the next event.
    m_bannerLoadCoroutine = {};
}

// Covers all providers rather than just the current one, since OnFullscreenAdFinished can have
// loaded banners on each of them. The background is only deactivated, for reuse, and a pending
// coroutine keeps running.
void AdSystemBanners::DestroyBanner()
{
    if (!m_providersWaterfall) return;
    for (AdsProviderBase* provider : m_providersWaterfall->GetListOfProviders())
        provider->DestroyBanner();
    m_bannerLoadingOrShowing = false;
    m_bannerLoaded = false;
    m_currentProviderInUse = nullptr;
    if (engine::GameObject* background = m_bannerBackground.Get()) background->SetActive(false);
    if (m_showBackgroundToken)
    {
        // Removing the subscription and clearing the token lets the next load subscribe afresh.
        AdsProviderBase::OnBannerAdLoadedEvent.Remove(m_showBackgroundToken);
        m_showBackgroundToken = {};
    }
}

// The background object is created on first need and reactivated afterwards; if it has gone in the
// meantime, the handle yields null and a new one is made. Without a canvas it is created with no
// parent.
void AdSystemBanners::ShowBannerBackground()
{
    if (engine::GameObject* background = m_bannerBackground.Get())
    {
        background->SetActive(true);
        return;
    }
    if (!m_delegate) return;
    const std::string backgroundTemplate = m_delegate->GetBannerBackgroundPrefab();
    if (backgroundTemplate.empty() || !engine::Resources::HasPrefab(backgroundTemplate)) return;
    engine::Transform* parent = nullptr;
    if (auto* core = VTCore::Zirodadu::Core())
        if (engine::Canvas* canvas = core->GetCanvas()) parent = canvas->transform();
    engine::GameObject* background = engine::Resources::Instantiate(backgroundTemplate, parent);
    if (!background) return;
    m_bannerBackground = background;
    background->SetActive(m_bannerAdsEnabled);
}

// Enabling does not load at once: the banner comes after the coroutine's wait. Disabling takes
// effect immediately.
void AdSystemBanners::SetAdsEnabled(bool enabled)
{
    m_adsEnabled = enabled;
    if (enabled)
        StartBannerCoroutine();
    else
        DestroyBanner();
    AdEvents::SendOnBannersStatusChangedEvent();
}

void AdSystemBanners::EnableBannerAds(bool enabled)
{
    // A change requested during a fullscreen ad is not stored, so the caller has to repeat it
    // afterwards. Listeners are notified in either case.
    if (enabled != m_bannerAdsEnabled && !s_isAdShowing)
    {
        m_bannerAdsEnabled = enabled;
        LoadBanner();
    }
    AdEvents::SendOnBannersStatusChangedEvent();
}

// Goes to the whole waterfall, since a provider not in use now may win the next auction and needs
// the same setup.
void AdSystemBanners::SetBannerSize(BannerSize size)
{
    if (!m_providersWaterfall) return;
    for (AdsProviderBase* provider : m_providersWaterfall->GetListOfProviders())
        provider->SetBannerSize(size);
}

void AdSystemBanners::SetBannerSizeToRegular()
{
    SetBannerSize(BannerSize::REGULAR);
}

void AdSystemBanners::SetBannerSizeToRectangular()
{
    SetBannerSize(BannerSize::RECTANGULAR);
}

void AdSystemBanners::SetBannerPosition(BannerPosition position)
{
    if (!m_providersWaterfall) return;
    for (AdsProviderBase* provider : m_providersWaterfall->GetListOfProviders())
        provider->SetBannerPosition(position);
}

void AdSystemBanners::SetBannerBackgroundColor(const engine::Color& colour)
{
    if (!m_providersWaterfall) return;
    for (AdsProviderBase* provider : m_providersWaterfall->GetListOfProviders())
        provider->SetBannerBackgroundColor(colour);
}

void AdSystemBanners::OnBannerLoaded()
{
    // Reset before the coroutine is started, so that a new one begins with the base wait.
    m_adReloadTime = AD_RELOAD_WAIT_TIME;
    m_bannerLoaded = true;
    StartBannerCoroutine();
    // Ads may have been switched off while the banner was loading, so a late arrival is destroyed
    // again.
    if (!m_adsEnabled || !m_bannerAdsEnabled)
    {
        DestroyBanner();
        m_bannerLoaded = false;
    }
}

// The wait is not reset here, so repeated failures are retried at growing intervals. Clearing the
// flag lets the next attempt send a new request.
void AdSystemBanners::OnBannerLoadFailed()
{
    StartBannerCoroutine();
    m_bannerLoadingOrShowing = false;
}

void AdSystemBanners::OnBannerClicked()
{
    SendBriscaAdEvent(AdInteraction::CLICKED, false, 0);
}

void AdSystemBanners::OnBannerScreenPresented()
{
    SendBriscaAdEvent(AdInteraction::SHOWN, false, 0);
}

void AdSystemBanners::OnBannerScreenDismissed()
{
    SendBriscaAdEvent(AdInteraction::CLOSED, false, 0);
    // The same provider may win again, and with the flag still set LoadBanner would not ask it for
    // a new banner.
    m_bannerLoadingOrShowing = false;
    StartBannerCoroutine();
}

// The banner stays when its own provider shows the fullscreen ad and is destroyed when another one
// does. The name is compared first because DestroyBanner clears the provider in use.
void AdSystemBanners::OnFullscreenAdStarted(const std::string& providerName)
{
    if (!m_currentProviderInUse) return;
    StopBannerCoroutine();
    if (providerName != m_currentProviderInUse->GetProviderName())
    {
        m_bannerDestroyedOnAdPlayed = true;
        DestroyBanner();
    }
}

void AdSystemBanners::OnFullscreenAdFinished(AdType)
{
    if (m_adsEnabled && m_bannerAdsEnabled && m_bannerDestroyedOnAdPlayed && m_providersWaterfall)
    {
        // DestroyBanner left no provider in use, and among several only those with a banner
        // revenue can win, so all are asked to load before the coroutine's next choice.
        for (AdsProviderBase* provider : m_providersWaterfall->GetListOfProviders())
            provider->LoadBanner();
        m_bannerDestroyedOnAdPlayed = false;
    }
    StartBannerCoroutine();
}

} // namespace VTAds
