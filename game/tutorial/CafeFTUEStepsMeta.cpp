#include "game/tutorial/CafeFTUESteps.h"

namespace Tazzaroll
{

bool CafeFTUESteps::SetUpMetaStep(FTUEToShow& step)
{
    switch (step.FtueType)
    {
    default:
        return false;
    }
}

bool CafeFTUESteps::CleanUpMetaStep(FTUEToShow& step)
{
    switch (step.FtueType)
    {
    default:
        return false;
    }
}

} // namespace Tazzaroll
