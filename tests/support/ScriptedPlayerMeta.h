#pragma once

#include "engine/math/Vector2.h"

#include <optional>

namespace testsupport
{

// Where the scripted player presses for the café's meta screens, if anywhere: from the
// finished-café pop-up to the map, the map's next-café button once its sequence has played (or
// its back button when there is no next café), the van screen's cheap decoration while the coins
// pay for it and its back button once they do not, and the HUD's van button while its dot says a
// decoration can be bought. The next café comes first: once the cash pays for it the player goes
// to its page and buys it.
std::optional<engine::Vector2> MetaAction();

// A meta screen plays its sequence (the map's progress, a bought decoration): the player watches
// and touches nothing.
bool WatchingMetaScreen();

// The cash pays for the next café, which is not bought yet: the player spends it on nothing else.
bool SavingForNextCafe();

} // namespace testsupport
