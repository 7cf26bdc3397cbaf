/*
 * Plays the map screen's timed sequence on a fine clock and checks marker looks, positions,
 * buttons and the stored level at chosen moments. A test stores a level, starts the café and opens
 * the map; the timeline tests then call Opened to set time zero and move to absolute times with
 * RunTo. Pairs of checks just before and just after an event pin down when it happens. The
 * continent tests swap in a hand-built map, which the shared accessors then return as well.
 * Expected positions are worked out from values read before the map moves.
 */
#include "CafeFixture.h"

#include "engine/input/InputSimulator.h"
#include "engine/packages/tweening/Tweens.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/meta/LocationMarker.h"
#include "game/meta/MapScreenController.h"
#include "game/tutorial/FTUEController.h"
#include "game/ui/UIManager.h"
#include "support/ScriptedControls.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
using engine::GameObject;
using engine::Vector3;
using Tazzaroll::GameManagerInGame;
using Tazzaroll::LocationMarker;
using Tazzaroll::MapScreenController;
using Tazzaroll::UIManager;

// Compares axis by axis with a slack of 0.01, since positions reached through tweens and parent
// transforms need not match to the last bit.
void ExpectNear(const Vector3& actual, const Vector3& expected)
{
    EXPECT_NEAR(actual.x, expected.x, 0.01f);
    EXPECT_NEAR(actual.y, expected.y, 0.01f);
    EXPECT_NEAR(actual.z, expected.z, 0.01f);
}

enum class Look
{
    Locked,
    Unlocked,
    Completed
};

// The order matters: the check mark decides first, whatever the location icon shows. Locked is the
// fallback and does not look at the lock icon, so a marker with neither of the other icons reads
// as locked.
Look LookOf(const LocationMarker& marker)
{
    if (marker.checkMarkIcon->activeSelf()) return Look::Completed;
    if (marker.locationIcon->activeSelf()) return Look::Unlocked;
    return Look::Locked;
}

class MapTest : public gametest::CafeTest
{
protected:
    // Fine frames: every wait of the sequence ends on the first frame past it.
    static constexpr float MAP_DT = 1.f / 200.f;

    UIManager& UI() { return *UIManager::instance; }
    // Looked up on each call, because a new café start or BuildTwoContinentMap puts another screen
    // into the views.
    MapScreenController& Map()
    {
        return *UI().metaWindows().views().mapScreen->GetComponent<MapScreenController>();
    }
    // Markers are listed in café order across continents, so the café number is the index; it has
    // to be below the number of markers.
    LocationMarker& Marker(int cafe) { return *Map()._locationMarkers[cafe]; }
    Vector3 MapPosition() { return Map().map->transform()->position(); }
    float MapScale() { return Map().map->transform()->localScale().x; }
    bool ButtonsShown() { return Map().mapUIButtons->activeSelf(); }

    // Runs the clock to `at` seconds after the map opened.
    void RunTo(double at)
    {
        // Steps only the part not run yet, so times must not go backwards: RunTo(2.4) after
        // RunTo(0.86) steps 1.54 seconds. Time stepped by other means is not counted in.
        StepSeconds(at - m_elapsed, MAP_DT);
        m_elapsed = at;
    }
    // Belongs right after the map opens; frames stepped in between would shift every later time.
    void Opened() { m_elapsed = 0.0; }

    GameManagerInGame& StartAt(int level)
    {
        // Stored before the start, which picks the café from this key.
        Prefs().SetInt(GameManagerInGame::KEY_CURRENT_LEVEL, level);
        return StartCafePastIntro();
    }

