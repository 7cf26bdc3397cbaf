/*
 * Runs a countdown frame by frame and mirrors it in an optional text and image. StartTimer or
 * EnableTimer sets the countdown running, and Update steps it and redraws until it ends. Derived
 * classes call WireButton to tie a button to an event sender, and OnDestroy undoes that tie.
 */
#include "services/crosspromotion/display/BaseTimerCount.h"

#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <cmath>

namespace VTCrossPromotion
{

// The remainder keeps the result between 0 and 59 for non-negative input: 9.4 gives "10", 0 gives
// "1", and 59.5 becomes 60.5 and wraps to "0".
std::string BaseTimerCount::FormatSeconds(float seconds)
{
    return std::to_string(static_cast<int>(std::floor(std::fmod(seconds + 1.0f, 60.0f))));
}

void BaseTimerCount::StartTimer()
{
    m_countdown.Start(m_fullTime);
    // Needed on a restart, because Update disables the text when a countdown ends.
    if (engine::Text* text = m_timerText.Get()) text->SetEnabled(true);
    DisplayTime(m_countdown.remaining());
}

void BaseTimerCount::DisplayTime(float seconds)
{
    if (engine::Text* text = m_timerText.Get()) text->SetText(FormatSeconds(seconds));
    // The zero check avoids dividing by an unset full time; 2.5 of 10 seconds gives a fill of
    // 0.25.
    if (engine::Image* image = m_timerImage.Get())
        image->SetFillAmount(m_fullTime > 0.0f ? seconds / m_fullTime : 0.0f);
}

void BaseTimerCount::EnableTimer(bool on)
{
    m_countdown.Enable(on, m_fullTime);
}

void BaseTimerCount::Update()
{
    if (!m_countdown.running()) return;
    const bool ended = m_countdown.Advance(engine::Time::unscaledDeltaTime());
    DisplayTime(m_countdown.remaining());
    if (engine::Text* text = m_timerText.Get(); ended && text) text->SetEnabled(false);
}

void BaseTimerCount::WireButton(engine::Button* button, void (*send)())
{
    if (!button) return;
    m_wiredButton = button;
    // Registered under this component as owner, the key by which OnDestroy removes it.
    button->onClick.AddListener([send] { send(); }, this);
}

void BaseTimerCount::OnDestroy()
{
    if (engine::Button* button = m_wiredButton.Get()) button->onClick.RemoveListeners(this);
}

} // namespace VTCrossPromotion
