#include "core/ui/PopUpBase.h"
#include "engine/core/Engine.h"
#include "engine/core/Screen.h"
#include "engine/input/InputSimulator.h"
#include "engine/packages/splines/Spline.h"
#include "engine/physics/Bounds.h"
#include "engine/rendering/Camera.h"
#include "engine/rendering/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/quests/OfflineEarningsController.h"
#include "game/simulation/GameManagerInGame.h"
#include "game/simulation/Machine.h"
#include "game/simulation/TrackSystem.h"
#include "game/simulation/TrackUpgradesController.h"
#include "game/simulation/UnlockableMachineController.h"
#include "game/tutorial/FTUEController.h"
#include "game/ui/ScreenWindow.h"
#include "game/ui/UIManager.h"
#include "support/ScriptedControls.h"
#include "support/ScriptedGameTest.h"
#include "support/ScriptedPlayer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace
{
using Tazzaroll::GameManagerInGame;
using Tazzaroll::UIManager;

struct Shape
{
    const char* name;
    int width, height;
};
constexpr Shape SHAPES[] = {
    {"720 x 1280", 720, 1280}, {"9:16", 1080, 1920}, {"9:19.5", 1080, 2340}, {"3:4", 1536, 2048}};

// What a player sees as one thing on the screen: a control with everything drawn inside it, or a
// text or picture that stands alone.
struct Control
{
    const engine::GameObject* object;
    engine::Rect area;
    std::string path;
    // Inside a scroll view, which shows only what its viewport holds.
    bool scrolled = false;
    std::optional<engine::Rect> viewport;
    // A plain picture (no text, not pressed), on which others may be drawn: a bar's track under
    // its fill, a badge's back under its number.
    bool plain = false;
    bool wheelPart = false;
};

bool IsPlainPicture(const engine::GameObject* object)
{
    return !object->GetComponent<engine::Selectable>() && !object->GetComponent<engine::Text>();
}

bool Inside(const engine::Rect& inner, const engine::Rect& outer)
{
    constexpr float SLIVER = 1.f;
    return inner.xMin() + SLIVER >= outer.xMin() && inner.xMax() <= outer.xMax() + SLIVER &&
           inner.yMin() + SLIVER >= outer.yMin() && inner.yMax() <= outer.yMax() + SLIVER;
}

std::string PathOf(const engine::GameObject* object)
{
    std::string path = object->name();
    for (const engine::Transform* t = object->transform()->parent(); t; t = t->parent())
        path = t->gameObject()->name() + "/" + path;
    return path;
}

bool Shows(const engine::GameObject* object)
{
    for (const engine::Graphic* graphic : object->GetComponents<engine::Graphic>())
    {
        if (!graphic->enabled() || !(graphic->color().a > 0.01f)) continue;
        if (const auto* text = dynamic_cast<const engine::Text*>(graphic); text && text->text().empty())
            continue;
        return true;
    }
    return false;
}

bool ShowsBelow(const engine::Transform* node)
{
    for (const engine::Transform* child : node->children())
        if (child->gameObject()->activeSelf() && (Shows(child->gameObject()) || ShowsBelow(child)))
            return true;
    return false;
}

// Screen rectangles (bottom-left origin) of the controls under `node`; a world-space canvas's are
// the bounds of their corners as the main camera sees them.
void Collect(const engine::Transform* node, const engine::Rect* viewport, bool world,
             std::vector<Control>& out)
{
    const engine::GameObject* object = node->gameObject();
    if (!object->activeInHierarchy()) return;
    if (const auto* group = object->GetComponent<engine::CanvasGroup>();
        group && group->enabled() && !(group->alpha() > 0.01f))
        return;
    engine::Rect view;
    if (const auto* scroll = object->GetComponent<engine::ScrollRect>(); scroll && scroll->viewport())
    {
        view = scroll->viewport()->worldRect();
        viewport = &view;
    }
    const auto* rect = object->GetComponent<engine::RectTransform>();
    // The tip wheel is one picture of turned parts, with its back and its pointer.
    const bool picture = object->name() == "Wheel";
    const bool wheelPart = picture || object->name() == "Wheel Back" || object->name() == "Handle";
    // The map pans over a land larger than the screen: its markers out of view are not cut.
    if (object->name() == "Continent Container")
    {
        view = engine::Rect(0.f, 0.f, static_cast<float>(engine::Screen::width()),
                            static_cast<float>(engine::Screen::height()));
        viewport = &view;
    }
    if (rect &&
        (picture || (Shows(object) && (object->GetComponent<engine::Selectable>() || !ShowsBelow(node)))))
    {
        engine::Rect area = rect->worldRect();
        if (world)
        {
            const engine::Camera* camera = engine::Camera::main();
            if (!camera) return;
            float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
            for (const engine::Vector3& corner : rect->GetWorldCorners())
            {
                const engine::Vector3 p = camera->WorldToScreenPoint(corner);
                if (!(p.z > 0)) return;
                x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x),
                y1 = std::max(y1, p.y);
            }
            area = engine::Rect(x0, y0, x1 - x0, y1 - y0);
            // Labels of the stations out of view are not on the screen at all.
            const engine::Rect screen(0.f, 0.f, static_cast<float>(engine::Screen::width()),
                                      static_cast<float>(engine::Screen::height()));
            if (!screen.Overlaps(area)) return;
        }
        // What a scroll view holds out of its viewport does not show.
        if (viewport && !viewport->Overlaps(area)) return;
        // A dish rides into and out of the view: only its label's overprints count.
        const bool moving =
            world && object->transform()->root()->gameObject()->name().ends_with("Dish(Clone)");
        out.push_back({object, area, PathOf(object), viewport != nullptr || moving,
                       viewport ? std::optional<engine::Rect>(*viewport) : std::nullopt,
                       IsPlainPicture(object), wheelPart});
        return;
    }
    for (const engine::Transform* child : node->children())
        Collect(child, viewport, world, out);
}