    // A map of two continents of which the first holds ten cafés, made for the café numbers
    // past the packaged list; the café scene's own map is replaced by it.
    MapScreenController& BuildTwoContinentMap()
    {
        GameObject* screen = engine::RectTransform::Create("Test Map")->gameObject();
        // Stays inactive while it is put together, so it is first shown by OpenMap, when its lists
        // and fields are filled.
        screen->SetActive(false);
        auto* map = screen->AddComponent<MapScreenController>();
        auto* container = engine::RectTransform::Create("Container", screen->transform());
        map->continentContainer = container->transform();
        for (int c = 0; c < 2; ++c)
        {
            // The object's name matters: it is the title the map shows for the continent, as the
            // checks for "B" expect.
            auto* continent = engine::RectTransform::Create(c == 0 ? "A" : "B", container->transform());
            // The continents lie 2000 units apart, so changing from the first to the second means
            // sliding the container by -2000 along x.
            continent->transform()->SetLocalPosition(Vector3(2000.f * static_cast<float>(c), 0.f, 0.f));
            map->continents.push_back(continent->gameObject());
            // Ten markers on the first continent and two on the second: cafés 0 to 9 and 10 to 11.
            for (int m = 0; m < (c == 0 ? 10 : 2); ++m)
            {
                GameObject* object =
                    engine::RectTransform::Create("Marker", continent->transform())->gameObject();
                object->transform()->SetLocalPosition(Vector3(50.f * static_cast<float>(m), 30.f, 0.f));
                auto* marker = object->AddComponent<LocationMarker>();
                marker->locationIcon = GameObject::Create("Location", object->transform());
                marker->lockIcon = GameObject::Create("Lock", object->transform());
                marker->checkMarkIcon = GameObject::Create("Check", object->transform());
                // With both of these icons off, each marker starts out locked as LookOf reads it.
                marker->locationIcon->SetActive(false);
                marker->checkMarkIcon->SetActive(false);
                marker->locationButton = object->AddComponent<engine::Button>();
                map->_locationMarkers.push_back(marker);
            }
        }
        map->mapUIButtons = GameObject::Create("Buttons", screen->transform());
        map->nextLevelButton = GameObject::Create("Next", screen->transform());
        // Starts hidden, so a test that later finds it shown knows the sequence turned it on.
        map->nextLevelButton->SetActive(false);
        map->continentName = GameObject::Create("Name", screen->transform())->AddComponent<engine::Text>();
        // From here on UI().OpenMap() and Map() work with this screen.
        UI().metaWindows().views().mapScreen = screen;
        return *map;
    }

private:
    double m_elapsed = 0.0;
};

TEST_F(MapTest, FirstShowingInTheFirstCafeCompletesItAndUnlocksTheNext)
{
    StartAt(0);
    UI().OpenMap();
    Opened();
    EXPECT_FALSE(GameManagerInGame::instance->controlsActive);
    EXPECT_EQ(LookOf(Marker(0)), Look::Unlocked);
    EXPECT_EQ(LookOf(Marker(1)), Look::Locked);
    EXPECT_FALSE(ButtonsShown());
    // Read after opening but before the first step, while the map still lies at rest.
    const Vector3 origin = MapPosition();
    const Vector3 first = Marker(0).transform()->position();

    // The zoom lands the marker where the map's origin stood, three times larger.
    RunTo(0.86);
    // A marker at offset d from the map's origin lies at 3d once the scale is 3, so the map has to
    // move by -3d to bring it onto the old origin. A marker 100 to the right moves the map 300 to
    // the left.
    ExpectNear(MapPosition(), origin + (origin - first) * 3.f);
    ExpectNear(Marker(0).transform()->position(), origin);
    EXPECT_FLOAT_EQ(MapScale(), 3.f);
    // The finished café's button is already off during its zoom, before the marker turns
    // completed.
    EXPECT_FALSE(Marker(0).locationButton->interactable());
    RunTo(2.4);
    EXPECT_EQ(LookOf(Marker(0)), Look::Completed);
    // Zoomed out again just before the next marker's zoom.
    RunTo(3.79);
    // The slack is wider here because the zoom out may still have a last bit to go.
    EXPECT_NEAR(MapScale(), 1.f, 0.05f);
    RunTo(4.36);
    ExpectNear(Marker(1).transform()->position(), origin);
    // The next marker is zoomed in on while still locked and changes its look only afterwards, so
    // the player sees it happen.
    EXPECT_EQ(LookOf(Marker(1)), Look::Locked);
    RunTo(5.9);
    EXPECT_EQ(LookOf(Marker(1)), Look::Unlocked);
    EXPECT_TRUE(Marker(1).locationButton->interactable());
    RunTo(6.78);
    // Together with the check at 6.86 this brackets the moment the buttons appear to 0.08 seconds,
    // 16 frames of MAP_DT.
    EXPECT_FALSE(ButtonsShown());
    RunTo(6.86);
    EXPECT_TRUE(ButtonsShown());
    EXPECT_TRUE(Map().nextLevelButton->activeSelf());
    EXPECT_TRUE(Map().continentName->gameObject()->activeSelf());
    EXPECT_EQ(Map().continentName->text(), "Coffee Coast");
    RunTo(7.4);
    // The map is back at rest by 7.4 seconds, which is why other tests step 7.5 seconds to get
    // past the whole sequence.
    ExpectNear(MapPosition(), origin);

    UI().CloseMap();
    EXPECT_TRUE(GameManagerInGame::instance->controlsActive);
}

