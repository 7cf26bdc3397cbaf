/*
 * Builds the leaderboard race's interface in code: the ranking popup, the end-of-event popup, the
 * scene's event timer and two buttons for the main screen. The popup builders are registered under
 * resource paths and fill the root object they are given, while the other two attach their objects
 * to a scene root or a HUD transform. The builders create the objects, then hand them to
 * components through their fields, and those components drive them afterwards. Race settings come
 * from LeaderboardContent, and building goes on without them when there are none.
 */
#include "app/LeaderboardPrefabs.h"

#include "app/CafePalette.h"
#include "app/SceneUi.h"
#include "core/ui/PopupTemplateParts.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/leaderboard/EventTimer.h"
#include "game/leaderboard/LeaderboardCell.h"
#include "game/leaderboard/LeaderboardContent.h"
#include "game/leaderboard/LeaderboardEventButton.h"
#include "game/leaderboard/LeaderboardPopup.h"
#include "game/leaderboard/LeaderboardUiHandler.h"
#include "game/leaderboard/LeaderboardWidget.h"
#include "game/leaderboard/NameGenerator.h"
#include "game/leaderboard/PopupEventEnd.h"
#include "game/simulation/GameManagerInGame.h"
#include "game/ui/UIManager.h"

#include <functional>
#include <string>

