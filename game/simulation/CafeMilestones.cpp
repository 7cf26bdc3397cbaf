/*
 * Holds the café's current milestone reporter in one file-local slot that the three static calls
 * share, so whoever announces a milestone must check Current() for null first.
 */
#include "game/simulation/CafeMilestones.h"

#include "game/glue/Installed.h"

namespace Tazzaroll
{

namespace
{
Installed<ICafeMilestones> s_reports;
} // namespace

ICafeMilestones* ICafeMilestones::Current()
{
    return s_reports.Get();
}

void ICafeMilestones::Install(ICafeMilestones* reports, const engine::Object* owner)
{
    s_reports.Install(reports, owner);
}

void ICafeMilestones::Uninstall(const ICafeMilestones* reports)
{
    s_reports.Uninstall(reports);
}

} // namespace Tazzaroll
