/*
 * Keeps a native ad loaded through the waterfall and answers show requests through their finished
 * handler. Loading and showing run apart: LoadNative asks the winning provider for an ad, or
 * starts a delay that ends in LoadNative again, while ShowNativeAd works with the waterfall's
 * current provider and leaves the handler in m_adCallback until a provider event ends the request.
 * A failed load and a destroyed ad both lead back to that delayed load. InitialiseProviders has to
 * come first, since DealProviderAd needs the waterfall to exist.
 */
#include "ads/systems/AdSystemNative.h"

#include "ads/AdEvents.h"
#include "ads/providers/AdsProviderBase.h"
#include "ads/providers/AdsProviderNativeWaterfall.h"
#include "analytics/schemas/AdSchemas.h"
#include "core/behaviour/CoroutineHelper.h"
#include "engine/core/Log.h"
#include "settings/sections/AdPlacementProviderWaterfall.h"

#include <exception>

namespace VTAds
{

AdSystemNative::AdSystemNative()
{
    SetSystemName("Native");
}

AdSystemNative::~AdSystemNative()
{
    // The provider events are static and their handlers capture this object, so they must go
    // before it does. A load delay still running would resume on this object too, hence the stop
    // at the end.
    AdsProviderBase::OnNativeAdLoadFailedEvent.RemoveOwner(this);
    AdsProviderBase::OnNativeAdShowSucceededEvent.RemoveOwner(this);
    AdsProviderBase::OnNativeAdClickedEvent.RemoveOwner(this);
    AdsProviderBase::OnNativeAdStartedEvent.RemoveOwner(this);
    AdsProviderBase::OnNativeAdFinishedEvent.RemoveOwner(this);
    StopLoadDelay();
}

void AdSystemNative::Initialise(const std::vector<AdsProviderBase*>& providers, IDelegate* del)
{
    m_delegate = del;
    InitialiseProviders(providers);
    // The handlers are added after InitialiseProviders, so an event raised while the providers
    // deal their first natives does not reach this object.
    AdsProviderBase::OnNativeAdLoadFailedEvent.Add([this](const std::string&) { OnNativeLoadFailed(); },
                                                   this);
    AdsProviderBase::OnNativeAdShowSucceededEvent.Add([] {}, this);
    AdsProviderBase::OnNativeAdClickedEvent.Add(
        [this] { SendBriscaAdEvent(AdInteraction::CLICKED, false, 0); }, this);
    AdsProviderBase::OnNativeAdStartedEvent.Add([] {}, this);
    AdsProviderBase::OnNativeAdFinishedEvent.Add([this](const std::string&) { OnNativeFinished(); }, this);
}

void AdSystemNative::InitialiseProviders(const std::vector<AdsProviderBase*>& providers)
{
    // Made once: a later call adds its providers to the same waterfall.
    if (!m_providersWaterfall) m_providersWaterfall = std::make_unique<AdsProviderNativeWaterfall>();
    AddProviders(providers);
    DealProviderAd();
}

const std::vector<std::string>* AdSystemNative::GetWaterfallFromAdsPlacementProvider(
    const VTGameSettings::AdPlacementProviderWaterfall& settings)
{
    // The result points at the list the settings hold, so it is good only as long as that list;
    // null means the settings name no native waterfall.
    return settings.native ? &*settings.native : nullptr;
}

void AdSystemNative::DealProviderAd()
{
    for (AdsProviderBase* provider : m_providersWaterfall->GetListOfProviders())
        provider->DealNatives();
}

std::unique_ptr<VTAnalytics::Analytics::AdSchema> AdSystemNative::GetNewAdSchema(bool isXPromoAd)
{
    return std::make_unique<VTAnalytics::Analytics::AdNativeSchema>(GetMediatorName(isXPromoAd));
}

void AdSystemNative::EnableNativeAds(bool enabled)
{
    if (enabled == m_nativeAdsEnabled) return;
    m_nativeAdsEnabled = enabled;
    LoadNative();
}

void AdSystemNative::LoadNative()
{
    if (!m_providersWaterfall) return;
    m_currentProviderInUse = m_providersWaterfall->GetWinningProviderToUse();
    // Without a winner the delay calls this method again: the tries come at about 0, 3 and 6
    // seconds, and so on until a provider wins.
    if (m_currentProviderInUse)
        m_currentProviderInUse->LoadNativeAd();
    else
        StartLoadDelay();
}

void AdSystemNative::SetAdsEnabled(bool enabled)
{
    m_adsEnabled = enabled;
    if (!enabled) DestroyNativeAd();
}

void AdSystemNative::DestroyNativeAd()
{
    if (m_currentProviderInUse) m_currentProviderInUse->DestroyNative();
    StartLoadDelay();
}

void AdSystemNative::StartLoadDelay()
{
    // One pending reload at a time: later triggers within the delay join it.
    if (m_loadDelayCoroutine) return;
    m_loadDelayCoroutine = VTCore::CoroutineHelper::Instance()->Run(LoadDelay());
}

void AdSystemNative::StopLoadDelay()
{
    if (!m_loadDelayCoroutine) return;
    // The helper can be gone before this object at shutdown; then only the handle needs clearing.
    if (VTCore::CoroutineHelper::Exist()) VTCore::CoroutineHelper::Instance()->Stop(m_loadDelayCoroutine);
    m_loadDelayCoroutine = {};
}

engine::Routine AdSystemNative::LoadDelay()
{
    co_yield engine::WaitForSecondsRealtime{LOAD_DELAY};
    // Cleared before the load: if no provider wins, LoadNative calls StartLoadDelay, which would
    // take a handle still set for a pending reload and end the retries.
    m_loadDelayCoroutine = {};
    LoadNative();
}

void AdSystemNative::ShowNativeAd(const std::string& location, const std::any& view, Callback onFinish)
{
    m_currentProviderInUse = m_providersWaterfall ? m_providersWaterfall->GetCurrentProviderInUse() : nullptr;
    // An earlier request still waiting is answered before this one takes its place.
    CallNativeCallBack();
    m_adCallback = std::move(onFinish);
    if (!m_adsEnabled)
    {
        CallNativeCallBack();
        return;
    }
    m_currentAdLocation = location;
    if (m_currentProviderInUse)
    {
        // The handler is not passed on. It waits in m_adCallback until OnNativeFinished or
        // OnNativeLoadFailed answers it.
        m_currentProviderInUse->ShowNativeAd(location, view, {});
        return;
    }
    SendNoFillAnalyticEvent(AD_UNIT_TYPE_NATIVE, "", "NO_FILL", "XPROMO_NOT_ENABLED");
    // Nothing else would ever end this request.
    CallNativeCallBack();
}

engine::GameObject* AdSystemNative::NativeView() const
{
    return m_delegate ? m_delegate->GetNativeView() : nullptr;
}

void AdSystemNative::SendNoFillAnalyticEvent(const std::string& unitFormat, const std::string& systemCause,
                                             const std::string& mediatorCause, const std::string& xPromoCause)
{
    SendNoFillEvent(unitFormat, systemCause, mediatorCause, xPromoCause);
}

void AdSystemNative::CallNativeCallBack()
{
    // The member is emptied before the handler runs, so a handler that asks for another ad can
    // store its own without losing it here.
    Callback handler = std::move(m_adCallback);
    m_adCallback = nullptr;
    if (!handler) return;
    try
    {
        handler();
    }
    catch (const std::exception& e)
    {
        engine::Log::Error("Native ad callback failed: ", e.what());
    }
    catch (...)
    {
        engine::Log::Error("Native ad callback failed");
    }
}

void AdSystemNative::OnNativeLoadFailed()
{
    CallNativeCallBack();
    // The show-failed steps: no handler is left by now.
    CallNativeCallBack();
    AdEvents::SendAdFailedShowEvent();
    StartLoadDelay();
}

void AdSystemNative::OnNativeFinished()
{
    SendBriscaAdEvent(AdInteraction::CLOSED, false, 0);
    CallNativeCallBack();
    AdEvents::SendAdShownEvent(m_currentAdLocation);
}

} // namespace VTAds
