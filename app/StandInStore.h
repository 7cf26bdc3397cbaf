#pragma once

namespace tazzaroll::app
{

// The packaged listing of the purchase stand-in: what its store sells and at which prices, as a
// storefront would list the game's products.
inline constexpr const char* kStandInStorePath = "Configs/StandInStore.json";

// Lists every product of the packaged listing with the purchase stand-in; an unreadable listing
// or entry is logged and skipped.
void ServeStandInStore();

} // namespace tazzaroll::app
