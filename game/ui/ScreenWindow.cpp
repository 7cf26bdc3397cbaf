/*
 * Keeps a list of the enabled windows and numbers each raise from one counter, so the highest
 * number marks the window on top. A window raises itself when it is enabled while showing, or when
 * the per-frame check sees its canvas group begin to take touches. Each back press reaches the
 * listener of every enabled window, and a shared frame number lets one of them act. The list, the
 * counter and the frame number belong to no single window and are cleared by the engine's reset
 * hook.
 */
#include "game/ui/ScreenWindow.h"

#include "core/events/CoreEvents.h"
#include "core/ui/PopUpBase.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"

#include <algorithm>

namespace Tazzaroll
{
namespace
{
unsigned long long g_raises = 0;
// One back press closes one window, however many windows hear it.
int g_lastBackFrame = -1;

// The walk starts at the object's own transform, so a root counts as inside itself; a null object
// gives false.
bool Inside(const engine::GameObject* object, const engine::GameObject* root)
{
    for (const engine::Transform* t = object ? object->transform() : nullptr; t; t = t->parent())
        if (t->gameObject() == root) return true;
    return false;
}
} // namespace

// Raise state and back token are left at their defaults, so a copy does not take over its source's
// subscription or place in the order.
ScreenWindow::ScreenWindow(const ScreenWindow& other)
    : engine::Behaviour(other), closeButton(other.closeButton), shownBy(other.shownBy)
{
}

std::vector<engine::Ref<ScreenWindow>>& ScreenWindow::Enabled()
{
    static std::vector<engine::Ref<ScreenWindow>> windows;
    static const bool reset = (engine::Engine::AddResetHook(
                                   []
                                   {
                                       windows.clear();
                                       g_raises = 0;
                                       g_lastBackFrame = -1;
                                   }),
                               true);
    (void)reset;
    // Windows destroyed since the last call are dropped here, which is why the loops over this
    // list dereference without a null check.
    std::erase_if(windows, [](const engine::Ref<ScreenWindow>& window) { return !window; });
    return windows;
}

ScreenWindow* ScreenWindow::Add(engine::GameObject& window, engine::Button* close, engine::CanvasGroup* group)
{
    if (!window.GetComponent<engine::Canvas>())
    {
        auto* canvas = window.AddComponent<engine::Canvas>();
        canvas->SetOverrideSorting(true);
        canvas->SetSortingOrder(LOWEST_SORTING_ORDER);
    }
    auto* screen = window.GetComponent<ScreenWindow>();
    if (!screen) screen = window.AddComponent<ScreenWindow>();
    screen->closeButton = close;
    screen->shownBy = group;
    // A window that is already raised keeps its number, so calling Add again does not move it to
    // the top.
    if (screen->isActiveAndEnabled() && screen->Shown() && !screen->m_raised) screen->Raise();
    return screen;
}

bool ScreenWindow::Shown() const
{
    if (!isActiveAndEnabled()) return false;
    const engine::CanvasGroup* group = shownBy.Get();
    return !group || group->blocksRaycasts();
}

engine::Canvas* ScreenWindow::SortingCanvas()
{
    return GetComponent<engine::Canvas>();
}

int ScreenWindow::sortingOrder() const
{
    const auto* canvas = GetComponent<engine::Canvas>();
    return canvas ? canvas->sortingOrder() : LOWEST_SORTING_ORDER;
}

// With two shown windows below, they get orders 2 and 3 and this one gets 4. Orders stop at 9, so
// from the eighth window on they share that value.
void ScreenWindow::Raise()
{
    std::vector<ScreenWindow*> below;
    for (const auto& window : Enabled())
        if (window.Get() != this && window->Shown() && window->m_raised) below.push_back(window.Get());
    std::sort(below.begin(), below.end(),
              [](const ScreenWindow* a, const ScreenWindow* b) { return a->m_raisedAt < b->m_raisedAt; });
    // The shown ones keep their order among themselves, packed from the lowest order up.
    int order = LOWEST_SORTING_ORDER;
    for (ScreenWindow* window : below)
    {
        if (engine::Canvas* canvas = window->SortingCanvas())
            canvas->SetSortingOrder(std::min(order, HIGHEST_SORTING_ORDER));
        ++order;
    }
    if (engine::Canvas* canvas = SortingCanvas())
    {
        canvas->SetOverrideSorting(true);
        canvas->SetSortingOrder(std::min(order, HIGHEST_SORTING_ORDER));
    }
    m_raised = true;
    // The counter grows before it is read, so the first raise is 1 and no two windows tie in
    // Topmost.
    m_raisedAt = ++g_raises;
}

void ScreenWindow::Leave()
{
    // The sorting order stays as it was; the next Raise of another window skips this one and packs
    // the rest without a gap.
    m_raised = false;
}

ScreenWindow* ScreenWindow::Topmost()
{
    ScreenWindow* top = nullptr;
    for (const auto& window : Enabled())
        if (window->Shown() && window->m_raised && (!top || window->m_raisedAt > top->m_raisedAt))
            top = window.Get();
    return top;
}

bool ScreenWindow::AnyShownBesides(const engine::GameObject* except)
{
    for (const auto& window : Enabled())
        if (window->Shown() && !Inside(window->gameObject(), except)) return true;
    return false;
}

bool ScreenWindow::CloseTopmost()
{
    // A framework popup lies above every window and answers the back key itself.
    if (VTCore::PopUpBase::IsTherePopupActive()) return false;
    ScreenWindow* top = Topmost();
    engine::Button* close = top ? top->closeButton.Get() : nullptr;
    return close && close->Click();
}

void ScreenWindow::OnEnable()
{
    auto& windows = Enabled();
    if (std::find(windows.begin(), windows.end(), engine::Ref<ScreenWindow>(this)) == windows.end())
        windows.emplace_back(this);
    if (Shown()) Raise();
    m_backToken = VTCore::Events::CoreEvents::SystemBackPressed.Add(
        []
        {
            const int frame = engine::Time::frameCount();
            // Without this check a second listener would find the next window topmost after the
            // first one closed, and one press would close both.
            if (frame == g_lastBackFrame) return;
            // The frame is marked only after a successful close, so a failed try leaves the later
            // listeners free to try again.
            if (CloseTopmost()) g_lastBackFrame = frame;
        });
}

void ScreenWindow::Update()
{
    // A window hidden by its canvas group shows and hides without its object changing.
    const bool shown = Shown();
    if (shown && !m_raised) Raise();
    if (!shown && m_raised) Leave();
}

void ScreenWindow::OnDisable()
{
    Leave();
    VTCore::Events::CoreEvents::SystemBackPressed.Remove(m_backToken);
    m_backToken = {};
    auto& windows = Enabled();
    std::erase(windows, engine::Ref<ScreenWindow>(this));
}

void ScreenWindow::OnDestroy()
{
    VTCore::Events::CoreEvents::SystemBackPressed.Remove(m_backToken);
    m_backToken = {};
}

} // namespace Tazzaroll
