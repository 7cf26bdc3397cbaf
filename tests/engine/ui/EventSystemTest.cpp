/*
 * Drives the event system with a simulated finger or mouse and checks who receives the pointer, in
 * which order, and what gameplay learns about the touch. Components defined here write each
 * notification to one shared list or note at release time whether the press began on the UI. The
 * later tests call the raycast functions directly: they fill whatever is kept between passes with
 * a first query, change one thing, and query again to prove that no old answer survives. Some
 * tests restart the engine for each case and must then rebuild the canvas and event system before
 * anything else.
 */
#include "UiScene.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/input/InputSimulator.h"
#include "engine/math/Quaternion.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UISystem.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

using namespace engine;

namespace
{
// Shared by the recorders of a test, so the order of events across different objects can be
// compared as one sequence.
std::vector<std::string> g_events;

// Records the pointer notifications of its object.
class Recorder : public Behaviour,
                 public IPointerDownHandler,
                 public IPointerUpHandler,
                 public IPointerClickHandler,
                 public IPointerEnterHandler,
                 public IPointerExitHandler,
                 public IBeginDragHandler,
                 public IDragHandler,
                 public IEndDragHandler
{
    ENGINE_COMPONENT(Recorder, "Tests.PointerRecorder")
public:
    void OnPointerDown(PointerEventData&) override { Log("down"); }
    void OnPointerUp(PointerEventData&) override { Log("up"); }
    void OnPointerClick(PointerEventData&) override { Log("click"); }
    void OnPointerEnter(PointerEventData&) override { Log("enter"); }
    void OnPointerExit(PointerEventData&) override { Log("exit"); }
    void OnBeginDrag(PointerEventData&) override { Log("begin"); }
    void OnDrag(PointerEventData&) override { Log("drag"); }
    void OnEndDrag(PointerEventData&) override { Log("end"); }

private:
    // The object's name comes first, which tells two recorders apart in the shared list.
    void Log(const char* what) { g_events.push_back(name() + ":" + what); }
};

// Stands in for a camera: the canvas only keeps a reference to it.
class FakeCamera : public Behaviour
{
    ENGINE_COMPONENT(FakeCamera, "Tests.FakeCamera")
};

// Gameplay that, like a café station, reads the release in Update and asks whether the
// touch began on the UI.
class GameplayGate : public Behaviour
{
    ENGINE_COMPONENT(GameplayGate, "Tests.GameplayGate")
public:
    std::vector<bool> releases; // one entry per release: did it start on the UI?
    void Update() override
    {
        // Asked in the very frame of the release, so the answer about the press must still be
        // available when Update runs.
        if (Input::GetMouseButtonUp(0)) releases.push_back(EventSystem::current()->PressStartedOverUI());
    }
};

class EventSystemTest : public uitest::UiTest
{
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        // The list outlives a single test, so entries from the one before have to be removed.
        g_events.clear();
    }
};

const Rect kButtonRect(100, 100, 200, 100);
// The centre of kButtonRect. kEmpty lies outside that rectangle but still on the 1080 x 1920
// screen.
const Vector2 kOnButton(200, 150);
const Vector2 kEmpty(900, 1500);
} // namespace

