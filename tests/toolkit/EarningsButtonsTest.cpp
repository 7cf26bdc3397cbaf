/*
 * Drives the collect, double and triple buttons, first as a bare component and then inside the
 * offline earnings pop-up, and checks callbacks, payouts, stored counts and analytics. Ads are
 * scripted: the hook from m_ads puts each video request in m_ads.requests, and the test ends the
 * video by calling success() or fail() on it. A test configures a set, steps a frame so that the
 * buttons appear, presses one and reads the results. The count of ignored doubles is stored in
 * Vantoro and not in the set, so it carries over from one set to the next within a test.
 */
#include "ToolkitFixture.h"

#include "analytics/AnalyticParameterTypes.h"
#include "core/facade/Vantoro.h"
#include "core/save/project/BucketGameplaySubmodule.h"
#include "core/ui/PopUpBase.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "toolkit/earnings/VideoEarningsButtons.h"
#include "toolkit/upgrades/OfflineEarningsPopUp.h"
#include "toolkit/upgrades/UpgradeManager.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace
{

using DEZarudiza::OfflineEarningsPopUp;
using DEZarudiza::VideoEarningsButtons;
using Type = VideoEarningsButtons::ButtonTypePressed;
using Keys = Tazzaroll::BucketGameplaySubmodule;
using P = VTAnalytics::Analytics::AnalyticParameterTypes;
using VTCore::Vantoro;

// The visual is the button's own object, so hiding it hides the label too, which is its child.
// Shown reads the active flag of that same object.
VideoEarningsButtons::ButtonConfig MakeButton(const char* name, engine::Transform* parent)
{
    auto* object = engine::GameObject::Create(name, parent);
    VideoEarningsButtons::ButtonConfig config;
    config.m_button = object->AddComponent<engine::Button>();
    config.m_text = engine::GameObject::Create("Label", object->transform())->AddComponent<engine::Text>();
    config.m_visual = object;
    return config;
}

// The earnings type "offline" is also the key under which IgnoreCount reads the stored count, so
// the two must stay equal. With both delays at their default of 0 the buttons can appear on the
// first frame.
VideoEarningsButtons::VideoRewardButtonSettings Settings(int target, std::int64_t collectMs = 0,
                                                         std::int64_t videoMs = 0)
{
    VideoEarningsButtons::VideoRewardButtonSettings settings;
    settings.adLocationDouble = "double_rv";
    settings.adLocationTriple = "triple_rv";
    settings.earningsType = "offline";
    settings.ignoreDoubleTargetShowTriple = target;
    settings.collectButtonDelayTime = collectMs;
    settings.doubleTripleButtonDelayTime = videoMs;
    return settings;
}

class EarningsButtonsTest : public toolkittest::ToolkitTest
{
protected:
    // With scriptedAds off, videos go through the facade.
    VideoEarningsButtons* MakeSet(bool scriptedAds = true)
    {
        auto* object = engine::GameObject::Create("Earnings");
        auto* set = object->AddComponent<VideoEarningsButtons>();
        set->m_collectButton = MakeButton("Collect", object->transform());
        set->m_doubleButton = MakeButton("Double", object->transform());
        set->m_tripleButton = MakeButton("Triple", object->transform());
        if (scriptedAds) set->m_rewardAdRequest = m_ads.Hook();
        return set;
    }
    static bool Shown(const VideoEarningsButtons::ButtonConfig& config)
    {
        return config.m_visual->activeSelf();
    }
    // The default of -1 tells a count that was never stored from a stored 0.
    int IgnoreCount() { return Vantoro::GetInt(Keys::DOUBLE_BUTTON_IGNORE_COUNT, -1, "offline"); }

    toolkittest::ScriptedRewardAds m_ads;
};

TEST_F(EarningsButtonsTest, TripleAfterTheTargetOfIgnoredDoubles)
{
    // Target 0 (a missing setting) offers the triple every time.
    auto* first = MakeSet();
    first->Config(100, Settings(0), {}, {}, false, {}, -1.f);
    Step();
    EXPECT_EQ(first->VideoRewardTryingToShow(), Type::TRIPLE);
    EXPECT_TRUE(Shown(first->m_tripleButton));
    EXPECT_FALSE(Shown(first->m_doubleButton));

    // Starts the loop from a known count, whatever the set above has stored.
    Vantoro::SetInt(Keys::DOUBLE_BUTTON_IGNORE_COUNT, 0, "offline");
    for (int popup = 0; popup < 4; ++popup)
    {
        auto* set = MakeSet();
        std::vector<std::pair<Type, int>> successes;
        set->Config(
            100, Settings(3), {}, [&](Type type, int m) { successes.emplace_back(type, m); }, false, {},
            -1.f);
        Step();
        // The four sets meet stored counts of 0, 1, 2 and 3. With a target of 3 the first three
        // offer the double, and the fourth, where the count has reached the target, offers the
        // triple.
        EXPECT_EQ(set->VideoRewardTryingToShow(), popup < 3 ? Type::DOUBLE : Type::TRIPLE) << popup;
        const auto& shown = popup < 3 ? set->m_doubleButton : set->m_tripleButton;
        EXPECT_EQ(shown.m_text->text(), popup < 3 ? "100 x2" : "100 x3");
        set->OnCollectPressed();
        // Collect needs no video: the success callback runs within the press, with a multiplier of
        // 1.
        EXPECT_EQ(successes, (std::vector<std::pair<Type, int>>{{Type::COLLECT, 1}}));
        engine::Destroy(set->gameObject());
    }
    // Each collect adds one, including the last, where the triple was on offer and not the double.
    EXPECT_EQ(IgnoreCount(), 4);
}

TEST_F(EarningsButtonsTest, CollectDelays)
{
    struct Case
    {
        std::int64_t settingsMs;
        float overrideSeconds;
        bool shownAfterOneFrame;
    };
    // A delay of 999 ms is expected to act as none, while 2000 ms still hides the button after one
    // frame and is over after 2.1 seconds more. An override of 0 leaves the 2000 ms in force, just
    // as -1 does.
    for (const Case& c : std::vector<Case>{{999, -1.f, true}, {2000, -1.f, false}, {2000, 0.f, false}})
    {
        auto* set = MakeSet();
        set->Config(7, Settings(3, c.settingsMs), {}, {}, false, {}, c.overrideSeconds);
        // Even without a delay the button stays hidden until the frame after Config.
        EXPECT_FALSE(Shown(set->m_collectButton));
        EXPECT_EQ(set->m_collectButton.m_text->text(), "Collect 7") << "labelled at once";
        Step();
        EXPECT_EQ(Shown(set->m_collectButton), c.shownAfterOneFrame)
            << c.settingsMs << " " << c.overrideSeconds;
        StepSeconds(2.1);
        EXPECT_TRUE(Shown(set->m_collectButton));
        engine::Destroy(set->gameObject());
        Step();
    }
    // The short form: collect only, on the next frame.
    auto* set = MakeSet();
    set->Config(5, [](Type) {});
    EXPECT_FALSE(Shown(set->m_collectButton));
    Step();
    EXPECT_TRUE(Shown(set->m_collectButton));
    EXPECT_FALSE(Shown(set->m_doubleButton));
    EXPECT_FALSE(Shown(set->m_tripleButton));
}

TEST_F(EarningsButtonsTest, VideoPressesCountsAndTheNetworkCheck)
{
    // The stored 5 is already past the target of 3, so this set offers the triple at once.
    Vantoro::SetInt(Keys::DOUBLE_BUTTON_IGNORE_COUNT, 5, "offline");
    auto* set = MakeSet();
    std::vector<Type> clicked;
    std::vector<std::pair<Type, int>> successes;
    int failures = 0;
    set->Config(
        10, Settings(3), [&](Type type) { clicked.push_back(type); },
        [&](Type type, int m) { successes.emplace_back(type, m); }, false, [&] { ++failures; }, -1.f);
    Step();
    ASSERT_EQ(set->VideoRewardTryingToShow(), Type::TRIPLE);

    set->OnTriplePressed();
    ASSERT_EQ(m_ads.requests.size(), 1u);
    EXPECT_EQ(m_ads.requests[0].location, "triple_rv");
    // The reset belongs to the press and not to the video's result: the request is still open
    // here.
    EXPECT_EQ(IgnoreCount(), 0) << "a triple press resets the count";
    EXPECT_EQ(clicked, std::vector<Type>{Type::TRIPLE});
    m_ads.requests[0].fail();
    EXPECT_EQ(failures, 1);
    EXPECT_TRUE(successes.empty()) << "a failed video runs no close step";
    // After a failed video the set still takes presses, and this one makes a second request. It
    // sets the count to 0 again, so the success below brings it to 1 and not to 2.
    set->OnTriplePressed();
    m_ads.requests[1].success();
    EXPECT_EQ(successes, (std::vector<std::pair<Type, int>>{{Type::TRIPLE, 3}}));
    EXPECT_EQ(IgnoreCount(), 1) << "the successful triple counts as an ignored double";

    engine::Application::SetInternetReachability(engine::NetworkReachability::NotReachable);
    // The press methods are called directly, so the double can be tried although the triple is on
    // offer. Both presses end in an info pop-up before the clicked callback runs, so clicked still
    // holds just the two earlier triples.
    set->OnDoublePressed();
    set->OnTriplePressed();
    EXPECT_EQ(InfoPopups().size(), 2u);
    EXPECT_EQ(m_ads.requests.size(), 2u) << "no video without a network";
    EXPECT_EQ(clicked.size(), 2u);
}

TEST_F(EarningsButtonsTest, TheFacadesVideoWithoutAnAdsManagerFails)
{
    auto* set = MakeSet(false);
    int failures = 0, successes = 0;
    set->Config(
        10, Settings(3), {}, [&](Type, int) { ++successes; }, false, [&] { ++failures; }, -1.f);
    Step();
    // No Step follows the press, so the failure callback and the info pop-up have to come within
    // this call.
    set->OnDoublePressed();
    EXPECT_EQ(failures, 1) << "the ads access answers Failed";
    EXPECT_EQ(successes, 0);
    EXPECT_EQ(InfoPopups().size(), 1u) << "with the no-ad text";
}

// Tests the same buttons as part of the pop-up, where a press also pays into the bank and logs an
// interaction.
class OfflinePopUpTest : public toolkittest::ToolkitTest
{
protected:
    OfflineEarningsPopUp* Open()
    {
        auto* popup =
            VTCore::PopUpBase::ShowPopup<OfflineEarningsPopUp>(OfflineEarningsPopUp::PREFAB_NAME, {});
        // The pop-up brings its own set of buttons, so the hook can go in only once it is shown.
        // It has to be there before a video button is pressed, or the request would go through the
        // facade.
        popup->m_earningsButtons->m_rewardAdRequest = m_ads.Hook();
        return popup;
    }
    std::vector<std::string> RewardActions() const
    {
        std::vector<std::string> actions;
        // Keeps the events whose context is this pop-up's, in the order they were logged, so other
        // interactions under the same event name don't disturb the comparison.
        for (const auto& event : Events(VTAnalytics::Analytics::PlayerInteractionSchema::EVENT_NAME))
            if (event.parameters.Find(P::AppActionContext.Name())->AsString() ==
                OfflineEarningsPopUp::PLAYER_INTERACTION_SCHEMA)
                actions.emplace_back(event.parameters.Find(P::AppActionType.Name())->AsString());
        return actions;
    }

    toolkittest::ScriptedRewardAds m_ads;
};

TEST_F(OfflinePopUpTest, AmountAndLabel)
{
    struct Case
    {
        int seconds;
        float perMinute;
        int amount;
        const char* label;
    };
    // 359 seconds hold 5 whole minutes, and the expected 50 is 5 x 10: the fraction of the rate is
    // dropped before multiplying, since 5 x 10.5 would give 52. In the second case 1234567 is
    // below 2^24, so a float holds it exactly.
    for (const Case& c : std::vector<Case>{{359, 10.5f, 50, "$50"}, {60, 1234567.f, 1234567, "$1,234,567"}})
    {
        auto* popup = Open();
        popup->Configure(c.seconds, c.perMinute, nullptr);
        EXPECT_EQ(popup->Amount(), c.amount);
        EXPECT_EQ(popup->m_amountUI->text(), c.label);
        engine::Destroy(popup->gameObject());
        Step();
    }
}

TEST_F(OfflinePopUpTest, CollectPaysOnceAndReportsOnce)
{
    auto* popup = Open();
    const auto settings = Settings(3);
    popup->Configure(600, 7.f, &settings);
    Step();
    popup->m_earningsButtons->OnCollectPressed();
    // 600 seconds are 10 minutes, at 7 a minute.
    EXPECT_EQ(Balance(), 70);
    EXPECT_EQ(RewardActions(), std::vector<std::string>{"COLLECT"});
    EXPECT_FALSE(OfflineEarningsPopUp::IsShowing());
    EXPECT_GT(Vantoro::GetInt(Keys::WHILE_AWAY_TIME_STAMP, 0), 0) << "the stamp moves on collect";
}

TEST_F(OfflinePopUpTest, VideoRewardsArriveAfterThePopUpClosed)
{
    for (auto [type, multiplier] : {std::pair{Type::DOUBLE, 2}, std::pair{Type::TRIPLE, 3}})
    {
        // Both rounds share one fixture, so the balance, the requests and the events of the first
        // must go before the second counts its own.
        m_bank->OverrideMoney(0, "");
        m_ads.requests.clear();
        m_analytics->events.clear();
        auto* popup = Open();
        // Target 0 puts the triple on offer, and target 3 leaves the double.
        const auto settings = Settings(type == Type::TRIPLE ? 0 : 3);
        popup->Configure(120, 50.f, &settings);
        Step();
        if (type == Type::DOUBLE)
            popup->m_earningsButtons->OnDoublePressed();
        else
            popup->m_earningsButtons->OnTriplePressed();
        // 120 seconds at 50 a minute give 100, paid on the press while the video is still open.
        EXPECT_EQ(Balance(), 100) << "the base amount at once";
        StepSeconds(2.0);
        ASSERT_TRUE(engine::FindObjectsOfType<OfflineEarningsPopUp>().empty())
            << "closed before the video ends";
        ASSERT_EQ(m_ads.requests.size(), 1u);
        // The pop-up no longer exists when this callback runs, so the callback can't rely on it.
        // It adds only what is still owed: 100 more for a double, 200 more for a triple.
        m_ads.requests[0].success();
        EXPECT_EQ(Balance(), 100 * multiplier);
        EXPECT_EQ(RewardActions(), std::vector<std::string>{type == Type::DOUBLE ? "DOUBLE" : "TRIPLE"});
    }
}

} // namespace
