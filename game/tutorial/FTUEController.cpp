/*
 * Queues tutorial steps and shows a waiting one only when no other is up. TryShowFTUE drops
 * requests for steps already shown or queued; ShowFTUE records the step, opens its window and
 * calls the installed handler. CloseFTUE takes the step off the queue, lets the handler clean up
 * and starts a routine that waits for blocking screens before the front step appears. Whether a
 * step was shown lives in the preferences and is mirrored in its entry. The lift methods move a
 * control into a step's window and leave an invisible copy in its place until it is put back.
 */
#include "game/tutorial/FTUEController.h"

#include "engine/animation/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/ui/CanvasGroup.h"
#include "game/ui/UIUtilityComponents.h"

#include <algorithm>

namespace Tazzaroll
{

engine::Ref<FTUEController> FTUEController::instance;

namespace
{
engine::PreferenceStore& Prefs()
{
    return engine::Engine::Instance().Prefs();
}

// A missing key reads as 0, and only the value 1 counts as shown.
bool ReadShown(FTUEController::FTUEType type)
{
    return Prefs().GetInt(FTUEController::ShownKey(type), 0) == 1;
}

// Used for reading the screen state whenever no other reader has been set.
const CafeFTUEScreen s_cafeScreen;
} // namespace

void FTUEController::Awake()
{
    instance = this;
    ITutorial::Install(this, this);
    // Covers entries that exist before Awake; AddFTUE reads the preference itself for those added
    // later.
    for (auto& entry : allFTUEs)
        entry->shownFTUEBefore = ReadShown(entry->FtueType);
}

void FTUEController::OnDestroy()
{
    // Only the current instance clears the pointer, so a controller that has already been replaced
    // does not remove its successor.
    if (instance.Get() == this) instance = nullptr;
    ITutorial::Uninstall(this);
}

// Clears both the preference and the entry's own flag, because TryShowFTUE refuses a step when
// either is set. A step already queued stays queued.
void FTUEController::ForgetShownFTUE(FTUEType ftueType)
{
    Prefs().SetInt(ShownKey(ftueType), 0);
    if (FTUEToShow* step = GetFTUE(ftueType)) step->shownFTUEBefore = false;
}

FTUEController::FTUEToShow& FTUEController::AddFTUE(FTUEType type, engine::GameObject* window)
{
    // Each entry has its own allocation, so the returned reference and the raw pointers in the
    // queue stay valid while the list grows.
    auto entry = std::make_unique<FTUEToShow>();
    entry->FtueType = type;
    entry->ftueWindow = window;
    entry->shownFTUEBefore = ReadShown(type);
    allFTUEs.push_back(std::move(entry));
    return *allFTUEs.back();
}

FTUEScreenState FTUEController::Screen() const
{
    return (screen ? screen : &s_cafeScreen)->Read();
}

bool FTUEController::AnyUp() const
{
    // A step that is up remains in the queue until it is closed, so searching the queue is enough.
    return std::any_of(ftuesToShowQueue.begin(), ftuesToShowQueue.end(),
                       [](const FTUEToShow* s) { return s->ftueUp; });
}

bool FTUEController::Queued(FTUEType type) const
{
    return std::any_of(ftuesToShowQueue.begin(), ftuesToShowQueue.end(),
                       [type](const FTUEToShow* s) { return s->FtueType == type; });
}

FTUEController::FTUEToShow* FTUEController::GetFTUE(FTUEType ftueType) const
{
    // The first match wins: if a type were added twice, the later entry would not be found.
    for (const auto& entry : allFTUEs)
        if (entry->FtueType == ftueType) return entry.get();
    return nullptr;
}

void FTUEController::TryShowFTUE(FTUEType ftueType)
{
    // The queue check keeps at most one entry of a type, which the loop in TryCloseFTUE relies on.
    if (ReadShown(ftueType) || Screen().tutorialDisabled || Queued(ftueType)) return;
    FTUEToShow* entry = GetFTUE(ftueType);
    if (!entry || entry->shownFTUEBefore) return;
    // TapToMoveFTUE goes ahead of everything waiting; the others join at the end.
    AddFTUEToQueue(*entry, ftueType == FTUEType::TapToMoveFTUE);
}

// This form queues only at the front: with nextInQueue false it does nothing. It goes by the
// stored preference and does not look at the entry's own flag.
void FTUEController::TryShowFTUE(FTUEType ftueType, bool nextInQueue)
{
    if (ReadShown(ftueType) || Screen().tutorialDisabled || Queued(ftueType)) return;
    FTUEToShow* entry = GetFTUE(ftueType);
    if (!entry || !nextInQueue) return;
    AddFTUEToQueue(*entry, true);
}

void FTUEController::AddFTUEToQueue(FTUEToShow& ftueToShow, bool setToTopOfQueue)
{
    if (setToTopOfQueue)
        ftuesToShowQueue.insert(ftuesToShowQueue.begin(), &ftueToShow);
    else
        ftuesToShowQueue.push_back(&ftueToShow);
    // A step that is up stays up even when the new one was put in front of it. Closing it starts
    // the routine that brings up the next.
    if (AnyUp()) return;
    const FTUEScreenState s = Screen();
    // With none of these five screens in the way the step goes up within this call; otherwise the
    // routine waits, and checks a longer list of blockers.
    if (!s.introCamRunning && !s.offlineEarningsUp && !s.loyaltyCardUp && !s.rewardPopUpUp && !s.mapScreenUp)
        ShowFTUE(ftueToShow);
    else
        StartCoroutine(WaitAndShowNextFTUE());
}

void FTUEController::ShowFTUE(FTUEToShow& ftueToShow)
{
    // Recorded as the step goes up, so one that is interrupted before it closes still counts as
    // shown next time.
    Prefs().SetInt(ShownKey(ftueToShow.FtueType), 1);
    ftueToShow.shownFTUEBefore = true;
    // Set before the handler runs, because the lifts started during set-up take their owner from
    // it.
    currentFTUEUp = &ftueToShow;
    ftueToShow.ftueUp = true;
    if (engine::GameObject* window = ftueToShow.ftueWindow.Get()) window->SetActive(true);
    engine::Log::Info("Tutorial step shown: ", FTUETypeName(ftueToShow.FtueType));
    if (steps) steps->SetUpFTUE(ftueToShow);
}

void FTUEController::CloseFTUE(FTUEToShow& ftueClosed)
{
    // The window is told to fade out through its animator; it is not deactivated here.
    if (engine::GameObject* window = ftueClosed.ftueWindow.Get())
        if (auto* animator = window->GetComponent<engine::Animator>())
            animator->SetBool(ANIM_FADED_OUT, true);
    // Off the queue and marked down before the clean-up, since a clean-up may request another
    // step, and that request checks whether one is up.
    std::erase(ftuesToShowQueue, &ftueClosed);
    ftueClosed.ftueUp = false;
    engine::Log::Info("Tutorial step closed: ", FTUETypeName(ftueClosed.FtueType));
    // The closed step's clean-up comes before the next step can go up, so that a clean-up giving
    // the controls back does not undo the next step's set-up.
    if (steps) steps->CleanUpFTUE(ftueClosed);
    StartCoroutine(WaitAndShowNextFTUE());
}

void FTUEController::TryCloseFTUE(FTUEType ftueType)
{
    // A close shortens the queue under the running index, as it always has: the entry after a
    // closed one is skipped. At most one entry of a type is ever queued, so none is missed.
    for (std::size_t i = 0; i < ftuesToShowQueue.size(); ++i)
    {
        FTUEToShow* step = ftuesToShowQueue[i];
        // A step of this type that is still waiting is left in the queue; only one that is up is
        // closed.
        if (step->FtueType == ftueType && step->ftueUp) CloseFTUE(*step);
    }
}

bool FTUEController::IsFTUEUp(FTUEType ftueType) const
{
    return std::any_of(ftuesToShowQueue.begin(), ftuesToShowQueue.end(),
                       [ftueType](const FTUEToShow* s) { return s->FtueType == ftueType && s->ftueUp; });
}

bool FTUEController::CheckShownFTUE(FTUEType ftueType) const
{
    const FTUEToShow* entry = GetFTUE(ftueType);
    // False for a type that has no entry, even if its preference says it was shown.
    return entry && entry->shownFTUEBefore;
}

void FTUEController::RemoveFTUEFromQueue(FTUEType ftueType)
{
    // Only the queue entry goes: the window, the ftueUp flag and the handler's clean-up are not
    // touched, unlike in CloseFTUE.
    auto it = std::find_if(ftuesToShowQueue.begin(), ftuesToShowQueue.end(),
                           [ftueType](const FTUEToShow* s) { return s->FtueType == ftueType; });
    if (it != ftuesToShowQueue.end()) ftuesToShowQueue.erase(it);
}

void FTUEController::CheckNextFTUE()
{
    if (!ftuesToShowQueue.empty() && !AnyUp()) ShowFTUE(*ftuesToShowQueue.front());
}

engine::Routine FTUEController::WaitAndShowNextFTUE()
{
    // Two of the blockers below read the front of the queue, so it is checked for emptiness here
    // and again after each wait, when a step may have been removed.
    if (ftuesToShowQueue.empty()) co_return;
    // Each blocker in turn; one that has cleared is not looked at again.
    using Blocker = bool (*)(const FTUEScreenState&, const FTUEController&);
    static constexpr Blocker blockers[] = {
        [](const FTUEScreenState& s, const FTUEController&) { return s.gameLoading; },
        [](const FTUEScreenState& s, const FTUEController&) { return s.vanDecorationOpen; },
        [](const FTUEScreenState& s, const FTUEController&) { return s.sleeveShopUp; },
        [](const FTUEScreenState& s, const FTUEController&) { return s.vipScreenUp; },
        // The reward pop-up and the map block here too, so that no step comes up over them.
        [](const FTUEScreenState& s, const FTUEController&)
        {
            return s.introCamRunning || s.offlineEarningsUp || s.loyaltyCardUp || s.restockMenuOpen ||
                   s.swiping || s.rewardPopUpUp || s.mapScreenUp;
        },
        [](const FTUEScreenState& s, const FTUEController&) { return s.brewLadderUp; },
        [](const FTUEScreenState& s, const FTUEController& c) {
            // UpgradeMachine2 may come up over the machine upgrade panel; any other front step
            // waits until the panel is closed.
            return s.machineUpgradePanelUp &&
                   c.ftuesToShowQueue.front()->FtueType != FTUEType::UpgradeMachine2;
        },
        [](const FTUEScreenState& s, const FTUEController& c) {
            // The station speed step waits until the selected track is number 0. With track 2
            // selected it holds here, frame after frame, while another step at the front passes.
            return c.ftuesToShowQueue.front()->FtueType == FTUEType::RVLoopSpeedFTUE &&
                   s.selectedTrackID != 0;
        },
    };
    for (Blocker blocked : blockers)
    {
        // The screen state is read afresh each frame. The front step may change too, and the test
        // then applies to the new one.
        while (blocked(Screen(), *this))
        {
            co_yield engine::WaitForEndOfFrame{};
            if (ftuesToShowQueue.empty()) co_return;
        }
    }
    // Adds one more frame at most; the flag is not checked again after it.
    if (isBusy)
    {
        co_yield engine::WaitForEndOfFrame{};
        if (ftuesToShowQueue.empty()) co_return;
    }
    // Several of these routines can be waiting together. The first to arrive shows the front step,
    // and the rest find it up and do nothing.
    CheckNextFTUE();
}

engine::Routine FTUEController::WaitAndShowFTUE(FTUEType ftueType)
{
    co_yield engine::WaitForSeconds{timeBetweenFTUEs};
    // The checks run after the pause, so a step shown or queued in the meantime is not queued
    // twice.
    TryShowFTUE(ftueType);
}

engine::Routine FTUEController::WaitAndCloseFTUE(float waitTime)
{
    co_yield engine::WaitForSeconds{waitTime};
    if (currentFTUEUp) CloseFTUE(*currentFTUEUp);
}

engine::Routine FTUEController::WaitAndCreatePlaceholder(engine::GameObject* originalGO,
                                                         engine::Transform* parent)
{
    // Not a coroutine itself: it runs at once and so captures the current step at the time of the
    // call, not when the lift comes due.
    return LiftAtEndOfFrame(originalGO, parent, currentFTUEUp);
}

engine::Routine FTUEController::WaitAndCreatePlaceholderWithDelay(engine::Transform* parent,
                                                                  engine::GameObject* originalGO, float delay)
{
    return LiftAfterDelay(parent, originalGO, delay, currentFTUEUp);
}

void FTUEController::CreatePlaceholderForFTUE(engine::Transform* ftueWindow, engine::GameObject* originalGO)
{
    // Runs on this controller, and so needs no component of the caller.
    StartCoroutine(WaitAndCreatePlaceholder(originalGO, ftueWindow));
}

engine::Routine FTUEController::LiftAtEndOfFrame(engine::GameObject* originalGO, engine::Transform* parent,
                                                 FTUEToShow* owner)
{
    // Either object may be destroyed during the wait, so both are held by reference and fetched
    // again afterwards; Lift returns if one is gone.
    const engine::Ref<engine::GameObject> original(originalGO);
    const engine::Ref<engine::Transform> window(parent);
    co_yield engine::WaitForEndOfFrame{};
    Lift(original.Get(), window.Get(), owner);
}

engine::Routine FTUEController::LiftAfterDelay(engine::Transform* parent, engine::GameObject* originalGO,
                                               float delay, FTUEToShow* owner)
{
    const engine::Ref<engine::GameObject> original(originalGO);
    const engine::Ref<engine::Transform> window(parent);
    co_yield engine::WaitForSeconds{delay};
    // Even after the delay the lift waits for the end of the frame, the same point at which the
    // undelayed lift runs.
    co_yield engine::WaitForEndOfFrame{};
    Lift(original.Get(), window.Get(), owner);
}

void FTUEController::Lift(engine::GameObject* original, engine::Transform* window, FTUEToShow* owner)
{
    if (!original || !window) return;
    // A step that closed before its lift came due keeps its control where it is.
    if (owner && !owner->ftueUp) return;
    engine::Transform* home = original->transform()->parent();
    // Copied before the original gets its FollowUITarget, so the placeholder does not carry one.
    engine::GameObject* copy = engine::Instantiate(original, home, true);
    // The copy takes over the original's slot. With the original at index 2, the copy goes to 2
    // and pushes it to 3; once the original leaves, the row has its old length and order.
    copy->transform()->SetSiblingIndex(original->transform()->GetSiblingIndex());
    copy->SetName(original->name());
    placeholderFTUEButton = copy;
    // The step keeps its own placeholder for the clean-up, while placeholderFTUEButton holds only
    // the latest one.
    if (owner) owner->placeholder = copy;
    auto* group = copy->GetComponent<engine::CanvasGroup>();
    if (!group) group = copy->AddComponent<engine::CanvasGroup>();
    window->gameObject()->SetActive(true);
    // Invisible but still active, so the copy goes on holding the control's space in its row.
    group->SetAlpha(0.f);
    original->transform()->SetParent(window, true);
    // Ties the lifted control to its copy. The booster clean-up also uses this link to find which
    // control was lifted.
    original->AddComponent<FollowUITarget>()->uiTarget = copy->transform();
    // First in the window, so the window's other children come after it in sibling order.
    original->transform()->SetSiblingIndex(0);
}

void FTUEController::ReplacePlaceholderWithOriginal(engine::GameObject* placeholder,
                                                    engine::GameObject* original)
{
    // Without a placeholder the control was not lifted, so it stays where it is.
    if (!original || !placeholder) return;
    engine::Transform* control = original->transform();
    control->SetParent(placeholder->transform()->parent(), true);
    // Takes the placeholder's present position, which may have changed since the lift if its row
    // was laid out again.
    control->SetPosition(placeholder->transform()->position());
    control->SetSiblingIndex(placeholder->transform()->GetSiblingIndex());
    // Removed so that the control stops following a placeholder that is about to go.
    if (auto* follow = original->GetComponent<FollowUITarget>()) engine::Destroy(follow);
    // Out of the layout at once, so that the row does not shift for the frame before it goes.
    placeholder->SetActive(false);
    engine::Destroy(placeholder);
}

void FTUEController::PutBackLiftedControl(FTUEToShow& step, engine::GameObject* original)
{
    // With no control to return, the step keeps its placeholder.
    if (!original) return;
    ReplacePlaceholderWithOriginal(step.placeholder.Get(), original);
    step.placeholder = nullptr;
}

// For a control that stays in the window it was lifted into: its copy goes and nothing is moved
// back.
void FTUEController::DestroyPlaceholder(FTUEToShow& step)
{
    if (engine::GameObject* placeholder = step.placeholder.Get()) engine::Destroy(placeholder);
    step.placeholder = nullptr;
}

// The test entries go through the ordinary checks, so a step already shown does not appear again
// until ForgetShownFTUE has cleared it.
void FTUEController::TestShowRVSpeedBoostFTUE()
{
    TryShowFTUE(FTUEType::RVLoopSpeedFTUE);
}

void FTUEController::TestSkillFTUE()
{
    TryShowFTUE(FTUEType::SkillFTUE);
}

void FTUEController::TestUpgradeMachineFTUE()
{
    TryShowFTUE(FTUEType::UpgradeMachine);
}

void FTUEController::TestRestockCupFTUE()
{
    TryShowFTUE(FTUEType::CupCounterFTUE);
}

} // namespace Tazzaroll
