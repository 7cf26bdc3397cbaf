#pragma once

#include "engine/core/Object.h"
#include "engine/scene/Component.h"

#include <string>

namespace engine
{
class Text;
} // namespace engine

namespace Tazzaroll
{

// The controls of the settings window: the sound and vibration switches, the privacy choices and
// the feedback mail.
class SettingsManager : public engine::Behaviour
{
    ENGINE_COMPONENT(SettingsManager, "Tazzaroll.SettingsManager")
public:
    static constexpr const char* KEY_EMAIL_RECIPIENT = "Feedback.EmailRecipient";
    static constexpr const char* KEY_EMAIL_SUBJECT = "Feedback.EmailSubject";
    static constexpr const char* KEY_GAME_NAME = "Generic.GameName";
    static constexpr const char* KEY_EMAIL_BODY = "SettingsScreen.EmailBody";
    // The channel the café's ambience loops on.
    static constexpr int AMBIENCE_CHANNEL = 3;

    engine::Ref<engine::Text> m_privacyText;

    void OpenPrivacyPolicy();
    void OpenFeedback();
    // Form encoding, then every "+" as "%20": blanks reach the mail as blanks, a written plus
    // stays a plus.
    static std::string MyEscapeURL(const std::string& url);
    void ToggleSound();
    void ToggleHaptics();
    void CloseSettings();

protected:
    void OnEnable() override;
};

} // namespace Tazzaroll
