#pragma once

#include "engine/math/Vector2.h"

#include <optional>
#include <string_view>

namespace engine
{
class GameObject;
} // namespace engine

namespace testsupport
{

// How the scripted player finds the controls it presses.

// The middle of a control on the screen, while it shows and can be pressed.
std::optional<engine::Vector2> PressPoint(const engine::GameObject* object);
// The same, only when nothing drawn above it takes a press there.
std::optional<engine::Vector2> ReachablePressPoint(const engine::GameObject* object);
// Whether a HUD button drawn over the control takes its press: looked at while it shows, and
// remembered while it is hidden (another tab) until it shows uncovered again.
bool Covered(engine::GameObject* control);
// The object at `path` below `root`; null when either is missing.
engine::GameObject* ChildAt(const engine::GameObject* root, std::string_view path);
// The first object named `name` in `root`'s hierarchy, `root` included.
engine::GameObject* FindDeep(engine::GameObject* root, std::string_view name);
// The framework's information pop-up while one shows; null otherwise. Every pop-up on the
// screen is counted by the framework, so the scene is searched only while one is up.
engine::GameObject* ShownInfoPopUp();

} // namespace testsupport