std::vector<Control> ControlsOf(const engine::GameObject* root, bool world = false)
{
    std::vector<Control> controls;
    if (root) Collect(root->transform(), nullptr, world, controls);
    return controls;
}

// Two rectangles that share more than a sliver of the screen.
bool Overlap(const engine::Rect& a, const engine::Rect& b)
{
    constexpr float SLIVER = 1.f;
    return a.xMin() + SLIVER < b.xMax() && b.xMin() + SLIVER < a.xMax() && a.yMin() + SLIVER < b.yMax() &&
           b.yMin() + SLIVER < a.yMax();
}

// Controls that overlap each other or that the screen's edge cuts.
std::string Where(const engine::Rect& r)
{
    return " (" + std::to_string(static_cast<int>(r.x)) + ", " + std::to_string(static_cast<int>(r.y)) +
           ", " + std::to_string(static_cast<int>(r.width)) + " x " +
           std::to_string(static_cast<int>(r.height)) + ")";
}

std::vector<std::string> Faults(const std::vector<Control>& controls)
{
    std::vector<std::string> faults;
    const float width = static_cast<float>(engine::Screen::width());
    const float height = static_cast<float>(engine::Screen::height());
    for (std::size_t i = 0; i < controls.size(); ++i)
    {
        const Control& a = controls[i];
        if (!a.scrolled && (a.area.xMin() < -0.5f || a.area.yMin() < -0.5f || a.area.xMax() > width + 0.5f ||
                            a.area.yMax() > height + 0.5f))
            faults.push_back("cut by the screen's edge: " + a.path + Where(a.area));
        for (std::size_t j = i + 1; j < controls.size(); ++j)
        {
            const Control& b = controls[j];
            if (!Overlap(a.area, b.area) || (a.wheelPart && b.wheelPart)) continue;
            // Drawn on a plain picture that holds it whole, as a fill on its track.
            if ((a.plain && Inside(b.area, a.area)) || (b.plain && Inside(a.area, b.area))) continue;
            faults.push_back(a.path + Where(a.area) + " overlaps " + b.path + Where(b.area));
        }
        // The texts of one control keep apart, as its caption and its timer.
        if (a.object->GetComponent<engine::Selectable>())
        {
            std::vector<std::pair<engine::Rect, std::string>> texts;
            for (const engine::Text* text : a.object->GetComponentsInChildren<engine::Text>())
                if (text->isActiveAndEnabled() && !text->text().empty() && text->color().a > 0.01f)
                    texts.emplace_back(text->rectTransform()->worldRect(), PathOf(text->gameObject()));
            for (std::size_t t = 0; t < texts.size(); ++t)
                for (std::size_t u = t + 1; u < texts.size(); ++u)
                    if (Overlap(texts[t].first, texts[u].first))
                        faults.push_back(texts[t].second + Where(texts[t].first) + " overlaps " +
                                         texts[u].second + Where(texts[u].first));
        }
    }
    return faults;
}

