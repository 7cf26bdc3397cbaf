#pragma once

#include "engine/math/Color.h"

// The café's colours: every screen of the scene builders draws from these, so that a colour
// shared by several screens is set in one place.
namespace tazzaroll::app::Palette
{

// Cash, and whatever can be taken, is claimable or is on.
constexpr engine::Color kGreen(0.3f, 0.75f, 0.3f, 1.f);
// Coffee coins.
constexpr engine::Color kAmber(0.85f, 0.6f, 0.2f, 1.f);
// Rewarded videos, ad passes and the map.
constexpr engine::Color kBlue(0.35f, 0.55f, 0.9f, 1.f);
// Buttons that buy or upgrade.
constexpr engine::Color kOrange(0.96f, 0.65f, 0.2f, 1.f);
// Badges and notice dots.
constexpr engine::Color kRed(0.9f, 0.2f, 0.2f, 1.f);
// Panels of the windows, and a tab that is open.
constexpr engine::Color kCream(1.f, 0.97f, 0.9f, 1.f);
// Bars and areas that lie over the café.
constexpr engine::Color kSheerCream(1.f, 0.97f, 0.9f, 0.95f);
// Rows and cells of the lists.
constexpr engine::Color kSand(0.95f, 0.88f, 0.75f, 1.f);
constexpr engine::Color kTaupe(0.8f, 0.75f, 0.65f, 1.f);
// Dark text.
constexpr engine::Color kInk(0.15f, 0.1f, 0.05f, 1.f);
// Light text.
constexpr engine::Color kWhite(1.f, 1.f, 1.f, 1.f);
constexpr engine::Color kSheerWhite(1.f, 1.f, 1.f, 0.9f);
// What cannot be taken yet, or is off.
constexpr engine::Color kGrey(0.6f, 0.6f, 0.6f, 1.f);
constexpr engine::Color kLightGrey(0.7f, 0.7f, 0.7f, 1.f);
constexpr engine::Color kCloseGrey(0.2f, 0.2f, 0.2f, 0.8f);
constexpr engine::Color kGold(0.95f, 0.78f, 0.2f, 1.f);
constexpr engine::Color kCoral(0.9f, 0.35f, 0.3f, 1.f);
// The four kinds of dish, on their icons.
constexpr engine::Color kHotCup(0.85f, 0.45f, 0.25f, 1.f);
constexpr engine::Color kIceCup(0.55f, 0.8f, 0.95f, 1.f);
constexpr engine::Color kPlate(0.95f, 0.95f, 0.9f, 1.f);
constexpr engine::Color kBowl(0.75f, 0.6f, 0.45f, 1.f);
// Behind a window.
constexpr engine::Color kDim(0.f, 0.f, 0.f, 0.6f);
constexpr engine::Color kClear(0.f, 0.f, 0.f, 0.f);

} // namespace tazzaroll::app::Palette