TEST_F(EventSystemTest, ClicksAreGatedByInteractableAndCanvasGroups)
{
    struct Case
    {
        const char* name;
        // Runs after the scene for the case has been built and before the finger goes down.
        std::function<void(Button&, GameObject& panel)> setup;
        bool clicked;     // a tap runs the listeners
        bool overUI;      // the tap lands on the UI (gameplay must ignore it)
        bool directClick; // Button::Click() runs them
    };
    // Two questions are kept apart here: whether the pointer hits the UI, and whether the button
    // accepts a click. A button that is not interactable still catches the touch, so overUI stays
    // true. A group that does not block raycasts, or is fully transparent, lets the touch through,
    // yet Click() works because it does not depend on a hit.
    const std::vector<Case> cases = {
        {"plain button", [](Button&, GameObject&) {}, true, true, true},
        {"not interactable", [](Button& b, GameObject&) { b.SetInteractable(false); }, false, true, false},
        {"button disabled", [](Button& b, GameObject&) { b.SetEnabled(false); }, false, true, false},
        {"group not interactable",
         [](Button&, GameObject& p) { p.AddComponent<CanvasGroup>()->SetInteractable(false); }, false, true,
         false},
        {"group not blocking raycasts",
         [](Button&, GameObject& p) { p.AddComponent<CanvasGroup>()->SetBlocksRaycasts(false); }, false,
         false, true},
        {"group fully transparent",
         [](Button&, GameObject& p) { p.AddComponent<CanvasGroup>()->SetAlpha(0.f); }, false, false, true},
        {"disabled group has no effect",
         [](Button&, GameObject& p)
         {
             auto* g = p.AddComponent<CanvasGroup>();
             g->SetInteractable(false);
             g->SetBlocksRaycasts(false);
             // Both settings above would refuse the click if a disabled group still counted.
             g->SetEnabled(false);
         },
         true, true, true},
        {"inner group ignores the outer one",
         [](Button& b, GameObject& p)
         {
             auto* outer = p.AddComponent<CanvasGroup>();
             outer->SetInteractable(false);
             outer->SetBlocksRaycasts(false);
             // The inner group stops the search upwards, so neither refusal of the outer group
             // reaches the button.
             b.gameObject()->AddComponent<CanvasGroup>()->SetIgnoreParentGroups(true);
         },
         true, true, true},
        {"covered by a later sibling",
         [this](Button&, GameObject& p) { AddImage("cover", Rect(0, 0, 400, 400), p.transform()); }, false,
         true, true},
        {"canvas disabled", [this](Button&, GameObject&) { canvas->SetEnabled(false); }, false, false, true},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        // A restart ends the old scene, so canvas and eventSystem must be assigned again before
        // setup, which may use canvas.
        RestartEngine();
        canvas = MakeCanvas("Canvas", 0);
        eventSystem = GameObject::Create("EventSystem")->AddComponent<EventSystem>();
        auto* gate = GameObject::Create("gameplay")->AddComponent<GameplayGate>();
        // The panel fills the screen but has no graphic, so it takes no hits itself; it only
        // carries the groups.
        RectTransform* panel = Element("panel", Rect(0, 0, 1080, 1920));
        int clicks = 0;
        Button* button = AddButton("button", kButtonRect, &clicks, panel->transform());
        c.setup(*button, *panel->gameObject());

        finger.Press(kOnButton);
        Step();
        // Checked while the finger is still down.
        EXPECT_EQ(eventSystem->IsPointerOverGameObject(), c.overUI);
        finger.Release();
        Step();
        EXPECT_EQ(clicks, c.clicked ? 1 : 0);
        // Exactly one release must have been seen, or the entry compared next could belong to
        // another touch.
        ASSERT_EQ(gate->releases.size(), 1u);
        EXPECT_EQ(gate->releases[0], c.overUI);

        // Reset so that the direct call is counted on its own.
        clicks = 0;
        EXPECT_EQ(button->Click(), c.directClick);
        EXPECT_EQ(clicks, c.directClick ? 1 : 0);
    }
}

TEST_F(EventSystemTest, AClickNeedsPressAndReleaseOnTheControl)
{
    auto* gate = GameObject::Create("gameplay")->AddComponent<GameplayGate>();
    int clicks = 0;
    Button* button = AddButton("button", kButtonRect, &clicks);

    // Began on the button, released on empty space: no click, but the touch belongs to
    // the UI, and the button was selected.
    finger.Press(kOnButton);
    Step();
    // Selection happens on the press, before it is known whether the touch will become a click.
    EXPECT_EQ(eventSystem->currentSelectedGameObject(), button->gameObject());
    finger.MoveTo(kEmpty);
    finger.Release();
    Step(2);
    EXPECT_EQ(clicks, 0);

    // Began on empty space, released on the button: no click and not a UI touch, though
    // the pointer is over the UI as it lifts. The empty press cleared the selection.
    finger.Press(kEmpty);
    Step();
    EXPECT_EQ(eventSystem->currentSelectedGameObject(), nullptr);
    finger.MoveTo(kOnButton);
    Step();
    finger.Release();
    Step();
    EXPECT_EQ(clicks, 0);
    EXPECT_TRUE(eventSystem->IsPointerOverGameObject());
    // One entry for each release so far. What counts is where the press began, not where the
    // finger was lifted.
    EXPECT_EQ(gate->releases, (std::vector<bool>{true, false}));

    // An ordinary tap still clicks, so the two broken gestures left nothing behind that blocks it.
    Tap(kOnButton);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(gate->releases.back(), true);
}