// The screen rectangle of a world object's drawn bounds.
engine::Rect OnScreen(const engine::Bounds& bounds)
{
    const engine::Camera* camera = engine::Camera::main();
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    const engine::Vector3 lo = bounds.min(), hi = bounds.max();
    for (int corner = 0; corner < 8; ++corner)
    {
        const engine::Vector3 p = camera->WorldToScreenPoint(
            engine::Vector3(corner & 1 ? hi.x : lo.x, corner & 2 ? hi.y : lo.y, corner & 4 ? hi.z : lo.z));
        x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
    }
    return engine::Rect(x0, y0, x1 - x0, y1 - y0);
}

class ScreenLayoutTest : public testsupport::ScriptedGameTest
{
protected:
    static UIManager& UI() { return *UIManager::instance; }

    // Everything of the interface drawn in a screen-space canvas except the windows.
    std::vector<Control> Hud()
    {
        std::vector<Control> controls;
        for (const engine::Canvas* canvas : engine::FindObjectsOfType<engine::Canvas>())
        {
            if (!canvas->isRootCanvas() || canvas->renderMode() == engine::RenderMode::WorldSpace) continue;
            // The framework's pop-ups are windows of their own.
            if (canvas->transform()->root()->gameObject()->name() != "Level-Cafe-Root") continue;
            for (const Control& c : ControlsOf(canvas->gameObject()))
                if (!InWindow(c.object)) controls.push_back(c);
        }
        return controls;
    }

    static bool InWindow(const engine::GameObject* object)
    {
        for (const engine::Transform* t = object->transform(); t; t = t->parent())
            if (t->gameObject()->GetComponent<Tazzaroll::ScreenWindow>()) return true;
        return false;
    }

    // The selected station's belt, as points along it, and its buy pads, on the screen.
    static std::vector<engine::Vector2> BeltPoints()
    {
        std::vector<engine::Vector2> points;
        const auto& manager = *GameManagerInGame::instance;
        const auto& track = *manager.tracks[manager.GetSelectedTrackNo()];
        if (!track.trackSpline) return points;
        constexpr int SAMPLES = 64;
        for (int i = 0; i < SAMPLES; ++i)
        {
            const engine::Vector3 p = engine::Camera::main()->WorldToScreenPoint(
                track.trackSpline->EvaluatePosition(static_cast<double>(i) / SAMPLES));
            points.emplace_back(p.x, p.y);
        }
        return points;
    }
    static std::vector<engine::Rect> BuyPads()
    {
        std::vector<engine::Rect> pads;
        const auto& manager = *GameManagerInGame::instance;
        const auto& track = *manager.tracks[manager.GetSelectedTrackNo()];
        for (const auto& unlock : track.stationMachineUnlocks)
        {
            engine::GameObject* button = unlock ? unlock->GetButtonGO() : nullptr;
            if (!button || !button->activeInHierarchy()) continue;
            for (const engine::Renderer* renderer : button->GetComponentsInChildren<engine::Renderer>())
                if (renderer->enabled()) pads.push_back(OnScreen(renderer->bounds()));
        }
        return pads;
    }

