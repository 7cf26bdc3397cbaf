/*
 * Offers the prize of a finished race, sets the HUD's race button and adds up the play time for
 * the analytics, with the lasting state kept under preference keys. Play time is taken in pairs:
 * opening stores a stamp, closing adds the time since then to a total. The reward check closes
 * such a pair before it reports, so the total it sends is up to date. The claim comes later, from
 * the pop-up's follow-up, and sets the flag that ends further offers.
 */
#include "game/simulation/CafeRace.h"

#include "core/facade/Vantoro.h"
#include "core/facade/Zirodadu.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/storage/PreferenceStore.h"
#include "game/leaderboard/LeaderboardContent.h"
#include "game/leaderboard/RaceSettings.h"
#include "game/simulation/CafeMilestones.h"
#include "game/simulation/GameManagerInGame.h"
#include "game/simulation/GameUi.h"
#include "game/simulation/Tutorial.h"

namespace Tazzaroll
{

using VTCore::Zirodadu;

namespace
{
// The rank read when the race has stored none: past every prize.
constexpr int DEFAULT_PLAYER_RANK = 100;

engine::PreferenceStore& Prefs()
{
    return engine::Engine::Instance().Prefs();
}

IGameUi* UI()
{
    return IGameUi::Current();
}
} // namespace

void CafeRace::ReadStarted()
{
    m_isEventActive = Prefs().GetInt(GameManagerInGame::KEY_LEADERBOARD_EVENT_STARTED, 0) == 1;
}

void CafeRace::SaveTimeStampForEventAnalytics(bool eventOpened)
{
    const int now = static_cast<int>(engine::Time::realtimeSinceStartup());
    if (eventOpened)
        Prefs().SetInt(GameManagerInGame::EVENT_PLAYTIME_KEY, now);
    else
    {
        // The stamp is the running time of an earlier launch after a restart: nothing to add then.
        const int difference = now - Prefs().GetInt(GameManagerInGame::EVENT_PLAYTIME_KEY, 0);
        // Opened at 40 and closed at 100 adds 60 seconds; closed at 15 after a restart gives -25
        // and leaves the total alone.
        if (difference > 0)
            Prefs().SetInt(GameManagerInGame::TOTAL_EVENT_PLAYTIME_KEY,
                           Prefs().GetInt(GameManagerInGame::TOTAL_EVENT_PLAYTIME_KEY, 0) + difference);
    }
    Prefs().Save();
}

void CafeRace::CheckForLeaderboardEventReward()
{
    const int rank = Zirodadu::Core()
                         ? VTCore::Vantoro::GetInt(GameManagerInGame::KEY_PLAYER_RANK, DEFAULT_PLAYER_RANK)
                         : DEFAULT_PLAYER_RANK;
    // A missing key reads as claimed, so no prize is offered until a 0 has been stored.
    const int claimed = Prefs().GetInt(GameManagerInGame::KEY_LEADERBOARD_REWARDS_CLAIMED, 1);
    if (rank > 3 || claimed != 0) return;
    SaveTimeStampForEventAnalytics(false);
    // The follow-up gives the controls back too: nothing else would after this reward.
    const auto race = LeaderboardContent::Get();
    // Together with the test above this asks PrizeForPlace for places 1 to 3 only.
    if (IGameUi* ui = UI(); ui && rank >= 1 && race)
        ui->ShowRewardPopUp(race->PrizeForPlace(rank), RewardPopUpType::CoffeeCoin,
                            [this]
                            {
                                OnLeaderboardRewardClaimed();
                                m_manager.controlsActive = true;
                            });
    if (ICafeMilestones* events = ICafeMilestones::Current())
        events->SendLeaderboardRaceRewardsEvent(
            rank, static_cast<int>(Prefs().GetFloat(GameManagerInGame::EVENT_TOTAL_CASH_ANALYTICS_KEY, 0.f)),
            Prefs().GetInt(GameManagerInGame::TOTAL_EVENT_PLAYTIME_KEY, 0));
}

void CafeRace::CheckForLeaderboardFtue()
{
    IGameUi* ui = UI();
    engine::GameObject* button = ui ? ui->LeaderboardButton() : nullptr;
    // A race switched off wins over everything below: the button is hidden and no tutorial step is
    // tried.
    if (!RaceSettings::Read().enabled)
    {
        if (button) button->SetActive(false);
        return;
    }
    if (m_manager.levelNo == 1)
    {
        ITutorial* tutorial = ITutorial::Current();
        if (tutorial && !tutorial->CheckShownFTUE(FTUEType::LeaderboardFTUE))
        {
            tutorial->TryShowFTUE(FTUEType::LeaderboardFTUE);
            // Once the step has been asked for, the button is left as it is.
            return;
        }
    }
    if (m_manager.levelNo >= 2 && button) button->SetActive(true);
}

void CafeRace::OnLeaderboardRewardClaimed()
{
    // The flag closes the gate in CheckForLeaderboardEventReward, and the race's currency goes
    // back to zero with it.
    Prefs().SetInt(GameManagerInGame::KEY_LEADERBOARD_REWARDS_CLAIMED, 1);
    Prefs().SetFloat(GameManagerInGame::EVENT_LEVEL_CURRENCY, 0.f);
    Prefs().Save();
}

} // namespace Tazzaroll
