#pragma once

namespace engine
{
class GameObject;
class Transform;
} // namespace engine

namespace Tazzaroll
{
class UIManager;
} // namespace Tazzaroll

namespace tazzaroll::app
{

// The tip meter on the HUD and the tip screen above it: the spin wheel built from its authored
// slices, its handle and spin button, the prize line and the re-spin offer. Built after the
// rewarded-video manager, whose re-spin event it listens to.
void BuildCafeTipScreen(engine::Transform* canvas, Tazzaroll::UIManager& ui);

} // namespace tazzaroll::app