    // The labels of the selected station and of the dishes on its belt: the stations stand in a
    // row, and a neighbour's peek in at the screen's edges.
    static bool OfSelectedStation(const engine::GameObject& label)
    {
        const auto& manager = *GameManagerInGame::instance;
        const engine::Transform* station = manager.tracks[manager.GetSelectedTrackNo()]->transform();
        const engine::Transform* root = label.transform();
        while (root->parent())
            root = root->parent();
        if (root == station) return true;
        constexpr float HALF_STATION_SPACING = 7.f;
        return root->gameObject()->name().ends_with("Dish(Clone)") &&
               std::abs(label.transform()->position().x - station->position().x) < HALF_STATION_SPACING;
    }

    void ExpectLaidOut(const std::string& what)
    {
        SCOPED_TRACE(what);
        const auto hud = Hud();
        EXPECT_GT(hud.size(), 5u);
        for (const std::string& fault : Faults(hud))
            ADD_FAILURE() << "HUD: " << fault;
        const auto belt = BeltPoints();
        EXPECT_FALSE(belt.empty());
        const auto pads = BuyPads();
        for (const Control& c : hud)
        {
            for (const engine::Vector2& p : belt)
                if (c.area.Contains(p))
                {
                    ADD_FAILURE() << c.path << " lies over the belt";
                    break;
                }
            for (const engine::Rect& pad : pads)
                if (Overlap(c.area, pad)) ADD_FAILURE() << c.path << " lies over a buy pad";
        }
        // World labels: dish prices and buy costs.
        std::vector<Control> labels;
        for (const engine::Canvas* canvas : engine::FindObjectsOfType<engine::Canvas>())
            if (canvas->isRootCanvas() && canvas->renderMode() == engine::RenderMode::WorldSpace)
                for (const Control& c : ControlsOf(canvas->gameObject(), true))
                    if (OfSelectedStation(*c.object)) labels.push_back(c);
        for (const std::string& fault : Faults(labels))
            ADD_FAILURE() << "world label: " << fault;
    }

    // What lies on top: a framework popup (shown above every window), else the café's topmost
    // window or pop-up; with the control that closes it.
    static engine::GameObject* TopmostUp(engine::Button*& close)
    {
        close = nullptr;
        if (VTCore::PopUpBase::IsTherePopupActive())
            for (VTCore::PopUpBase* popup : engine::FindObjectsOfType<VTCore::PopUpBase>())
            {
                engine::GameObject* root = popup->gameObject();
                for (const char* name : {"OkayButton", "CloseButton"})
                    if (engine::GameObject* button = testsupport::FindDeep(root, name))
                        close = button->GetComponent<engine::Button>();
                return root;
            }
        Tazzaroll::ScreenWindow* top = Tazzaroll::ScreenWindow::Topmost();
        if (!top) return nullptr;
        close = top->closeButton.Get();
        return top->gameObject();
    }

    static bool Within(const engine::GameObject* object, const engine::GameObject* root)
    {
        for (const engine::Transform* t = object ? object->transform() : nullptr; t; t = t->parent())
            if (t->gameObject() == root) return true;
        return false;
    }

    // Laid out without overlaps or cuts; every tap on the screen lands in it; each of its controls
    // that shows whole, and its close control, takes a tap where it shows.
    void ExpectLaidOutAndAlone(engine::GameObject* top, engine::Button* close)
    {
        const auto controls = ControlsOf(top);
        EXPECT_FALSE(controls.empty());
        for (const std::string& fault : Faults(controls))
            ADD_FAILURE() << fault;
        const auto* events = engine::EventSystem::current();
        ASSERT_TRUE(events);
        const float w = static_cast<float>(engine::Screen::width());
        const float h = static_cast<float>(engine::Screen::height());
        std::set<std::string> strays;
        for (int x = 0; x < 9; ++x)
            for (int y = 0; y < 16; ++y)
            {
                const auto hits =
                    events->RaycastAll(engine::Vector2((x + 0.5f) * w / 9.f, (y + 0.5f) * h / 16.f));
                const engine::GameObject* hit = hits.empty() ? nullptr : hits.front().gameObject.Get();
                if (!Within(hit, top)) strays.insert(hit ? PathOf(hit) : std::string("nothing"));
            }
        for (const std::string& stray : strays)
            ADD_FAILURE() << stray << " takes a tap";
        for (const Control& c : controls)
        {
            const auto* selectable = c.object->GetComponent<engine::Selectable>();
            if (!selectable || !selectable->IsInteractable() || (c.viewport && !Inside(c.area, *c.viewport)))
                continue;
            EXPECT_TRUE(testsupport::ReachablePressPoint(c.object)) << c.path << " cannot be pressed";
        }
        // The tip wheel's way out shows once it has been spun.
        if (close && close->gameObject()->activeInHierarchy())
        {
            EXPECT_TRUE(testsupport::ReachablePressPoint(close->gameObject()))
                << "its close control " << PathOf(close->gameObject()) << " cannot be pressed";
        }
    }

