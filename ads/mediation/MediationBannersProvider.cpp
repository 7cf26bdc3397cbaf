/*
 * Keeps a banner view for the units of the banner waterfall and shows the one whose loaded ad pays
 * most. Settings fill the waterfall, SDK load events fill its entries, and each load recomputes
 * BestWaterfallIndex before ShowAds reads it. Revenue events go through a separate current
 * impression, which feeds both the analytics event and the neutral record. Fullscreen ads set a
 * flag that holds ShowAds back while they run.
 */
#include "ads/mediation/MediationBannersProvider.h"

#include "ads/AdEvents.h"
#include "ads/mediation/AdsProviderMediation.h"
#include "ads/mediation/MediationFullscreenSupport.h"
#include "ads/providers/AdsProviderBase.h"
#include "engine/math/Color.h"
#include "settings/manager/GameSettingsEvents.h"
#include "settings/sections/GameSettings.h"

namespace VTAds
{

using Sdk = platform::ads::MediationSdk;

MediationBannersProvider::MediationBannersProvider(AdsProviderMediation& adsProvider)
    : CurrentImpressionData(std::make_shared<MediationImpressionDataWrapper>()), m_adsProvider(adsProvider)
{
    // The order matters: the waterfall and the position must be set before InitialiseBanners
    // creates views from them, and the handlers are registered first so that no load result of
    // those views is missed.
    UpdateWaterfallData();
    m_bannerPosition = SdkPosition::BottomCenter;
    Sdk::OnBannerLoadedEvent.Add(
        [this](const std::string& u, const std::optional<AdInfo>& a) { OnAdLoaded(u, a); }, this);
    Sdk::OnBannerLoadFailedEvent.Add(
        [this](const std::string& u, const ErrorInfo& e) { OnAdLoadFailed(u, e); }, this);
    Sdk::OnBannerClickedEvent.Add(
        [this](const std::string& u, const std::optional<AdInfo>& a) { OnAdClicked(u, a); }, this);
    // Expanded and collapsed views change nothing here.
    Sdk::OnBannerRevenuePaidEvent.Add(
        [this](const std::string& u, const std::optional<AdInfo>& a) { OnAdRevenuePaid(u, a); }, this);
    AdEvents::OnFullscreenAdStartedEvent.Add(
        [this](const std::string& name) { HandleFullScreenAdStartedEvent(name); }, this);
    AdEvents::OnFullscreenAdFinishedEvent.Add([this](AdType type) { HandleFullScreenAdFinishedEvent(type); },
                                              this);
    VTGameSettings::GameSettingsEvents::GameSettingsUpdated.Add([this] { OnGameSettingsUpdated(); }, this);
    InitialiseBanners();
}

MediationBannersProvider::~MediationBannersProvider()
{
    // Each handler captures this, so every event registered in the constructor needs its removal
    // here; an event added there needs a line here too.
    Sdk::OnBannerLoadedEvent.RemoveOwner(this);
    Sdk::OnBannerLoadFailedEvent.RemoveOwner(this);
    Sdk::OnBannerClickedEvent.RemoveOwner(this);
    Sdk::OnBannerRevenuePaidEvent.RemoveOwner(this);
    AdEvents::OnFullscreenAdStartedEvent.RemoveOwner(this);
    AdEvents::OnFullscreenAdFinishedEvent.RemoveOwner(this);
    VTGameSettings::GameSettingsEvents::GameSettingsUpdated.RemoveOwner(this);
}

void MediationBannersProvider::UpdateWaterfallData()
{
    const auto settings = MediationSupport::CurrentSettings();
    const auto* adSettings = settings ? settings->GetAdSettings() : nullptr;
    // When the settings are not available the existing waterfall stays as it is, or stays unset if
    // there was none. Settings without Android banner rows, however, replace it with an empty one.
    if (adSettings && adSettings->waterfallDataSettings)
    {
        const auto& waterfallSettings = *adSettings->waterfallDataSettings;
        // Static, so that the reference below can bind to it without copying the rows or outliving
        // a temporary.
        static const std::vector<VTGameSettings::Waterfall> none;
        const auto& rows = waterfallSettings.android && waterfallSettings.android->banner
                               ? *waterfallSettings.android->banner
                               : none;
        // Without multiple waterfalls only the first usable row counts, which need not be row 0.
        const int count = waterfallSettings.enableMultipleWaterfalls ? static_cast<int>(rows.size()) : 1;
        m_waterfallData = MediationAdProviderUtils::GetUpdatedWaterfallData(
            rows, count, waterfallSettings.enableWaterfallsShuffle, m_waterfallData);
    }
    // A rebuild may drop or reorder entries, so an index computed for the old list no longer fits.
    UpdateBestWaterfallIndex();
}

void MediationBannersProvider::UpdateBestWaterfallIndex()
{
    BestWaterfallIndex = MediationAdProviderUtils::GetBestWaterfallIndex(m_waterfallData);
}

void MediationBannersProvider::CreateView(const std::string& adUnit)
{
    // The view has to exist before its background can be set.
    Sdk::CreateBanner(adUnit, m_bannerPosition);
    Sdk::SetBannerBackgroundColor(adUnit, engine::Color::white());
}

void MediationBannersProvider::InitialiseBanners()
{
    if (!m_waterfallData) return;
    // Units whose ad was carried over by the rebuild keep their view and loaded ad; creating a
    // view is what makes the SDK load one.
    for (const auto& entry : *m_waterfallData)
        if (!entry.impressionData->IsLoaded() && !entry.impressionData->IsLoading())
            CreateView(entry.adUnitId);
}

std::optional<std::string> MediationBannersProvider::CurrentAdUnit() const
{
    // The upper bound is tested because a settings update can leave a shorter waterfall than the
    // one the index was set for.
    if (!m_waterfallData || m_currentWaterfall < 0 ||
        m_currentWaterfall >= static_cast<int>(m_waterfallData->size()))
        return std::nullopt;
    return (*m_waterfallData)[m_currentWaterfall].adUnitId;
}

void MediationBannersProvider::ShowAds()
{
    // An index of -1 means that no loaded unit reports a revenue, so there is nothing worth
    // showing.
    if (m_isFullScreenAdShowing || BestWaterfallIndex == -1 || !m_waterfallData) return;
    // Read before m_currentWaterfall changes, as CurrentAdUnit depends on it.
    const std::optional<std::string> previous = CurrentAdUnit();
    m_currentWaterfall = BestWaterfallIndex;
    const std::string best = (*m_waterfallData)[BestWaterfallIndex].adUnitId;
    // Only one banner may be on screen: the view that was current gives way.
    if (previous && *previous != best && !m_bannerHasBeenDestroyed) Sdk::HideBanner(*previous);
    if (!m_bannerHasBeenDestroyed)
    {
        Sdk::ShowBanner(best);
    }
    else
    {
        // After StopAds there is no view to show, so a new one is made. It is not shown here: when
        // its ad arrives, OnAdLoaded calls ShowAds again, which then takes the branch above.
        CreateView(best);
        m_bannerHasBeenDestroyed = false;
    }
}

void MediationBannersProvider::StopAds()
{
    if (const auto current = CurrentAdUnit())
    {
        Sdk::DestroyBanner(*current);
        // With the impression gone, the provider has no banner record to give and ignores
        // competitor data until the next load or payment.
        CurrentImpressionData.reset();
        m_currentWaterfall = -1;
    }
    // Set even when no banner was current, so the next ShowAds creates a view instead of showing
    // one.
    m_bannerHasBeenDestroyed = true;
}

void MediationBannersProvider::SetBannersVisible(bool visible)
{
    const auto current = CurrentAdUnit();
    // Without a current unit the request is dropped and not remembered.
    if (!current) return;
    if (visible)
        Sdk::ShowBanner(*current);
    else
        Sdk::HideBanner(*current);
}

void MediationBannersProvider::SetBannerPosition(BannerPosition position)
{
    if (!m_waterfallData) return;
    // Positions other than BOTTOM all map to the top centre.
    const SdkPosition updated =
        position == BannerPosition::BOTTOM ? SdkPosition::BottomCenter : SdkPosition::TopCenter;
    if (updated == m_bannerPosition) return;
    // Hidden views are moved too, so that whichever unit is shown next is already in place. The
    // stored position serves views created later.
    for (const auto& entry : *m_waterfallData)
        Sdk::UpdateBannerPosition(entry.adUnitId, updated);
    m_bannerPosition = updated;
}

void MediationBannersProvider::SetBackgroundColor(const engine::Color& colour)
{
    if (!m_waterfallData) return;
    for (const auto& entry : *m_waterfallData)
        Sdk::SetBannerBackgroundColor(entry.adUnitId, colour);
}

MediationWaterfall MediationBannersProvider::GetWaterfallStatus() const
{
    return m_waterfallData ? *m_waterfallData : MediationWaterfall();
}

void MediationBannersProvider::HandleFullScreenAdStartedEvent(const std::string&)
{
    m_isFullScreenAdShowing = true;
}

void MediationBannersProvider::HandleFullScreenAdFinishedEvent(AdType)
{
    // Clearing the flag shows nothing by itself; the next loaded ad or an explicit ShowAds does.
    m_isFullScreenAdShowing = false;
}

void MediationBannersProvider::OnGameSettingsUpdated()
{
    UpdateWaterfallData();
    InitialiseBanners();
}

MediationWaterfallStatusData* MediationBannersProvider::FindEntry(const std::string& adUnit)
{
    if (!m_waterfallData) return nullptr;
    // The pointer leads into the vector and is valid only until the waterfall is rebuilt, so it
    // must not be kept.
    for (auto& entry : *m_waterfallData)
        if (entry.adUnitId == adUnit) return &entry;
    return nullptr;
}

void MediationBannersProvider::OnAdLoaded(const std::string& adUnit, const std::optional<AdInfo>& adInfo)
{
    auto* entry = FindEntry(adUnit);
    // A settings update can remove a unit while its view is still loading. Such a view belongs to
    // no entry, so it is destroyed.
    if (!entry)
    {
        Sdk::DestroyBanner(adUnit);
        return;
    }
    // The SDK loads banners by itself and reports only the result, so the load is opened and
    // closed in one step and yields practically no duration.
    entry->impressionData->StartLoad();
    entry->impressionData->AdLoaded(adInfo);
    // The current impression is a wrapper of its own, with its own unique id, so that a later
    // payment does not alter the ad info the waterfall ranks by.
    CurrentImpressionData = std::make_shared<MediationImpressionDataWrapper>();
    CurrentImpressionData->StartLoad();
    CurrentImpressionData->AdLoaded(adInfo);
    // The loaded view exists, so the flag is cleared before ShowAds, which would otherwise create
    // another one.
    m_bannerHasBeenDestroyed = false;
    UpdateBestWaterfallIndex();
    ShowAds();
    AdsProviderBase::OnBannerAdLoaded();
}

void MediationBannersProvider::OnAdLoadFailed(const std::string&, const ErrorInfo& error)
{
    // The banner system reloads on its own schedule.
    AdsProviderBase::OnBannerAdLoadFailed(error.message);
}

void MediationBannersProvider::OnAdClicked(const std::string&, const std::optional<AdInfo>&)
{
    AdsProviderBase::OnBannerAdClicked();
}

void MediationBannersProvider::OnAdRevenuePaid(const std::string& adUnit, const std::optional<AdInfo>& adInfo)
{
    if (!adInfo || adUnit.empty() || !FindEntry(adUnit)) return;
    // StopAds drops the impression, and a payment may still arrive after it.
    if (!CurrentImpressionData) CurrentImpressionData = std::make_shared<MediationImpressionDataWrapper>();
    // Every paid impression gets its own unique id.
    CurrentImpressionData->StartLoad();
    // AdLoaded is used in place of AdPaid because only AdLoaded creates a new id.
    CurrentImpressionData->AdLoaded(adInfo);
    AdsProviderBase::OnBannerAdScreenPresented();
    AdsProviderBase::OnBannerAdScreenDismissed();
    // Both reports read the same wrapper, this one directly and the next through the provider, so
    // they carry the same unique id. The wrapper must therefore be filled before either is sent.
    m_adsProvider.SendCustomImpressionData(*CurrentImpressionData, "paid", true);
    AdEvents::SendMediatorRevenuePaidEvent(m_adsProvider.GetCoreBannerImpressionData());
}

} // namespace VTAds
