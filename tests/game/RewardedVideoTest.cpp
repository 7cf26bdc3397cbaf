/*
 * Checks what follows a request for a rewarded video: an ad pass pays at once, a missing
 * connection brings a pop-up, and a video pays or fails by its result. The fixture replaces the
 * pop-up and the ad of RVManager with lambdas that record the request and keep its callback. A
 * test thus walks through a request by hand: the click, then finishVideo with a result, then
 * closePopUp where a failure showed one. The last two tests cover the shop's video buttons and the
 * icon that follows the ad passes.
 */
#include "CafeFixture.h"

#include "engine/core/Application.h"
#include "engine/packages/shareddata/SharedValue.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "game/progression/LoopSpeedRV.h"
#include "game/progression/RVManager.h"
#include "game/progression/RVOrSkipItIcon.h"
#include "game/progression/RVPurchaseButton.h"
#include "game/ui/UIManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace
{
using Tazzaroll::GameManagerInGame;
using Tazzaroll::RVManager;
using Tazzaroll::UIManager;
using VTAds::VideoResult;
using RVType = RVManager::RVType;

class RewardedVideoTest : public gametest::CafeTest
{
protected:
    void SetUp() override
    {
        CafeTest::SetUp();
        StartCafePastIntro();
        rv = engine::GameObject::Create("RV Manager")->AddComponent<RVManager>();
        rv->showInfoPopUp = [this](std::function<void()> closed, const std::string& text)
        {
            popUps.push_back(text);
            closePopUp = std::move(closed);
        };
        rv->showRewardAd = [this](const std::string& location, std::function<void(VideoResult)> finished)
        {
            videos.push_back(location);
            finishVideo = std::move(finished);
        };
        // A cash-booster screen that is up, as the VIP tab leaves it.
        auto views = UI().vip().views();
        // The views are copied, given this screen and attached again, so the others stay as the
        // café set them.
        views.rvCashBoostScreen = engine::GameObject::Create("VIP Screen");
        UI().vip().Attach(std::move(views));
        // The screen starts open, so its closing shows that the cash booster's outcome has run.
        UI().OpenVipScreen();
    }
    void TearDown() override
    {
        // The reachability is static state that outlives the fixture, so it is put back or later
        // tests would run offline.
        engine::Application::SetInternetReachability(
            engine::NetworkReachability::ReachableViaLocalAreaNetwork);
        CafeTest::TearDown();
    }

    UIManager& UI() { return *UIManager::instance; }
    GameManagerInGame& Manager() { return *GameManagerInGame::instance; }
    void SetPasses(int passes) { Manager().rvSkipIts->SetValue(passes); }
    static void Offline()
    {
        engine::Application::SetInternetReachability(engine::NetworkReachability::NotReachable);
    }

    RVManager* rv = nullptr;
    std::vector<std::string> popUps;
    std::vector<std::string> videos;
    // Empty until a pop-up or a video has been asked for; calling an empty std::function throws.
    std::function<void()> closePopUp;
    std::function<void(VideoResult)> finishVideo;
};

TEST_F(RewardedVideoTest, AnAdPassPaysAtOnceWithoutAVideoEvenOffline)
{
    // Offline and holding a pass at once: the pass has to be looked at before the connection, or
    // the pop-up would show.
    Offline();
    SetPasses(1);
    rv->TryClaimBeginnerCashPackRV();
    EXPECT_TRUE(videos.empty());
    EXPECT_TRUE(popUps.empty());
    EXPECT_EQ(Manager().rvSkipIts->Value(), 0);
    // The spent pass must be gone from the preferences too, not just from the shared value.
    EXPECT_EQ(Prefs().GetInt(GameManagerInGame::KEY_AD_PASS_COUNT), 0);
    EXPECT_TRUE(UI().RewardPopUpShowing()) << "the cash pack's reward pop-up";
    EXPECT_EQ(UI().rewards().rewardAmount(), 1000);
}

TEST_F(RewardedVideoTest, OfflineWithoutPassShowsThePopUpThenTheTypesFailure)
{
    Offline();
    auto* speed = engine::GameObject::Create("Speed")->AddComponent<Tazzaroll::LoopSpeedRV>();
    speed->button = engine::GameObject::Create("Speed Button")->AddComponent<engine::Button>();
    // Disabled by hand, so that finding it enabled later can only come from the failure's
    // handling.
    speed->button->SetEnabled(false);
    rv->RVLoopSpeedBoostclicked(speed);
    ASSERT_EQ(popUps, std::vector<std::string>{""}) << "the pop-up keeps its own text";
    // The failure is held back until the player closes the pop-up.
    EXPECT_FALSE(speed->button->enabled());
    closePopUp();
    EXPECT_TRUE(speed->button->enabled());
    EXPECT_FALSE(rv->_loopSpeedToGiveRVTo);

    // The same path with another type: here the failure closes the VIP screen and returns the
    // controls.
    rv->RVCashBoosterClicked();
    EXPECT_TRUE(UI().vipScreenUp());
    closePopUp();
    EXPECT_FALSE(UI().vipScreenUp());
    EXPECT_FALSE(UI().vip().views().rvCashBoostScreen->activeSelf());
    EXPECT_TRUE(Manager().controlsActive);
    EXPECT_TRUE(videos.empty());
}

TEST_F(RewardedVideoTest, VideoResults)
{
    struct Row
    {
        VideoResult result;
        // No value means that no pop-up may show, which differs from the empty text the offline
        // pop-up is given.
        std::optional<std::string> popUp;
        bool paid;
        bool screenClosed;
    };
    // The screen closes for every result. The two failures alone wait for the pop-up, and a
    // finished video alone pays.
    const Row rows[] = {
        {VideoResult::Finished, std::nullopt, true, true},
        {VideoResult::Skipped, std::nullopt, false, true},
        {VideoResult::Failed, RVManager::NO_AD_TO_SHOW_KEY, false, true},
        {VideoResult::FailedNoInternet, RVManager::NO_AD_TO_SHOW_KEY, false, true},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(static_cast<int>(row.result));
        popUps.clear();
        // The row before has closed the screen, so it is opened again.
        UI().OpenVipScreen();
        const float cash = Manager().money->Value();
        rv->RVCashBoosterClicked();
        ASSERT_EQ(videos.back(), "cashBooster");
        EXPECT_TRUE(UI().vipScreenUp()) << "nothing happens before the video ends";
        finishVideo(row.result);
        if (row.popUp)
        {
            ASSERT_EQ(popUps, std::vector<std::string>{*row.popUp});
            EXPECT_TRUE(UI().vipScreenUp()) << "the failure waits for the pop-up";
            closePopUp();
        }
        else
            EXPECT_TRUE(popUps.empty());
        EXPECT_EQ(UI().vipScreenUp(), !row.screenClosed);
        StepSeconds(3.0, DT);
        // The cash is compared after three seconds, so in the unpaid rows the café itself must not
        // earn anything in that time either.
        EXPECT_EQ(Manager().money->Value() > cash, row.paid);
    }
}

TEST_F(RewardedVideoTest, ANewerRequestReplacesThePendingOne)
{
    rv->RVCashBoosterClicked();
    // Copied, because the next request overwrites finishVideo.
    auto first = finishVideo;
    rv->TryClaimBeginnerCashPackRV();
    // The older callback settles whatever request is pending now, so the cash pack's 1000 is paid
    // and the booster's screen stays up.
    first(VideoResult::Finished);
    EXPECT_TRUE(UI().vipScreenUp()) << "the cash booster was replaced";
    EXPECT_TRUE(UI().RewardPopUpShowing());
    EXPECT_EQ(UI().rewards().rewardAmount(), 1000);
}

TEST_F(RewardedVideoTest, ShopVideoButtonsAskOnlyForTheirThreePacks)
{
    auto* button = engine::GameObject::Create("Shop RV")->AddComponent<Tazzaroll::RVPurchaseButton>();
    // The text is the location handed to the ad; a null one marks a type the button must ignore.
    const std::pair<RVType, const char*> rows[] = {{RVType::DailyMediumDrinkRV, "claimShopLootReward"},
                                                   {RVType::ClaimBeginnerCashPackRV, "claimShopCashReward"},
                                                   {RVType::ClaimMiniCoinPack, "claimShopCoinReward"},
                                                   {RVType::CashBooster, nullptr},
                                                   {RVType::SpinTipAgain, nullptr},
                                                   {RVType::SpeedBoosterGlobal, nullptr}};
    for (const auto& [type, placement] : rows)
    {
        // Emptied for each type, so one expected entry also rules out a second video. The videos
        // are never finished, as a newer request replaces the pending one.
        videos.clear();
        button->rvType = type;
        button->ClickedPurchaseButton();
        if (placement)
            EXPECT_EQ(videos, std::vector<std::string>{placement});
        else
            EXPECT_TRUE(videos.empty()) << static_cast<int>(type);
    }
}

TEST_F(RewardedVideoTest, TheIconFollowsTheAdPassesUnlessThePermanentBoosterIsOwned)
{
    auto* icon = engine::GameObject::Create("Icon")->AddComponent<Tazzaroll::RVOrSkipItIcon>();
    icon->skipItVersion = engine::GameObject::Create("Skip It");
    icon->rvVersion = engine::GameObject::Create("Video");
    // Ties the icon to the permanent auto cups key that is set further down.
    icon->m_isAutoCupsButton = true;
    SetPasses(2);
    // Called by hand for the first look; the later changes of the pass count must refresh the icon
    // by themselves.
    icon->CheckSkipIts();
    EXPECT_TRUE(icon->skipItVersion->activeSelf());
    EXPECT_FALSE(icon->rvVersion->activeSelf());
    SetPasses(0);
    EXPECT_FALSE(icon->skipItVersion->activeSelf()) << "refreshed on the change";
    EXPECT_TRUE(icon->rvVersion->activeSelf());

    // The key is written before the passes go from 0 to 3, because it is that change which
    // refreshes the icon. Three passes would otherwise bring back the skip version.
    Prefs().SetInt(GameManagerInGame::KEY_PERMANENT_AUTO_CUPS, 1);
    SetPasses(3);
    EXPECT_FALSE(icon->skipItVersion->activeSelf());
    EXPECT_TRUE(icon->rvVersion->activeSelf());
}

} // namespace
