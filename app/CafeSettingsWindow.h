#pragma once

namespace engine
{
class GameObject;
} // namespace engine

namespace Tazzaroll
{
class UIManager;
} // namespace Tazzaroll

namespace tazzaroll::app
{

// The settings window and its HUD button: the sound and vibration switches, the privacy choices
// and the feedback mail.
void BuildCafeSettingsWindow(engine::GameObject& root, Tazzaroll::UIManager& ui);

} // namespace tazzaroll::app