TEST_F(MapTest, ASecondShowingPlaysNothingAndSetsTheLooks)
{
    StartAt(2);
    UI().OpenMap();
    StepSeconds(7.5, MAP_DT);
    UI().CloseMap();
    Marker(2).SetCompleted();
    // Café 3 is the next one and should read unlocked. Giving it the wrong look first shows that
    // the second opening sets it anew, while marker 2 must keep what it has.
    Marker(3).SetCompleted();
    const Vector3 origin = MapPosition();

    UI().OpenMap();
    EXPECT_EQ(LookOf(Marker(0)), Look::Completed);
    EXPECT_EQ(LookOf(Marker(1)), Look::Completed);
    EXPECT_EQ(LookOf(Marker(2)), Look::Completed) << "the café's own marker keeps its look";
    EXPECT_EQ(LookOf(Marker(3)), Look::Unlocked);
    StepSeconds(1.0, MAP_DT);
    ExpectNear(MapPosition(), origin);
    // An unchanged position alone could also be a tween passing through or just starting, so the
    // absence of one is checked as well.
    EXPECT_FALSE(engine::Tweens::IsTweening(Map().map->transform()));
    EXPECT_TRUE(ButtonsShown());
}

TEST_F(MapTest, TheTenthCafeOpensTheNextContinent)
{
    GameManagerInGame& manager = StartAt(0);
    // Overwritten after the start, since the packaged levels do not reach this far. Café 9 is the
    // last marker of the first continent, café 10 the first of the second.
    manager.levelNo = 9;
    MapScreenController& map = BuildTwoContinentMap();
    engine::Transform* container = map.continentContainer.Get();
    GameObject* second = map.continents[1].Get();
    const Vector3 start = container->position();
    // Taken before opening, while both continents are where they were built. Moving the container
    // by this difference puts the second continent where the first one stood.
    const Vector3 slide = map.continents[0]->transform()->position() - second->transform()->position();

    UI().OpenMap();
    Opened();
    EXPECT_EQ(map.currentContinent, 0);
    EXPECT_FALSE(second->activeSelf());
    RunTo(3.78);
    // The new continent is stored when the change begins, between 3.78 and 3.86 seconds, and not
    // when the slide ends.
    EXPECT_FALSE(Prefs().HasKey(MapScreenController::KEY_CURRENT_CONTINENT));
    RunTo(3.86);
    EXPECT_EQ(Prefs().GetInt(MapScreenController::KEY_CURRENT_CONTINENT), 1);
    EXPECT_EQ(map.currentContinent, 1);
    EXPECT_FALSE(map.continentName->gameObject()->activeSelf());
    RunTo(5.86);
    ExpectNear(container->position(), start + slide);
    RunTo(6.78);
    // The second continent stays hidden through the slide and is switched on about a second after
    // it.
    EXPECT_FALSE(second->activeSelf());
    RunTo(6.86);
    EXPECT_TRUE(second->activeSelf());
    RunTo(7.78);
    EXPECT_FALSE(map.mapUIButtons->activeSelf());
    EXPECT_EQ(LookOf(*map._locationMarkers[10]), Look::Locked);
    RunTo(7.86);
    EXPECT_EQ(LookOf(*map._locationMarkers[10]), Look::Unlocked);
    // The café just finished still reads unlocked here, whereas in the one-continent sequence it
    // ends up completed.
    EXPECT_EQ(LookOf(*map._locationMarkers[9]), Look::Unlocked);
    EXPECT_TRUE(map.mapUIButtons->activeSelf());
    EXPECT_EQ(map.continentName->text(), "B");
    EXPECT_TRUE(map.continentName->gameObject()->activeSelf());
    // The level list ends before café 10: no next café to go to.
    EXPECT_FALSE(map.nextLevelButton->activeSelf());
}

