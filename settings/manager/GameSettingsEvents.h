#pragma once

#include "engine/core/Event.h"

namespace VTGameSettings
{

// The settings bus: GameSettingsUpdated is raised after a fresh settings document has been
// accepted. Subscribe with Add (keep the token), unsubscribe with Remove(token).
class GameSettingsEvents
{
public:
    using BasicEvent = engine::Event<>;

    static BasicEvent GameSettingsUpdated;

    // Raises GameSettingsUpdated; nothing happens without handlers.
    static void SendGameSettingsUpdatedEvent();

    // Drops every subscription; run for each new engine so that no run inherits handlers.
    static void Reset();
};

} // namespace VTGameSettings
