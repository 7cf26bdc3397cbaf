/*
 * Defines the three static events of the backend client, raises each through its send method and
 * clears them all in Reset, which the engine's reset hook runs.
 */
#include "server/ServerEvents.h"

#include "engine/core/Engine.h"

namespace VTServer
{

ServerEvents::PlayerEvent ServerEvents::NewPlayer;
ServerEvents::PlayerEvent ServerEvents::GotPlayer;
ServerEvents::ExtraDataEvent ServerEvents::ExtraData;

namespace
{
// The comma expression adds the hook during static initialisation and yields true.
const bool s_resetRegistered = (engine::Engine::AddResetHook(&ServerEvents::Reset), true);
} // namespace

void ServerEvents::SendNewPlayerEvent(const Player& player)
{
    NewPlayer.Raise(player);
}

void ServerEvents::SendGotPlayerEvent(const Player& player)
{
    GotPlayer.Raise(player);
}

void ServerEvents::SendExtraDataEvent(const VTCore::Variant::Table& extraData)
{
    ExtraData.Raise(extraData);
}

void ServerEvents::Reset()
{
    (void)s_resetRegistered;
    NewPlayer.Clear();
    GotPlayer.Clear();
    ExtraData.Clear();
}

} // namespace VTServer
