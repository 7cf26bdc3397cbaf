/*
 * Works the settings window of a started café through its own handlers and checks what each leaves
 * behind: flags on the café's manager, stored preferences, sounds, and the paired on and off
 * objects. UI() and Settings() dereference the UIManager instance and its window directly, so the
 * café has to be up before either is used. Two tests also restart the engine, since the
 * preferences are read when a café starts. The mail test checks the escaping alone first and then
 * the whole link built with it.
 */
#include "CafeFixture.h"
#include "LadderAudioFixture.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Application.h"
#include "engine/scene/GameObject.h"
#include "game/ui/SettingsManager.h"
#include "game/ui/UIManager.h"
#include "services/audio/AudioAccess.h"
#include "services/audio/AudioChannel.h"
#include "services/localisation/TextManager.h"

#include <gtest/gtest.h>

namespace gametest
{
namespace
{
using Tazzaroll::SettingsManager;
using Tazzaroll::UIManager;

class SettingsWindowTest : public CafeTest
{
protected:
    static UIManager& UI() { return *UIManager::instance; }
    static SettingsManager& Settings() { return *UI().settingsWindow->GetComponent<SettingsManager>(); }
    static bool Shown(const engine::Ref<engine::GameObject>& object)
    {
        // An unbound reference reads as hidden, so an EXPECT_FALSE by itself does not show that
        // the object exists. The sound test covers this by seeing both of its objects shown once.
        return object && object->activeSelf();
    }
};

TEST_F(SettingsWindowTest, OnePressSwitchesAllSoundTheSameWay)
{
    auto& manager = StartCafePastIntro();
    InterfaceSounds sounds;
    auto& audio = sounds.manager();
    // Effects start on and music off, so a press that flipped each switch by itself would leave
    // the music on. One press has to bring both to off, the next both to on.
    audio.SetSFXEnabled(true);
    audio.SetMusicEnabled(false);
    ASSERT_TRUE(manager.soundEnabled);
    const auto* ambience = VTCore::Zirodadu::Audio()->GetChannel(SettingsManager::AMBIENCE_CHANNEL);
    ASSERT_NE(ambience, nullptr);

    UI().OpenSettingsWindow();
    Step(1, DT);
    Settings().ToggleSound();
    EXPECT_FALSE(audio.SFXEnabled());
    EXPECT_FALSE(audio.MusicEnabled());
    EXPECT_FALSE(manager.soundEnabled);
    EXPECT_EQ(Prefs().GetInt(Tazzaroll::GameManagerInGame::KEY_SOUND_ENABLED), 0);
    EXPECT_FALSE(ambience->GetAudioSource()->isPlaying());
    EXPECT_TRUE(Shown(UI().soundOff));
    EXPECT_FALSE(Shown(UI().soundOn));

    Settings().ToggleSound();
    EXPECT_TRUE(audio.SFXEnabled());
    EXPECT_TRUE(audio.MusicEnabled());
    EXPECT_TRUE(manager.soundEnabled);
    EXPECT_EQ(Prefs().GetInt(Tazzaroll::GameManagerInGame::KEY_SOUND_ENABLED), 1);
    EXPECT_TRUE(ambience->GetAudioSource()->isPlaying());
    EXPECT_EQ(InterfaceSounds::Plays("Ambience"), 1);
    EXPECT_TRUE(Shown(UI().soundOn));
    EXPECT_FALSE(Shown(UI().soundOff));
}

TEST_F(SettingsWindowTest, VibrationSwitchStoresItsChoiceAndShowsIt)
{
    auto& manager = StartCafePastIntro();
    ASSERT_TRUE(manager.hapticsEnabled);
    Settings().ToggleHaptics();
    EXPECT_FALSE(manager.hapticsEnabled);
    EXPECT_EQ(Prefs().GetInt(Tazzaroll::GameManagerInGame::KEY_HAPTICS_ENABLED), 0);
    EXPECT_TRUE(Shown(UI().hapticsOff));
    EXPECT_FALSE(Shown(UI().hapticsOn));
    // A later start shows the stored choice.
    Prefs().Save();
    // Only the preferences carry the choice over. They are saved before the restart, and the café
    // is registered again before it starts. `manager` belongs to the earlier run, so the last
    // check reads the flag through the new instance.
    RestartEngine();
    tazzaroll::app::RegisterCafe();
    StartCafePastIntro();
    EXPECT_TRUE(Shown(UI().hapticsOff));
    EXPECT_FALSE(Tazzaroll::GameManagerInGame::instance->hapticsEnabled);
}

TEST_F(SettingsWindowTest, ClosingGivesSwipingBackOnlyAfterItsTutorial)
{
    // Each pass begins with a restarted engine and emptied preferences, so the tutorial key is the
    // one difference between the two. It is written before the café starts.
    for (const bool swipeTutorialShown : {false, true})
    {
        RestartEngine();
        Prefs().DeleteAll();
        tazzaroll::app::RegisterCafe();
        if (swipeTutorialShown) Prefs().SetInt("Shown FTUESwipeEnableFTUE", 1);
        auto& manager = StartCafePastIntro();
        UI().OpenSettingsWindow();
        Step(1, DT);
        EXPECT_FALSE(UI().inGameUI->activeSelf());
        EXPECT_TRUE(UI().settingsWindow->activeSelf());
        EXPECT_FALSE(manager.controlsActive);
        EXPECT_FALSE(manager.panEnabled);
        Settings().CloseSettings();
        Step(1, DT);
        EXPECT_TRUE(UI().inGameUI->activeSelf());
        EXPECT_FALSE(UI().settingsWindow->activeSelf());
        EXPECT_TRUE(manager.controlsActive);
        // The controls come back in both passes, but panning only in the second, where the
        // tutorial key was stored.
        EXPECT_EQ(manager.panEnabled, swipeTutorialShown);
    }
}

TEST_F(SettingsWindowTest, MailLinkEscapesBlanksAndKeepsAPlus)
{
    struct Row
    {
        const char* text;
        const char* escaped;
    };
    // A blank becomes %20 and a plus %2B, so the two stay apart in the link: "1+1" gives "1%2B1".
    // The marks - _ . * pass unchanged, and a line break becomes %0A.
    for (const Row row : {Row{"A B", "A%20B"}, Row{"1+1", "1%2B1"}, Row{"a-b_c.d*", "a-b_c.d*"},
                          Row{"x\ny", "x%0Ay"}, Row{"", ""}})
        EXPECT_EQ(SettingsManager::MyEscapeURL(row.text), row.escaped) << row.text;

    StartCafePastIntro();
    VTLocalisation::TextManager texts;
    texts.Initialise();
    // The service is lent the address of a local object. It is taken back right after the call
    // under test and before the ASSERT, which could leave the test while the pointer was still
    // registered.
    VTCore::Zirodadu::InitialiseLocalisationZirodadu(&texts);
    // The count is taken beforehand, so links opened earlier do not matter; the handler must add
    // exactly one.
    const std::size_t opened = engine::Application::openedURLs().size();
    Settings().OpenFeedback();
    VTCore::Zirodadu::InitialiseLocalisationZirodadu(nullptr);
    ASSERT_EQ(engine::Application::openedURLs().size(), opened + 1);
    EXPECT_EQ(
        engine::Application::openedURLs().back(),
        "mailto:support@tazzaroll.example?subject=Tazzaroll%20-%20feedback&body=Describe%20your%20question%"
        "20or%20problem%20here%3A%0A%0A%0A%0APlayer%20ID%3A%20");
}

} // namespace
} // namespace gametest
