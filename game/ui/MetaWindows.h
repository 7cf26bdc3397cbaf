#pragma once

#include "engine/core/Object.h"
#include "game/simulation/GameUi.h"

#include <string>

namespace engine
{
class GameObject;
class Transform;
} // namespace engine

namespace Tazzaroll
{

// The windows of the meta features around the café: the map, the pop-up that congratulates on a
// finished café, the van decoration screen with its own camera, the quest screen and the brew
// ladder. It shows and hides them, switches the HUD and the cameras, and remembers a finished café.
class MetaWindows
{
public:
    static constexpr const char* KEY_VAN_UNLOCKED = "Van Unlocked";
    static constexpr const char* FINISHED_CAFE_SUFFIX = " Finished Cafe";
    static constexpr const char* FINISHED_CAFE_OPENED_MAP_SUFFIX = " Finished Cafe opened map";
    static constexpr const char* KEY_SHOWN_VAN_FTUE = "Shown FTUEShowVanFTUE";
    static constexpr const char* KEY_SHOWN_MACHINE_QUEST_FTUE = "Shown FTUEUnlockedMachineQuestFTUE";

    // The quest screen's pages: the quests controller installs itself while it lives (and clears
    // itself when it goes); without it the screen opens on no page.
    using IQuestPages = Tazzaroll::IQuestPages;

    // The windows' scene objects, handed over by their scene builders.
    struct Views
    {
        engine::Ref<engine::GameObject> mapScreen;
        engine::Ref<engine::GameObject> mapUIButton;
        engine::Ref<engine::GameObject> finishedCafePopUp;
        engine::Ref<engine::GameObject> vanButton;
        engine::Ref<engine::GameObject> vanDecorationMeta;
        engine::Ref<engine::GameObject> vanCam;
        engine::Ref<engine::GameObject> vanFTUEWindow;
        engine::Ref<engine::GameObject> questScreen;
        engine::Ref<engine::GameObject> brewLadderWindow;
        // The windows' panels, where the quest and brew-ladder builders put their contents.
        engine::Ref<engine::Transform> questScreenPanel;
        engine::Ref<engine::Transform> brewLadderWindowPanel;
    };

    // `hud` is the interface's HUD root, which the windows cover.
    explicit MetaWindows(const engine::Ref<engine::GameObject>& hud) : m_hud(hud) {}
    MetaWindows(const MetaWindows&) = delete;

    Views& views() { return m_views; }
    const Views& views() const { return m_views; }

    void SetQuestPages(IQuestPages* pages) { m_questPages = pages; }
    void ClearQuestPages(const IQuestPages* pages);
    IQuestPages* questPages() const { return m_questPages; }

    bool vanUnlocked() const { return m_vanUnlocked; }
    bool purchasedNextCafeAlready() const { return m_purchasedNextCafeAlready; }
    bool showedFinishedCafeScreenBefore() const { return m_showedFinishedCafeScreenBefore; }
    bool justShowedVanFTUE() const { return m_justShowedVanFTUE; }
    bool brewLadderWindowUp() const { return m_brewLadderWindowUp; }
    // The game camera the van screen switched off, given back when it closes.
    engine::GameObject* gameCam() const { return m_gameCam.Get(); }

    // At creation: the van button shows once the tutorial has unlocked the van.
    void ShowUnlockedButtons();
    // At the first frame: whether the café of `levelNo` was finished before (map opened or the
    // next café declined); if so the next café counts as bought and the map button shows.
    bool TakeFinishedCafe(int levelNo);

    void OpenMap();
    void CloseMap();
    void ShowFinishedCafeScreen();
    void OpenFinishedCafePopup();
    void CloseNewCafePopup();
    void DeclinedGoToNextCafe();
    void OpenVanDecorationMeta();
    void CloseVanDecorationMeta();
    void TestQuestToVanFTUE();
    void OpenQuestScreen();
    void CloseQuestScreen();
    void OpenBrewLadderWindow();
    void CloseBrewLadderWindow();

private:
    const engine::Ref<engine::GameObject>& m_hud;
    Views m_views;
    engine::Ref<engine::GameObject> m_gameCam;
    IQuestPages* m_questPages = nullptr;
    bool m_vanUnlocked = false;
    bool m_purchasedNextCafeAlready = false;
    bool m_showedFinishedCafeScreenBefore = false;
    bool m_justShowedVanFTUE = false;
    bool m_brewLadderWindowUp = false;
};

} // namespace Tazzaroll
