/*
 * Toggles the policy panel from its own active flag, so no separate open state can drift from the
 * scene.
 */
#include "services/crosspromotion/display/InfoButtonController.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"

namespace VTCrossPromotion
{

void InfoButtonController::OpenPolicy()
{
    if (engine::GameObject* panel = m_policyPanel.Get()) panel->SetActive(!panel->activeSelf());
}

} // namespace VTCrossPromotion
