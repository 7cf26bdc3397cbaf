#include "game/tutorial/CafeFTUESteps.h"

namespace Tazzaroll
{

bool CafeFTUESteps::SetUpCafeStep(FTUEToShow& step)
{
    switch (step.FtueType)
    {
    default:
        return false;
    }
}

bool CafeFTUESteps::CleanUpCafeStep(FTUEToShow& step)
{
    switch (step.FtueType)
    {
    default:
        return false;
    }
}

} // namespace Tazzaroll
