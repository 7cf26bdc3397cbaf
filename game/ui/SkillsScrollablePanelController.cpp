/*
 * Rewinds the list at start and at every enable, and each enable also refreshes the buttons.
 */
#include "game/ui/SkillsScrollablePanelController.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "game/progression/SkillsController.h"

namespace Tazzaroll
{

void SkillsScrollablePanelController::Start()
{
    if (_scrollRect) _scrollRect->SetHorizontalNormalizedPosition(0.f);
}

void SkillsScrollablePanelController::OnEnable()
{
    if (_scrollRect) _scrollRect->SetHorizontalNormalizedPosition(0.f);
    UpdateSkillControllers();
}

void SkillsScrollablePanelController::UpdateSkillControllers()
{
    // Empty slots are skipped, so one unassigned entry does not stop the refresh of the others.
    for (const auto& controller : _skillUpgradeButtonControllers)
        if (controller) controller->UpdateValues();
}

} // namespace Tazzaroll
