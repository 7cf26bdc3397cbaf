#pragma once

#include "engine/core/Object.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

#include <functional>

namespace engine
{
class Image;
class RectTransform;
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
