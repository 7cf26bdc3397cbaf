/*
 * Keeps the installed van screen in one file-level holder, so café windows reach it without
 * knowing its controller.
 */
#include "game/ui/VanScreen.h"

#include "game/glue/Installed.h"

namespace Tazzaroll
{

namespace
{
Installed<IVanScreen> s_van;
} // namespace

IVanScreen* IVanScreen::Current()
{
    return s_van.Get();
}

void IVanScreen::Install(IVanScreen* van, const engine::Object* owner)
{
    s_van.Install(van, owner);
}

void IVanScreen::Uninstall(const IVanScreen* van)
{
    s_van.Uninstall(van);
}

} // namespace Tazzaroll
