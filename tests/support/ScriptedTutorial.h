#pragma once

#include "engine/math/Vector2.h"

#include <optional>

namespace testsupport
{

// What the tutorial step on screen asks of the player.
struct TutorialMove
{
    enum class Kind
    {
        Tap,
        Hold,
        SwipeRight,
    };
    Kind kind = Kind::Tap;
    engine::Vector2 at;
};

// While a tutorial step is up: tap the belt for the tap-to-move step, hold it for the
// tap-and-hold step, swipe to the next page for the swipe step (a stroke towards the left), else
// press what the step lifted into its
// window (its first control that can be pressed). Nothing when no step is up or the step asks
// for nothing (it closes by itself).
std::optional<TutorialMove> TutorialAction(engine::Vector2 belt);

} // namespace testsupport
