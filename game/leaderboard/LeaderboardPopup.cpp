/*
 * Records the player's race score and the number of openings each time the popup starts, and leads
 * into the event café. The scores live in the save facade, while the event cash, the opening count
 * and the acceptance flag live in the engine's preferences. Start counts the opening before a
 * button can be pressed, so the first opening is seen as a count of 1. The popup closes on Play or
 * when the race ends.
 */
#include "game/leaderboard/LeaderboardPopup.h"

#include "core/facade/Vantoro.h"
#include "core/save/project/BucketLeaderboard.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/packages/formats/Rounding.h"
#include "engine/storage/PreferenceStore.h"
#include "game/events/GameEventManager.h"
#include "game/glue/GameplayEvents.h"
#include "game/leaderboard/EventTimer.h"
#include "game/simulation/GameManagerInGame.h"

namespace Tazzaroll
{
namespace
{
engine::PreferenceStore& Prefs()
{
    return engine::Engine::Instance().Prefs();
}
} // namespace

void LeaderboardPopup::Awake()
{
    VTCore::PopUpBase::Awake();
    m_eventEndedToken = GameplayEvents::EventEnded.Add([this] { OnEventEnded(); });
}

// The handler captures this, so the subscription must not outlive the popup.
void LeaderboardPopup::OnDestroy()
{
    VTCore::PopUpBase::OnDestroy();
    GameplayEvents::EventEnded.Remove(m_eventEndedToken);
}

void LeaderboardPopup::Start()
{
    CalculatePlayerScore();
    SetAnalyticsData();
}

void LeaderboardPopup::CalculatePlayerScore()
{
    using Keys = BucketLeaderboard;
    // The last score has to be moved aside before the new one overwrites it. With 300 stored and
    // 450 in event cash, the old score becomes 300 and the score 450; reopening without new
    // earnings makes both 450.
    VTCore::Vantoro::SetInt(Keys::PLAYER_OLD_SCORE, VTCore::Vantoro::GetInt(Keys::PLAYER_SCORE, 0));
    const int score = engine::Rounding::ToInt(Prefs().GetFloat(EventTimer::KEY_EVENT_LEVEL_MONEY, 0.f));
    VTCore::Vantoro::SetInt(Keys::PLAYER_SCORE, score);
    VTCore::Vantoro::Save();
    engine::Log::Info("Leaderboard opened: event cash ", score);
}

void LeaderboardPopup::SetAnalyticsData()
{
    Prefs().SetInt(LEADERBOARD_ACCESS_FREQUENCY_KEY, Prefs().GetInt(LEADERBOARD_ACCESS_FREQUENCY_KEY, 0) + 1);
    Prefs().Save();
}

bool LeaderboardPopup::IsOpeningLeaderboardFirstTime() const
{
    // Start has already counted the present opening, so the limit is 2 and not 1.
    return Prefs().GetInt(LEADERBOARD_ACCESS_FREQUENCY_KEY, 0) < 2;
}

void LeaderboardPopup::CheckForFirstShownAccepted()
{
    // The flag is set only when Play is pressed during the first opening. It is stored, so later
    // openings still see it.
    if (Prefs().GetInt(LEADERBOARD_ACCESS_FREQUENCY_KEY, 0) <= 1)
    {
        Prefs().SetInt(LEADERBOARD_RACE_FIRST_SHOW_ACCEPT_KEY, 1);
        Prefs().Save();
    }
}

void LeaderboardPopup::OnClickPlayButton()
{
    // Must come before the flag is read, or Play on the first opening would be reported as "No".
    CheckForFirstShownAccepted();
    const bool accepted = Prefs().GetInt(LEADERBOARD_RACE_FIRST_SHOW_ACCEPT_KEY, 0) == 1;
    if (Events::GameEventManager* events = Events::GameEventManager::instance.Get())
        events->SendLeaderboardRaceOpenedEvent(Prefs().GetInt(LEADERBOARD_ACCESS_FREQUENCY_KEY, 0),
                                               accepted ? "Yes" : "No");
    if (GameManagerInGame* manager = GameManagerInGame::instance.Get()) manager->LoadEventLevel();
    Close(true);
}

void LeaderboardPopup::OnEventEnded()
{
    Close(true);
}

} // namespace Tazzaroll
