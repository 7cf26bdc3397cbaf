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

// The race's windows and HUD parts: the leaderboard popup "Prefabs/Popups/Leaderboard_New"
// (ranking list, start, help and timer panels, play button), the end popup "Prefabs/Popups/
// Popup-Event End UI", the HUD race button with its timer and the event café's home button,
// and the scene objects of the race (its clock and the opponent name generator).
void RegisterLeaderboardPrefabs();
void BuildLeaderboardPopup(engine::GameObject& root);
void BuildEventEndPopup(engine::GameObject& root);
void BuildRaceObjects(engine::GameObject& sceneRoot);
void BuildLeaderboardHud(engine::Transform* hud, Tazzaroll::UIManager& ui);

} // namespace tazzaroll::app
