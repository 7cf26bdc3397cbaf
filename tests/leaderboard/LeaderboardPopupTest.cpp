/*
 * Opens the race's two pop-ups on the shared race fixture and checks what they store, show and
 * report. State goes in first, through saved values and preferences; the pop-up is then opened and
 * stepped before its texts, active buttons and saved ranks are read. Closing is followed by
 * further frames, so that the next pop-up does not meet the old one. The timer's end, direct calls
 * on the handlers and a simulated tap drive the rest, while the formatting tables call static
 * functions without opening anything.
 */
#include "RaceFixture.h"

#include "core/ui/PopUpServices.h"
#include "engine/input/InputSimulator.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "game/events/GameEventManager.h"
#include "game/leaderboard/LeaderboardCell.h"
#include "game/simulation/GameManagerInGame.h"
#include "support/RecordingAnalytics.h"
#include "support/ScriptedControls.h"

#include <optional>
#include <string>
#include <vector>

namespace
{
using Keys = Tazzaroll::BucketLeaderboard;
using Tazzaroll::LeaderboardCell;
using Tazzaroll::LeaderboardPopup;
using Tazzaroll::PopupEventEnd;

class LeaderboardPopupTest : public racetest::RaceTest
{
protected:
    // Kept past the engine's teardown, whose closing pop-ups still report.
    std::optional<testsupport::RecordingAnalytics> analytics;

