#include "devtools/console/TripleTapButton.h"

#include "engine/core/Time.h"
#include "engine/ui/Button.h"

namespace Tazzaroll::DebugConsole
{

void TripleTapButton::Start()
{
    if (button) button->onClick.AddListener([this] { OnButtonClicked(); }, this);
}

void TripleTapButton::OnDestroy()
{
    if (button) button->onClick.RemoveListeners(this);
}

void TripleTapButton::OnButtonClicked()
{
    const float now = engine::Time::time();
    if (now - lastTapTime < tapInterval)
    {
        ++tapsRegistered;
        lastTapTime = now;
        if (tapsRegistered < tapCount) return;
        eventOnOpen.Invoke();
    }
    // The tap that opened the panel already counts as the first of the next run.
    ResetTapTracking();
}

void TripleTapButton::ResetTapTracking()
{
    tapsRegistered = 1;
    lastTapTime = engine::Time::time();
}

} // namespace Tazzaroll::DebugConsole