    // A tap where the control shows uncovered, through the engine's input.
    bool Tap(engine::GameObject* control, const std::string& what)
    {
        const auto at = control ? testsupport::ReachablePressPoint(control) : std::nullopt;
        std::string over;
        if (const auto centre = control ? testsupport::PressPoint(control) : std::nullopt;
            centre && engine::EventSystem::current())
            if (const auto hits = engine::EventSystem::current()->RaycastAll(*centre); !hits.empty())
                over = PathOf(hits.front().gameObject.Get());
        EXPECT_TRUE(at) << what << " cannot be pressed; on it lies " << over;
        if (!at) return false;
        m_input.Tap(*at);
        Step(3, DT);
        return true;
    }

    void AtEveryShape(const std::function<void()>& check)
    {
        for (const Shape& shape : SHAPES)
        {
            SCOPED_TRACE(shape.name);
            engine::Screen::SetResolution(shape.width, shape.height);
            Step(2, DT);
            check();
        }
        engine::Screen::SetResolution(SHAPES[0].width, SHAPES[0].height);
        Step(2, DT);
    }

    // From the top down, each window or pop-up up is looked at at every shape and closed by its
    // close control, until nothing is up. A pop-up that offers more first is taken up on it once:
    // the tip wheel is spun (its only way out), the loyalty card's extra stamp asked for.
    void TourFromTheTop()
    {
        bool spun = false, stampAsked = false;
        for (int step = 0; step < 10; ++step)
        {
            engine::Button* close = nullptr;
            engine::GameObject* top = TopmostUp(close);
            if (!top) return;
            SCOPED_TRACE(PathOf(top));
            AtEveryShape([&] { ExpectLaidOutAndAlone(top, close); });
            if (engine::GameObject* spin = testsupport::FindDeep(top, "Spin Button");
                !spun && spin && testsupport::ReachablePressPoint(spin))
            {
                spun = Tap(spin, "the spin button");
                StepSeconds(15.0, DT);
                continue;
            }
            if (engine::GameObject* video = testsupport::FindDeep(top, "Video Button");
                m_stampVideo && !stampAsked && video && testsupport::ReachablePressPoint(video))
            {
                stampAsked = Tap(video, "the extra stamp's video button");
                StepSeconds(1.0, DT);
                EXPECT_TRUE(testsupport::ShownInfoPopUp()) << "offline the video says there is no connection";
                continue;
            }
            ASSERT_TRUE(close) << PathOf(top) << " has no close control";
            ASSERT_TRUE(Tap(close->gameObject(), "its close control"));
            // A reward pop-up's callback comes 1.5 s after its claim and may show the next one.
            StepSeconds(2.5, DT);
        }
        engine::Button* close = nullptr;
        engine::GameObject* left = TopmostUp(close);
        EXPECT_FALSE(left) << PathOf(left) << " is still up";
    }

    static constexpr float DT = 1.f / 30.f;
    bool m_stampVideo = false;
    engine::InputSimulator m_input;
};

