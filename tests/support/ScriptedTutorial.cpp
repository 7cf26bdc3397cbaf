/*
 * Turns the tutorial step now showing into one move: a tap, a hold or a swipe. The three belt
 * gestures use the point the caller passes in. For other steps PointedAt first looks for a control
 * the step is known to point at, and if it finds none, FirstPressable searches the step's own
 * window. Each call starts afresh from the current step, so a step that needs two taps gets them
 * over two calls.
 */
#include "support/ScriptedTutorial.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/progression/MachineUpgradeButtonController.h"
#include "game/progression/UpgradeMachinePanelController.h"
#include "game/quests/QuestSlot.h"
#include "game/quests/QuestsManager.h"
#include "game/tutorial/FTUEController.h"
#include "game/ui/TabController.h"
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
    // A hidden object ends the search for its whole branch, so its children are not visited.
    if (!root || !root->activeInHierarchy()) return std::nullopt;
    // A button is preferred to those nested in it; if it yields no press point, the search goes on
    // among its children.
    if (root->GetComponent<engine::Button>())
        if (auto at = PressPoint(root)) return at;
    for (int i = 0; i < root->transform()->childCount(); ++i)
        if (auto at = FirstPressable(root->transform()->GetChild(i)->gameObject())) return at;
    return std::nullopt;
}

// Passes an empty point on as no move, so callers can wrap a PressPoint result without testing it
// first.
std::optional<TutorialMove> TapAt(std::optional<engine::Vector2> at)
{
    if (!at) return std::nullopt;
    return TutorialMove{TutorialMove::Kind::Tap, *at};
}

// The upgrade area's tab that shows the station lines (0) or the machines (1).
const engine::GameObject* Tab(const Tazzaroll::UIManager& ui, std::size_t index)
{
    // Null when the tab controller is missing, the list is too short or the entry is empty; index
    // 1 needs at least two tabs.
    const Tazzaroll::TabController* tabs = ui.m_tabController.Get();
    if (!tabs || tabs->m_tabTransforms.size() <= index || !tabs->m_tabTransforms[index]) return nullptr;
    return tabs->m_tabTransforms[index]->gameObject();
}

// The claim button of a tutorial quest's row.
std::optional<engine::Vector2> ClaimPoint(const Tazzaroll::QuestSlot* slot)
{
    return slot && slot->claimButton ? PressPoint(slot->claimButton->gameObject()) : std::nullopt;
}

// What the steps that point at a control outside their own window ask for.
std::optional<TutorialMove> PointedAt(const FTUEController& tutorial, FTUEController::FTUEType type)
{
    using Type = FTUEController::FTUEType;
    const auto* ui = Tazzaroll::UIManager::instance.Get();
    const auto* quests = Tazzaroll::QuestsManager::instance.Get();
    if (!ui) return std::nullopt;
    switch (type)
    {
    case Type::UpgradeStationFTUE:
        // The station line itself is preferred; while it is hidden, the tab is tapped instead, and
        // a later call can then find the line showing.
        if (const engine::GameObject* line = tutorial.upgradeStationButtonForFTUE.Get();
            line && line->activeInHierarchy())
            return TapAt(PressPoint(line));
        return TapAt(PressPoint(Tab(*ui, 0)));
    case Type::UpgradeMachine:
        return TapAt(PressPoint(Tab(*ui, 1)));
    case Type::UpgradeMachine2:
        // Only a bar that is set free and shows is tapped, the first one in list order; with no
        // such bar, the machines tab is tapped.
        if (const auto* panel = ui->m_machineUpgradePanelController.Get())
            for (const auto& bar : panel->_machineUpgradeBarControllers)
                if (bar && bar->setFree && bar->gameObject()->activeInHierarchy())
                    return TapAt(PressPoint(bar->gameObject()));
        return TapAt(PressPoint(Tab(*ui, 1)));
    case Type::QuestUnlockedFTUE:
    case Type::UnlockedMachineQuestMenuButtonFTUE:
        return TapAt(PressPoint(tutorial.questButtonForFTUE.Get()));
    case Type::ClaimFirstQuest:
        // Without a quests manager there is no claim point, and the caller falls back to the
        // step's window.
        return quests ? TapAt(ClaimPoint(quests->GetFTUEQuestSlot())) : std::nullopt;
    case Type::UnlockedMachineQuestFTUE:
        return quests ? TapAt(ClaimPoint(quests->GetUnlockMachineFTUEQuestSlot())) : std::nullopt;
    // An empty answer is not final: it sends TutorialAction on to search the step's window for a
    // button.
    default:
        return std::nullopt;
    }
}
} // namespace

std::optional<TutorialMove> TutorialAction(engine::Vector2 belt)
{
    const FTUEController* tutorial = FTUEController::instance.Get();
    const FTUEController::FTUEToShow* step = tutorial ? tutorial->currentFTUEUp : nullptr;
    // A current step whose ftueUp is not set counts as no step, so the player is free to do
    // something else.
    if (!step || !step->ftueUp) return std::nullopt;
    // A reward shown over the step is claimed first.
    if (const auto* ui = Tazzaroll::UIManager::instance.Get(); ui && ui->RewardPopUpShowing())
        return std::nullopt;
    // The belt gestures are settled before any search for controls, as they need a place on the
    // belt and not a button.
    switch (step->FtueType)
    {
    case FTUEController::FTUEType::TapToMoveFTUE:
        return TutorialMove{TutorialMove::Kind::Tap, belt};
    case FTUEController::FTUEType::TapAndHoldToSpeedUpFTUE:
        return TutorialMove{TutorialMove::Kind::Hold, belt};
    case FTUEController::FTUEType::SwipeEnableFTUE:
        return TutorialMove{TutorialMove::Kind::SwipeRight, belt};
    default:
        // The order matters: a control outside the window goes first, since the window may hold a
        // pressable button of its own that would otherwise be taken.
        if (auto move = PointedAt(*tutorial, step->FtueType)) return move;
        if (auto at = FirstPressable(step->ftueWindow.Get()))
            return TutorialMove{TutorialMove::Kind::Tap, *at};
        return std::nullopt;
    }
}

} // namespace testsupport
