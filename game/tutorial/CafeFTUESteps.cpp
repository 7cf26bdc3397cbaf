/*
 * Routes the controller's set-up and clean-up calls to two groups of handlers: the café group is
 * asked first, the other only when it answers false. The object registers itself as the
 * controller's handler in Awake and withdraws in OnDestroy.
 */
#include "game/tutorial/CafeFTUESteps.h"
#include "game/tutorial/CafeFTUEStepParts.h"

#include "engine/scene/GameObject.h"
#include "game/simulation/GameManagerInGame.h"

namespace Tazzaroll
{

void FTUEStepParts::SetControls(bool on)
{
    if (GameManagerInGame* manager = GameManagerInGame::instance.Get()) manager->controlsActive = on;
}

void FTUEStepParts::Show(engine::GameObject* object, bool shown)
{
    if (object) object->SetActive(shown);
}

void CafeFTUESteps::Awake()
{
    if (auto* controller = GetComponent<FTUEController>()) controller->steps = this;
}

void CafeFTUESteps::OnDestroy()
{
    // Cleared only while it still points here, so a handler registered later stays in place.
    if (auto* controller = GetComponent<FTUEController>(); controller && controller->steps == this)
        controller->steps = nullptr;
}

FTUEController& CafeFTUESteps::Controller() const
{
    // Needs an FTUEController on the same object; the result is not checked.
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