TEST_F(EventSystemTest, HigherSortingOrderCanvasTakesThePointer)
{
    struct Case
    {
        int buttonOrder;
        int coverOrder;
        // Applies to the covering canvas only; the button's canvas keeps the mode it was made
        // with.
        RenderMode coverMode;
        bool clicked;
    };
    const std::vector<Case> cases = {
        {0, 5, RenderMode::ScreenSpaceOverlay, false}, {5, 0, RenderMode::ScreenSpaceOverlay, true},
        {5, 5, RenderMode::ScreenSpaceOverlay, false}, // same order: the later canvas is on top
        {0, 5, RenderMode::ScreenSpaceCamera, true},   // overlays lie above camera canvases
        {0, 5, RenderMode::WorldSpace, true},          // no screen hits on a world canvas
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.buttonOrder << " vs " << c.coverOrder);
        RestartEngine();
        canvas = MakeCanvas("ButtonCanvas", c.buttonOrder);
        GameObject::Create("EventSystem")->AddComponent<EventSystem>();
        int clicks = 0;
        AddButton("button", kButtonRect, &clicks);
        Canvas* cover = MakeCanvas("CoverCanvas", c.coverOrder);
        // The mode is set after the canvas is made, so raycasts have to follow its current mode.
        cover->SetRenderMode(c.coverMode);
        auto* camera = GameObject::Create("camera")->AddComponent<FakeCamera>();
        cover->SetWorldCamera(camera);
        EXPECT_EQ(cover->worldCamera<FakeCamera>(), camera);
        // The blocker covers the whole screen, so the order of the canvases alone decides whether
        // the button is hit.
        AddImage("blocker", Rect(0, 0, 1080, 1920), cover->transform());
        Tap(kOnButton);
        EXPECT_EQ(clicks, c.clicked ? 1 : 0);
        DestroyImmediate(camera->gameObject());
        // The canvas does not keep the camera alive, and its reference reads as null once the
        // camera is destroyed.
        EXPECT_EQ(cover->worldCamera<FakeCamera>(), nullptr);
    }

    // A nested canvas that overrides sorting leaves its parent's order behind.
    RestartEngine();
    canvas = MakeCanvas("Canvas", 0);
    eventSystem = GameObject::Create("EventSystem")->AddComponent<EventSystem>();
    int clicks = 0;
    Button* button = AddButton("button", kButtonRect, &clicks);
    // Without the override the nested canvas sorts with its parent at 0, below the cover at 3, so
    // the first tap is blocked. Its own order of 4 counts only once overriding is switched on.
    auto* nested = button->gameObject()->AddComponent<Canvas>();
    Canvas* cover = MakeCanvas("Cover", 3);
    AddImage("blocker", Rect(0, 0, 1080, 1920), cover->transform());
    Tap(kOnButton);
    EXPECT_EQ(clicks, 0);
    nested->SetOverrideSorting(true);
    nested->SetSortingOrder(4);
    Tap(kOnButton);
    EXPECT_EQ(clicks, 1);
    ASSERT_EQ(eventSystem->RaycastAll(kOnButton).size(), 2u);
    // Hits are sorted front to back, so the button comes before the blocker; both are still
    // reported.
    EXPECT_EQ(eventSystem->RaycastAll(kOnButton).front().sortingOrder, 4);
}

TEST_F(EventSystemTest, DragGoesToTheElementWhereItBegan)
{
    AddImage("A", Rect(0, 0, 400, 400))->gameObject()->AddComponent<Recorder>();
    AddImage("B", Rect(600, 0, 400, 400))->gameObject()->AddComponent<Recorder>();
    // Four steps of 150 take the finger to x = 350, 500, 650 and 800, while A ends at 400 and B
    // starts at 600. Once begun, the drag stays with A even over B, which sees only enter and
    // exit. The release reaches A as up and then end, with no click.
    finger.Drag({200, 200}, {800, 200}, 4);
    const std::vector<std::string> expected = {"A:enter", "A:down", "A:begin", "A:drag", // 350: still on A
                                               "A:exit",  "A:drag", // 500: between the two
                                               "B:enter", "A:drag", // 650: over B
                                               "A:drag",            // 800
                                               "A:up",    "A:end",  "B:exit"};
    EXPECT_EQ(g_events, expected);

    // A short move under the drag threshold is still a click.
    g_events.clear();
    finger.Drag({200, 200}, {205, 200}, 1);
    // Five units do not start a drag, so neither begin nor drag appears. A lifted finger no longer
    // points at anything, which explains the exit at the end.
    EXPECT_EQ(g_events, (std::vector<std::string>{"A:enter", "A:down", "A:up", "A:click", "A:exit"}));
}

