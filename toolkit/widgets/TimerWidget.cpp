/*
 * Advances one float of seconds each frame, down or up, and derives the label and the due actions
 * from its floor. Pausing only stops Update, so time, mode and pending actions are kept. The
 * action list is consumed from the front, which relies on the sort done in Start.
 */
#include "toolkit/widgets/TimerWidget.h"

#include "engine/core/Time.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

namespace DEZarudiza
{

void TimerWidget::Start()
{
    // Update looks only at the first entry, so the largest time must lead; the stable sort keeps
    // actions with equal times in list order.
    std::stable_sort(m_timeActions.begin(), m_timeActions.end(),
                     [](const TimeAction& a, const TimeAction& b) { return a.time > b.time; });
}

void TimerWidget::StartTimer()
{
    m_running = true;
    m_countDown = false;
    m_timer = 0.f;
}

void TimerWidget::StartCountDown(float seconds, std::function<void()> callback)
{
    m_timer = seconds;
    m_time = seconds;
    m_countDownFinishedCallback = std::move(callback);
    m_running = true;
    m_countDown = true;
}

void TimerWidget::Reset()
{
    // The label follows in the next Update, so on a paused timer it keeps the old text until the
    // timer resumes.
    m_timer = m_countDown ? 0.f : m_time;
}

void TimerWidget::SetDisplay(engine::Text* display)
{
    m_display = display;
}

void TimerWidget::Update()
{
    if (!m_running) return;
    if (m_countDown)
    {
        m_timer -= engine::Time::deltaTime();
        if (m_timer <= 0.f)
        {
            // State is settled before the callback, which sees IsRunning() false and GetTime() 0.
            m_running = false;
            m_timer = 0.f;
            if (m_countDownFinishedCallback) m_countDownFinishedCallback();
        }
    }
    else
    {
        m_timer += engine::Time::deltaTime();
    }

    const int seconds = static_cast<int>(std::floor(m_timer));
    Show(seconds);

    if (m_timeActions.empty() || seconds == m_lastSecond) return;
    // In a countdown, two actions at 10 run at seconds 10 and 9, since one call takes a single
    // entry.
    if (m_timeActions.front().time >= seconds)
    {
        s_actionTime = seconds;
        // Taken off the list first, so an action that restarts the timer sees the rest.
        TimeAction due = std::move(m_timeActions.front());
        m_timeActions.erase(m_timeActions.begin());
        due.action.InvokeFrom(this);
    }
    m_lastSecond = seconds;
}

void TimerWidget::Show(int seconds)
{
    auto* display = m_display.Get();
    if (!display) return;
    switch (m_displayFormat)
    {
    case Format::MINUTES_SECONDS:
    {
        char text[32];
        // 125.4 seconds gives "02:05"; minutes are not wrapped into hours, so 3725 gives "62:05".
        std::snprintf(text, sizeof text, "%02d:%02d", static_cast<int>(std::floor(m_timer / 60.f)),
                      seconds % 60);
        display->SetText(text);
        break;
    }
    case Format::SECONDS:
        display->SetText(std::to_string(seconds));
        break;
    case Format::SECONDS_PLUS_1:
        // A countdown from 5 reads 5 during its first second and 1 during its last.
        display->SetText(std::to_string(seconds + 1));
        break;
    }
}

} // namespace DEZarudiza
