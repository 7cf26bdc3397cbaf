#pragma once

#include "core/ui/PopUpBase.h"
#include "engine/core/Object.h"

#include <string>

namespace VTUI
{

// The framework's settings popup: switches for sound effects, music and haptics, the privacy
// button, the subscription-management link and the support e-mail. It keeps no state: every
// switch reads and changes its service through the facade.
class PopUpSettings : public VTCore::PopUpBase
{
    ENGINE_COMPONENT(PopUpSettings, "VTUI.PopUpSettings")
public:
    static constexpr const char* PREFAB_NAME = "Prefabs/Popups/PopUpSettings";
    static constexpr const char* ANIM_ON = "On";
    static constexpr const char* ANIM_OFF = "Off";
    static constexpr const char* ANIM_SLIDEON = "SlideOn";
    static constexpr const char* ANIM_SLIDEOFF = "SlideOff";
    static constexpr const char* TEXT_EMAIL_RECIPIENT = "SettingsScreen.EmailRecipient";
    static constexpr const char* TEXT_EMAIL_SUBJECT = "SettingsScreen.EmailSubject";
    static constexpr const char* TEXT_EMAIL_BODY = "SettingsScreen.EmailBody";
    static constexpr const char* TEXT_GAMENAME = "Generic.GameName";

    // Editor-set parts.
    engine::Ref<VTCore::UIAnimator> m_soundToggle;
    engine::Ref<VTCore::UIAnimator> m_musicToggle;
    engine::Ref<VTCore::UIAnimator> m_hapticToggle;
    engine::Ref<engine::GameObject> m_hapticToggleGroup;
    engine::Ref<engine::GameObject> m_privacyPolicyButton;
    engine::Ref<engine::GameObject> m_subscriptionLink;
    engine::Ref<engine::GameObject> m_feedbackButton;

    void Start() override;

    void ConfigureSound();
    void ConfigureHaptic();
    void ConfigurePrivacyPolicy();
    void ConfigureSubscriptionLink();
    void ConfigureFeedback() {}

    void OnSoundTogglePressed();
    void OnMusicTogglePressed();
    void OnHapticTogglePressed();
    void OnPrivacyPolicyPressed();
    void OnSubscriptionLinkPressed();
    void OnEmailPressed();
    void OnClosePressed();
    void CreateEmail();
    static std::string MyEscapeURL(const std::string& text);
};

// Opens the settings popup.
class SettingsButton : public engine::Behaviour
{
    ENGINE_COMPONENT(SettingsButton, "VTUI.SettingsButton")
public:
    void OnPress();
};

} // namespace VTUI