TEST_F(EventSystemTest, DraggingAScrollListScrollsItInsteadOfClicking)
{
    // A 400 x 400 view with 1200 units of content, its top at the view's top.
    RectTransform* view = Element("view", Rect(100, 100, 400, 400));
    // The image lets the view itself be hit, so a drag can also start where no row lies.
    view->gameObject()->AddComponent<Image>();
    auto* scroll = view->gameObject()->AddComponent<ScrollRect>();
    auto* content = RectTransform::Create("content", view->transform());
    // Anchors and pivot all sit at the top centre, so an anchored y of 0 lines up the two top
    // edges and a larger y moves the content up.
    content->SetAnchorMin({0.5f, 1});
    content->SetAnchorMax({0.5f, 1});
    content->SetPivot({0.5f, 1});
    content->SetSizeDelta({400, 1200});
    scroll->SetContent(content);
    scroll->SetHorizontal(false);
    std::vector<Vector2> changes;
    scroll->onValueChanged.AddListener([&](Vector2 p) { changes.push_back(p); });
    int clicks = 0;
    AddButton("row", Rect(0, -100, 400, 100), &clicks, content->transform());
    // 1 is the top of the list and 0 its bottom.
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1.f);

    // From the top row, 200 pixels up in steps of 50: the drag starts with the first step
    // (past the threshold) and the content follows the finger from there.
    finger.Drag({300, 450}, {300, 650}, 4);
    EXPECT_EQ(clicks, 0);
    // The first of the four steps only starts the drag; the other three move the content by 50
    // each.
    EXPECT_NEAR(content->anchoredPosition().y, 150.f, 1e-3f);
    // The content can travel 1200 - 400 = 800 units, so a shift of 150 leaves 650 / 800.
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 650.f / 800.f, 1e-4f);
    // One notification for each step that moved the content, none for the step that started the
    // drag.
    ASSERT_EQ(changes.size(), 3u);
    EXPECT_NEAR(changes.back().y, 650.f / 800.f, 1e-4f);
    EXPECT_FALSE(scroll->dragging());

    // Far past the end it stops at the bottom; the code can jump to the top again.
    finger.Drag({300, 150}, {300, 1900}, 5);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.f, 1e-4f);
    scroll->SetVerticalNormalizedPosition(1.f);
    EXPECT_NEAR(content->anchoredPosition().y, 0.f, 1e-3f);
}

TEST_F(EventSystemTest, FailingListenersAreContained)
{
    testsupport::LogCapture log;
    std::vector<int> ran;
    // No click counter is passed; the listeners below keep the record.
    Button* button = AddButton("button", kButtonRect, nullptr);
    button->onClick.AddListener([&] { ran.push_back(1); });
    button->onClick.AddListener([] { throw std::runtime_error("listener broke"); });
    const EventToken third = button->onClick.AddListener([&] { ran.push_back(3); });
    Tap(kOnButton);
    // The exception from the second listener is caught inside the event, so the third still runs
    // and nothing reaches the caller.
    EXPECT_EQ(ran, (std::vector<int>{1, 3}));
    EXPECT_TRUE(log.Contains("listener broke", LogLevel::Error));
    // The log names the event as well as the exception text, which shows where the failing
    // listener was registered.
    EXPECT_TRUE(log.Contains("Button.onClick", LogLevel::Error));

    EXPECT_TRUE(button->onClick.RemoveListener(third));
    // A token works once; removing it again reports false and changes nothing.
    EXPECT_FALSE(button->onClick.RemoveListener(third));
    button->Click();
    // The throwing listener is still registered, so this also shows that a direct Click() contains
    // the exception as a tap does.
    EXPECT_EQ(ran, (std::vector<int>{1, 3, 1}));
    button->onClick.RemoveAllListeners();
    button->Click();
    EXPECT_EQ(ran.size(), 3u);
}

TEST_F(EventSystemTest, MouseHoverAndClick)
{
    // Separate from the fixture's finger: a mouse can point at something with no button held.
    InputSimulator mouse(InputSimulator::Pointer::Mouse);
    AddImage("A", kButtonRect)->gameObject()->AddComponent<Recorder>();
    mouse.MoveTo(kOnButton);
    Step();
    mouse.MoveTo(kEmpty);
    Step();
    // Moving alone gives enter and exit, with no down.
    EXPECT_EQ(g_events, (std::vector<std::string>{"A:enter", "A:exit"}));
    EXPECT_FALSE(eventSystem->IsPointerOverGameObject(EventSystem::kMousePointerId));

    g_events.clear();
    mouse.Tap(kOnButton);
    Step(2);
    // The mouse stays where it clicked, so no exit follows, unlike a lifted finger.
    EXPECT_EQ(g_events, (std::vector<std::string>{"A:enter", "A:down", "A:up", "A:click"}));
    EXPECT_TRUE(eventSystem->IsPointerOverGameObject());
    // The answer about the last press still holds after the button has been released.
    EXPECT_TRUE(eventSystem->PressStartedOverUI(EventSystem::kMousePointerId));
}

