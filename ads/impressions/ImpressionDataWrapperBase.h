/*
 * Holds the ad data, unique id, time stamps and competitor data of one ad. StartLoad opens a load
 * and the subclass closes it in AdLoaded, which has to fill m_impressionData and m_loadedTime,
 * because this base writes neither and IsLoaded and GetLoadDuration depend on them. AdPaid then
 * brings the ad data of the payment.
 */
#pragma once

#include "ads/impressions/CoreCompetitorImpressionData.h"
#include "core/time/TimeUtils.h"

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

namespace VTAds
{

// Follows one ad of one ad unit from its load request to its payment. T is the SDK's ad data.
template <typename T> class ImpressionDataWrapperBase
{
public:
    virtual ~ImpressionDataWrapperBase() = default;

    std::optional<std::string> AdImpressionLocation;

    virtual void StartLoad()
    {
        m_loading = true;
        m_loadStartTime = Now();
    }
    virtual const std::optional<T>& GetImpressionData() const { return m_impressionData; }
    // Time spent paused does not count as load time.
    virtual void OnApplicationPause(bool isPaused)
    {
        // The start moves forward by the length of the pause. A load started at 1000, paused at
        // 3000 and resumed at 8000 gets the start 6000, so an ad loaded at 7500 took 1500 ms.
        if (isPaused)
            m_lastPauseTime = Now();
        else if (m_loading)
            m_loadStartTime += Now() - m_lastPauseTime;
    }
    virtual std::optional<std::int64_t> GetLoadDuration() const
    {
        // During a reload the loaded stamp still belongs to the previous ad and lies before the
        // new start, so there is no duration until AdLoaded runs again. Equal stamps give none
        // either.
        if (m_loadedTime > 0 && m_loadStartTime > 0 && m_loadStartTime < m_loadedTime)
            return m_loadedTime - m_loadStartTime;
        return std::nullopt;
    }
    virtual void SetAdLocation(const std::string& location) { AdImpressionLocation = location; }
    virtual void SetCompetitorImpressionData(CoreCompetitorImpressionData competitorData)
    {
        m_competitorImpressionData = std::move(competitorData);
    }
    virtual const std::optional<std::string>& GetAdUniqueID() const { return m_adUniqueId; }
    virtual bool IsLoaded() const { return m_impressionData.has_value(); }
    virtual const CoreCompetitorImpressionData& GetCompetitorImpressionData() = 0;
    virtual void AdLoaded(const std::optional<T>& impressionData) = 0;
    virtual void AdPaid(const std::optional<T>& impressionData) = 0;
    virtual std::optional<double> GetRevenue() const = 0;
    virtual std::string GetJsonRepresentation() const = 0;

protected:
    static std::int64_t Now() { return VTCore::TimeUtils::GetEpochTimeMills(); }

    std::optional<T> m_impressionData;
    std::optional<std::string> m_adUniqueId;
    bool m_loading = false;
    // Epoch milliseconds.
    std::int64_t m_loadStartTime = 0;
    std::int64_t m_loadedTime = 0;
    std::int64_t m_lastPauseTime = 0;
    std::optional<CoreCompetitorImpressionData> m_competitorImpressionData;
};

} // namespace VTAds
