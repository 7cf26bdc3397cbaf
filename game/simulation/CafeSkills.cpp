/*
 * Holds the skills the café reads in one file-local slot behind static calls; Current() can be
 * null, so readers need a fallback.
 */
#include "game/simulation/CafeSkills.h"

#include "game/glue/Installed.h"

namespace Tazzaroll
{

namespace
{
Installed<const ICafeSkills> s_skills;
} // namespace

const ICafeSkills* ICafeSkills::Current()
{
    return s_skills.Get();
}

void ICafeSkills::Install(const ICafeSkills* skills, const engine::Object* owner)
{
    s_skills.Install(skills, owner);
}

void ICafeSkills::Uninstall(const ICafeSkills* skills)
{
    s_skills.Uninstall(skills);
}

} // namespace Tazzaroll