// One raycast pass shares what the ancestors answer between the graphics below them; each
// graphic must still get its own branch's answer, and a change between passes must be seen.
TEST_F(EventSystemTest, RaycastAllAnswersEachBranchOnItsOwn)
{
    const Rect everywhere(0, 0, 1080, 1920);
    const Vector2 point(500, 500);
    RectTransform* panel = Element("panel", everywhere);
    auto* panelGroup = panel->gameObject()->AddComponent<CanvasGroup>();
    panelGroup->SetBlocksRaycasts(false);
    // Both row and shut are images below the panel, so the group that does not block keeps both
    // out of the hits.
    Image* shut = AddImage("shut", everywhere, AddImage("row", everywhere, panel->transform())->transform());
    RectTransform* open = Element("open", everywhere, panel->transform());
    // A branch of the same panel with its own answer: ignoring the parent groups keeps "opened"
    // reachable. An answer shared too widely would give it the panel's refusal.
    open->gameObject()->AddComponent<CanvasGroup>()->SetIgnoreParentGroups(true);
    Image* opened = AddImage("opened", everywhere, open->transform());
    RectTransform* nested = Element("nested", everywhere);
    auto* nestedCanvas = nested->gameObject()->AddComponent<Canvas>();
    // Only graphics below this nested canvas are affected; "after" sits directly under the root
    // canvas.
    nestedCanvas->SetEnabled(false);
    Image* hidden = AddImage("hidden", everywhere, nested->transform());
    Image* after = AddImage("after", everywhere);

    const auto names = [&]
    {
        std::vector<std::string> out;
        for (const RaycastResult& hit : eventSystem->RaycastAll(point))
            out.push_back(hit.gameObject.Get()->name());
        return out;
    };
    EXPECT_EQ(names(), (std::vector<std::string>{"after", "opened"}));
    // Asking a single graphic must agree with the whole pass.
    for (Image* image : {shut, opened, hidden, after})
        EXPECT_EQ(image->Raycast(point), image == opened || image == after) << image->name();

    panelGroup->SetBlocksRaycasts(true);
    nestedCanvas->SetEnabled(true);
    // Front to back: later siblings come before earlier ones, and a child before its parent, so
    // shut precedes row.
    EXPECT_EQ(names(), (std::vector<std::string>{"after", "hidden", "opened", "shut", "row"}));
    panelGroup->SetAlpha(0.f);
    // Zero alpha refuses just as not blocking does, and once more only for the branch that listens
    // to the panel.
    EXPECT_EQ(names(), (std::vector<std::string>{"after", "hidden", "opened"}));
}

// A pass takes each ancestor's step into local space once per world point and shares it; every
// graphic must still come out where its own transform puts the point, bit for bit, whatever
// plane it lies in and whichever graphic of the branch asked first.
TEST_F(EventSystemTest, RaycastPassSharesStepsIntoLocalSpaceExactly)
{
    RectTransform* tilted = Element("tilted", Rect(200, 300, 600, 800));
    // Tilt and uneven scale make rounding differences likely if a shared step were computed in
    // another way than the transform does it.
    tilted->transform()->SetLocalRotation(Quaternion::Euler(30.f, 0.f, 20.f));
    tilted->transform()->SetLocalScale(Vector3(1.5f, 0.75f, 1.f));
    RectTransform* row = Element("row", Rect(30, 40, 500, 600), tilted->transform());
    // Listed from the root down; the loops below depend on this order.
    std::vector<const Transform*> nodes{canvas->transform(), tilted->transform(), row->transform()};
    for (int i = 0; i < 3; ++i)
    {
        Transform* t =
            Element("cell" + std::to_string(i), Rect(60.f * i, 50.f * i, 200, 300), row->transform())
                ->transform();
        // Cells 1 and 2 get their own depth and turn, so they do not share a plane; cell 0 keeps 0
        // for both.
        t->SetLocalPosition(Vector3(t->localPosition().x, t->localPosition().y, 25.f * i));
        t->SetLocalRotation(Quaternion::Euler(0.f, 15.f * i, 0.f));
        nodes.push_back(t);
    }
    // 0 and -0 compare equal but differ in their bits, so a lookup with plain equality could
    // return the result of the wrong point. The last point repeats the first, to be asked again
    // after others have come between.
    const std::vector<Vector3> points{{500.f, 700.f, 0.f},
                                      {500.f, 700.f, -0.f},
                                      {500.f, 700.f, 12.5f},
                                      {810.f, 420.f, 3.f},
                                      {500.f, 700.f, 0.f}};
    RaycastAncestry ancestry;
    for (int pass = 0; pass < 2; ++pass)
    {
        // Needed before each pass: the transform moved at the end of the loop, and steps kept from
        // before would be out of date.
        ancestry.Clear();
        // Deepest first in the first pass, so later asks find their ancestors' steps taken.
        for (const Vector3& world : points)
            for (size_t k = 0; k < nodes.size(); ++k)
            {
                // With six nodes, the first pass goes from index 5 down to 0 and the second from 0
                // up to 5, so ancestors are asked for both after and before their descendants.
                const Transform* node = nodes[pass == 0 ? nodes.size() - 1 - k : k];
                const Vector3 expected = node->InverseTransformPoint(world);
                const Vector3 shared = ancestry.InverseTransformPoint(node, world);
                // Bytes are compared because == would accept -0 for 0.
                EXPECT_EQ(std::memcmp(&expected, &shared, sizeof(Vector3)), 0)
                    << node->name() << " at " << world.x << "," << world.y << "," << world.z << " pass "
                    << pass;
            }
        // A move between passes is seen by the next one.
        tilted->transform()->SetLocalPosition(tilted->transform()->localPosition() + Vector3(7.f, -3.f, 1.f));
    }
}

