#include "settings/manager/GameSettingsEvents.h"

#include "engine/core/Engine.h"

namespace VTGameSettings
{

GameSettingsEvents::BasicEvent GameSettingsEvents::GameSettingsUpdated;

namespace
{
const bool s_resetRegistered = (engine::Engine::AddResetHook(&GameSettingsEvents::Reset), true);
} // namespace

void GameSettingsEvents::SendGameSettingsUpdatedEvent()
{
    (void)s_resetRegistered;
    GameSettingsUpdated.Raise();
}

void GameSettingsEvents::Reset()
{
    GameSettingsUpdated.Clear();
}

} // namespace VTGameSettings
