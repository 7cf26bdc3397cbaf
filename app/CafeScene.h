#pragma once

namespace tazzaroll::app
{

// The stage scene of the café, as the level lists name it.
inline constexpr const char* kCafeScene = "Level-Cafe";

// The café's shared values, authored as data assets.
namespace CafeValuePaths
{
inline constexpr const char* CASH = "Cafe/Values/Cash";
inline constexpr const char* COFFEE_COINS = "Cafe/Values/CoffeeCoins";
inline constexpr const char* AD_PASSES = "Cafe/Values/AdPasses";
inline constexpr const char* PAGE = "Cafe/Values/PageNo";
inline constexpr const char* SLEEVE = "Cafe/Values/SelectedSleeve";
inline constexpr const char* INTRO_ENDED = "Cafe/Events/IntroEnded";
} // namespace CafeValuePaths

// Registers the café's scene and its templates: one station template per station type, the café
// buildings and the next-café station, all built from the café's data.
void RegisterCafe();

} // namespace tazzaroll::app