    // Shows the end pop-up with no closed handler and runs one frame, so that its texts and
    // buttons are read after set-up. The place it is to show has to be saved before the call.
    PopupEventEnd* OpenEnd()
    {
        auto* popup =
            VTCore::PopUpBase::ShowPopup<PopupEventEnd>(Tazzaroll::EventTimer::POPUP_EVENT_END_PATH, {});
        Step(1, DT);
        return popup;
    }
};

TEST_F(LeaderboardPopupTest, ScoreIsTheEventCashRoundedHalfToEven)
{
    // The two halves tell rounding to even from rounding up: 12.5 goes down to 12, 13.5 up to 14.
    // Other fractions go to the nearest whole number, as 1234.7 to 1235.
    const struct
    {
        float cash;
        int score;
    } cases[] = {{12.5f, 12}, {13.5f, 14}, {0.f, 0}, {1234.7f, 1235}};
    for (const auto& c : cases)
    {
        // Plays the score of the opening before: the new opening moves 77 to the old score and
        // then stores its own. It is saved again in each round because the last round overwrote
        // it.
        Save(Keys::PLAYER_SCORE, 77);
        Prefs().SetFloat(Tazzaroll::EventTimer::KEY_EVENT_LEVEL_MONEY, c.cash);
        LeaderboardPopup* popup = OpenLeaderboard();
        ASSERT_NE(popup, nullptr);
        Step(1, DT);
        EXPECT_EQ(Saved(Keys::PLAYER_SCORE), c.score) << c.cash;
        EXPECT_EQ(Saved(Keys::PLAYER_OLD_SCORE), 77);
        popup->Close(false);
        Step(2, DT);
    }
    // The key counts openings, one for each of the four rounds.
    EXPECT_EQ(Prefs().GetInt(LeaderboardPopup::LEADERBOARD_ACCESS_FREQUENCY_KEY), 4);
}

TEST_F(LeaderboardPopupTest, CompactScores)
{
    // The suffix starts at 9999, not at 10000, and the division cuts instead of rounding: 9999
    // gives 9K and 999999 gives 999K, not 1000K. Zero and negative scores stay plain digits.
    const struct
    {
        int score;
        const char* text;
    } cases[] = {{9998, "9998"},  {9999, "9K"},       {10000, "10K"}, {999999, "999K"},
                 {1000000, "1M"}, {1500000000, "1B"}, {-5, "-5"},     {0, "0"}};
    for (const auto& c : cases)
        EXPECT_EQ(LeaderboardCell::GetFormattedScore(c.score), c.text) << c.score;
}

TEST_F(LeaderboardPopupTest, PlayDuringTheFirstOpeningCountsAsAcceptedAndIsReported)
{
    analytics.emplace();
    engine::GameObject::Create("Events")->AddComponent<Tazzaroll::Events::GameEventManager>();
    // Lists the reports so far as answer@opening, so Yes@1 is an acceptance in the first opening.
    // The recorder is not emptied in between, so the second check sees both entries.
    const auto opened = [&]
    {
        std::vector<std::string> reports;
        for (const auto& event : analytics->events)
            if (event.name == "leaderboard_race")
                reports.push_back(std::string(event.parameters.Find("generic_string_1")->AsString()) + "@" +
                                  std::to_string(event.parameters.Find("generic_int_2")->AsInt()));
        return reports;
    };
    OpenLeaderboard();
    Step(1, DT);
    engine::FindObjectOfType<LeaderboardPopup>()->OnClickPlayButton();
    EXPECT_EQ(Prefs().GetInt(LeaderboardPopup::LEADERBOARD_RACE_FIRST_SHOW_ACCEPT_KEY), 1);
    EXPECT_EQ(opened(), std::vector<std::string>{"Yes@1"});
    Step(2, DT);

    // A later opening reports what was stored.
    Prefs().DeleteKey(LeaderboardPopup::LEADERBOARD_RACE_FIRST_SHOW_ACCEPT_KEY);
    OpenLeaderboard();
    Step(1, DT);
    engine::FindObjectOfType<LeaderboardPopup>()->OnClickPlayButton();
    // The press in the second opening does not write the key again: it stays absent, and the
    // report says No.
    EXPECT_FALSE(Prefs().HasKey(LeaderboardPopup::LEADERBOARD_RACE_FIRST_SHOW_ACCEPT_KEY));
    EXPECT_EQ(opened(), (std::vector<std::string>{"Yes@1", "No@2"}));
}

TEST_F(LeaderboardPopupTest, StartingTheRaceForgetsTheLastRacesPlace)
{
    // None of the three is -1, so a value that the start failed to reset would show in the checks
    // below.
    Save(Keys::PLAYER_RANK, 1);
    Save(Keys::PLAYER_SCORE, 500);
    Save(Keys::LEADERBOARD_PREVIOUS_RANK, 2);
    auto* timer = MakeTimer();
    LeaderboardPopup* popup = OpenLeaderboard();
    Step(1, DT);
    auto* handler = popup->gameObject()->GetComponent<Tazzaroll::LeaderboardUiHandler>();
    ASSERT_TRUE(handler->m_startEventPanel->activeSelf()) << "no race runs: the start panel shows";
    handler->StartLeaderboardEventClicked();
    EXPECT_EQ(Prefs().GetInt(Tazzaroll::EventTimer::KEY_EVENT_STARTED), 1);
    EXPECT_TRUE(timer->m_isEventStarted);
    // -1 is also the fallback of Saved, so these checks hold whether the key was set to -1 or
    // removed.
    EXPECT_EQ(Saved(Keys::PLAYER_RANK), -1);
    EXPECT_EQ(Saved(Keys::PLAYER_SCORE), -1);
    EXPECT_EQ(Saved(Keys::LEADERBOARD_PREVIOUS_RANK), -1);
    popup->Close(false);
    Step(2, DT);

    // Never opened during the race: the end pays nothing.
    timer->OnTimerReachesZero();
    Step(1, DT);
    auto* end = engine::FindObjectOfType<PopupEventEnd>();
    ASSERT_NE(end, nullptr);
    // With no rank stored the player stands at 100, the number of players the fixture delivers.
    // That is past third place, so the prize is 0 and the exit button shows.
    EXPECT_EQ(end->m_playerRankText->text(), "100 th");
    EXPECT_EQ(end->m_rewardAmountText->text(), "+ 0");
    EXPECT_TRUE(end->m_exitEventButton->gameObject()->activeSelf());
}

// The close button, tapped where it shows, closes the leaderboard once: one closing sound, one
// run of the closed handler.
TEST_F(LeaderboardPopupTest, TheCloseButtonClosesTheLeaderboardOnce)
{
    // Replaces the closing sound with a counter; the other services keep the behaviour of the base
    // class.
    struct CloseSounds : VTCore::PopUpServices
    {
        int sounds = 0;
        void PlayCloseSound() override { ++sounds; }
    } services;
    VTCore::PopUpServices::Install(&services);
    VTCore::Zirodadu::InitialiseAudioZirodadu(nullptr);
    Prefs().SetInt(Tazzaroll::EventTimer::KEY_EVENT_STARTED, 1);
    MakeTimer();
    engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
    int closed = 0;
    // Shown directly, because OpenLeaderboard passes an empty closed handler and this test counts
    // the calls.
    VTCore::PopUpBase::ShowPopup<LeaderboardPopup>(Tazzaroll::LeaderboardEventButton::LEADERBOARD_POPUP_PATH,
                                                   [&closed] { ++closed; });
    Step(2, DT);
    auto* popup = engine::FindObjectOfType<LeaderboardPopup>();
    ASSERT_NE(popup, nullptr);
    // A tap at a reachable point also tests that nothing covers the button, which invoking onClick
    // would not.
    const auto at =
        testsupport::ReachablePressPoint(testsupport::FindDeep(popup->gameObject(), "Close Button"));
    ASSERT_TRUE(at) << "the close button cannot be pressed";
    engine::InputSimulator input;
    input.Tap(*at);
    // 30 frames make one second, which leaves time for the close to run its course and for a
    // second sound or call to show up.
    Step(30, DT);
    EXPECT_EQ(engine::FindObjectOfType<LeaderboardPopup>(), nullptr);
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(services.sounds, 1);
    VTCore::PopUpServices::Install(nullptr);
}

TEST_F(LeaderboardPopupTest, RaceEndClosesTheOpenLeaderboard)
{
    Prefs().SetInt(Tazzaroll::EventTimer::KEY_EVENT_STARTED, 1);
    auto* timer = MakeTimer();
    OpenLeaderboard();
    Step(1, DT);
    // Looked up by type instead of kept as a pointer, since the object should be gone by the
    // second check.
    ASSERT_NE(engine::FindObjectOfType<LeaderboardPopup>(), nullptr);
    timer->OnTimerReachesZero();
    Step(30, DT);
    EXPECT_EQ(engine::FindObjectOfType<LeaderboardPopup>(), nullptr);
}

// With the leaders' lead shrinking as the race runs, the third-place score is the gap plus the
// share of the top score that the time left is of the race, both in seconds.
TEST_F(LeaderboardPopupTest, ThirdPlaceScoreFollowsTheTimeLeft)
{
    // Same values as the fixture's own, except that the leaders' progress is switched on.
    Deliver(259200, 400000, 1000, true, 100);
    auto* manager = engine::GameObject::Create("Manager")->AddComponent<Tazzaroll::GameManagerInGame>();
    Prefs().SetInt(Tazzaroll::EventTimer::KEY_EVENT_STARTED, 1);
    manager->race().SetEventActive(true);
    // Half of the 259200 seconds is left, so the share is 400000 × 129600 / 259200 = 200000; the
    // gap of 1000 makes it 201000.
    manager->race().SetEventDurationLeft(129600.f);
    LeaderboardPopup* popup = OpenLeaderboard();
    Step(1, DT);
    auto* handler = popup->gameObject()->GetComponent<Tazzaroll::LeaderboardUiHandler>();
    EXPECT_EQ(handler->m_currentMaxScore, 1000 + 200000);
    EXPECT_EQ(handler->m_leaderboardWidget->m_fixedCells[2]->Score, 201000);
    popup->Close(false);
    Step(2, DT);

    Prefs().SetInt(Tazzaroll::EventTimer::KEY_EVENT_STARTED, 0);
    manager->race().SetEventDurationLeft(-3.f); // a race that ended earlier in this visit
    popup = OpenLeaderboard();
    Step(1, DT);
    handler = popup->gameObject()->GetComponent<Tazzaroll::LeaderboardUiHandler>();
    // The start has to drop the stale -3 seconds. Used as they are, they would give about 1000 − 5
    // = 995 instead of 401000.
    handler->StartLeaderboardEventClicked();
    EXPECT_EQ(handler->m_currentMaxScore, 1000 + 400000) << "a new race starts with all its time";
}

TEST_F(LeaderboardPopupTest, PlaceSuffixes)
{
    // The last digit picks the suffix, except where the last two are 11, 12 or 13: 21 takes st,
    // but 111 takes th. The -1 of an unset rank falls to th as well.
    const struct
    {
        int rank;
        const char* suffix;
    } cases[] = {{1, "st"},   {2, "nd"},   {3, "rd"},   {4, "th"},   {11, "th"},
                 {12, "th"},  {13, "th"},  {21, "st"},  {22, "nd"},  {23, "rd"},
                 {100, "th"}, {101, "st"}, {111, "th"}, {112, "th"}, {-1, "th"}};
    for (const auto& c : cases)
        EXPECT_EQ(PopupEventEnd::GetRankSuffix(c.rank), c.suffix) << c.rank;
}

TEST_F(LeaderboardPopupTest, EndPopupOffersClaimToTheTopThreeOnly)
{
    // The places lie on both sides of the cut after third. In the order 3, 4, 1 the claim flips
    // from round to round, so a value left by the round before would be noticed.
    const struct
    {
        int place;
        const char* placeText;
        const char* prize;
        bool claim;
    } cases[] = {{3, "3 rd", "+ 20", true}, {4, "4 th", "+ 0", false}, {1, "1 st", "+ 100", true}};
    for (const auto& c : cases)
    {
        Save(Keys::PLAYER_RANK, c.place);
        PopupEventEnd* end = OpenEnd();
        EXPECT_EQ(end->m_playerRankText->text(), c.placeText);
        EXPECT_EQ(end->m_rewardAmountText->text(), c.prize);
        EXPECT_EQ(end->m_claimRewardsButton->gameObject()->activeSelf(), c.claim);
        EXPECT_EQ(end->m_exitEventButton->gameObject()->activeSelf(), !c.claim);
        // The losing text is the one the fixture delivers with the settings; the winning one is a
        // constant of the pop-up.
        EXPECT_EQ(end->m_bannerText->text(), c.claim ? PopupEventEnd::TOP_3_BANNER : "Better luck next race");
        (c.claim ? end->m_claimRewardsButton : end->m_exitEventButton)->onClick.Invoke();
        // A claim leaves 0, a prize still to be paid, while leaving without a prize settles the
        // race at once with 1. The fallback of -1 tells a key that was never written from a real
        // 0.
        EXPECT_EQ(Prefs().GetInt(Tazzaroll::EventTimer::KEY_REWARDS_CLAIMED, -1), c.claim ? 0 : 1);
        Step(30, DT);
        EXPECT_EQ(engine::FindObjectOfType<PopupEventEnd>(), nullptr);
    }
}

} // namespace
