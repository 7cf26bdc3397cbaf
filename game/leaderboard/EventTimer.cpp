/*
 * Runs the race countdown and carries it across app restarts. Elapsed time and the moment of
 * saving are stored together, so activation can add the time spent away to the time already
 * played. Update then advances the clock, publishes the remaining time to the race and saves at
 * intervals. It needs both an activated race and the end of the intro. Reaching zero clears the
 * stored race and opens the end popup.
 */
#include "game/leaderboard/EventTimer.h"

#include "core/ui/PopUpBase.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/storage/PreferenceStore.h"
#include "game/glue/GameplayEvents.h"
#include "game/leaderboard/PopupEventEnd.h"
#include "game/leaderboard/RaceSettings.h"
#include "game/simulation/GameManagerInGame.h"
#include "game/simulation/Machine.h"

#include <chrono>
#include <cmath>
#include <cstdio>

namespace Tazzaroll
{
namespace
{

engine::PreferenceStore& Prefs()
{
    return engine::Engine::Instance().Prefs();
}

engine::DateTime Now()
{
    return engine::DateTime(std::chrono::duration_cast<engine::DateTimeTicks>(
        std::chrono::milliseconds(engine::DateRules::NowMilliseconds())));
}

double TotalSeconds(engine::DateTimeTicks ticks)
{
    return std::chrono::duration<double>(ticks).count();
}

// At least two digits, the sign in front.
std::string TwoDigits(int value)
{
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, value < 0 ? "-%02d" : "%02d", value < 0 ? -value : value);
    return buffer;
}

} // namespace

// Copies only the timing values. The subscription tokens are not taken over, so a copy never
// removes the original's handlers and subscribes in its own Awake.
EventTimer::EventTimer(const EventTimer& other)
    : engine::Behaviour(other), m_timeLeft(other.m_timeLeft), m_eventDuration(other.m_eventDuration),
      m_saveDelay(other.m_saveDelay)
{
}

std::string EventTimer::TimeText(float seconds)
{
    // Days and hours round down, minutes round up: 90061 seconds is 1 day, 1 hour and 61 seconds,
    // shown as "01d 01h 02m".
    const int days = static_cast<int>(std::floor(seconds / 86400.f));
    const int hours = static_cast<int>(std::floor(std::fmod(seconds, 86400.f) / 3600.f));
    const int minutes = static_cast<int>(std::ceil(std::fmod(seconds, 3600.f) / 60.f));
    return TwoDigits(days) + "d " + TwoDigits(hours) + "h " + TwoDigits(minutes) + "m";
}

void EventTimer::Awake()
{
    // Both handlers capture this, so OnDestroy must remove them or a later event would call into a
    // destroyed object.
    m_timerActiveToken = GameplayEvents::TimerActive.Add([this] { ActivateTimer(); });
    m_introEndedToken = GameplayEvents::IntroSequenceEnded.Add([this] { m_canCheckTime = true; });
}

void EventTimer::OnDestroy()
{
    GameplayEvents::TimerActive.Remove(m_timerActiveToken);
    GameplayEvents::IntroSequenceEnded.Remove(m_introEndedToken);
}

void EventTimer::Start()
{
    // Resumes a race that was already running when the app last closed; a new one arrives through
    // the TimerActive event.
    if (Prefs().GetInt(KEY_EVENT_STARTED, 0) == 1) ActivateTimer();
}

void EventTimer::ActivateTimer()
{
    m_isEventStarted = true;
    m_eventDuration = static_cast<float>(RaceSettings::Read().eventDuration);
    // Elapsed time is rebuilt from storage rather than added to, so a second activation does not
    // count the same time twice.
    m_elapsedTime = engine::DateTimeTicks{0};
    if (Prefs().HasKey(m_timerPrefsKey))
    {
        // An unreadable elapsed time counts as none; an unreadable moment, or one later than now
        // (the clock was set back), adds no gap: the race never grows longer.
        const auto elapsed =
            engine::DateRules::ParseTimeSpan(Prefs().GetString(m_elapsedTimePrefsKey, "00:00:00"));
        if (elapsed) m_elapsedTime = *elapsed;
        if (const auto saved = engine::DateRules::ParseDateTime(Prefs().GetString(m_timerPrefsKey, "")))
        {
            // With a duration of 86400 seconds, a stored "01:00:00" and a save made 30 minutes
            // ago, elapsed becomes 5400 seconds and 81000 remain.
            const engine::DateTimeTicks gap = Now() - *saved;
            if (gap > engine::DateTimeTicks{0}) m_elapsedTime += gap;
        }
    }
    m_timeLeft = m_eventDuration - static_cast<float>(TotalSeconds(m_elapsedTime));
    // The popup reads the time left before the clock's first advancing frame.
    if (GameManagerInGame* manager = GameManagerInGame::instance.Get())
    {
        manager->race().SetEventDurationLeft(m_timeLeft);
        manager->race().SetEventTimeSpan(TimeText(m_timeLeft));
    }
    CheckIfEventIsOver();
}

