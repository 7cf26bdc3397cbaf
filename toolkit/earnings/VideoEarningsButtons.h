#pragma once

#include "core/behaviour/BaseBehaviour.h"
#include "engine/core/Object.h"
#include "engine/routines/Routine.h"
#include "settings/sections/GameSettings.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace engine
{
class Button;
class GameObject;
class Text;
} // namespace engine

namespace VTGameCore
{
class AnimatorHelper;
} // namespace VTGameCore

namespace DEZarudiza
{

// The collect button and one rewarded-video button (double, or triple once the player has
// ignored enough doubles for this kind of earnings) at the bottom of a reward pop-up. It pays
// nothing itself: the owner learns the choice and the video outcome through its handlers. A
// video's outcome may arrive after the set is gone; it then still reaches the owner's handler.
class VideoEarningsButtons : public VTCore::BaseBehaviour
{
    ENGINE_COMPONENT(VideoEarningsButtons, "DEZarudiza.VideoEarningsButtons")
public:
    using VideoRewardButtonSettings = VTGameSettings::GameSettings::VideoRewardButtonSettings;

    // The value is also the reward multiplier.
    enum class ButtonTypePressed
    {
        COLLECT = 1,
        DOUBLE = 2,
        TRIPLE = 3,
    };

    using VideoSuccessHandler = std::function<void(ButtonTypePressed, int)>;
    using ButtonClickedHandler = std::function<void(ButtonTypePressed)>;
    using AdFailedHandler = std::function<void()>;
    // How a rewarded video is asked for: location, success, failure.
    using RewardAdRequest =
        std::function<void(const std::string&, std::function<void()>, std::function<void()>)>;

    // One button's parts as the scene wires them.
    struct ButtonConfig
    {
        engine::Ref<VTGameCore::AnimatorHelper> m_anim;
        engine::Ref<engine::Text> m_text;
        engine::Ref<engine::Button> m_button;
        engine::Ref<engine::GameObject> m_visual;

        void SetActive(bool active);
        void SetButtonText(const std::string& text);
        void SetButtonInteractable(bool interactable);
        void PlayAnimation(const std::string& state);
    };

    static constexpr const char* KEY_COLLECT = "Generic.CollectButton";
    static constexpr const char* KEY_DOUBLE = "Generic.DoubleButton";
    static constexpr const char* KEY_TRIPLE = "Generic.TripleButton";

    ButtonConfig m_doubleButton;
    ButtonConfig m_tripleButton;
    ButtonConfig m_collectButton;
    // The facade's rewarded video unless replaced.
    RewardAdRequest m_rewardAdRequest;

    VideoEarningsButtons();

    // Collect only, shown on the next frame.
    void Config(std::int64_t amount, ButtonClickedHandler onButtonClicked);
    // The video button after the settings' delay; the collect button after
    // claimDelayOverrideSeconds when above 0, else after the settings' whole seconds.
    void Config(std::int64_t amount, const VideoRewardButtonSettings& settings,
                ButtonClickedHandler onButtonClicked, VideoSuccessHandler onVideoSuccess, bool forceTriple,
                AdFailedHandler onAdFailed, float claimDelayOverrideSeconds);

    // Bound to the three buttons by the scene.
    void OnCollectPressed();
    void OnDoublePressed();
    void OnTriplePressed();
    // Texts already shown keep the old amount.
    void UpdateAmount(std::int64_t amount) { m_amount = amount; }
    void ResetIgnoreCount();
    int GetNumberOfTimesIgnoredDouble() const;
    static bool HasInternetConnection();
    ButtonTypePressed VideoRewardTryingToShow() const { return m_videoRewardTryingToShow; }

    void ShowCollectButton(float delay);
    void TryShowTriple(bool forceTriple);
    void ShowDoubleButton();
    void ShowTripleButton();
    void OnButtonPressed(ButtonTypePressed type);
    void OnRewardAdPressed(ButtonTypePressed type);
    void CallCloseCallback();
    void OnVideoSuccess() { CallCloseCallback(); }
    void AdFailed();

protected:
    void OnDestroy() override;

private:
    engine::Routine VideoButtonDelay(bool forceTriple);
    engine::Routine CollectButtonDelay(float delay);
    // The close step as a closure over copies, so it may run after this set is destroyed.
    std::function<void()> MakeCloseStep() const;
    std::string EarningsType() const;
    void ShowVideoButton(ButtonConfig& shown, ButtonConfig& hidden, const char* key);

    std::int64_t m_amount = 0;
    ButtonTypePressed m_rewardPressed = ButtonTypePressed::COLLECT;
    ButtonTypePressed m_videoRewardTryingToShow = ButtonTypePressed::DOUBLE;
    VideoSuccessHandler m_videoSuccess;
    AdFailedHandler m_onAdFailed;
    ButtonClickedHandler m_onButtonClicked;
    engine::Coroutine m_collectButtonDelay;
    std::optional<VideoRewardButtonSettings> m_settings;
};

} // namespace DEZarudiza
