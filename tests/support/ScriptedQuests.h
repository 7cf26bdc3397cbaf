#pragma once

#include "engine/math/Vector2.h"

#include <optional>

namespace Tazzaroll
{
class GameManagerInGame;
class UIManager;
} // namespace Tazzaroll

namespace testsupport
{

// What the scripted player does about the quests, the offline earnings and the loyalty card: it
// collects an open offline-earnings window, declines the card's extra stamp, and now and then,
// once two quests can be claimed, it opens the quest screen, claims on both pages and closes the
// screen again. `action` counts the player's actions.
// Answers where to press, if anywhere.
std::optional<engine::Vector2> QuestAction(const Tazzaroll::UIManager& ui,
                                           const Tazzaroll::GameManagerInGame& manager, int action);

} // namespace testsupport
