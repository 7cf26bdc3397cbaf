#pragma once

#include "core/variant/Variant.h"
#include "engine/core/Event.h"

namespace VTServer
{

class Player;

// The backend client's bus: a player created or fetched, and the "extra_data" of answers.
// Handlers run on the main thread in subscription order; subscribing is safe from any thread.
class ServerEvents
{
public:
    using PlayerEvent = engine::Event<const Player&>;
    using ExtraDataEvent = engine::Event<const VTCore::Variant::Table&>;

    // The backend has created this install's player.
    static PlayerEvent NewPlayer;
    // The player record was fetched or updated.
    static PlayerEvent GotPlayer;
    // An answer's "extra_data", before the answer's callbacks run.
    static ExtraDataEvent ExtraData;

    static void SendNewPlayerEvent(const Player& player);
    static void SendGotPlayerEvent(const Player& player);
    static void SendExtraDataEvent(const VTCore::Variant::Table& extraData);

    // Drops every subscription; run for each new engine.
    static void Reset();
};

} // namespace VTServer
