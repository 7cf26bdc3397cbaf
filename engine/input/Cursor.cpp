/*
 * Holds the flag as file state and registers, during static initialisation, a reset hook that sets
 * it back to true.
 */
#include "engine/input/Cursor.h"

#include "engine/core/Engine.h"

namespace engine
{
namespace
{

bool s_visible = true;
const bool s_resetRegistered = (Engine::AddResetHook([] { s_visible = true; }), true);

} // namespace

bool Cursor::visible()
{
    (void)s_resetRegistered;
    return s_visible;
}

void Cursor::SetVisible(bool visible)
{
    s_visible = visible;
}

} // namespace engine