// Graphics keep what the canvases and groups above them answered from one raycast to the next;
// every kind of change to those answers must still be seen by the next raycast.
TEST_F(EventSystemTest, RaycastsSeeEveryChangeOfWhatLetsPointersThrough)
{
    const Rect everywhere(0, 0, 1080, 1920);
    RectTransform* outer = Element("outer", everywhere);
    // This outer group refuses pointers from the start, so "grouped" is hit only while the panel's
    // own group ignores its parents or the outer group is gone.
    outer->gameObject()->AddComponent<CanvasGroup>()->SetBlocksRaycasts(false);
    RectTransform* panel = Element("panel", everywhere, outer->transform());
    auto* group = panel->gameObject()->AddComponent<CanvasGroup>();
    group->SetIgnoreParentGroups(true);
    AddImage("grouped", everywhere, panel->transform());
    RectTransform* sub = Element("sub", everywhere);
    auto* subCanvas = sub->gameObject()->AddComponent<Canvas>();
    Image* nested = AddImage("nested", everywhere, sub->transform());
    AddImage("free", everywhere);

    const auto AddDisabledCanvas = [](RectTransform* at)
    {
        // The object is hidden first, so the canvas is never enabled on an active object; raycasts
        // must notice it once the object is shown again.
        at->gameObject()->SetActive(false);
        at->gameObject()->AddComponent<Canvas>()->SetEnabled(false);
        at->gameObject()->SetActive(true);
    };
    const auto hits = [&]
    {
        // A set, because these steps are about which graphics are hit and not in which order.
        std::set<std::string> out;
        for (const RaycastResult& hit : eventSystem->RaycastAll({500, 500}))
            out.insert(hit.gameObject.Get()->name());
        return out;
    };
    const std::set<std::string> all{"free", "grouped", "nested"};
    // Besides checking the start, this first raycast lets the graphics store their answers, which
    // the steps then have to make out of date.
    ASSERT_EQ(hits(), all);
    // The steps build on one another, so their order matters. Disabling the panel's group, for
    // example, exposes it to the outer group's refusal again, and only removing that outer group
    // brings "grouped" back. The panel's first group is still disabled at the last step, so the
    // newly added one refuses on its own.
    const struct
    {
        const char* change;
        std::function<void()> apply;
        std::set<std::string> expected;
    } steps[] = {
        {"group follows its parent", [&] { group->SetIgnoreParentGroups(false); }, {"free", "nested"}},
        {"group ignores its parent", [&] { group->SetIgnoreParentGroups(true); }, all},
        {"group fades out", [&] { group->SetAlpha(0.f); }, {"free", "nested"}},
        {"group shows again", [&] { group->SetAlpha(0.5f); }, all},
        {"group stops blocking", [&] { group->SetBlocksRaycasts(false); }, {"free", "nested"}},
        {"group disabled", [&] { group->SetEnabled(false); }, {"free", "nested"}},
        {"outer group gone", [&] { DestroyImmediate(outer->GetComponent<CanvasGroup>()); }, all},
        {"canvas disabled", [&] { subCanvas->SetEnabled(false); }, {"free", "grouped"}},
        {"graphic moved out", [&] { nested->transform()->SetParent(panel->transform(), false); }, all},
        {"graphic moved back",
         [&] { nested->transform()->SetParent(sub->transform(), false); },
         {"free", "grouped"}},
        {"canvas gone", [&] { DestroyImmediate(subCanvas); }, all},
        {"root in the world", [&] { canvas->SetRenderMode(RenderMode::WorldSpace); }, {}},
        {"root on the screen", [&] { canvas->SetRenderMode(RenderMode::ScreenSpaceOverlay); }, all},
        {"canvas added, disabled", [&] { AddDisabledCanvas(sub); }, {"free", "grouped"}},
        {"disabled canvas gone", [&] { DestroyImmediate(sub->GetComponent<Canvas>()); }, all},
        {"canvas disabled while hidden",
         [&]
         {
             // The canvas is added enabled on an active object and switched off only while the
             // object is hidden, so the change itself happens out of sight of any raycast.
             subCanvas = sub->gameObject()->AddComponent<Canvas>();
             sub->gameObject()->SetActive(false);
             subCanvas->SetEnabled(false);
             sub->gameObject()->SetActive(true);
         },
         {"free", "grouped"}},
        {"canvas enabled while hidden",
         [&]
         {
             // The reverse case: switched on while hidden, it must let pointers through as soon as
             // the object is active.
             sub->gameObject()->SetActive(false);
             subCanvas->SetEnabled(true);
             sub->gameObject()->SetActive(true);
         },
         all},
        {"refusing group added",
         [&] { panel->gameObject()->AddComponent<CanvasGroup>()->SetAlpha(0.f); },
         {"free", "nested"}},
    };
    for (const auto& step : steps)
    {
        step.apply();
        EXPECT_EQ(hits(), step.expected) << step.change;
    }
}

