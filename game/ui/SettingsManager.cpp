/*
 * Serves the controls of the settings window by passing each one on to the service or manager that
 * owns the setting. The sound and vibration switches keep no state here: they read the game
 * manager's flag and hand back its opposite. Services are looked up at each use and may be null,
 * in which case that part of the work is skipped or an empty text stands in.
 */
#include "game/ui/SettingsManager.h"

#include "core/facade/CoreAccess.h"
#include "core/facade/Vantoro.h"
#include "core/facade/Zirodadu.h"
#include "core/text/CompositeFormat.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "game/simulation/GameManagerInGame.h"
#include "game/ui/UIManager.h"
#include "server/ServerAccess.h"
#include "services/audio/AudioAccess.h"
#include "services/audio/AudioSoundList.h"
#include "services/consent/GDPRAccess.h"
#include "services/localisation/LocalisationAccess.h"

namespace Tazzaroll
{

using VTCore::Zirodadu;

namespace
{
std::string Localised(const char* key)
{
    const auto* localisation = Zirodadu::Localisation();
    return localisation ? localisation->GetLocalisedString(key) : std::string();
}
} // namespace

void SettingsManager::OnEnable()
{
    if (engine::Application::internetReachability() == engine::NetworkReachability::NotReachable)
        if (auto* core = Zirodadu::Core()) core->ShowPopUpInfo({});
    if (auto* gdpr = Zirodadu::GDPR(); gdpr && m_privacyText)
        m_privacyText->SetText(gdpr->GetPrivacyButtonText());
}

void SettingsManager::OpenPrivacyPolicy()
{
    if (auto* gdpr = Zirodadu::GDPR()) gdpr->OnPrivacyButtonClicked();
}

std::string SettingsManager::MyEscapeURL(const std::string& url)
{
    return VTCore::EscapeURLForMail(url);
}

void SettingsManager::OpenFeedback()
{
    const std::string recipient = Localised(KEY_EMAIL_RECIPIENT);
    // The game name is filled in before escaping, so an ampersand in it cannot end the subject
    // field of the mail link.
    const std::string subject =
        MyEscapeURL(VTCore::CompositeFormat(Localised(KEY_EMAIL_SUBJECT), {Localised(KEY_GAME_NAME)}));
    const auto* server = Zirodadu::Server();
    const std::string body = MyEscapeURL(
        VTCore::CompositeFormat(Localised(KEY_EMAIL_BODY), {server ? server->GetPlayerID() : ""}));
    engine::Application::OpenURL("mailto:" + recipient + "?subject=" + subject + "&body=" + body);
}

void SettingsManager::ToggleSound()
{
    // Without a manager there is no flag to flip, and the audio service is switched on.
    GameManagerInGame* manager = GameManagerInGame::instance.Get();
    // One switch for everything: sound effects, music and the game's own flag all take the
    // opposite of the game's flag, so the three cannot disagree.
    const bool on = manager ? !manager->soundEnabled : true;
    if (auto* audio = Zirodadu::Audio())
    {
        audio->SetSFXEnabled(on);
        audio->SetMusicEnabled(on);
        // The effects setting is read back after being set, so the ambience follows what the audio
        // service now reports; it starts only if the sound list exists, and otherwise the channel
        // is stopped.
        if (audio->SFXEnabled() && audio->AudioSoundList())
            VTCore::Vantoro::PlaySFX(&audio->AudioSoundList()->ambience, 0, true, true, {}, AMBIENCE_CHANNEL,
                                     1.f);
        else
            VTCore::Vantoro::StopSFX(AMBIENCE_CHANNEL);
    }
    engine::Log::Info("Sound switched ", on ? "on" : "off");
    if (manager) manager->SetSound(on);
}

void SettingsManager::ToggleHaptics()
{
    GameManagerInGame* manager = GameManagerInGame::instance.Get();
    if (!manager) return;
    // The log line must come before the change, because it works out the new state from the old
    // flag.
    engine::Log::Info("Vibration switched ", manager->hapticsEnabled ? "off" : "on");
    manager->SetHaptics(!manager->hapticsEnabled);
}

void SettingsManager::CloseSettings()
{
    if (UIManager* ui = UIManager::instance.Get()) ui->CloseSettingsWindow();
}

} // namespace Tazzaroll
