#pragma once

#include "ads/VideoResult.h"
#include "ads/systems/AdSystemBase.h"
#include "ads/systems/RewardAdBlocker.h"
#include "engine/core/Object.h"

#include <functional>
#include <string>
#include <vector>

namespace VTAds
{

struct CoreAdImpressionData;

// Shows rewarded videos through the provider that wins the rewarded waterfall and tells the
// requester how each ended. Rewarded videos are neither paced nor switched off by the no-ads
// switch. While a video is awaited, the reward-ad blocker may stand and retry it. Every request
// gets exactly one result.
class AdSystemRewardVideos : public AdSystemBase, public RewardAdBlocker::IDelegate
{
public:
    using VideoResultHandler = std::function<void(VideoResult)>;

    // Gives the blocker's template (a prefab path; empty for none).
    class IDelegate
    {
    public:
        virtual ~IDelegate() = default;
        virtual std::string GetRewardAdBlocker() = 0;
    };

    // A named reward at a placement; the show path does not use it.
    class AdPlacement
    {
    public:
        AdPlacement(std::string placementName, std::string rewardName, int rewardAmount)
            : RewardName(std::move(rewardName)), RewardAmount(rewardAmount),
              PlacementName(std::move(placementName))
        {
        }
        // "placement : reward : amount"
        std::string ToString() const;

        std::string RewardName;
        int RewardAmount = 0;
        std::string PlacementName;
    };

    static constexpr const char* AD_UNIT_TYPE_REWARD = "reward";
    static constexpr int ERROR_CODE_NO_INTERNET = 520;

    AdSystemRewardVideos();
    ~AdSystemRewardVideos() override;

    void Initialise(const std::vector<AdsProviderBase*>& providers, IDelegate* del);
    void ShowRewardAd(const std::string& location, VideoResultHandler onFinish);

    void RetryRewardVideo() override;
    void KillRewardAdBlocker() override;
    void RemoveRewardAdBlocker();
    void ShowRewardAdBlocker();
    void CallRewardCallback(VideoResult result);
    bool TryShowXPromoAd(bool noFill, std::string& cause);

    void InitialiseProviders(const std::vector<AdsProviderBase*>& providers) override;
    const std::vector<std::string>* GetWaterfallFromAdsPlacementProvider(
        const VTGameSettings::AdPlacementProviderWaterfall& settings) override;
    void DealProviderAd() override;
    std::unique_ptr<VTAnalytics::Analytics::AdSchema> GetNewAdSchema(bool isXPromoAd) override;
    void SetAdUniqueIDToSchema(bool isXPromoAd, VTAnalytics::Analytics::AdSchema& schema) override;

    // The blocker on screen, or null.
    RewardAdBlocker* Blocker() const { return m_rewardAdBlocker.Get(); }
    bool HasPendingRequest() const { return static_cast<bool>(m_adCallback); }

private:
    void AdLoadedEvent();
    void AdStartedEvent();
    void AdSkippedEvent(bool isXPromoAd);
    void AdRewardedEvent(bool isXPromoAd);
    void AdShowFailedEvent(int errorCode, const std::string& message, bool isXPromoAd);
    void AdClickedEvent();
    // Takes the pending handler and runs it with the result; an exception it throws is logged.
    void AnswerRequester(VideoResult result);

    VideoResultHandler m_adCallback;
    IDelegate* m_delegate = nullptr;
    engine::Ref<RewardAdBlocker> m_rewardAdBlocker;
};

} // namespace VTAds
