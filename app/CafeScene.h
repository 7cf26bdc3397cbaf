#pragma once

namespace tazzaroll::app
{

// The stage scene of the café, as the level lists name it.
inline constexpr const char* kCafeScene = "Level-Cafe";

// Registers the café's scene and its templates: one station template per station type, the café
// buildings and the next-café station, all built from the café's data.
void RegisterCafe();

} // namespace tazzaroll::app
