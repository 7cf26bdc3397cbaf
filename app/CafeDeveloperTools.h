#pragma once

namespace engine
{
class GameObject;
} // namespace engine

namespace tazzaroll::app
{

// Paths of the debug console's templates.
inline constexpr const char* kConsoleButtonPrefab = "Debug Console/Command Button";
inline constexpr const char* kConsoleRowPrefab = "Debug Console/Variable Row";
// The close-up cameras of the capture switches.
inline constexpr const char* kCaptureCamerasFile = "Cafe/CaptureCameras.json";

// The café scene's developer tools: the debug console, hidden until its opener is tapped three
// times, its key binding and, when the run asks for capture switches, the creative manager.
void BuildCafeDeveloperTools(engine::GameObject& root);

} // namespace tazzaroll::app
