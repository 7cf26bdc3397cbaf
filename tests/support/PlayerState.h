#pragma once

#include <map>
#include <string>

namespace engine
{
class Engine;
} // namespace engine

namespace testsupport
{

// What a player keeps between two starts of the app, read from the running café: cash, coffee
// coins, the café, each station's purchase, level and cup stock, each machine and spawner bought,
// machine and upgrade levels, skill levels, quest progress and the tutorial's keys. One entry per
// value, so that two readings compare entry by entry.
using PlayerState = std::map<std::string, std::string>;
PlayerState ReadPlayerState(engine::Engine& engine);

// The entries that differ, one line each ("name: before -> after"); empty when none do.
std::string Differences(const PlayerState& before, const PlayerState& after);

} // namespace testsupport