// A profile played for twenty minutes shows most of the HUD; at every phone shape nothing of it
// overlaps, the screen's edge cuts nothing, and the belt and the buy pads show clear of it. Each
// window and pop-up, opened as the game opens it, is then looked at at every shape from the top
// down: laid out the same way, the only thing a tap reaches, and closed by its close control.
TEST_F(ScreenLayoutTest, HudAndWindowsFitEveryPhoneShape)
{
    engine::Screen::SetResolution(SHAPES[0].width, SHAPES[0].height);
    Boot();
    testsupport::ScriptedPlayer player;
    player.Play(Engine(), 1200.0);
    // No step of the tutorial comes up during the tour; the one the play left up is played out.
    using Tazzaroll::FTUEController;
    for (int step = 0; step < FTUEController::FTUE_TYPE_COUNT; ++step)
        Engine().Prefs().SetInt(FTUEController::ShownKey(static_cast<FTUEController::FTUEType>(step)), 1);
    const auto stepUp = []() -> FTUEController::FTUEToShow*
    {
        FTUEController* tutorial = FTUEController::instance.Get();
        return tutorial && tutorial->currentFTUEUp && tutorial->currentFTUEUp->ftueUp
                   ? tutorial->currentFTUEUp
                   : nullptr;
    };
    for (int more = 0; more < 12 && stepUp(); ++more)
        player.Play(Engine(), 5.0);
    ASSERT_FALSE(stepUp());
    // A reward claimed at the play's last moment leaves first, as after each close of the tour.
    StepSeconds(2.5, DT);
    TourFromTheTop();
    ASSERT_TRUE(UI().inGameUI->activeInHierarchy());

    AtEveryShape([this] { ExpectLaidOut("HUD"); });

    const auto hudButton = [this](const char* name)
    { return [this, name] { Tap(testsupport::FindDeep(UI().inGameUI.Get(), name), name); }; };
    const auto station = [] { return GameManagerInGame::instance->GetSelectedTrackNo(); };
    struct Window
    {
        const char* name;
        std::function<void()> open;
    };
    const std::vector<Window> windows = {
        // Offline settings and the shop open with the "no connection" pop-up above them.
        {"settings", hudButton("Settings Button")},
        {"shop", [this] { Tap(UI().shopButton.Get(), "the shop button"); }},
        {"skills", hudButton("Skills Button")},
        {"skill upgrade",
         [this, hudButton]
         {
             hudButton("Skills Button")();
             engine::GameObject* skills =
                 testsupport::FindDeep(UI().gameObject()->transform()->root()->gameObject(), "Skills Window");
             ASSERT_TRUE(skills);
             for (engine::Button* row : skills->GetComponentsInChildren<engine::Button>())
                 if (row->gameObject()->name().rfind("Skill ", 0) == 0)
                 {
                     Tap(row->gameObject(), row->gameObject()->name());
                     break;
                 }
         }},
        {"quests", [this, station]
         { Tap(UI().trackUpgradeControllers[station()]->m_questButton.Get(), "the quest button"); }},
        {"brew ladder", [] { UI().OpenBrewLadderWindow(); }},
        {"sleeve shop", [] { UI().OpenSleeveShop(); }},
        {"tip screen", [] { UI().ShowTipScreen(); }},
        {"restock", [station] { UI().OpenRestockCupMenuClicked(station()); }},
        {"low-cups restock", [station] { UI().OpenRestockCupMenuLow(station()); }},
        {"free restock", [station] { UI().OpenFreeRestockMenu(station()); }},
        {"map", [] { UI().OpenMap(); }},
        {"loyalty card",
         [this]
         {
             m_stampVideo = true;
             UI().ShowLoyaltyCardForTheDay();
         }},
        {"VIP", [] { UI().OpenVipScreen(); }},
        {"finished café", [] { UI().OpenFinishedCafePopup(); }},
        {"offline earnings", [] { UI().offlineEarningsController->TestOfflineEarnings(); }},
        {"reward", [] { UI().ShowRewardPopUp(10, UIManager::RewardPopUpType::Cash); }},
    };
    for (const Window& w : windows)
    {
        SCOPED_TRACE(w.name);
        w.open();
        // Past the window's own intro (the map's unlock, the loyalty card's stamp and rewards).
        StepSeconds(w.name == std::string("loyalty card") || w.name == std::string("map") ? 10.0 : 1.0, DT);
        engine::Button* close = nullptr;
        EXPECT_TRUE(TopmostUp(close)) << "nothing opened";
        TourFromTheTop();
        m_stampVideo = false;
        EXPECT_TRUE(GameManagerInGame::instance->controlsActive) << "the controls are back";
        EXPECT_TRUE(UI().inGameUI->activeInHierarchy()) << "the HUD is back";
        // What a failed close left up would spoil the next case.
        while (Tazzaroll::ScreenWindow* left = Tazzaroll::ScreenWindow::Topmost())
            left->gameObject()->SetActive(false);
        GameManagerInGame::instance->controlsActive = true;
    }
}

