/*
 * Keeps the waterfall of full-screen ad units that interstitials and rewarded videos build on, and
 * picks the unit to show. Settings fill m_waterfallData, LoadAd requests the units that aren't
 * ready, and the derived class feeds SDK results back through RecordUnitLoaded, or
 * CountLoadFailure and ScheduleRetry. BestWaterfallIndex is a position in that waterfall, so it
 * has to be worked out again after a change to the list or to an entry's impression.
 */
#include "ads/mediation/MediationFullscreenProvider.h"

#include "ads/mediation/AdsProviderMediation.h"
#include "ads/mediation/MediationFullscreenSupport.h"
#include "settings/sections/GameSettings.h"

namespace VTAds
{

// The waterfall is not filled here: WaterfallRows is pure virtual and can't be reached from a base
// constructor, so the derived constructors call UpdateWaterfallData themselves.
MediationFullscreenProvider::MediationFullscreenProvider(AdsProviderMediation& adsProvider)
    : CurrentImpressionData(std::make_shared<MediationImpressionDataWrapper>()), m_adsProvider(adsProvider)
{
}

std::shared_ptr<MediationImpressionDataWrapper> MediationFullscreenProvider::PendingImpressionData() const
{
    if (BestWaterfallIndex >= 0 && m_waterfallData &&
        BestWaterfallIndex < static_cast<int>(m_waterfallData->size()))
        return (*m_waterfallData)[BestWaterfallIndex].impressionData;
    return std::make_shared<MediationImpressionDataWrapper>();
}

void MediationFullscreenProvider::UpdateWaterfallData()
{
    // Holding the shared pointer keeps the document, and the rows referenced below, alive for the
    // whole call.
    const auto settings = MediationSupport::CurrentSettings();
    const auto* adSettings = settings ? settings->GetAdSettings() : nullptr;
    if (adSettings && adSettings->waterfallDataSettings)
    {
        const auto& waterfallSettings = *adSettings->waterfallDataSettings;
        // Static because `rows` binds by reference; a format without units then reads as an empty
        // list and nothing is copied.
        static const std::vector<VTGameSettings::Waterfall> none;
        const auto* found = waterfallSettings.android ? WaterfallRows(*waterfallSettings.android) : nullptr;
        const auto& rows = found ? *found : none;
        // Three rows give 3 with multiple waterfalls on; with them off, the format's own count
        // applies, 1 by default.
        const int count = waterfallSettings.enableMultipleWaterfalls ? static_cast<int>(rows.size())
                                                                     : SingleWaterfallCount(*adSettings);
        m_waterfallData = MediationAdProviderUtils::GetUpdatedWaterfallData(
            rows, count, waterfallSettings.enableWaterfallsShuffle, m_waterfallData);
    }
    UpdateBestWaterfallIndex();
}

void MediationFullscreenProvider::UpdateBestWaterfallIndex()
{
    BestWaterfallIndex = MediationAdProviderUtils::GetBestWaterfallIndex(m_waterfallData);
}

void MediationFullscreenProvider::LoadAd()
{
    if (!m_waterfallData) return;
    for (auto& entry : *m_waterfallData)
    {
        if (IsUnitReady(entry.adUnitId)) continue;
        // Started before the request, so that a result finds the load already begun, however soon
        // it comes.
        entry.impressionData->StartLoad();
        LoadUnit(entry.adUnitId);
    }
    NotifyLoadStarted();
}

bool MediationFullscreenProvider::IsAdReady() const
{
    return BestWaterfallIndex >= 0 && m_waterfallData &&
           IsUnitReady((*m_waterfallData)[BestWaterfallIndex].adUnitId);
}

MediationWaterfall MediationFullscreenProvider::GetWaterfallStatus() const
{
    return m_waterfallData ? *m_waterfallData : MediationWaterfall();
}

void MediationFullscreenProvider::OnGameSettingsUpdated()
{
    UpdateWaterfallData();
    LoadAd();
}

void MediationFullscreenProvider::OnApplicationPause(bool isPaused)
{
    if (!m_waterfallData) return;
    for (auto& entry : *m_waterfallData)
        entry.impressionData->OnApplicationPause(isPaused);
}

engine::Coroutine MediationFullscreenProvider::WaitAndDo(float time, std::function<void()> action)
{
    return MediationSupport::WaitAndDo(time, m_lifetime, std::move(action));
}

// The pointer leads into the waterfall's vector, so use it at once; UpdateWaterfallData can
// replace the vector.
MediationWaterfallStatusData* MediationFullscreenProvider::FindEntry(const std::string& adUnit)
{
    if (!m_waterfallData) return nullptr;
    for (auto& entry : *m_waterfallData)
        if (entry.adUnitId == adUnit) return &entry;
    return nullptr;
}

void MediationFullscreenProvider::RecordUnitLoaded(const std::string& adUnit,
                                                   const std::optional<AdInfo>& adInfo)
{
    m_retryAttempt = 0;
    if (auto* entry = FindEntry(adUnit))
    {
        // A reference of its own keeps the impression alive during the send even if the entry gets
        // a new wrapper meanwhile.
        const auto wrapper = entry->impressionData;
        wrapper->AdLoaded(adInfo);
        m_adsProvider.SendCustomImpressionData(*wrapper, "loaded", false);
    }
    UpdateBestWaterfallIndex();
}

float MediationFullscreenProvider::CountLoadFailure()
{
    // Counts failed units, not rounds: three units failing together raise it to 3 while the first
    // one's 2-second retry waits, so the next failure is the fourth and asks for 16 seconds.
    ++m_retryAttempt;
    return MediationSupport::RetryDelaySeconds(m_retryAttempt, MAX_RETRY_EXPONENT);
}

void MediationFullscreenProvider::ScheduleRetry(float delay)
{
    if (m_retryPending) return;
    m_retryPending = true;
    WaitAndDo(delay,
              [this]
              {
                  // Cleared before loading, or a failure reported during LoadAd would not schedule
                  // the next retry.
                  m_retryPending = false;
                  LoadAd();
              });
}

bool MediationFullscreenProvider::RecordRevenuePaid(const std::optional<AdInfo>& adInfo)
{
    if (!adInfo) return false;
    CurrentImpressionData->AdPaid(adInfo);
    CurrentImpressionData->SetAdLocation(m_currentAdLocation);
    m_adsProvider.SendCustomImpressionData(*CurrentImpressionData, "paid", true);
    return true;
}

} // namespace VTAds