TEST_F(MapTest, TheEleventhCafeStartsOnTheSecondContinent)
{
    GameManagerInGame& manager = StartAt(0);
    manager.levelNo = 10;
    MapScreenController& map = BuildTwoContinentMap();
    const Vector3 containerBefore = map.continentContainer->position();
    UI().OpenMap();
    // No step has run since opening: a café that belongs to the second continent gets it at once,
    // without the slide.
    EXPECT_EQ(map.currentContinent, 1);
    EXPECT_EQ(map.map.Get(), map.continents[1].Get());
    EXPECT_TRUE(map.continents[1]->activeSelf());
    EXPECT_FALSE(map.continents[0]->activeSelf());
    // The second continent was built 2000 units to the right and now lies where the container
    // stood.
    ExpectNear(map.continents[1]->transform()->position(), containerBefore);
    EXPECT_EQ(map.continentName->text(), "B");
}

TEST_F(MapTest, NextCafeButtonMovesOnAndTheLastCafeHasNone)
{
    struct Case
    {
        int level;
        bool nextButton;
    };
    for (const Case& c : {Case{3, true}, Case{4, false}})
    {
        SCOPED_TRACE(c.level);
        Prefs().DeleteAll();
        // Stored before the start, so that the zero checked after the move to the next café shows
        // a reset.
        Prefs().SetFloat(Tazzaroll::TipMeter::KEY_TIP_METER, 0.6f);
        StartAt(c.level);
        UI().OpenMap();
        StepSeconds(7.5, MAP_DT);
        EXPECT_TRUE(ButtonsShown());
        EXPECT_EQ(Map().nextLevelButton->activeSelf(), c.nextButton);
        // The marker past the last café carries none: its button leads nowhere.
        EXPECT_FALSE(Map()._locationMarkers.back()->locationButton->interactable());
        if (!c.nextButton) continue;
        Map().nextLevelButton->GetComponent<engine::Button>()->onClick.Invoke();
        // The interstitial gate asks half a second later and goes on at once without ads.
        StepSeconds(0.4, MAP_DT);
        // Brackets the half second: nothing is stored 0.4 seconds after the press, and the next
        // level is there at 0.6.
        EXPECT_EQ(Prefs().GetInt(GameManagerInGame::KEY_CURRENT_LEVEL), c.level);
        StepSeconds(0.2, MAP_DT);
        EXPECT_EQ(Prefs().GetInt(GameManagerInGame::KEY_CURRENT_LEVEL), c.level + 1);
        EXPECT_EQ(Prefs().GetFloat(Tazzaroll::TipMeter::KEY_TIP_METER), 0.f);
    }
}

TEST_F(MapTest, AMarkerGoesToItsCafeAtOnce)
{
    StartAt(3);
    UI().OpenMap();
    StepSeconds(7.5, MAP_DT);
    // Café 3 played its completion effect: its marker no longer leads anywhere.
    EXPECT_FALSE(Marker(3).locationButton->interactable());
    ASSERT_TRUE(Marker(1).locationButton->interactable());
    Marker(1).locationButton->onClick.Invoke();
    // No frame is stepped between press and check, unlike the next-café button with its wait.
    EXPECT_EQ(Prefs().GetInt(GameManagerInGame::KEY_CURRENT_LEVEL), 1);
}