// Raycasts keep whether each rectangle held a point while its placement and size stand; every
// change that moves, turns, scales or resizes a rectangle (or its parent) must still be seen by the
// next raycast at the same point.
TEST_F(EventSystemTest, RaycastsSeeEveryMoveAndResizeAtAPointAskedBefore)
{
    const Vector2 point(500, 500);
    RectTransform* panel = Element("panel", Rect(400, 400, 300, 300));
    RectTransform* elsewhere = Element("elsewhere", Rect(800, 1200, 100, 100));
    Image* target = AddImage("target", Rect(50, 50, 100, 100), panel->transform());
    RectTransform* stretched = AddImage("stretched", Rect(0, 0, 0, 0), panel->transform())->rectTransform();
    // With anchors spread over the whole parent and no size of its own, this rectangle always has
    // the panel's size.
    stretched->SetAnchorMax({1, 1});
    Transform* moved = target->transform();
    // Kept so that "moved back" restores exactly the starting position.
    const Vector3 at = moved->localPosition();

    const auto hits = [&]
    {
        std::set<std::string> out;
        for (const RaycastResult& hit : eventSystem->RaycastAll(point))
            out.insert(hit.gameObject.Get()->name());
        return out;
    };
    const std::set<std::string> both{"stretched", "target"};
    // The first query at this point stores a hit for both rectangles; each step below must replace
    // it where the answer changes.
    ASSERT_EQ(hits(), both);
    // Each change is undone by the step after it, so both directions are checked: a kept hit must
    // go, and so must a kept miss. Zero scale and a quarter turn leave the rectangle in place but
    // with no width to hit. Under the other parent the target keeps its local offset and lands
    // near (850, 1250).
    const struct
    {
        const char* change;
        std::function<void()> apply;
        std::set<std::string> expected;
    } steps[] = {
        {"shrunk off the point",
         [&] {
             // The target grows from its corner at (450, 450), so a size of 40 ends at 490, short
             // of the point at 500.
             target->rectTransform()->SetSizeDelta({40, 40});
         },
         {"stretched"}},
        {"grown back",
         [&] {
             target->rectTransform()->SetSizeDelta({100, 100});
         },
         both},
        {"moved off", [&] { moved->SetLocalPosition(at + Vector3(200, 0, 0)); }, {"stretched"}},
        {"moved back", [&] { moved->SetLocalPosition(at); }, both},
        {"parent moved off",
         [&] {
             // Neither child changes its own placement here; both must notice that their parent
             // moved.
             panel->SetAnchoredPosition({400, 700});
         },
         {}},
        {"parent moved back",
         [&] {
             panel->SetAnchoredPosition({400, 400});
         },
         both},
        {"scaled to nothing", [&] { moved->SetLocalScale(Vector3(0, 1, 1)); }, {"stretched"}},
        {"scaled back", [&] { moved->SetLocalScale(Vector3::one()); }, both},
        {"turned edge-on", [&] { moved->SetLocalRotation(Quaternion::Euler(0, 90, 0)); }, {"stretched"}},
        {"turned back", [&] { moved->SetLocalRotation(Quaternion::identity()); }, both},
        {"parent shrunk",
         [&] {
             // The panel now ends at 450. The stretched child shrinks with it and misses the
             // point, while the target has a fixed size and still holds it.
             panel->SetSizeDelta({50, 50});
         },
         {"target"}},
        {"parent grown",
         [&] {
             panel->SetSizeDelta({300, 300});
         },
         both},
        {"moved to another parent", [&] { moved->SetParent(elsewhere->transform(), false); }, {"stretched"}},
        {"moved home", [&] { moved->SetParent(panel->transform(), false); }, both},
    };
    for (const auto& step : steps)
    {
        step.apply();
        EXPECT_EQ(hits(), step.expected) << step.change;
    }
}

// A graphic keeps its rectangle between reads; a rectangle destroyed, or a copy of the graphic
// on another object, must be seen at the next read.
TEST_F(EventSystemTest, AGraphicLooksUpItsRectangleAgainWhenComponentsChange)
{
    enum class Change
    {
        DestroyTheRectangle,
        CopyTheObject
    };
    for (Change change : {Change::DestroyTheRectangle, Change::CopyTheObject})
    {
        SCOPED_TRACE(static_cast<int>(change));
        Image* image = AddImage("kept", Rect(10, 10, 40, 40));
        RectTransform* before = image->rectTransform();
        ASSERT_EQ(image->rectTransform(), before); // a kept read
        // The graphic to be read after the change: the original by default, its copy in the other
        // case.
        Graphic* reader = image;
        if (change == Change::DestroyTheRectangle)
            DestroyImmediate(before);
        else
            reader = Instantiate(image->gameObject())->GetComponent<Image>();
        // With the old rectangle destroyed the kept pointer must not be used again; a copied
        // graphic must not return the rectangle of the object it was copied from.
        RectTransform* after = reader->rectTransform();
        // Destroying the rectangle does not leave the graphic without one: the next read gives a
        // new, live rectangle on the same object.
        ASSERT_NE(after, nullptr);
        EXPECT_NE(after, before);
        EXPECT_TRUE(after->IsAlive());
        EXPECT_EQ(after->gameObject(), reader->gameObject());
    }
}