// A café with every station bought, started at one phone shape (the station's camera rig is
// chosen as the café starts): each station page, reached by swiping, shows its belt, machines and
// buy pads with their prices whole on the screen, clear of every HUD control, and spread over most
// of the room between the HUD's top and bottom bands.
class StationViewTest : public ScreenLayoutTest, public testing::WithParamInterface<Shape>
{
protected:
    struct Room
    {
        float bottom = 0.f, top = 0.f;
    };
    // The room between the HUD's bands: below the lowest control of the screen's upper half, above
    // the highest of its lower half.
    static Room RoomBetween(const std::vector<Control>& hud)
    {
        const float middle = static_cast<float>(engine::Screen::height()) / 2.f;
        Room room{0.f, static_cast<float>(engine::Screen::height())};
        for (const Control& c : hud)
            if (c.area.center().y > middle)
                room.top = std::min(room.top, c.area.yMin());
            else
                room.bottom = std::max(room.bottom, c.area.yMax());
        return room;
    }

    // What the selected station shows of itself, on the screen: its belt as points along it, its
    // machines, its buy pads (machines and cup spawners) and the prices standing on them.
    static std::vector<std::pair<engine::Rect, std::string>> StationContent()
    {
        std::vector<std::pair<engine::Rect, std::string>> content;
        for (const engine::Vector2& p : BeltPoints())
            content.emplace_back(engine::Rect(p.x, p.y, 0.f, 0.f), "the belt");
        const auto& manager = *GameManagerInGame::instance;
        const auto& track = *manager.tracks[manager.GetSelectedTrackNo()];
        const auto drawn = [&content](const engine::GameObject* object, const std::string& what)
        {
            if (!object || !object->activeInHierarchy()) return;
            for (const engine::Renderer* renderer : object->GetComponentsInChildren<engine::Renderer>())
                if (renderer->enabled()) content.emplace_back(OnScreen(renderer->bounds()), what);
        };
        for (const auto& machine : track.stationMachines)
            if (machine) drawn(machine->gameObject(), "machine " + machine->gameObject()->name());
        std::vector<engine::Ref<Tazzaroll::UnlockableMachineController>> pads = track.stationMachineUnlocks;
        if (track._trackSystemInWorldHUD)
            for (const auto& pad : track._trackSystemInWorldHUD->cupSpawnUnlocks)
                pads.push_back(pad);
        for (const auto& pad : pads)
            if (pad) drawn(pad->GetButtonGO(), "buy pad " + PathOf(pad->GetButtonGO()));
        for (const engine::Canvas* canvas : engine::FindObjectsOfType<engine::Canvas>())
            if (canvas->isRootCanvas() && canvas->renderMode() == engine::RenderMode::WorldSpace)
                for (const Control& c : ControlsOf(canvas->gameObject(), true))
                    // A dish's price rides with it along the belt.
                    if (!c.scrolled && OfSelectedStation(*c.object)) content.emplace_back(c.area, c.path);
        return content;
    }
};