// A tutorial step the café asks for while the finished-café pop-up or the map shows (the belts
// sell on behind them) waits until the player is back in the café: over them it would take the
// presses that lead on to the next café.
TEST_F(MapTest, ATutorialStepWaitsWhileTheFinishedCafeAndTheMapShow)
{
    using Tutorial = Tazzaroll::FTUEController;
    constexpr Tutorial::FTUEType STEP = Tutorial::FTUEType::TipBarFTUE;
    StartAt(0);
    Tutorial& tutorial = *Tutorial::instance;
    engine::InputSimulator input;
    UI().OpenFinishedCafePopup();
    // Asked for once only. The step has to stay pending through the pop-up and the map, because
    // nothing asks again before the last check.
    tutorial.TryShowFTUE(STEP);
    Step(2, DT);
    EXPECT_FALSE(tutorial.IsFTUEUp(STEP)) << "up over the finished-café pop-up";

    // Finds a point where a press really reaches the button, so anything covering it fails the
    // test; firing the click handler would not notice.
    const auto goToMap = testsupport::ReachablePressPoint(
        testsupport::ChildAt(UI().metaWindows().views().finishedCafePopUp.Get(), "Panel/Go To Map Button"));
    ASSERT_TRUE(goToMap) << "the pop-up's map button cannot be pressed";
    input.Tap(*goToMap);
    Step(2, DT);
    ASSERT_TRUE(UI().metaWindows().views().mapScreen->activeInHierarchy());
    StepSeconds(7.5, MAP_DT);
    EXPECT_FALSE(tutorial.IsFTUEUp(STEP)) << "up over the map";
    ASSERT_TRUE(ButtonsShown());

    const auto back =
        testsupport::ReachablePressPoint(testsupport::ChildAt(Map().mapUIButtons.Get(), "Close Button"));
    ASSERT_TRUE(back) << "the map's back button cannot be pressed";
    input.Tap(*back);
    Step(2, DT);
    EXPECT_FALSE(UI().metaWindows().views().mapScreen->activeInHierarchy());
    EXPECT_TRUE(tutorial.IsFTUEUp(STEP)) << "the step waits on after the map closed";
}

// The map as a player opens it: the HUD's map button once the next café is bought, then a tap
// on a marker where it shows. Only the completed cafés and the next one lead anywhere.
TEST_F(MapTest, OnlyCompletedCafesAndTheNextOneTakeATap)
{
    const int current = 2;
    struct Case
    {
        int marker;
        int levelAfter;
    };
    // 0 and 1 are completed, 2 is the café just finished (its effect disables it), 3 was bought,
    // 4 is still locked.
    for (const Case& c : {Case{4, current}, Case{3, 3}, Case{1, 1}, Case{current, current}, Case{0, 0}})
    {
        SCOPED_TRACE(c.marker);
        Prefs().DeleteAll();
        // Marked as shown before the start, so this tutorial step does not come up during the
        // taps.
        Prefs().SetInt(
            Tazzaroll::FTUEController::ShownKey(Tazzaroll::FTUEController::FTUEType::TapToMoveFTUE), 1);
        // Marks the café as finished in the preferences, which makes the HUD's map button
        // available from the start.
        Prefs().SetString(std::to_string(current) + Tazzaroll::MetaWindows::FINISHED_CAFE_SUFFIX, "True");
        StartAt(current);
        engine::InputSimulator input;
        const auto mapButton = testsupport::ReachablePressPoint(UI().metaWindows().views().mapUIButton.Get());
        ASSERT_TRUE(mapButton) << "the HUD's map button cannot be pressed";
        input.Tap(*mapButton);
        Step(3, MAP_DT);
        ASSERT_TRUE(UI().metaWindows().views().mapScreen->activeSelf());
        // The markers have to be at rest before their area is read; during the zoom the tap would
        // miss.
        StepSeconds(7.5, MAP_DT);
        ASSERT_TRUE(ButtonsShown());
        // Where the marker shows, pressable or not.
        const engine::Rect area = Marker(c.marker).GetComponent<engine::RectTransform>()->worldRect();
        // A case whose level stays at 2 is one whose marker must not react: 4 and 2 are off, while
        // 3, 1 and 0 can be pressed.
        EXPECT_EQ(Marker(c.marker).locationButton->interactable(), c.levelAfter != current);
        // Taps the centre of the marker even when its button is off, to show that the tap then
        // leaves the stored level alone.
        input.Tap(engine::Vector2(area.x + area.width / 2.f, area.y + area.height / 2.f));
        Step(3, MAP_DT);
        EXPECT_EQ(Prefs().GetInt(GameManagerInGame::KEY_CURRENT_LEVEL), c.levelAfter);
    }
}

} // namespace
