/*
 * Polls the window's animator and hides the object when the fade-out flag is set.
 */
#include "game/tutorial/FTUEStepWindow.h"

#include "engine/animation/Animator.h"
#include "engine/scene/GameObject.h"
#include "game/tutorial/FTUEController.h"

namespace Tazzaroll
{

void FTUEStepWindow::Update()
{
    auto* animator = GetComponent<engine::Animator>();
    if (!animator || !animator->GetBool(FTUEController::ANIM_FADED_OUT)) return;
    // Cleared before hiding, or the window would hide again on its next activation.
    animator->SetBool(FTUEController::ANIM_FADED_OUT, false);
    gameObject()->SetActive(false);
}

} // namespace Tazzaroll
