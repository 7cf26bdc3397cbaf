/*
 * Checks that the settings popup flips the audio and haptics services, hides switches that do not
 * apply and opens the support mail. A test calls StartServices first, which puts settings, audio
 * and haptics behind the facade, and then OpenPopup, which builds the popup and runs a frame so it
 * can decide what to show. Presses then travel from the popup to the services, and the results are
 * read back from the save store, the facade and the recorded analytics events.
 */
#include "services/ui/PopUpSettings.h"

#include "core/facade/Zirodadu.h"
#include "core/ui/UIAnimator.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "services/ServiceFixture.h"
#include "services/audio/AudioInterface.h"
#include "services/audio/AudioManager.h"
#include "services/audio/AudioSoundList.h"
#include "services/haptics/HapticsAccess.h"
#include "services/haptics/HapticsBase.h"
#include "services/haptics/HapticsManager.h"
#include "settings/SettingsManagerFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using VTCore::Zirodadu;
using VTUI::PopUpSettings;

namespace
{

// A motor that does nothing when triggered; its one use is to let a test choose whether the device
// supports haptics.
class Motor : public VTHaptics::HapticsBase
{
public:
    explicit Motor(bool supported) : m_supported(supported) {}
    bool IsSupported() override { return m_supported; }
    void Trigger(int) override {}

private:
    bool m_supported;
};

// The audio and haptics services behind the facade, and a settings popup built from its parts.
class SettingsPopupTest : public servicetest::ServiceTest<>
{
protected:
    // The settings go in first so that the services started after them can read them. The fixture
    // owns the audio manager, whereas the haptics manager is a component of its game object and
    // takes ownership of the motor.
    void StartServices(bool hapticsSupported, const char* settings = "{}")
    {
        m_start.document = settingstest::ParseSettings(settings);
        m_settings.Initialise(&m_start);
        Zirodadu::InitialiseGameSettingsZirodadu(&m_settings);

        auto mixer = engine::AudioMixer::Create("GameMixer");
        mixer->AddGroup("Music");
        mixer->AddGroup("SFX");
        auto sounds = std::make_shared<VTAudio::AudioSoundList>();
        auto* audioObject = engine::GameObject::Create("Audio");
        auto* audioInterface = audioObject->AddComponent<VTAudio::AudioInterface>(
            mixer, mixer->AddSnapshot("All"), mixer->AddSnapshot("None"), mixer->AddSnapshot("Music"),
            mixer->AddSnapshot("SFX"), sounds);
        m_audio = std::make_unique<VTAudio::AudioManager>();
        m_audio->Initialise(audioInterface);
        Zirodadu::InitialiseAudioZirodadu(m_audio.get());

        auto* haptics = engine::GameObject::Create(VTHaptics::HapticsManager::OBJECT_NAME)
                            ->AddComponent<VTHaptics::HapticsManager>();
        haptics->Initialise(std::make_unique<Motor>(hapticsSupported));
        Zirodadu::InitialiseHapticsZirodadu(haptics);
    }

    PopUpSettings* OpenPopup()
    {
        engine::GameObject* root = engine::GameObject::Create("PopUpSettings");
        auto* popup = root->AddComponent<PopUpSettings>();
        const auto toggle = [&](const char* name)
        { return engine::GameObject::Create(name, root->transform())->AddComponent<VTCore::UIAnimator>(); };
        // The parts are set before Step, so the frame it runs already finds them.
        popup->m_soundToggle = toggle("Sound");
        popup->m_musicToggle = toggle("Music");
        // The switch is a child of the group, so hiding the group hides it too.
        popup->m_hapticToggleGroup = engine::GameObject::Create("HapticGroup", root->transform());
        popup->m_hapticToggle = engine::GameObject::Create("Haptic", popup->m_hapticToggleGroup->transform())
                                    ->AddComponent<VTCore::UIAnimator>();
        popup->m_subscriptionLink = engine::GameObject::Create("Subscription", root->transform());
        Step();
        return popup;
    }

    settingstest::StartingDocument m_start;
    VTGameSettings::GameSettingsManager m_settings;
    std::unique_ptr<VTAudio::AudioManager> m_audio;
};

TEST_F(SettingsPopupTest, SwitchesFlipTheServicesWhichStoreThemAndReportTheChange)
{
    StartServices(true);
    PopUpSettings* popup = OpenPopup();

    popup->OnSoundTogglePressed();
    popup->OnMusicTogglePressed();
    popup->OnHapticTogglePressed();
    popup->OnSoundTogglePressed();

    // Each default is the opposite of the expected value, so a key that was never stored fails the
    // test.
    EXPECT_TRUE(m_save->GetBool("SFX_ENABLED", "", false));
    EXPECT_FALSE(m_save->GetBool("MUSIC_ENABLED", "", true));
    EXPECT_FALSE(Zirodadu::Haptics()->GetEnabled());
    // Events come in the order of the presses, with 0 for off and 1 for on. The switches start on,
    // so the second sound press turns that one back on.
    EXPECT_EQ(Interactions(), (std::vector<std::string>{"Audio SFX:TOGGLED=0", "Audio Music:TOGGLED=0",
                                                        "Haptics:TOGGLED=0", "Audio SFX:TOGGLED=1"}));
}

TEST_F(SettingsPopupTest, ShowsOnlyTheSwitchesTheSettingsAndTheDeviceAllow)
{
    StartServices(false, R"({"audioSettings":{"enableSFX":true,"enableMusic":false}})");
    PopUpSettings* popup = OpenPopup();
    EXPECT_TRUE(popup->m_soundToggle->gameObject()->activeSelf());
    EXPECT_FALSE(popup->m_musicToggle->gameObject()->activeSelf());
    EXPECT_FALSE(popup->m_hapticToggleGroup->activeSelf()) << "no haptics on this device";
    EXPECT_FALSE(popup->m_subscriptionLink->activeSelf()) << "no store, no subscriptions";
}

TEST_F(SettingsPopupTest, TheSupportMailNeedsAConnection)
{
    StartServices(true);
    PopUpSettings* popup = OpenPopup();
    const std::size_t opened = engine::Application::openedURLs().size();
    engine::Application::SetInternetReachability(engine::NetworkReachability::NotReachable);
    popup->OnEmailPressed();
    EXPECT_EQ(engine::Application::openedURLs().size(), opened);
    // The same press now has to add exactly one address, which shows that the connection alone
    // made the difference.
    engine::Application::SetInternetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    popup->OnEmailPressed();
    // ASSERT stops the test before back() could be called on an empty list.
    ASSERT_EQ(engine::Application::openedURLs().size(), opened + 1);
    EXPECT_EQ(engine::Application::openedURLs().back(),
              "mailto:SettingsScreen.EmailRecipient?subject=SettingsScreen.EmailSubject&body=SettingsScreen."
              "EmailBody");
}

} // namespace
