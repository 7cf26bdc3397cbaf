#include "engine/core/Engine.h"
#include "engine/core/Screen.h"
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
#include "game/simulation/CustomerController.h"
#include "game/simulation/CustomerSystem.h"
#include "game/simulation/GameManagerInGame.h"
#include "game/simulation/Machine.h"
#include "game/simulation/Recipe.h"
#include "game/simulation/TrackSystem.h"
#include "game/simulation/TrackUpgradesController.h"
#include "game/simulation/UnlockNextCafeStation.h"
#include "game/simulation/UnlockableMachineController.h"
#include "game/tutorial/FTUEController.h"
#include "game/ui/ScreenWindow.h"
#include "game/ui/UIManager.h"
#include "support/CafeScreens.h"
#include "support/ScriptedControls.h"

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
using testsupport::PathOf;
using Shape = testsupport::ScreenShape;
constexpr const auto& SHAPES = testsupport::SCREEN_SHAPES;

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

class ScreenLayoutTest : public testsupport::CafeScreensTest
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

    // The labels of the selected station and of the dishes on its belt (a dish is an object of its
    // own, and keeps near its station's place in the row).
    static bool OfSelectedStation(const engine::GameObject& label)
    {
        const auto& manager = *GameManagerInGame::instance;
        const engine::Transform* station = manager.tracks[manager.GetSelectedTrackNo()]->transform();
        const engine::Transform* root = label.transform();
        while (root->parent())
            root = root->parent();
        if (root == station) return true;
        constexpr float NEAR_ITS_STATION = 7.f;
        return root->gameObject()->name().ends_with("Dish(Clone)") &&
               std::abs(label.transform()->position().x - station->position().x) < NEAR_ITS_STATION;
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
};

// A profile played for twenty minutes shows most of the HUD; at every phone shape nothing of it
// overlaps, the screen's edge cuts nothing, and the belt and the buy pads show clear of it. Each
// window and pop-up, opened as the game opens it, is then looked at at every shape from the top
// down: laid out the same way, the only thing a tap reaches, and closed by its close control.
TEST_F(ScreenLayoutTest, HudAndWindowsFitEveryPhoneShape)
{
    PlayToAFullHud();
    const auto look = [this](engine::GameObject* top, engine::Button* close)
    { ExpectLaidOutAndAlone(top, close); };
    TourFromTheTop(look);
    ASSERT_TRUE(UI().inGameUI->activeInHierarchy());

    AtEveryShape([this] { ExpectLaidOut("HUD"); });

    TourEachWindow(look);
}

// A café with every station bought, started at one phone shape (the station's camera rig is
// chosen as the café starts): each station page, reached by swiping, shows its belt, machines and
// buy pads with their prices whole on the screen, clear of every HUD control, and spread over most
// of the room between the HUD's top and bottom bands, and nothing of another station; the intro's
// café camera shows them all.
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

    // Every station's belt, as points along it, inside the screen of the active camera.
    static void ExpectEveryBeltOnScreen()
    {
        const engine::Camera* camera = engine::Camera::main();
        ASSERT_NE(camera, nullptr);
        const engine::Rect screen(0.f, 0.f, static_cast<float>(engine::Screen::width()),
                                  static_cast<float>(engine::Screen::height()));
        const auto& tracks = GameManagerInGame::instance->tracks;
        ASSERT_FALSE(tracks.empty());
        for (const auto& track : tracks)
        {
            ASSERT_TRUE(track && track->trackSpline);
            constexpr int SAMPLES = 16;
            for (int i = 0; i < SAMPLES; ++i)
            {
                const engine::Vector3 p = camera->WorldToScreenPoint(
                    track->trackSpline->EvaluatePosition(static_cast<double>(i) / SAMPLES));
                EXPECT_TRUE(p.z > 0.f && screen.Contains(engine::Vector2(p.x, p.y)))
                    << track->gameObject()->name() << "'s belt is off the intro's screen at (" << p.x << ", "
                    << p.y << ")";
            }
        }
    }

    // The stations of the café (the next café's too) and, for each, the x of its place in the row.
    static std::vector<const engine::Transform*> Stations()
    {
        std::vector<const engine::Transform*> stations;
        const auto& manager = *GameManagerInGame::instance;
        for (const auto& track : manager.tracks)
            if (track) stations.push_back(track->transform());
        if (manager.unlockNextStationModel) stations.push_back(manager.unlockNextStationModel->transform());
        return stations;
    }

    // What the active camera shows of the other stations: renderers of their objects, and the
    // dishes and customers moving about them (objects of their own, owned by the nearest station).
    // The floors are left out: every station lays the same one.
    static std::vector<std::string> OtherStationsInView()
    {
        const auto& manager = *GameManagerInGame::instance;
        const engine::Transform* selected = manager.tracks[manager.GetSelectedTrackNo()]->transform();
        const auto stations = Stations();
        const engine::Camera* camera = engine::Camera::main();
        const engine::Rect screen(0.f, 0.f, static_cast<float>(engine::Screen::width()),
                                  static_cast<float>(engine::Screen::height()));
        std::vector<std::string> seen;
        for (const engine::Renderer* renderer : engine::FindObjectsOfType<engine::Renderer>())
        {
            if (!renderer->enabled() || !renderer->gameObject()->activeInHierarchy()) continue;
            if (renderer->gameObject()->name() == "Floor") continue;
            const engine::Transform* root = renderer->transform()->root();
            const engine::Bounds b = renderer->bounds();
            const auto* dish = renderer->gameObject()->GetComponentInParent<Tazzaroll::Recipe>(true);
            const auto* customer =
                renderer->gameObject()->GetComponentInParent<Tazzaroll::CustomerController>(true);
            const engine::Transform* owner = nullptr;
            if (customer && customer->associatedCustomerSystem)
            {
                owner = customer->associatedCustomerSystem->transform()->root();
            }
            else if (dish)
            {
                for (const engine::Transform* station : stations)
                    if (!owner || std::abs(b.center.x - station->position().x) <
                                      std::abs(b.center.x - owner->position().x))
                        owner = station;
            }
            else if (std::find(stations.begin(), stations.end(), root) != stations.end())
            {
                owner = root;
            }
            if (!owner || owner == selected) continue;
            // The corners in front of the camera, on the screen.
            float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
            const engine::Vector3 lo = b.min(), hi = b.max();
            for (int corner = 0; corner < 8; ++corner)
            {
                const engine::Vector3 p = camera->WorldToScreenPoint(engine::Vector3(
                    corner & 1 ? hi.x : lo.x, corner & 2 ? hi.y : lo.y, corner & 4 ? hi.z : lo.z));
                if (!(p.z > 0.f)) continue;
                x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x),
                y1 = std::max(y1, p.y);
            }
            if (x0 > x1) continue;
            const engine::Rect area(x0, y0, x1 - x0, y1 - y0);
            if (Overlap(area, screen)) seen.push_back(PathOf(renderer->gameObject()) + Where(area));
        }
        return seen;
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
    // The café's camera of the intro shows every station.
    bool introLooked = false;
    for (double t = 0; t < 40.0 && !(CafeRunning() && GameManagerInGame::instance->showedIntroCamAlready);
         t += DT)
    {
        Engine().Tick(DT);
        if (!introLooked && GameManagerInGame::instance && GameManagerInGame::instance->showingIntroCam)
        {
            introLooked = true;
            ExpectEveryBeltOnScreen();
        }
    }
    ASSERT_TRUE(CafeRunning());
    EXPECT_TRUE(introLooked);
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
        for (const std::string& other : OtherStationsInView())
            ADD_FAILURE() << "the page shows another station's " << other;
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
