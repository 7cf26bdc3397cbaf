#pragma once

#include "app/CafePalette.h"
#include "engine/core/Object.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace engine
{
class Button;
class GameObject;
class Image;
class RectTransform;
class Text;
class Transform;
} // namespace engine

namespace Tazzaroll
{
class UIManager;
} // namespace Tazzaroll

namespace tazzaroll::app
{

// Small pieces the café's scene builders share.
namespace SceneUi
{
// Every canvas is laid out for a phone screen of this size and scaled to the screen.
inline const engine::Vector2 REFERENCE_RESOLUTION{1080.f, 1920.f};

// The canvases' drawing order, from the bottom up.
namespace SortingOrder
{
// The café's HUD, and a window that lies beside it on its canvas.
constexpr int HUD = 0;
// The developer console's opener: above the HUD, whose top bar would take its taps, and under
// every window's dim.
constexpr int DEVELOPER_OPENER = 1;
// The quests, settings, van and café windows, above the HUD and below the reward pop-up that pays
// what they hand out.
constexpr int WINDOWS = 4;
constexpr int SHOP = 5;
constexpr int SKILLS = 6;
// The tutorial's lifted controls and pointers, and the front canvas the flying icons cross.
constexpr int TUTORIAL = 10;
constexpr int FRONT = 10;
// The framework's own pop-ups and the developer console.
constexpr int CORE_CANVAS = 20;
constexpr int DEVELOPER_CONSOLE = 20;
// The developer tools' tap-to-move overlay, above the café's HUD and windows.
constexpr int TAP_TO_MOVE = 30;
} // namespace SortingOrder

// A centred label under the parent, shrinking where its text would not fit its box at its size.
engine::Text* Label(const std::string& name, engine::Transform* parent, engine::Vector2 size,
                    engine::Vector2 position, int fontSize, const std::string& text = {},
                    engine::Color colour = Palette::kInk);
// A button whose touch belongs to the interface, so the belt under it ignores the release.
engine::Button* Button(const std::string& name, engine::Transform* parent, engine::Vector2 size,
                       engine::Vector2 position, std::function<void()> onClick, engine::Color colour);
// The same with its label as its first child.
engine::Button* UIButton(const std::string& name, engine::Transform* parent, engine::Vector2 size,
                         engine::Vector2 position, const std::string& label, std::function<void()> onClick,
                         engine::Color colour = Palette::kOrange, int fontSize = 44);

// Keeps the scene's listeners on shared values and events while its object lives: the values
// outlive the scene, so the listeners go with it.
class Bindings : public engine::Behaviour
{
    ENGINE_COMPONENT(Bindings, "Tazzaroll.App.Bindings")
public:
    std::vector<std::function<void()>> removals;

    // Listens to `source` until the object goes.
    template <typename Source, typename Listener>
    void Bind(const std::shared_ptr<Source>& source, Listener listener)
    {
        if (!source) return;
        source->AddListener(std::move(listener), this);
        removals.push_back([source, owner = this] { source->RemoveListeners(owner); });
    }

protected:
    void OnDestroy() override;
};
// Runs `removal` when the owner goes.
void OnDestroyed(engine::GameObject& owner, std::function<void()> removal);
// A box under the parent filled with one colour.
engine::Image* Panel(const char* name, engine::Transform* parent, engine::Vector2 size,
                     engine::Vector2 position, engine::Color colour);
// Pins a rectangle to a point of its parent (anchors and pivot there), `offset` from it, so that
// it keeps to that corner or edge whatever the screen's shape.
engine::RectTransform* Pin(engine::RectTransform* rect, engine::Vector2 anchor, engine::Vector2 offset);
// A band across the whole width of the parent, `inset` from its top (or bottom) and `height` tall.
engine::RectTransform* Band(engine::RectTransform* rect, bool top, float inset, float height);
// Marks this frame's touch as the interface's, so the belt under a button ignores the release.
void TapsUI();
// Calls an operation of the interface manager, if one lives when the call comes.
std::function<void()> OnUI(void (Tazzaroll::UIManager::*operation)());
// Runs an operation of a component while it lives.
template <typename T> std::function<void()> While(T* target, void (T::*operation)())
{
    engine::Ref<T> held(target);
    return [held, operation]
    {
        if (T* live = held.Get()) (live->*operation)();
    };
}
} // namespace SceneUi

} // namespace tazzaroll::app