// Graphics are listed in the order they were last enabled, however often they come and go.
TEST_F(EventSystemTest, GraphicsStayInTheOrderTheyWereEnabled)
{
    struct Step
    {
        int image;
        bool enable;
    };
    // Each entry changes the state of its image. From 0 1 2 3, switching image 1 off and on gives
    // 0 2 3 1; the whole sequence ends at 0 3 2 1. Removals hit the front, middle and end of the
    // list.
    const std::vector<Step> steps = {{1, false}, {1, true},  {0, false}, {2, false}, {3, false}, {0, true},
                                     {2, true},  {1, false}, {3, true},  {1, true},  {0, false}, {0, true},
                                     {2, false}, {3, false}, {1, false}, {3, true},  {2, true},  {1, true}};
    std::vector<Graphic*> images;
    for (int i = 0; i < 4; ++i)
        images.push_back(AddImage("g" + std::to_string(i), Rect(0, 0, 10, 10)));
    UISystem& ui = Engine::Instance().System<UISystem>();
    // Keeps only this test's images, so other graphics the system may list do not disturb the
    // comparison.
    const auto listed = [&]
    {
        std::vector<Graphic*> mine;
        for (Graphic* g : ui.Graphics())
            if (std::find(images.begin(), images.end(), g) != images.end()) mine.push_back(g);
        return mine;
    };
    std::vector<Graphic*> expected = images;
    for (size_t i = 0; i < steps.size(); ++i)
    {
        SCOPED_TRACE(i);
        Graphic* image = images[static_cast<size_t>(steps[i].image)];
        image->SetEnabled(steps[i].enable);
        // The model used for comparison: an image leaves its place when disabled and joins at the
        // end when enabled, never at its old position.
        std::erase(expected, image);
        if (steps[i].enable) expected.push_back(image);
        EXPECT_EQ(listed(), expected);
    }
}

// The raycast targets are kept between passes; every change of which graphics are targets must be
// seen by the next pass.
TEST_F(EventSystemTest, RaycastTargetsSeeEveryChangeOfWhoIsATarget)
{
    enum class Change
    {
        NotATarget,
        Disabled,
        Deactivated,
        ParentDeactivated,
        Destroyed,
        Added
    };
    UISystem& ui = Engine::Instance().System<UISystem>();
    // The same vector is passed to each call, so the call has to replace the contents; a target
    // left from before would fail the checks below.
    std::vector<Graphic*> targets;
    for (Change change : {Change::NotATarget, Change::Disabled, Change::Deactivated,
                          Change::ParentDeactivated, Change::Destroyed, Change::Added})
    {
        SCOPED_TRACE(static_cast<int>(change));
        RectTransform* parent = Element("parent", Rect(0, 0, 100, 100));
        Image* image = AddImage("target", Rect(0, 0, 10, 10), parent->transform());
        // Asked once before the change, so that there is a kept list to go out of date, and the
        // assertion proves the image was in it.
        ui.RaycastTargets(targets);
        ASSERT_NE(std::find(targets.begin(), targets.end(), image), targets.end());
        // Only the added graphic is expected in the second list; the other changes all take their
        // subject out.
        bool stillATarget = false;
        Graphic* subject = image;
        switch (change)
        {
        case Change::NotATarget:
            image->SetRaycastTarget(false);
            break;
        case Change::Disabled:
            image->SetEnabled(false);
            break;
        case Change::Deactivated:
            image->gameObject()->SetActive(false);
            break;
        case Change::ParentDeactivated:
            // The image itself is not touched; it drops out because an ancestor is inactive.
            parent->gameObject()->SetActive(false);
            break;
        case Change::Destroyed:
            // From here on the pointer may only be compared with the list, not followed.
            DestroyImmediate(image);
            break;
        case Change::Added:
            subject = AddImage("added", Rect(0, 0, 10, 10), parent->transform());
            stillATarget = true;
            break;
        }
        ui.RaycastTargets(targets);
        EXPECT_EQ(std::find(targets.begin(), targets.end(), subject) != targets.end(), stillATarget);
        if (change == Change::NotATarget)
        {
            // Turning the flag on again must bring the image back, so a kept list is renewed in
            // both directions.
            image->SetRaycastTarget(true);
            ui.RaycastTargets(targets);
            EXPECT_NE(std::find(targets.begin(), targets.end(), image), targets.end());
        }
    }
}
