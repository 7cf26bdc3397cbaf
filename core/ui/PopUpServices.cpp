#include "core/ui/PopUpServices.h"

#include "engine/core/Engine.h"

namespace VTCore
{
namespace
{
PopUpServices s_default;
PopUpServices* s_current = nullptr; // main thread only
const bool s_resetRegistered = (engine::Engine::AddResetHook([] { s_current = nullptr; }), true);
} // namespace

PopUpServices& PopUpServices::Current()
{
    (void)s_resetRegistered;
    return s_current ? *s_current : s_default;
}

void PopUpServices::Install(PopUpServices* services)
{
    s_current = services;
}

} // namespace VTCore