void EventTimer::CheckIfEventIsOver()
{
    if (!m_isEventStarted) return;
    // No time is compared here. A race that ran out while the app was closed is still marked
    // active, and Update ends it once the intro is over.
    if (GameManagerInGame* manager = GameManagerInGame::instance.Get()) manager->race().SetEventActive(true);
}

void EventTimer::Update()
{
    if (!m_isEventStarted || !m_canCheckTime) return;
    const float dt = engine::Time::deltaTime();
    m_elapsedTime += std::chrono::duration_cast<engine::DateTimeTicks>(std::chrono::duration<double>(dt));
    m_timeLeft = m_eventDuration - static_cast<float>(TotalSeconds(m_elapsedTime));
    if (GameManagerInGame* manager = GameManagerInGame::instance.Get())
    {
        manager->race().SetEventDurationLeft(m_timeLeft);
        manager->race().SetEventTimeSpan(TimeText(m_timeLeft));
    }
    m_saveTimeElapsed += dt;
    if (m_saveTimeElapsed >= m_saveDelay)
    {
        m_saveTimeElapsed = 0.f;
        SaveSnapshot();
    }
    // This comes after the periodic save, because ending the race deletes the two keys that
    // SaveSnapshot writes.
    if (m_timeLeft <= 0.f) OnTimerReachesZero();
}

void EventTimer::SaveSnapshot()
{
    // The two values belong together: a fresh moment with an old elapsed time would lose the time
    // played in between.
    Prefs().SetString(m_timerPrefsKey, engine::DateRules::FormatDateTime(Now()));
    Prefs().SetString(m_elapsedTimePrefsKey, engine::DateRules::FormatTimeSpan(m_elapsedTime));
    Prefs().Save();
}

void EventTimer::OnApplicationQuit()
{
    if (m_isEventStarted) SaveSnapshot();
}

void EventTimer::OnApplicationFocus(bool hasFocus)
{
    if (!hasFocus && m_isEventStarted) SaveSnapshot();
}

void EventTimer::ResetEventMachinesData()
{
    // Deletes the machine levels of the event level only, for each station and machine type.
    // Saving is left to the caller.
    for (int track = 0; track < LEADERBOARD_RACE_EVENT_STATION_COUNT; ++track)
        for (int type = 0; type < Machine::MACHINE_TYPE_COUNT; ++type)
        {
            const std::string key = Machine::LevelKey(track, GameManagerInGame::EVENT_LEVEL_NUMBER,
                                                      static_cast<Machine::MachineType>(type));
            if (Prefs().HasKey(key)) Prefs().DeleteKey(key);
        }
}

void EventTimer::OnTimerReachesZero()
{
    // Raised before any stored value changes, so handlers that run now still find the race's money
    // and machine levels.
    GameplayEvents::SendEventEnded();
    m_timeLeft = 0.f;
    // Stops Update from ending the race again, and keeps a later quit or focus loss from writing
    // the deleted keys back.
    m_isEventStarted = false;
    ResetEventMachinesData();
    Prefs().DeleteKey(m_timerPrefsKey);
    Prefs().DeleteKey(m_elapsedTimePrefsKey);
    // The level money must be copied to the total before the next line sets it to zero.
    Prefs().SetFloat(KEY_EVENT_TOTAL_CASH, Prefs().GetFloat(KEY_EVENT_LEVEL_MONEY, 0.f));
    Prefs().SetFloat(KEY_EVENT_LEVEL_MONEY, 0.f);
    Prefs().SetInt(KEY_EVENT_STARTED, 0);
    Prefs().SetInt(KEY_REWARDS_CLAIMED, 0);
    Prefs().Save();
    engine::Log::Info("Race ended");
    // Opened last, when the final total and the cleared flags are already stored.
    VTCore::PopUpBase::ShowPopup<PopupEventEnd>(POPUP_EVENT_END_PATH, {});
}

} // namespace Tazzaroll
