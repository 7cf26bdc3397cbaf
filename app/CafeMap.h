#pragma once

namespace engine
{
class GameObject;
class Transform;
} // namespace engine

namespace Tazzaroll
{
class CafeContent;
class MetaContent;
class UIManager;
} // namespace Tazzaroll

namespace tazzaroll::app
{

// The café map of `meta` with its markers, buttons and the next-café button, the finished-café
// pop-up, both hidden at the start, and the HUD's map button; all held by the central UI.
// `windows` is the canvas of the meta windows.
void BuildCafeMap(engine::GameObject& root, engine::Transform* windows, Tazzaroll::UIManager& ui,
                  const Tazzaroll::CafeContent* content, const Tazzaroll::MetaContent& meta);

} // namespace tazzaroll::app
