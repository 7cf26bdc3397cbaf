#pragma once

namespace tazzaroll::app
{

// The first scene, holding the boot object with its interface components and splash gate.
inline constexpr const char* kFirstScene = "Boot";
// The main scene the splash gate loads: the main canvas and the level flow.
inline constexpr const char* kMainScene = "MainScene";

// Registers both scenes and the prefabs and platform stand-ins the boot needs; run once per engine,
// before the first scene loads.
void RegisterGame();

} // namespace tazzaroll::app