namespace tazzaroll::app
{
namespace
{
using SceneUi::Panel;
using SceneUi::TapsUI;
using namespace Tazzaroll;
using engine::Color;
using engine::GameObject;
using engine::Vector2;
namespace Parts = VTCore::PopupTemplateParts;

constexpr float CELL_WIDTH = 780.f;
// The distance from one row to the next, used for the leader cells, the list height and the
// widget's own m_cellHeight, so these stay in step. The cell panels are drawn 8 units shorter, at
// 82, which leaves a gap between neighbouring rows.
constexpr float CELL_HEIGHT = 90.f;
constexpr Color PLAYER_COLOUR(0.55f, 0.8f, 0.45f, 1.f);
// Used for second place in a cell and also for the normal finish visual of the end popup, so a
// change here shows in both.
constexpr Color SILVER(0.75f, 0.78f, 0.82f, 1.f);
constexpr Color BRONZE(0.8f, 0.5f, 0.25f, 1.f);
constexpr Color RACE_BUTTON_COLOUR(0.55f, 0.35f, 0.85f, 1.f);

// A button whose press reaches a component of the popup while it lives.
template <typename T>
engine::Button* ButtonTo(const char* name, engine::Transform* parent, Vector2 size, Vector2 position,
                         const char* label, T* target, void (T::*operation)())
{
    // The callback holds a Ref instead of the raw pointer: Get gives null once the component is
    // gone and the press then does nothing. A captured raw pointer would dangle if the button
    // outlived its target.
    engine::Ref<T> ref(target);
    engine::Button* button = Parts::Button(name, parent, size, position, nullptr,
                                           [ref, operation]
                                           {
                                               if (T* component = ref.Get()) (component->*operation)();
                                           });
    // The label is 20 units smaller than the button both ways, a margin of 10 on each side. It is
    // attached straight after the button is made, and BuildLeaderboardPopup relies on that when it
    // looks up the play label as child 0.
    Parts::Label("Label", button->transform(), Vector2(size.x - 20.f, size.y - 20.f), Vector2(0.f, 0.f), "",
                 40)
        ->SetText(label);
    return button;
}

// Makes one ranking row with its component wired up, used both for the fixed leader cells and for
// the list's template. The texts are left blank here, to be filled through the component's fields.
LeaderboardCell* BuildCell(const char* name, engine::Transform* parent, Vector2 position)
{
    engine::Image* background =
        Panel(name, parent, Vector2(CELL_WIDTH, CELL_HEIGHT - 8.f), position, Palette::kCream);
    engine::Transform* cellRoot = background->transform();
    auto* cell = background->gameObject()->AddComponent<LeaderboardCell>();
    // The four tinted panels cover the whole cell and are created ahead of the labels, so they
    // come first among the children. Keep that order: a full-size panel placed after the labels
    // could cover the text.
    cell->m_goldBG =
        Panel("Gold", cellRoot, Vector2(CELL_WIDTH, CELL_HEIGHT - 8.f), Vector2(0.f, 0.f), Palette::kGold)
            ->gameObject();
    cell->m_silverBG =
        Panel("Silver", cellRoot, Vector2(CELL_WIDTH, CELL_HEIGHT - 8.f), Vector2(0.f, 0.f), SILVER)
            ->gameObject();
    cell->m_bronzeBG =
        Panel("Bronze", cellRoot, Vector2(CELL_WIDTH, CELL_HEIGHT - 8.f), Vector2(0.f, 0.f), BRONZE)
            ->gameObject();
    cell->m_playerCell =
        Panel("Player", cellRoot, Vector2(CELL_WIDTH, CELL_HEIGHT - 8.f), Vector2(0.f, 0.f), PLAYER_COLOUR)
            ->gameObject();
    // All tints start hidden, so a fresh cell shows the plain cream background until one of them
    // is switched on.
    cell->m_goldBG->SetActive(false);
    cell->m_silverBG->SetActive(false);
    cell->m_bronzeBG->SetActive(false);
    cell->m_playerCell->SetActive(false);
    cell->m_position = Parts::Label("Position", cellRoot, Vector2(120.f, 80.f), Vector2(-320.f, 0.f), "", 40);
    cell->m_name = Parts::Label("Name", cellRoot, Vector2(400.f, 80.f), Vector2(-40.f, 0.f), "", 40);
    cell->m_cellScore = Parts::Label("Score", cellRoot, Vector2(200.f, 80.f), Vector2(280.f, 0.f), "", 40);
    // A fully transparent image of one unit fills the flag slot, so the field points to a real
    // image although nothing is seen.
    cell->m_playerFlagImage =
        Panel("Flag", cellRoot, Vector2(1.f, 1.f), Vector2(-380.f, 0.f), Color(0.f, 0.f, 0.f, 0.f));
    return cell;
}

} // namespace

// Must run before either popup is loaded by its path. The paths are constants of the classes
// LeaderboardEventButton and EventTimer, so they are written down in one place only.
void RegisterLeaderboardPrefabs()
{
    engine::Resources::RegisterPrefab(LeaderboardEventButton::LEADERBOARD_POPUP_PATH, &BuildLeaderboardPopup);
    engine::Resources::RegisterPrefab(EventTimer::POPUP_EVENT_END_PATH, &BuildEventEndPopup);
}

void BuildLeaderboardPopup(GameObject& root)
{
    const auto content = LeaderboardContent::Get();
    // Without content the list gets no rows and so zero height, and the widget keeps its own
    // default settings below.
    const int numCells = content ? content->numCells : 0;
    engine::Transform* panel = Parts::Frame(root, Vector2(900.f, 1500.f));
    auto* popup = root.AddComponent<LeaderboardPopup>();

    // The ranking: three leader cells above the recycled list.
    GameObject* widgetObject =
        Parts::Box("Leaderboard Widget", panel, Vector2(820.f, 1200.f), Vector2(0.f, 0.f))->gameObject();
    auto* widget = widgetObject->AddComponent<LeaderboardWidget>();
    if (content)
    {
        widget->m_numCells = content->numCells;
        widget->m_curve = content->scrollCurve;
        widget->m_scoreDistribution = content->scoreDistribution;
        widget->m_invScoreDistribution = content->invScoreDistribution;
    }
    widget->m_cellHeight = CELL_HEIGHT;
    // The leaders stack downwards one row apart: index 0 sits at y 540, index 1 at 450 and index 2
    // at 360. The temporary name string lives until BuildCell returns.
    for (int index = 0; index < LeaderboardWidget::FIXED_CELLS_COUNT; ++index)
        widget->m_fixedCells[static_cast<std::size_t>(index)] =
            BuildCell(("Leader " + std::to_string(index + 1)).c_str(), widgetObject->transform(),
                      Vector2(0.f, 540.f - static_cast<float>(index) * CELL_HEIGHT));
    // The content is as tall as all its rows together, for example 20 cells give 20 * 90 = 1800
    // units.
    const float listHeight = CELL_HEIGHT * static_cast<float>(numCells);
    engine::RectTransform* list =
        Parts::Box("Content", widgetObject->transform(), Vector2(CELL_WIDTH, listHeight),
                   Vector2(0.f, 300.f - listHeight / 2.f));
    // With the pivot on the top edge, the anchored position places the top of the list, so its
    // start stays at 270, below the leader cells, whatever its height. This replaces the position
    // given to Box above.
    list->SetPivot(Vector2(0.5f, 1.f));
    list->SetAnchoredPosition(Vector2(0.f, 270.f));
    widget->m_content = list;
    // Both parents for the player's cell are the widget itself, so a cell put under either one
    // does not move along with the list content.
    widget->m_playerCellScrollParent = widgetObject->transform();
    widget->m_playerCellParent = widgetObject->transform();
    LeaderboardCell* model = BuildCell("Cell Template", widgetObject->transform(), Vector2(0.f, 0.f));
    model->gameObject()->SetActive(false);
    widget->m_cellTemplate = model->gameObject();

    // The timer, the play button and the close button.
    auto* handler = root.AddComponent<LeaderboardUiHandler>();
    handler->m_leaderboardWidget = widget;
    handler->m_timerText = Parts::Label("Timer", panel, Vector2(640.f, 100.f), Vector2(-60.f, 650.f), "", 40);
    engine::Button* play = ButtonTo("Play Button", panel, Vector2(460.f, 120.f), Vector2(0.f, -680.f), "PLAY",
                                    popup, &LeaderboardPopup::OnClickPlayButton);
    play->SetInteractable(false);
    handler->m_playButton = play;
    handler->m_playLabel = play->transform()->GetChild(0)->gameObject()->GetComponent<engine::Text>();
    // The cast is needed because ButtonTo deduces one type T from both the target and the method,
    // and OnClosedPopUpPressed is named through PopUpBase. Passing the LeaderboardPopup pointer as
    // it is would make the deduction fail.
    engine::Button* close =
        ButtonTo("Close Button", panel, Vector2(110.f, 110.f), Vector2(380.f, 640.f), "X",
                 static_cast<VTCore::PopUpBase*>(popup), &VTCore::PopUpBase::OnClosedPopUpPressed);
    handler->m_closeButton = close;

    // The start panel: starting the race, or closing the offer.
    engine::Image* start =
        Panel("Start Event Panel", panel, Vector2(860.f, 700.f), Vector2(0.f, 0.f), Palette::kCream);
    Parts::Label("Title", start->transform(), Vector2(800.f, 200.f), Vector2(0.f, 200.f), "", 52)
        ->SetText("Race the other cafés!\nThe top three win coffee coins.");
    // Starting also puts the offer away.
    ButtonTo("Start Button", start->transform(), Vector2(460.f, 130.f), Vector2(0.f, -60.f), "START", handler,
             &LeaderboardUiHandler::StartLeaderboardEventClicked)
        ->onClick.AddListener(
            [target = engine::Ref<LeaderboardUiHandler>(handler)]
            {
                // This listener comes on top of the one ButtonTo set, so one press both starts the
                // event and closes the panel. It checks its own Ref, since the handler may be gone
                // by the time it runs.
                if (LeaderboardUiHandler* shown = target.Get()) shown->CloseEventStartUI();
            });
    ButtonTo("Later Button", start->transform(), Vector2(460.f, 110.f), Vector2(0.f, -230.f), "LATER",
             handler, &LeaderboardUiHandler::CloseEventStartUI);
    start->gameObject()->SetActive(false);
    handler->m_startEventPanel = start->gameObject();

    // The help panel, shown when the race starts.
    engine::Image* intro =
        Panel("Intro Panel", panel, Vector2(860.f, 700.f), Vector2(0.f, 0.f), Palette::kCream);
    Parts::Label("Help", intro->transform(), Vector2(800.f, 300.f), Vector2(0.f, 150.f), "", 44)
        ->SetText("Your cash in the event café is your score.\nPlay before the time runs out!");
    ButtonTo("Continue Button", intro->transform(), Vector2(460.f, 130.f), Vector2(0.f, -200.f), "CONTINUE",
             handler, &LeaderboardUiHandler::OnContinueClicked);
    intro->gameObject()->SetActive(false);
    handler->m_introPanel = intro->gameObject();
    Parts::AddTransitions(root);
}

void BuildEventEndPopup(GameObject& root)
{
    engine::Transform* panel = Parts::Frame(root, Vector2(860.f, 900.f));
    auto* popup = root.AddComponent<PopupEventEnd>();
    popup->m_bannerText = Parts::Label("Banner", panel, Vector2(800.f, 120.f), Vector2(0.f, 320.f), "", 52);
    popup->m_playerRankText =
        Parts::Label("Place", panel, Vector2(600.f, 160.f), Vector2(0.f, 150.f), "", 96);
    // The two finish visuals share one position, and the claim and exit buttons below share
    // another. All are left active here, so the popup has to show just one of each pair or they
    // overlap.
    popup->m_top3FinishVisual =
        Panel("Top 3 Visual", panel, Vector2(200.f, 200.f), Vector2(0.f, -30.f), Palette::kGold)
            ->gameObject();
    popup->m_normalFinishVisual =
        Panel("Normal Visual", panel, Vector2(200.f, 200.f), Vector2(0.f, -30.f), SILVER)->gameObject();
    popup->m_rewardAmountText =
        Parts::Label("Reward", panel, Vector2(400.f, 100.f), Vector2(0.f, -180.f), "", 60);
    // No press action is given for this button or the exit button; the popup gets hold of both
    // through its fields.
    popup->m_claimRewardsButton =
        Parts::Button("Claim Button", panel, Vector2(420.f, 130.f), Vector2(0.f, -330.f), nullptr, {});
    Parts::Label("Label", popup->m_claimRewardsButton->transform(), Vector2(400.f, 110.f), Vector2(0.f, 0.f),
                 "", 44)
        ->SetText("CLAIM");
    popup->m_exitEventButton =
        Parts::Button("Exit Button", panel, Vector2(420.f, 130.f), Vector2(0.f, -330.f), nullptr, {});
    Parts::Label("Label", popup->m_exitEventButton->transform(), Vector2(400.f, 110.f), Vector2(0.f, 0.f), "",
                 44)
        ->SetText("EXIT");
    Parts::AddTransitions(root);
}

void BuildRaceObjects(GameObject& sceneRoot)
{
    // The timer hangs under the scene root and so goes away with that scene, unlike the name
    // generator.
    GameObject::Create("Event Timer", sceneRoot.transform())->AddComponent<EventTimer>();
    // The name generator is a lasting singleton of its own; it takes the dressing of the data.
    if (const auto content = LeaderboardContent::Get())
        if (NameGenerator* names = NameGenerator::Instance())
            names->m_nameGeneration = content->nameGeneration;
}

void BuildLeaderboardHud(engine::Transform* hud, UIManager& ui)
{
    // Top left under the currency bar, clear of the upgrade area's tabs and of the map button.
    engine::Button* race = Parts::Button("Leaderboard Button", hud, Vector2(200.f, 130.f),
                                         Vector2(-420.f, 745.f), nullptr, TapsUI, RACE_BUTTON_COLOUR);
    // Its component wakes once the interface shows the button, with its parts set.
    race->gameObject()->SetActive(false);
    // Label and timer split the button's height of 130: the label spans y 0 to 60 and the timer
    // -65 to -5, so they do not overlap.
    Parts::Label("Label", race->transform(), Vector2(180.f, 60.f), Vector2(0.f, 30.f), "", 40)
        ->SetText("RACE");
    GameObject* timer =
        Parts::Box("Timer", race->transform(), Vector2(190.f, 60.f), Vector2(0.f, -35.f))->gameObject();
    auto* timerText =
        Parts::Label("Time", timer->transform(), Vector2(190.f, 60.f), Vector2(0.f, 0.f), "", 30);
    // Added only after the object was made inactive, which leaves time to set the fields below.
    // Activating the button any earlier would wake the component with them unset.
    auto* button = race->gameObject()->AddComponent<LeaderboardEventButton>();
    button->m_button = race;
    button->m_timerObject = timer;
    button->m_timerText = timerText;
    ui.m_leaderboardButton = race->gameObject();

    // Shown in the event café only, where it leads back to the normal café.
    engine::Button* home =
        Parts::Button("Home Button", hud, Vector2(200.f, 120.f), Vector2(420.f, 560.f), nullptr, TapsUI);
    Parts::Label("Label", home->transform(), Vector2(180.f, 100.f), Vector2(0.f, 0.f), "", 40)
        ->SetText("HOME");
    home->gameObject()->SetActive(false);
    ui.m_leaderboardHomeButton = home;
}

} // namespace tazzaroll::app
