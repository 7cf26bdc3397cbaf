#include "engine/core/Engine.h"
#include "engine/core/Screen.h"
#include "engine/input/InputSimulator.h"
#include "engine/packages/splines/Spline.h"
#include "engine/physics/Bounds.h"
#include "engine/rendering/Camera.h"
#include "engine/rendering/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/simulation/GameManagerInGame.h"
#include "game/simulation/TrackSystem.h"
#include "game/simulation/TrackUpgradesController.h"
#include "game/simulation/UnlockableMachineController.h"
#include "game/ui/ShopController.h"
#include "game/ui/UIManager.h"
#include "support/ScriptedControls.h"
#include "support/ScriptedGameTest.h"
#include "support/ScriptedPlayer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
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
        out.push_back(
            {object, area, PathOf(object), viewport != nullptr || moving, IsPlainPicture(object), wheelPart});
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

    bool InWindow(const engine::GameObject* object) const
    {
        for (const engine::Transform* t = object->transform(); t; t = t->parent())
            if (m_windows.count(t->gameObject())) return true;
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

    void ExpectWindowLaidOut(const std::string& what, engine::GameObject* window)
    {
        SCOPED_TRACE(what);
        ASSERT_NE(window, nullptr);
        ASSERT_TRUE(window->activeInHierarchy());
        const auto controls = ControlsOf(window);
        EXPECT_GT(controls.size(), 1u);
        for (const std::string& fault : Faults(controls))
            ADD_FAILURE() << fault;
    }

    // A tap where the control shows uncovered, through the engine's input.
    void Tap(engine::GameObject* control, const std::string& what)
    {
        const auto at = testsupport::ReachablePressPoint(control);
        std::string over;
        if (const auto centre = testsupport::PressPoint(control); centre && engine::EventSystem::current())
            if (const auto hits = engine::EventSystem::current()->RaycastAll(*centre); !hits.empty())
                over = PathOf(hits.front().gameObject.Get());
        ASSERT_TRUE(at) << what << " cannot be pressed; on it lies " << over;
        m_input.Tap(*at);
        Step(3, 1.f / 30.f);
    }

    // Offline, a booster's video or the shop leaves the framework's information pop-up: closed by
    // its okay button (pressed where it shows, else through the button itself, as the pop-up may
    // lie under another canvas).
    void CloseInfoPopUps()
    {
        for (int tries = 0; tries < 5; ++tries)
        {
            engine::GameObject* info = testsupport::ShownInfoPopUp();
            engine::GameObject* okay = info ? testsupport::FindDeep(info, "OkayButton") : nullptr;
            if (!okay) return;
            if (const auto at = testsupport::ReachablePressPoint(okay))
                m_input.Tap(*at);
            else if (auto* button = okay->GetComponent<engine::Button>())
                button->onClick.Invoke();
            StepSeconds(1.0, 1.f / 30.f);
        }
    }

    std::set<const engine::GameObject*> m_windows;
    engine::InputSimulator m_input;
};

// A profile played for twenty minutes shows most of the HUD; at every phone shape nothing of it
// overlaps, the screen's edge cuts nothing, the belt and the buy pads show clear of it, and each
// window opened in turn is laid out the same way.
TEST_F(ScreenLayoutTest, HudAndWindowsFitEveryPhoneShape)
{
    engine::Screen::SetResolution(720, 1280);
    Boot();
    testsupport::ScriptedPlayer player;
    player.Play(Engine(), 1200.0);
    CloseInfoPopUps();

    struct Window
    {
        const char* name;
        std::function<engine::GameObject*()> window;
        std::function<void()> open, close;
    };
    const auto hudButton = [this](const char* path)
    { return [this, path] { Tap(testsupport::FindDeep(UI().inGameUI.Get(), path), path); }; };
    const auto bar = []
    { return UI().trackUpgradeControllers[GameManagerInGame::instance->GetSelectedTrackNo()]; };
    const std::vector<Window> windows = {
        {"settings", [] { return UI().settingsWindow.Get(); }, hudButton("Settings Button"),
         [] { UI().CloseSettingsWindow(); }},
        {"skills",
         [] { return testsupport::FindDeep(engine::GameObject::Find("Level-Cafe-Root"), "Skills Window"); },
         hudButton("Skills Button"), [] {}},
        {"quests", [] { return UI().metaWindows().views().questScreen.Get(); },
         [this, bar] { Tap(bar()->m_questButton.Get(), "quest button"); }, [] { UI().CloseQuestScreen(); }},
        {"brew ladder", [] { return UI().metaWindows().views().brewLadderWindow.Get(); },
         [] { UI().OpenBrewLadderWindow(); }, [] { UI().CloseBrewLadderWindow(); }},
        // Offline the shop answers with the framework's information pop-up.
        {"shop",
         []
         {
             const bool open = UI().ShopController && UI().ShopController->IsOpen();
             return open ? UI().shopWindow.Get() : testsupport::ShownInfoPopUp();
         },
         [this] { Tap(UI().shopButton.Get(), "shop button"); },
         [this]
         {
             CloseInfoPopUps();
             if (UI().ShopController) UI().ShopController->CloseShop();
         }},
        {"sleeve shop", [] { return UI().sleeveShop.Get(); }, [] { UI().OpenSleeveShop(); },
         [] { UI().CloseSleeveShop(); }},
        {"tip screen", [] { return UI().tips().views().tipScreen.Get(); }, [] { UI().ShowTipScreen(); },
         [] { UI().CloseTipScreen(); }},
        {"restock", [] { return UI().restockMenus().views().restockCupMenuClicked.Get(); },
         [] { UI().OpenRestockCupMenuClicked(GameManagerInGame::instance->GetSelectedTrackNo()); },
         [] { UI().CloseRestockCupMenus(); }},
        {"map", [] { return UI().metaWindows().views().mapScreen.Get(); }, [] { UI().OpenMap(); },
         [] { UI().CloseMap(); }},
    };
    for (const Window& w : windows)
    {
        // The play may stop with a window open.
        if (engine::GameObject* root = w.window(); root && root->activeInHierarchy()) w.close();
        if (engine::GameObject* root = w.window()) m_windows.insert(root);
    }
    m_windows.insert(UI().shopWindow.Get());
    StepSeconds(1.0, 1.f / 30.f);

    for (const Shape& shape : SHAPES)
    {
        SCOPED_TRACE(shape.name);
        engine::Screen::SetResolution(shape.width, shape.height);
        Step(2, 1.f / 30.f);
        ExpectLaidOut("HUD");
        for (const Window& w : windows)
        {
            SCOPED_TRACE(w.name);
            w.open();
            StepSeconds(1.0, 1.f / 30.f);
            engine::GameObject* window = w.window();
            ExpectWindowLaidOut(w.name, window);
            w.close();
            // The shop hides by its canvas group and stays active.
            if (window && window->activeSelf() && window != UI().shopWindow.Get()) window->SetActive(false);
            StepSeconds(1.0, 1.f / 30.f);
        }
    }
}

} // namespace
