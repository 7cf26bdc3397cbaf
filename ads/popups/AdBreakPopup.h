#pragma once

#include "ads/VideoResult.h"
#include "core/ui/PopUpBase.h"
#include "engine/core/Object.h"
#include "engine/routines/Routine.h"

#include <cstdint>
#include <functional>
#include <string>

namespace engine
{
class GameObject;
class Image;
class Text;
} // namespace engine

namespace VTAds
{

// The pop-up that can stand before an interstitial and pays a share of the player's balance
// for it: collected at once, after a rewarded video for a larger share, or on its own after the
// autoplay delay. The reward is paid before the interstitial shows. Its timers run in real time
// on the shared routine host.
class AdBreakPopup : public VTCore::PopUpBase
{
    ENGINE_COMPONENT(AdBreakPopup, "VTAds.AdBreakPopup")
public:
    using Callback = std::function<void()>;

    static constexpr const char* AD_BREAK_RV_LOCATION = "ad_break_popup";
    static constexpr const char* REWARD_EARNED_CONTEXT = "ad_break_popup";
    static constexpr const char* REWARD_TYPE_COLLECT = "collect";
    static constexpr const char* TEXT_COLLECT = "AdBreakPopup.CollectButton";
    static constexpr const char* TEXT_CONTINUE = "AdBreakPopup.ContinueButton";

    // A game that keeps the balance the reward is a share of, and pays the reward itself from
    // AdEvents::AdBreakFinishedEvent in the currency the player sees. With one set, the reward is
    // sized from its balance and the bank is left alone, so that it is paid once.
    class IRewardKeeper
    {
    public:
        virtual ~IRewardKeeper() = default;
        virtual double RewardBalance() const = 0;
    };
    // Null gives the reward back to the bank's game reward currency. Each engine starts without.
    static void SetRewardKeeper(IRewardKeeper* keeper);
    static IRewardKeeper* RewardKeeper();

    // Editor values.
    engine::Ref<engine::GameObject> m_rewardButton;
    engine::Ref<engine::GameObject> m_noThanksButton;
    engine::Ref<engine::GameObject> m_interstitialRewardCoinDisplayUI;
    engine::Ref<engine::GameObject> m_collectButton;
    engine::Ref<engine::Text> m_interstitialRewardText;
    engine::Ref<engine::Text> m_rvRewardText;
    engine::Ref<engine::Text> m_noThanksRewardText;
    engine::Ref<engine::Text> m_collectButtonText;
    engine::Ref<engine::Image> m_adBreakPopUpBackgroundImage;

    // The show handler starts the interstitial; the reward callback is the interstitial
    // requester's finished handler, run when the player takes the rewarded video instead.
    void Initialize(Callback interstitialAdShowHandler, Callback rewardAdCallback);
    void OnCollectButtonPressed();
    void OnRewardAdButtonPressed();
    void OnNoThanksButtonPressed();
    void OnRewardAdFinished(VideoResult result);
    void GiveAdWatchedReward();
    void SetAdBreakPopupSettingsValues();
    void SetupBackgroundColourAndTransparency();
    void SetEarningsText();
    void SetCollectButtonText();
    void SetPopupDataIfRVOptionEnabled();
    void TriggerInterstitialAd();

    float moneyEarnedInt() const { return m_moneyEarnedInt; }
    float moneyEarnedRV() const { return m_moneyEarnedRV; }
    bool rvOptionEnabled() const { return m_enableRVOption; }

protected:
    void OnEnable() override;
    void OnDestroy() override;

private:
    static engine::Routine TriggerInterstitialAdShowCallback(engine::Ref<AdBreakPopup> popup, float seconds);
    static engine::Routine EnableNoThanksButtonAfterDelay(engine::Ref<AdBreakPopup> popup, float seconds);
    static void StopRoutine(engine::Coroutine& routine);
    // round(percentage x balance / 100 / 10) x 10, halves to even, then at least the minimum.
    static float RewardAmount(float percentage, float balance, int minimum);
    void RunShowHandler();
    // Ends the pop-up once: later presses during its outro do nothing.
    bool BeginEnding();

    std::string m_location;
    std::string m_backgroundColorHexCode;
    engine::Coroutine m_noThanksDelayCoroutine;
    engine::Coroutine m_showIntCoroutine;
    Callback m_interstitialAdShowHandler;
    Callback m_rewardAdCallback;
    bool m_enableRVOption = false;
    bool m_isCollectButtonEnabled = false;
    bool m_noRewardOffered = false;
    int m_minRewardAmountInt = 0;
    int m_minRewardAmountRV = 0;
    int m_backgroundTransparency = 0;
    float m_rewardPercentageInt = 0.f;
    float m_rewardPercentageRV = 0.f;
    float m_moneyEarnedInt = 0.f;
    float m_moneyEarnedRV = 0.f;
    std::int64_t m_autoplayIntAfterMs = 0;
    std::int64_t m_delayUntilNoThanksMs = 0;
    bool m_ending = false;
};

} // namespace VTAds
