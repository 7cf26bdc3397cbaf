/*
 * Shows a collect button and a double or triple video button after separate delays, and turns
 * presses into callbacks for the owner. Config stores the amount, settings and handlers, then
 * starts the delay coroutines; the video one ends by choosing which offer to show. A press
 * notifies the owner and plays a sound, after which collect runs the close step at once while the
 * video buttons hand it to the ad request as the success callback. The saved count of ignored
 * doubles links one showing to the next: the close step updates it and the next choice reads it.
 */
#include "toolkit/earnings/VideoEarningsButtons.h"

#include "core/facade/Vantoro.h"
#include "core/save/project/BucketGameplaySubmodule.h"
#include "engine/core/Application.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "services/animation/AnimatorHelper.h"
#include "services/audio/AudioAccess.h"
#include "services/audio/AudioSoundList.h"

#include <string>

namespace DEZarudiza
{
namespace
{

using Keys = Tazzaroll::BucketGameplaySubmodule;
using VTCore::Vantoro;
constexpr int kSfxChannel = 2;

std::string ButtonText(const char* key, std::int64_t amount)
{
    return Vantoro::GetLocalisedText(key, {std::to_string(amount)});
}

} // namespace

void VideoEarningsButtons::ButtonConfig::SetActive(bool active)
{
    if (engine::GameObject* visual = m_visual.Get()) visual->SetActive(active);
}

void VideoEarningsButtons::ButtonConfig::SetButtonText(const std::string& text)
{
    if (engine::Text* label = m_text.Get()) label->SetText(text);
}

void VideoEarningsButtons::ButtonConfig::SetButtonInteractable(bool interactable)
{
    if (engine::Button* button = m_button.Get()) button->SetInteractable(interactable);
}

void VideoEarningsButtons::ButtonConfig::PlayAnimation(const std::string& state)
{
    if (VTGameCore::AnimatorHelper* anim = m_anim.Get()) anim->Play(state);
}

// Ads go through a replaceable function, so the rest of the class never calls the facade's ad
// method directly.
VideoEarningsButtons::VideoEarningsButtons()
    : m_rewardAdRequest(
          [](const std::string& location, std::function<void()> success, std::function<void()> fail)
          { Vantoro::ShowRewardAd(location, std::move(success), std::move(fail)); })
{
}

void VideoEarningsButtons::OnDestroy()
{
    // The pending delay would otherwise go on to show a button of a destroyed set.
    if (m_collectButtonDelay) StopCoroutine(m_collectButtonDelay);
    BaseBehaviour::OnDestroy();
}

void VideoEarningsButtons::Config(std::int64_t amount, ButtonClickedHandler onButtonClicked)
{
    m_amount = amount;
    m_onButtonClicked = std::move(onButtonClicked);
    m_doubleButton.SetActive(false);
    m_tripleButton.SetActive(false);
    ShowCollectButton(0.f);
}

void VideoEarningsButtons::Config(std::int64_t amount, const VideoRewardButtonSettings& settings,
                                  ButtonClickedHandler onButtonClicked, VideoSuccessHandler onVideoSuccess,
                                  bool forceTriple, AdFailedHandler onAdFailed,
                                  float claimDelayOverrideSeconds)
{
    m_amount = amount;
    m_settings = settings;
    m_onButtonClicked = std::move(onButtonClicked);
    m_videoSuccess = std::move(onVideoSuccess);
    m_onAdFailed = std::move(onAdFailed);
    // The settings must be stored before this, since the coroutine reads its delay and the ignore
    // target from m_settings.
    StartCoroutine(VideoButtonDelay(forceTriple));
    // The division drops the part below a full second, so 2500 waits 2 s. An override keeps its
    // fraction: 1.5 waits 1.5 s.
    ShowCollectButton(claimDelayOverrideSeconds > 0.f
                          ? claimDelayOverrideSeconds
                          : static_cast<float>(settings.collectButtonDelayTime / 1000));
}

engine::Routine VideoEarningsButtons::VideoButtonDelay(bool forceTriple)
{
    // Both video buttons stay hidden through the delay, so neither can be pressed before the
    // choice is made.
    m_doubleButton.SetActive(false);
    m_tripleButton.SetActive(false);
    const auto wholeSeconds = m_settings ? m_settings->doubleTripleButtonDelayTime / 1000 : 0;
    co_yield engine::WaitForSecondsRealtime{static_cast<float>(wholeSeconds)};
    TryShowTriple(forceTriple);
}

void VideoEarningsButtons::ShowCollectButton(float delay)
{
    m_collectButton.SetActive(false);
    // A delay left from an earlier call would show the button too soon, so it is stopped before
    // the new one starts.
    if (m_collectButtonDelay) StopCoroutine(m_collectButtonDelay);
    m_collectButtonDelay = StartCoroutine(CollectButtonDelay(delay));
    m_collectButton.SetButtonText(ButtonText(KEY_COLLECT, m_amount));
}

engine::Routine VideoEarningsButtons::CollectButtonDelay(float delay)
{
    co_yield engine::WaitForSecondsRealtime{delay};
    m_collectButton.SetActive(true);
}

std::string VideoEarningsButtons::EarningsType() const
{
    return m_settings ? m_settings->earningsType.value_or("") : std::string();
}

int VideoEarningsButtons::GetNumberOfTimesIgnoredDouble() const
{
    return Vantoro::GetInt(Keys::DOUBLE_BUTTON_IGNORE_COUNT, 0, EarningsType());
}

void VideoEarningsButtons::ResetIgnoreCount()
{
    Vantoro::SetInt(Keys::DOUBLE_BUTTON_IGNORE_COUNT, 0, EarningsType());
}

bool VideoEarningsButtons::HasInternetConnection()
{
    return engine::Application::internetReachability() != engine::NetworkReachability::NotReachable;
}

void VideoEarningsButtons::TryShowTriple(bool forceTriple)
{
    // With a target of 3, counts 0 to 2 offer the double and 3 or more the triple. Without
    // settings the target is 0, which a count of 0 already meets.
    const int target = m_settings ? m_settings->ignoreDoubleTargetShowTriple : 0;
    if (forceTriple || GetNumberOfTimesIgnoredDouble() >= target)
    {
        // Recorded before showing, because the close step later needs to know which offer was on
        // screen, whichever button was pressed.
        m_videoRewardTryingToShow = ButtonTypePressed::TRIPLE;
        ShowTripleButton();
    }
    else
    {
        m_videoRewardTryingToShow = ButtonTypePressed::DOUBLE;
        ShowDoubleButton();
    }
}

void VideoEarningsButtons::ShowVideoButton(ButtonConfig& shown, ButtonConfig& hidden, const char* key)
{
    // Counts offers, not presses: it goes up each time a video button is shown, even if the player
    // then collects.
    Vantoro::IncreaseRewardAdOfferedCount();
    shown.SetActive(true);
    hidden.SetActive(false);
    shown.SetButtonText(ButtonText(key, m_amount));
    shown.SetButtonInteractable(true);
}

void VideoEarningsButtons::ShowDoubleButton()
{
    ShowVideoButton(m_doubleButton, m_tripleButton, KEY_DOUBLE);
}

void VideoEarningsButtons::ShowTripleButton()
{
    ShowVideoButton(m_tripleButton, m_doubleButton, KEY_TRIPLE);
}

void VideoEarningsButtons::OnCollectPressed()
{
    OnButtonPressed(ButtonTypePressed::COLLECT);
}

void VideoEarningsButtons::OnDoublePressed()
{
    // Offline, the press ends here with a pop-up. The owner's handler, the sound and the ad
    // request are all skipped, and the button stays usable for another try.
    if (!HasInternetConnection())
    {
        Vantoro::ShowPopUpInfo({});
        return;
    }
    OnButtonPressed(ButtonTypePressed::DOUBLE);
}

void VideoEarningsButtons::OnTriplePressed()
{
    if (!HasInternetConnection())
    {
        Vantoro::ShowPopUpInfo({});
        return;
    }
    OnButtonPressed(ButtonTypePressed::TRIPLE);
}

void VideoEarningsButtons::OnButtonPressed(ButtonTypePressed type)
{
    // The owner hears of the press first, before the reward is recorded and before an ad or the
    // close step begins.
    if (m_onButtonClicked) m_onButtonClicked(type);
    if (VTCore::Zirodadu::AudioAccess* audio = VTCore::Zirodadu::Audio())
        if (VTAudio::AudioSoundList* sounds = audio->AudioSoundList())
            Vantoro::PlayOneShotSFX(&sounds->ButtonPositive, 1.f, kSfxChannel, 1.f);
    // Must be set before the switch, since the close step copies it and passes it on as the
    // multiplier.
    m_rewardPressed = type;
    switch (type)
    {
    case ButtonTypePressed::TRIPLE:
        OnRewardAdPressed(type);
        // The count is cleared on the press itself, without waiting to learn whether the video was
        // watched.
        ResetIgnoreCount();
        break;
    case ButtonTypePressed::DOUBLE:
        OnRewardAdPressed(type);
        break;
    case ButtonTypePressed::COLLECT:
        CallCloseCallback();
        break;
    }
}

void VideoEarningsButtons::OnRewardAdPressed(ButtonTypePressed type)
{
    const std::string location = !m_settings ? std::string()
                                 : type == ButtonTypePressed::TRIPLE
                                     ? m_settings->adLocationTriple.value_or("")
                                     : m_settings->adLocationDouble.value_or("");
    // Set here as well because this method is public and may be called without OnButtonPressed;
    // MakeCloseStep copies the value just below.
    m_rewardPressed = type;
    // A local copy lets the failure callback work without touching this object, which may be gone
    // by then.
    AdFailedHandler failed = m_onAdFailed;
    m_rewardAdRequest(location, MakeCloseStep(),
                      [failed]
                      {
                          if (failed) failed();
                      });
}

std::function<void()> VideoEarningsButtons::MakeCloseStep() const
{
    // The values are frozen when the closure is made, so a later Config or press does not change
    // what an ad in progress reports.
    return [settings = m_settings, pressed = m_rewardPressed, offered = m_videoRewardTryingToShow,
            videoSuccess = m_videoSuccess]
    {
        const std::string earningsType = settings ? settings->earningsType.value_or("") : std::string();
        // Anything but a double press counts as ignoring the double: collecting at a count of 2
        // saves 3.
        if (pressed != ButtonTypePressed::DOUBLE && settings)
            Vantoro::IncrementAndSetInt(Keys::DOUBLE_BUTTON_IGNORE_COUNT, 0, earningsType, 1);
        // Comes after the increment so that the reset wins. Once a triple was offered and the
        // setting asks for it, the count ends at 0, even if the player only collected.
        if (offered == ButtonTypePressed::TRIPLE && settings && settings->resetDoubleIgnoreCount)
            Vantoro::SetInt(Keys::DOUBLE_BUTTON_IGNORE_COUNT, 0, earningsType);
        // The second argument is the multiplier taken from the enum value, so TRIPLE passes 3 and
        // a plain collect passes 1.
        if (videoSuccess) videoSuccess(pressed, static_cast<int>(pressed));
    };
}

void VideoEarningsButtons::CallCloseCallback()
{
    // Collecting needs no ad, so the step is built and run at once. The owner's video success
    // handler therefore also receives plain collects.
    MakeCloseStep()();
}

void VideoEarningsButtons::AdFailed()
{
    if (m_onAdFailed) m_onAdFailed();
}

} // namespace DEZarudiza
