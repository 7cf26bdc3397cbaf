#include "support/ScriptedTutorial.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "game/tutorial/FTUEController.h"
#include "game/ui/UIManager.h"
#include "support/ScriptedControls.h"

namespace testsupport
{
namespace
{
using Tazzaroll::FTUEController;

// The first control below `root` that shows and can be pressed, depth first.
std::optional<engine::Vector2> FirstPressable(const engine::GameObject* root)
{
    if (!root || !root->activeInHierarchy()) return std::nullopt;
    if (root->GetComponent<engine::Button>())
        if (auto at = PressPoint(root)) return at;
    for (int i = 0; i < root->transform()->childCount(); ++i)
        if (auto at = FirstPressable(root->transform()->GetChild(i)->gameObject())) return at;
    return std::nullopt;
}
} // namespace

std::optional<TutorialMove> TutorialAction(engine::Vector2 belt)
{
    const FTUEController* tutorial = FTUEController::instance.Get();
    const FTUEController::FTUEToShow* step = tutorial ? tutorial->currentFTUEUp : nullptr;
    if (!step || !step->ftueUp) return std::nullopt;
    // A reward shown over the step is claimed first.
    if (const auto* ui = Tazzaroll::UIManager::instance.Get(); ui && ui->RewardPopUpShowing())
        return std::nullopt;
    switch (step->FtueType)
    {
    case FTUEController::FTUEType::TapToMoveFTUE:
        return TutorialMove{TutorialMove::Kind::Tap, belt};
    case FTUEController::FTUEType::TapAndHoldToSpeedUpFTUE:
        return TutorialMove{TutorialMove::Kind::Hold, belt};
    case FTUEController::FTUEType::SwipeEnableFTUE:
        return TutorialMove{TutorialMove::Kind::SwipeRight, belt};
    default:
        if (auto at = FirstPressable(step->ftueWindow.Get()))
            return TutorialMove{TutorialMove::Kind::Tap, *at};
        return std::nullopt;
    }
}

} // namespace testsupport
