#pragma once

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"

#include <vector>

namespace engine
{
class Button;
class Canvas;
class CanvasGroup;
} // namespace engine

namespace Tazzaroll
{

// On the root of every window and pop-up of the café's interface (its full-screen dim): while it
// shows, it lies above the HUD and every window shown before it, so a pop-up opened from a window
// covers that window, and the back key presses the close control of the topmost one. Windows sort
// between the HUD and the tutorial's overlay; the framework's popups lie above them all.
class ScreenWindow : public engine::Behaviour
{
    ENGINE_COMPONENT(ScreenWindow, "Tazzaroll.ScreenWindow")
public:
    static constexpr int LOWEST_SORTING_ORDER = 2;
    static constexpr int HIGHEST_SORTING_ORDER = 9;

    // What the back key presses, as a tap would; without one the back key leaves the window up.
    engine::Ref<engine::Button> closeButton;
    // A window kept active and hidden by its canvas group shows only while the group takes touches.
    engine::Ref<engine::CanvasGroup> shownBy;

    ScreenWindow() = default;
    ScreenWindow(const ScreenWindow& other);

    // Makes `window` one: gives it the canvas that sorts it and answers its ScreenWindow.
    static ScreenWindow* Add(engine::GameObject& window, engine::Button* close,
                             engine::CanvasGroup* shownBy = nullptr);

    bool Shown() const;
    int sortingOrder() const;
    // The window drawn on top of the shown ones; null when none shows.
    static ScreenWindow* Topmost();
    // Whether a window other than `except` (and the windows inside it) shows.
    static bool AnyShownBesides(const engine::GameObject* except = nullptr);
    // Presses the topmost window's close control, unless a framework popup lies above it; answers
    // whether it did.
    static bool CloseTopmost();

protected:
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    static std::vector<engine::Ref<ScreenWindow>>& Enabled();
    // Above every window that shows now.
    void Raise();
    void Leave();
    engine::Canvas* SortingCanvas();

    bool m_raised = false;
    // When it was last raised: the latest raise lies on top.
    unsigned long long m_raisedAt = 0;
    engine::EventToken m_backToken;
};

} // namespace Tazzaroll
