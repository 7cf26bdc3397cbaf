/*
 * Fills the settings popup from the services when it starts and passes each press on to the
 * service concerned. Start runs the Configure methods, which decide what is shown and put the
 * switches in their resting state. The toggle handlers then flip a service setting, read it back,
 * and play the slide and sound that match the result. Services are fetched from the facade on each
 * use and checked for null, so the popup still opens when some are absent.
 */
#include "services/ui/PopUpSettings.h"

#include "core/facade/CoreAccess.h"
#include "core/text/CompositeFormat.h"
#include "core/ui/UIAnimator.h"
#include "engine/core/Application.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "market/MarketAccess.h"
#include "server/ServerAccess.h"
#include "services/audio/AudioAccess.h"
#include "services/consent/GDPRAccess.h"
#include "services/haptics/HapticsAccess.h"
#include "services/ui/UISounds.h"
#include "services/ui/UIText.h"
#include "settings/GameSettingsAccess.h"
#include "settings/sections/GameSettings.h"

namespace VTUI
{

using VTCore::Zirodadu;

namespace
{
// An empty reference is ignored, so a prefab may leave the part unset.
void SetActive(const engine::Ref<engine::GameObject>& object, bool active)
{
    if (engine::GameObject* o = object.Get()) o->SetActive(active);
}
void SetToggleShown(const engine::Ref<VTCore::UIAnimator>& toggle, bool shown)
{
    if (VTCore::UIAnimator* t = toggle.Get()) t->gameObject()->SetActive(shown);
}
void Play(const engine::Ref<VTCore::UIAnimator>& toggle, const char* state)
{
    if (VTCore::UIAnimator* t = toggle.Get()) t->PlayAnimation(state, nullptr);
}
// The slide of a switch just flipped, with its sound.
void Slid(const engine::Ref<VTCore::UIAnimator>& toggle, bool nowOn)
{
    Play(toggle, nowOn ? PopUpSettings::ANIM_SLIDEON : PopUpSettings::ANIM_SLIDEOFF);
    nowOn ? PlayButtonPositive() : PlayButtonNegative();
}
} // namespace

void PopUpSettings::Start()
{
    ConfigureSound();
    ConfigureHaptic();
    ConfigurePrivacyPolicy();
    ConfigureSubscriptionLink();
    PlayButtonPositive();
}

void PopUpSettings::ConfigureSound()
{
    Zirodadu::GameSettingsAccess* settingsAccess = Zirodadu::GameSettings();
    const auto document = settingsAccess ? settingsAccess->GetGameSettings() : nullptr;
    // A missing document or a missing audio section counts as permission. Only a section that says
    // false hides the switch, and the same holds for music below.
    const bool sfxAllowed = !document || !document->audioSettings || document->audioSettings->enableSFX;
    const bool musicAllowed = !document || !document->audioSettings || document->audioSettings->enableMusic;
    SetToggleShown(m_soundToggle, sfxAllowed);
    SetToggleShown(m_musicToggle, musicAllowed);
    Zirodadu::AudioAccess* audio = Zirodadu::Audio();
    // Visibility is settled before this exit, so without the audio service an allowed switch is
    // still shown but gets no state.
    if (!audio) return;
    // Opening the popup uses the plain On and Off states; the slide states are kept for a press.
    if (sfxAllowed) Play(m_soundToggle, audio->SFXEnabled() ? ANIM_ON : ANIM_OFF);
    if (musicAllowed) Play(m_musicToggle, audio->MusicEnabled() ? ANIM_ON : ANIM_OFF);
}

void PopUpSettings::ConfigureHaptic()
{
    Zirodadu::HapticsAccess* haptics = Zirodadu::Haptics();
    SetActive(m_hapticToggleGroup, haptics && haptics->GetSupported());
    VTCore::UIAnimator* toggle = m_hapticToggle.Get();
    // Must come after the group has been switched above: a toggle under a hidden group is inactive
    // in the hierarchy by now and gets no animation.
    if (haptics && toggle && toggle->gameObject()->activeInHierarchy())
        Play(m_hapticToggle, haptics->GetEnabled() ? ANIM_ON : ANIM_OFF);
}

void PopUpSettings::ConfigurePrivacyPolicy()
{
    engine::GameObject* button = m_privacyPolicyButton.Get();
    Zirodadu::GDPRAccess* gdpr = Zirodadu::GDPR();
    if (!button || !gdpr) return;
    if (engine::Text* text = button->GetComponentInChildren<engine::Text>(true))
        text->SetText(gdpr->GetPrivacyButtonText());
}

void PopUpSettings::ConfigureSubscriptionLink()
{
    Zirodadu::MarketAccess* market = Zirodadu::Market();
    // A missing market service hides the link in the same way as disabled subscriptions.
    SetActive(m_subscriptionLink, market && market->GetSubscriptionsEnabled());
}

void PopUpSettings::OnSoundTogglePressed()
{
    Zirodadu::AudioAccess* audio = Zirodadu::Audio();
    if (!audio) return;
    audio->SetSFXEnabled(!audio->SFXEnabled());
    // The state is read back from the service instead of reusing the requested value, so the
    // switch shows what the service really holds even if it did not take the change.
    Slid(m_soundToggle, audio->SFXEnabled());
}

void PopUpSettings::OnMusicTogglePressed()
{
    Zirodadu::AudioAccess* audio = Zirodadu::Audio();
    if (!audio) return;
    audio->SetMusicEnabled(!audio->MusicEnabled());
    Slid(m_musicToggle, audio->MusicEnabled());
}

void PopUpSettings::OnHapticTogglePressed()
{
    Zirodadu::HapticsAccess* haptics = Zirodadu::Haptics();
    if (!haptics) return;
    haptics->SetEnabled(!haptics->GetEnabled());
    Slid(m_hapticToggle, haptics->GetEnabled());
}

void PopUpSettings::OnPrivacyPolicyPressed()
{
    if (Zirodadu::GDPRAccess* gdpr = Zirodadu::GDPR()) gdpr->OnPrivacyButtonClicked();
}

void PopUpSettings::OnSubscriptionLinkPressed()
{
    if (Zirodadu::MarketAccess* market = Zirodadu::Market()) market->OpenAppSubscriptions();
}

void PopUpSettings::OnEmailPressed()
{
    // The mail is only composed when some network is reachable; otherwise the info popup and the
    // negative sound answer the press.
    if (engine::Application::internetReachability() != engine::NetworkReachability::NotReachable)
    {
        CreateEmail();
        PlayButtonPositive();
        return;
    }
    if (Zirodadu::CoreAccess* core = Zirodadu::Core()) core->ShowPopUpInfo(nullptr);
    PlayButtonNegative();
}

void PopUpSettings::OnClosePressed()
{
    Close(true);
    PlayButtonNegative();
}

void PopUpSettings::CreateEmail()
{
    Zirodadu::ServerAccess* server = Zirodadu::Server();
    // Without the server access the ID is empty and the mail still opens, with nothing in the ID's
    // place.
    const std::string playerId = server ? server->GetPlayerID() : std::string();
    const std::string recipient = Localised(TEXT_EMAIL_RECIPIENT);
    // The game name is put in before escaping, so its characters are escaped too. A raw "&" in it
    // would otherwise end the subject field of the link early. The body treats the player ID the
    // same way.
    const std::string subject = MyEscapeURL(Localised(TEXT_EMAIL_SUBJECT, {Localised(TEXT_GAMENAME)}));
    const std::string body = MyEscapeURL(Localised(TEXT_EMAIL_BODY, {playerId}));
    engine::Application::OpenURL("mailto:" + recipient + "?subject=" + subject + "&body=" + body);
}

std::string PopUpSettings::MyEscapeURL(const std::string& text)
{
    return VTCore::EscapeURLForMail(text);
}

void SettingsButton::OnPress()
{
    VTCore::PopUpBase::ShowPopup<PopUpSettings>(PopUpSettings::PREFAB_NAME, nullptr);
}

} // namespace VTUI
