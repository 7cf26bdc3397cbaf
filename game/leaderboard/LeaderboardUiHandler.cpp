/*
 * Drives the race panel: offering the race, starting it, and showing the time left and the score
 * to beat. Start looks at the stored flag and either shows the start panel or picks up a running
 * race; a click on start clears the old results, sets the manager's clock and then announces the
 * race. The score to beat is worked out from the race settings and this object's own duration and
 * time left, so both must be current before it is asked for. Update copies the manager's clock
 * into the time left while the race is active.
 */
#include "game/leaderboard/LeaderboardUiHandler.h"

#include "core/facade/CoreAccess.h"
#include "core/facade/Vantoro.h"
#include "core/facade/Zirodadu.h"
#include "core/save/project/BucketLeaderboard.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/glue/GameplayEvents.h"
#include "game/leaderboard/EventTimer.h"
#include "game/leaderboard/LeaderboardWidget.h"
#include "game/leaderboard/RaceSettings.h"
#include "game/simulation/GameManagerInGame.h"
#include "services/animation/AnimatorHelper.h"

namespace Tazzaroll
{
namespace
{

engine::PreferenceStore& Prefs()
{
    return engine::Engine::Instance().Prefs();
}

bool InEventCafe()
{
    const GameManagerInGame* manager = GameManagerInGame::instance.Get();
    return manager && manager->IsEventLevelLoaded;
}

void Show(const engine::Ref<engine::GameObject>& object, bool show)
{
    if (object) object->SetActive(show);
}

} // namespace

void LeaderboardUiHandler::Start()
{
    InitialiseEventTimer();
    // Outside the event café the button offers to enter it; inside, label and button keep the
    // state they already have.
    if (!InEventCafe())
    {
        if (m_playLabel) m_playLabel->SetText(PLAY_EVENT_LABEL);
        if (m_playButton) m_playButton->SetInteractable(true);
    }
}

// Reads m_timeLeft and m_eventDuration, so callers set these first. Without bot progress the score
// is fixed at the top player's.
int LeaderboardUiHandler::ThirdPlaceScore() const
{
    const RaceSettings settings = RaceSettings::Read();
    if (!settings.botProgress) return settings.topPlayerScore;
    // The leaders' lead shrinks as the race runs out; the clock counts seconds.
    const float fraction = m_eventDuration > 0.f ? m_timeLeft / m_eventDuration : 0.f;
    // With a gap of 300, a top score of 2000 and half the time left, this gives 300 + 1000 = 1300;
    // it starts at 2300 and ends at 300. A duration of zero counts as no time left, which also
    // avoids the division.
    return settings.initialLeaderScoreGap +
           static_cast<int>(fraction * static_cast<float>(settings.topPlayerScore));
}

// Keeps the score here and passes it to the widget, whereas UpdateLeaderboardScores refreshes only
// the copy kept here.
void LeaderboardUiHandler::HandOverScore(int score)
{
    m_currentMaxScore = score;
    if (LeaderboardWidget* widget = m_leaderboardWidget.Get()) widget->SetLeaderboardScoreData(score);
}

void LeaderboardUiHandler::InitialiseEventTimer()
{
    const bool running = Prefs().GetInt(LEADERBOARD_EVENT_STARTED, 0) == 1;
    const RaceSettings settings = RaceSettings::Read();
    m_eventMaxScore = settings.topPlayerScore;
    m_initialLeaderScoreGap = settings.initialLeaderScoreGap;
    m_eventDuration = static_cast<float>(settings.eventDuration);
    // With no race running the start panel comes up without its close button, and the steps below,
    // which need a running clock, are skipped.
    if (!running)
    {
        ShowClose(false);
        Show(m_startEventPanel, true);
        return;
    }
    if (const GameManagerInGame* manager = GameManagerInGame::instance.Get())
        m_timeLeft = manager->EventDurationLeft();
    // A race found running passes true, a freshly started one false; in both cases this comes
    // before the scores are handed over.
    if (LeaderboardWidget* widget = m_leaderboardWidget.Get()) widget->SetStarted(true);
    HandOverScore(ThirdPlaceScore());
    ShowClose(true);
    if (!InEventCafe() && m_animator) m_animator->Play(ANIM_EVENTBUTTON_PULSE);
}

void LeaderboardUiHandler::StartLeaderboardEventClicked()
{
    // Saved at once, so the race still counts as started after a restart.
    Prefs().SetInt(LEADERBOARD_EVENT_STARTED, 1);
    Prefs().Save();
    // A new race starts with no place or score of an earlier one, so that a player who never
    // opens the leaderboard during it is not paid an old place.
    if (auto* core = VTCore::Zirodadu::Core())
    {
        core->DeleteKey(BucketLeaderboard::PLAYER_RANK);
        core->DeleteKey(BucketLeaderboard::PLAYER_SCORE);
        core->DeleteKey(BucketLeaderboard::PLAYER_OLD_SCORE);
        core->DeleteKey(BucketLeaderboard::LEADERBOARD_PREVIOUS_RANK);
        // The deletions are saved together, after the last key is gone.
        VTCore::Vantoro::Save();
    }
    engine::Log::Info("Race started");
    ShowClose(false);
    Show(m_introPanel, true);
    if (GameManagerInGame* manager = GameManagerInGame::instance.Get())
    {
        manager->race().SetEventActive(true);
        // The clock of an earlier race of this visit may still stand at or below zero.
        m_timeLeft = static_cast<float>(RaceSettings::Read().eventDuration);
        // Gives the manager the full duration before the event below, since listeners may ask it
        // for the time left; the HUD button shows that very value.
        manager->race().SetEventDurationLeft(m_timeLeft);
    }
    if (LeaderboardWidget* widget = m_leaderboardWidget.Get()) widget->SetStarted(false);
    HandOverScore(ThirdPlaceScore());
    // Sent last, when the stored flag, the clock and the widget are all set for the new race.
    GameplayEvents::SendTimerActive();
}

void LeaderboardUiHandler::ShowEventStartUI()
{
    ShowClose(false);
    Show(m_startEventPanel, true);
}

void LeaderboardUiHandler::ShowEventHelpUI()
{
    ShowClose(false);
    Show(m_introPanel, true);
}

// Undoes what both the start click and the help view did: the close button returns and the intro
// goes. The start panel has its own closing call.
void LeaderboardUiHandler::OnContinueClicked()
{
    ShowClose(true);
    Show(m_introPanel, false);
}

void LeaderboardUiHandler::CloseEventStartUI()
{
    Show(m_startEventPanel, false);
    if (!InEventCafe() && m_animator) m_animator->Play(ANIM_EVENTBUTTON_PULSE);
}

// Works from the time left that Update last stored, so the result falls as the clock runs when bot
// progress is on.
void LeaderboardUiHandler::UpdateLeaderboardScores()
{
    m_currentMaxScore = ThirdPlaceScore();
}

void LeaderboardUiHandler::ShowClose(bool show)
{
    if (m_closeButton) m_closeButton->gameObject()->SetActive(show);
}

void LeaderboardUiHandler::Update()
{
    const GameManagerInGame* manager = GameManagerInGame::instance.Get();
    // While no race is active the last time left and its text stay as they are.
    if (!manager || !manager->IsEventActive()) return;
    m_timeLeft = manager->EventDurationLeft();
    if (m_timerText) m_timerText->SetText("Time Left\n" + EventTimer::TimeText(m_timeLeft));
}

} // namespace Tazzaroll
