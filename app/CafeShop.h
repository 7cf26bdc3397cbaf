#pragma once

namespace engine
{
class GameObject;
} // namespace engine

namespace Tazzaroll
{
class CafeContent;
class UIManager;
} // namespace Tazzaroll

namespace tazzaroll::app
{

// The shop: its HUD button and first-visit hint, and the window on a canvas of its own above the
// HUD, with the daily free rewards, the video offers, the coin exchange and the store packs of
// `content`, all held by the central interface controller.
void BuildCafeShop(engine::GameObject& root, Tazzaroll::UIManager& ui, const Tazzaroll::CafeContent* content);

// The effects manager with its templates; its icons fly over the interface's front canvas to
// the HUD's cash icon and ad-pass counter.
void BuildCafeEffects(engine::GameObject& root, Tazzaroll::UIManager& ui);

} // namespace tazzaroll::app
