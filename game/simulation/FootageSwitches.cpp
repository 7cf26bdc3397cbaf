/*
 * Keeps the installed footage switches in one file-local slot, to which the static functions pass
 * installation, removal and lookup.
 */
#include "game/simulation/FootageSwitches.h"

#include "game/glue/Installed.h"

namespace Tazzaroll
{

namespace
{
Installed<const IFootageSwitches> s_switches;
} // namespace

const IFootageSwitches* IFootageSwitches::Current()
{
    return s_switches.Get();
}

void IFootageSwitches::Install(const IFootageSwitches* switches, const engine::Object* owner)
{
    s_switches.Install(switches, owner);
}

void IFootageSwitches::Uninstall(const IFootageSwitches* switches)
{
    s_switches.Uninstall(switches);
}

} // namespace Tazzaroll