TEST_P(StationViewTest, EveryStationFillsTheRoomBetweenTheHudBands)
{
    const Shape shape = GetParam();
    engine::Screen::SetResolution(shape.width, shape.height);
    using Tazzaroll::FTUEController;
    for (int step = 0; step < FTUEController::FTUE_TYPE_COUNT; ++step)
        Engine().Prefs().SetInt(FTUEController::ShownKey(static_cast<FTUEController::FTUEType>(step)), 1);
    // Past the upgrade panel's first showing: it stands under the top band on every station.
    Engine().Prefs().SetInt(GameManagerInGame::KEY_SCROLL_UI_ENABLED_ONCE, 1);
    constexpr int STATIONS = 4;
    for (int station = 1; station < STATIONS; ++station)
        Engine().Prefs().SetInt(GameManagerInGame::KEY_TRACK_UNLOCKED + std::to_string(station) + " Level 0",
                                1);
    Boot();
    for (double t = 0; t < 40.0 && !(CafeRunning() && GameManagerInGame::instance->showedIntroCamAlready);
         t += DT)
        Engine().Tick(DT);
    ASSERT_TRUE(CafeRunning());
    StepSeconds(3.0, DT);
    auto& manager = *GameManagerInGame::instance;
    ASSERT_EQ(manager.tracks.size(), static_cast<std::size_t>(STATIONS));
    // The game opens on the last station bought; a stroke towards the right shows the one before.
    ASSERT_EQ(manager.GetSelectedTrackNo(), STATIONS - 1);
    const float width = static_cast<float>(shape.width);
    const float height = static_cast<float>(shape.height);
    // The part of the room between the bands that each page's station spans, from the last one.
    std::vector<float> fills;
    for (int page = STATIONS - 1; page >= 0; --page)
    {
        SCOPED_TRACE("station " + std::to_string(page));
        ASSERT_EQ(manager.GetSelectedTrackNo(), page);
        engine::Button* close = nullptr;
        ASSERT_FALSE(TopmostUp(close)) << "a window hides the station";
        const auto hud = Hud();
        const Room room = RoomBetween(hud);
        ASSERT_GT(room.top, room.bottom);
        const auto content = StationContent();
        ASSERT_FALSE(content.empty());
        float low = height, high = 0.f;
        for (const auto& [area, what] : content)
        {
            low = std::min(low, area.yMin());
            high = std::max(high, area.yMax());
            if (area.xMin() < 0.f || area.yMin() < 0.f || area.xMax() > width || area.yMax() > height)
                ADD_FAILURE() << what << " is cut by the screen's edge" << Where(area);
            for (const Control& c : hud)
                if (area.width > 0.f ? Overlap(area, c.area) : c.area.Contains(area.position()))
                    ADD_FAILURE() << what << Where(area) << " lies under " << c.path << Where(c.area);
        }
        fills.push_back((high - low) / (room.top - room.bottom));
        if (page == 0) break;
        const engine::Vector2 middle(width / 2.f, (room.bottom + room.top) / 2.f);
        const engine::Vector2 half(width / 4.f, 0.f);
        m_input.Drag(middle - half, middle + half, 6, DT);
        StepSeconds(1.5, DT);
    }
    // One camera rig frames every station of the café, each with the buy pads it has left: framed
    // for the shape, the fullest station spans two thirds of the room or more, and a bare one half
    // of it. A tall screen's rig keeping the width the normal one shows spans under two thirds at
    // 9:19.5 (and one framed for a taller screen runs under the bands, which the checks above catch).
    ASSERT_EQ(fills.size(), static_cast<std::size_t>(STATIONS));
    for (std::size_t station = 0; station < fills.size(); ++station)
        EXPECT_GE(fills[station], 0.5f) << "station " << STATIONS - 1 - static_cast<int>(station);
    EXPECT_GE(*std::max_element(fills.begin(), fills.end()), 2.f / 3.f);
}

// The phone shapes, and the tall ones around 9:19.5 that take the same camera rig: the
// shortest of them (a 9:18 screen less its navigation bar) and the tallest in use.
constexpr Shape STATION_SHAPES[] = {
    SHAPES[0],           SHAPES[1], SHAPES[2], SHAPES[3], {"9:17", 1080, 2020}, {"9:18", 1080, 2160},
    {"9:21", 1080, 2520}};
INSTANTIATE_TEST_SUITE_P(PhoneShapes, StationViewTest, testing::ValuesIn(STATION_SHAPES),
                         [](const testing::TestParamInfo<Shape>& shape) {
                             return std::to_string(shape.param.width) + "x" +
                                    std::to_string(shape.param.height);
                         });

} // namespace
