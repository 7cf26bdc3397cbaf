/*
 * Decides the press for offline earnings, the loyalty card and the quests, in that order, with at
 * most one press per call. A visit to the quest screen is spread over calls: open it, claim row by
 * row, change tab, claim there, close. Progress is read back from the quest slots and the current
 * page each time, so no state is kept here.
 */
#include "support/ScriptedQuests.h"

#include "engine/core/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/quests/LoyaltyCardController.h"
#include "game/quests/OfflineEarningsController.h"
#include "game/quests/QuestSlot.h"
#include "game/quests/QuestsManager.h"
#include "game/simulation/GameManagerInGame.h"
#include "game/simulation/TrackUpgradesController.h"
#include "game/tutorial/FTUEController.h"
#include "game/ui/UIManager.h"
#include "support/ScriptedControls.h"

namespace testsupport
{

namespace
{
using Tazzaroll::QuestSlot;
using Tazzaroll::QuestsManager;

// The player looks at the quest dot now and then, and opens the screen once two rewards wait, to
// collect them in one visit.
constexpr int CLAIMS_PER_VISIT = 2;
// Tested as a remainder: actions 20 and 40 look, 21 to 39 do not.
constexpr int LOOK_EVERY = 20;

// The tutorial's two quests are claimed when the tutorial points at them.
bool LeftToTheTutorial(const QuestsManager& quests, const QuestSlot* slot)
{
    using Type = Tazzaroll::FTUEController::FTUEType;
    // A stored 1 marks a tutorial step as shown; from then on its quest counts as an ordinary one.
    const auto shown = [](Type type)
    { return engine::Engine::Instance().Prefs().GetInt(Tazzaroll::FTUEController::ShownKey(type)) == 1; };
    return (slot == quests.GetFTUEQuestSlot() && !shown(Type::ClaimFirstQuest)) ||
           (slot == quests.GetUnlockMachineFTUEQuestSlot() && !shown(Type::UnlockedMachineQuestFTUE));
}

// Counts daily and weekly rows together, so one of each is enough for a visit. It does not ask
// whether a row is active, which Claimable does.
int ClaimableCount(const QuestsManager& quests)
{
    int count = 0;
    for (const QuestSlot* slot : quests.LiveSlots())
        if (slot->canClaim && !slot->questComplete && !LeftToTheTutorial(quests, slot)) ++count;
    return count;
}

// A row that can be claimed and has not been, on the page shown or the other one.
const QuestSlot* Claimable(const QuestsManager& quests, bool weekly)
{
    // The first match in slot order wins; a claimed row drops out through questComplete, which
    // lets the next call find another.
    for (const QuestSlot* slot : quests.LiveSlots())
        if (slot->canClaim && !slot->questComplete && !LeftToTheTutorial(quests, slot) &&
            (slot->dailyOrWeekly == QuestSlot::WEEKLY) == weekly && slot->gameObject()->activeSelf())
            return slot;
    return nullptr;
}
} // namespace

std::optional<engine::Vector2> QuestAction(const Tazzaroll::UIManager& ui,
                                           const Tazzaroll::GameManagerInGame& manager, int action)
{
    // Both windows return at once, so quests wait until the window is dealt with, even if its
    // button gives no press point.
    if (const auto* offline = ui.offlineEarningsController.Get(); offline && offline->PayoutPending())
        return PressPoint(ChildAt(offline->claimButtons.Get(), "Collect Button"));
    if (const auto* card = ui.loyaltyCardController.Get(); card && ui.loyaltyCardWindowIsUp)
        return PressPoint(ChildAt(card->buttons.Get(), "Miss Out Button"));

    const QuestsManager* quests = QuestsManager::instance.Get();
    if (!quests) return std::nullopt;
    const bool weeklyShown = quests->currentScreen == QuestsManager::CurrentScreen::Weekly;
    // Both pages are searched up front, because the screen may be closed only when neither has a
    // row left to claim.
    const QuestSlot* here = Claimable(*quests, weeklyShown);
    const QuestSlot* there = Claimable(*quests, !weeklyShown);
    if (ui.metaWindows().views().questScreen && ui.metaWindows().views().questScreen->activeInHierarchy())
    {
        if (here) return PressPoint(here->claimButton ? here->claimButton->gameObject() : nullptr);
        // Only the tab is pressed now; once currentScreen has changed, the same row is found as
        // the one on the page shown.
        if (there) return PressPoint((weeklyShown ? quests->dailyTab : quests->weeklyTab).Get());
        return PressPoint(ChildAt(ui.metaWindows().views().questScreenPanel
                                      ? ui.metaWindows().views().questScreenPanel->gameObject()
                                      : nullptr,
                                  "Close Button"));
    }
    // Limits only the opening, since an open screen has returned above. At action 40 one claimable
    // quest is left waiting, while two let the visit start; at action 41 even two wait.
    if (action % LOOK_EVERY != 0 || ClaimableCount(*quests) < CLAIMS_PER_VISIT) return std::nullopt;
    if (!manager.controlsActive || ui.RewardPopUpShowing() || ui.restockMenuOpen()) return std::nullopt;
    // The quest button is taken from the selected station's controller, so without one there is
    // nothing to press.
    const Tazzaroll::TrackUpgradesController* bar = ui.GetSelectedTrackController();
    return bar ? PressPoint(bar->m_questButton.Get()) : std::nullopt;
}

} // namespace testsupport
