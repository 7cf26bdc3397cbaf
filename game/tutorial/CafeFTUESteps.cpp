#include "game/tutorial/CafeFTUESteps.h"

#include "engine/scene/GameObject.h"

namespace Tazzaroll
{

void CafeFTUESteps::Awake()
{
    if (auto* controller = GetComponent<FTUEController>()) controller->steps = this;
}

void CafeFTUESteps::OnDestroy()
{
    if (auto* controller = GetComponent<FTUEController>(); controller && controller->steps == this)
        controller->steps = nullptr;
}

FTUEController& CafeFTUESteps::Controller() const
{
    return *GetComponent<FTUEController>();
}

void CafeFTUESteps::SetUpFTUE(FTUEToShow& step)
{
    if (!SetUpCafeStep(step)) SetUpMetaStep(step);
}

void CafeFTUESteps::CleanUpFTUE(FTUEToShow& step)
{
    if (!CleanUpCafeStep(step)) CleanUpMetaStep(step);
}

} // namespace Tazzaroll
