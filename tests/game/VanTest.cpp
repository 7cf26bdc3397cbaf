/*
 * Plays the van decoration screen in a running café and checks what a purchase does to the coins,
 * the stored choices, the cameras and the parts on the van. Most tests store a starting state and
 * start the café through StartWith, then open the screen and buy through the controller singleton.
 * StartWith also replaces the reward video with a callback that keeps the request, so a test
 * decides when the video ends and with what result. Steps count from 0, and the three prices at a
 * step are 2, 4 and 6 times the step plus one.
 */
#include "CafeFixture.h"

#include "ads/VideoResult.h"
#include "engine/packages/shareddata/SharedValue.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Text.h"
#include "game/meta/CheckVanUnlockAvailable.h"
#include "game/meta/VanDecorationMetaController.h"
#include "game/progression/RVManager.h"
#include "game/ui/UIManager.h"
#include "support/RecordingAnalytics.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace
{
using Tazzaroll::GameManagerInGame;
using Tazzaroll::RVManager;
using Tazzaroll::UIManager;
using Van = Tazzaroll::VanDecorationMetaController;

class VanTest : public gametest::CafeTest
{
protected:
    // Coffee coins, steps bought and their choices, stored before the café starts.
    GameManagerInGame& StartWith(int coins, const std::vector<int>& choices = {})
    {
        Prefs().SetInt(GameManagerInGame::KEY_COFFEE_COINS, coins);
        Prefs().SetInt(Tazzaroll::MetaWindows::KEY_VAN_UNLOCKED, 1);
        // The stored option is the number of steps already bought, which is also the step now on
        // offer: {0, 1, 2} stores 3, so the café starts at step 3. With no choices the key is left
        // unset.
        if (!choices.empty()) Prefs().SetInt(Van::KEY_CURRENT_OPTION, static_cast<int>(choices.size()));
        for (std::size_t step = 0; step < choices.size(); ++step)
            Prefs().SetInt(Van::KEY_CHOICE_PREFIX + std::to_string(step), choices[step]);
        GameManagerInGame& manager = StartCafePastIntro();
        RVManager* videos = RVManager::instance.Get();
        // Asking for a video only records the request. Nothing is granted until the test calls
        // finishVideo, so the state between the request and the result can be checked.
        videos->showRewardAd =
            [this](const std::string& placement, std::function<void(VTAds::VideoResult)> done)
        {
            placements.push_back(placement);
            finishVideo = std::move(done);
        };
        return manager;
    }

    Van& Controller() { return *Van::instance; }
    int Coins() { return GameManagerInGame::instance->coffeeCoins->Value(); }
    std::vector<int> Prices() const
    {
        // Reads the singleton directly, because Controller() is not const and cannot be called
        // from here.
        const Van& van = *Van::instance;
        return {van.cheapOptionPrice, van.expensiveOptionPrice, van.exclusiveOptionPrice};
    }
    std::vector<std::string> PriceTexts()
    {
        return {Controller().cheapOptionPriceText->text(), Controller().expensiveOptionPriceText->text(),
                Controller().exclusiveOptionPriceText->text()};
    }
    bool DotShown()
    {
        return UIManager::instance->metaWindows()
            .views()
            .vanButton->GetComponent<Tazzaroll::CheckVanUnlockAvailable>()
            ->noti->activeSelf();
    }
    // The choice the van wears at a step, -1 for none.
    int Worn(int step)
    {
        // The children of a step's spawn point are the parts for its choices, and the child index
        // is the choice number: 0 cheap, 1 expensive, 2 exclusive. The first active child gives
        // the answer.
        engine::Transform* part = Controller().unlockedDecorConfettiSpawnPos[step].Get();
        for (int choice = 0; choice < part->childCount(); ++choice)
            if (part->GetChild(choice)->gameObject()->activeSelf()) return choice;
        return -1;
    }
    void OpenVan() { UIManager::instance->OpenVanDecorationMeta(); }
    void BuyExclusive(bool videoOn, int coinsLeft);

    // Placements in the order they were asked for; empty means no video was requested.
    std::vector<std::string> placements;
    // Completion callback of the latest request. It is empty until a video is asked for, and
    // calling an empty std::function throws, so tests assert the request before they use it.
    std::function<void(VTAds::VideoResult)> finishVideo;
};

TEST_F(VanTest, PricesGrowWithTheStep)
{
    struct Case
    {
        std::vector<int> bought;
        std::vector<int> prices;
    };
    for (const Case& c : {Case{{}, {2, 4, 6}}, Case{{0, 1, 2}, {8, 16, 24}}})
    {
        SCOPED_TRACE(c.bought.size());
        // Both cases share one test body, so the store is emptied to keep the first café's values
        // out of the second.
        Prefs().DeleteAll();
        StartWith(0, c.bought);
        EXPECT_EQ(Prices(), c.prices);
        EXPECT_EQ(PriceTexts(),
                  (std::vector<std::string>{std::to_string(c.prices[0]), std::to_string(c.prices[1]),
                                            std::to_string(c.prices[2])}));
    }
}

TEST_F(VanTest, FiveCoinsAtTheSecondStepBuyOnlyTheCheapChoice)
{
    // Step 1 costs 4, 8 or 12, so 5 coins cover the cheap choice alone, and that is enough for the
    // dot to show.
    StartWith(5, {0});
    EXPECT_EQ(Prices(), (std::vector<int>{4, 8, 12}));
    EXPECT_TRUE(DotShown());
    OpenVan();
    // A choice that costs too much is refused whole: neither the coins nor the step may move.
    Controller().TryPurchaseOption(Van::EXPENSIVE);
    EXPECT_EQ(Coins(), 5);
    EXPECT_EQ(Controller().GetCurrentOption(), 1);

    Controller().TryPurchaseOption(Van::CHEAP);
    EXPECT_EQ(Coins(), 1);
    EXPECT_EQ(Controller().GetCurrentOption(), 2);
    // The key is spelled out instead of built from KEY_CHOICE_PREFIX, so a change of the stored
    // name fails here. The choice is filed under step 1, the step it was bought at, although the
    // current option is already 2.
    EXPECT_EQ(Prefs().GetInt("Decoration Choice 1"), Van::CHEAP);
    // The sequence: the step's camera, then the part on the van, then the next step's choices.
    EXPECT_FALSE(Controller().decorationChoices->activeSelf());
    EXPECT_FALSE(Controller().backButton->activeSelf());
    EXPECT_TRUE(Controller().unlockedDecorCameras[1]->activeSelf());
    EXPECT_FALSE(Controller().defaultCam->activeSelf());
    // Coins and choice are settled at once, but the part appears only later in the sequence.
    EXPECT_EQ(Worn(1), -1);
    StepSeconds(1.1, DT);
    EXPECT_EQ(Worn(1), Van::CHEAP);
    StepSeconds(2.0, DT);
    EXPECT_TRUE(Controller().decorationChoices->activeSelf());
    EXPECT_TRUE(Controller().backButton->activeSelf());
    EXPECT_TRUE(Controller().defaultCam->activeSelf());
    EXPECT_FALSE(Controller().unlockedDecorCameras[1]->activeSelf());
    EXPECT_EQ(Prices(), (std::vector<int>{6, 12, 18}));

    UIManager::instance->CloseVanDecorationMeta();
    // One coin is left and the cheap choice at step 2 costs 6, so nothing can be bought and the
    // dot goes out.
    EXPECT_FALSE(DotShown());
}

// The exclusive choice at step 1 with 20 coins, by video or, with the video off, by coins.
void VanTest::BuyExclusive(bool videoOn, int coinsLeft)
{
    // The setting is put in place before the café starts. Without it the exclusive choice is
    // offered by video.
    if (!videoOn) UseSettings(R"({"adRewardSettings":{"rvExclusiveItem":{"canShow":false}}})");
    StartWith(20, {2});
    OpenVan();
    EXPECT_EQ(Controller().exlusiveItemRVButton->activeSelf(), videoOn);
    EXPECT_EQ(Controller().exlusiveItemPaymentButton->activeSelf(), !videoOn);
    Controller().TryPurchaseOption(Van::EXCLUSIVE);
    if (videoOn)
    {
        // If no video was asked for, this returns before finishVideo is called while empty. The
        // return leaves only this helper, not the test that called it.
        ASSERT_EQ(placements, std::vector<std::string>{"exclusiveItem"});
        EXPECT_EQ(Controller().GetCurrentOption(), 1);
        finishVideo(VTAds::VideoResult::Finished);
    }
    else
        EXPECT_TRUE(placements.empty());
    // By video the 20 coins stay. By coins the exclusive price at step 1 is 12, which leaves 8.
    EXPECT_EQ(Coins(), coinsLeft);
    EXPECT_EQ(Controller().GetCurrentOption(), 2);
    EXPECT_EQ(Prefs().GetInt("Decoration Choice 1"), Van::EXCLUSIVE);
    StepSeconds(3.5, DT);
    EXPECT_EQ(Worn(1), Van::EXCLUSIVE);
}

TEST_F(VanTest, ExclusiveChoiceByVideoCostsNoCoins)
{
    BuyExclusive(true, 20);
}

TEST_F(VanTest, ExclusiveChoiceWithTheVideoOffCostsCoins)
{
    BuyExclusive(false, 8);
}

TEST_F(VanTest, AVideoThatDoesNotFinishBuysNothing)
{
    // With no coins at all the exclusive choice can still be asked for, since the video pays for
    // it.
    StartWith(0);
    OpenVan();
    Controller().TryPurchaseOption(Van::EXCLUSIVE);
    ASSERT_TRUE(finishVideo);
    finishVideo(VTAds::VideoResult::Skipped);
    EXPECT_EQ(Controller().GetCurrentOption(), 0);
    // HasKey is used because a stored 0 would mean the cheap choice; only a missing key shows that
    // nothing was written.
    EXPECT_FALSE(Prefs().HasKey("Decoration Choice 0"));
}

TEST_F(VanTest, ARestartPutsTheBoughtChoicesBackOnTheVan)
{
    StartWith(0, {1, 2});
    // No time is stepped after the start: bought parts are restored directly, without playing
    // their sequences.
    EXPECT_EQ(Worn(0), Van::EXPENSIVE);
    EXPECT_EQ(Worn(1), Van::EXCLUSIVE);
    EXPECT_EQ(Worn(2), -1);
    EXPECT_EQ(Prices(), (std::vector<int>{6, 12, 18}));
    EXPECT_TRUE(Controller().initialized);
}

TEST_F(VanTest, AfterTheLastStepNothingIsOffered)
{
    // Parentheses matter here: this is eight zeros, a cheap choice for each of steps 0 to 7. The
    // 1000 coins rule out price as the reason that nothing is offered.
    StartWith(1000, std::vector<int>(8, 0));
    EXPECT_FALSE(Controller().GetOptionAvailable());
    EXPECT_FALSE(DotShown());
    EXPECT_FALSE(Controller().decorationChoices->activeSelf());
    Controller().TryPurchaseOption(Van::CHEAP);
    // Called directly, as if a video had just been rewarded, to show that this path also stops
    // after the last step.
    Controller().PurchaseRVOptionSuccess();
    EXPECT_EQ(Controller().GetCurrentOption(), 8);
    EXPECT_EQ(Coins(), 1000);
    for (int step = 0; step < 8; ++step)
        EXPECT_EQ(Worn(step), Van::CHEAP);
}

TEST_F(VanTest, ClosingDuringASequenceFinishesIt)
{
    StartWith(10);
    OpenVan();
    Controller().TryPurchaseOption(Van::CHEAP);
    // The sequence needs about three seconds, so closing now interrupts it. The checks below
    // follow without another frame, so the close itself must put the part on, switch the camera
    // off and move the prices to step 1.
    StepSeconds(0.5, DT);
    UIManager::instance->CloseVanDecorationMeta();
    EXPECT_EQ(Worn(0), Van::CHEAP);
    EXPECT_FALSE(Controller().unlockedDecorCameras[0]->activeSelf());
    EXPECT_FALSE(UIManager::instance->metaWindows().views().vanCam->activeSelf());
    EXPECT_EQ(Prices(), (std::vector<int>{4, 8, 12}));
    OpenVan();
    EXPECT_TRUE(Controller().decorationChoices->activeSelf());
    EXPECT_TRUE(Controller().backButton->activeSelf());
    EXPECT_TRUE(UIManager::instance->metaWindows().views().vanCam->activeSelf());
}

TEST_F(VanTest, TheVanStepUnlocksTheButtonAndOpeningFromItClosesTheStep)
{
    // StartWith is not used because it stores the van as unlocked, and this test needs the button
    // hidden at first.
    Prefs().SetInt(GameManagerInGame::KEY_COFFEE_COINS, 0);
    StartCafePastIntro();
    UIManager& ui = *UIManager::instance;
    EXPECT_FALSE(ui.metaWindows().views().vanButton->activeSelf());
    ui.ShowVanFTUE();
    EXPECT_TRUE(ui.metaWindows().views().vanButton->activeSelf());
    EXPECT_TRUE(ui.metaWindows().views().vanFTUEWindow->activeSelf());
    EXPECT_EQ(Prefs().GetInt(Tazzaroll::MetaWindows::KEY_VAN_UNLOCKED), 1);

    ui.OpenVanDecorationMeta();
    // Opening the van while its step shows raises this flag, and closing the van clears it again.
    EXPECT_TRUE(ui.metaWindows().justShowedVanFTUE());
    // The step's window fades out and then leaves the screen.
    Step(1, DT);
    EXPECT_FALSE(ui.metaWindows().views().vanFTUEWindow->activeSelf());
    EXPECT_EQ(Prefs().GetInt("Shown FTUEUnlockVanButtonFTUE"), 1);
    ui.CloseVanDecorationMeta();
    EXPECT_FALSE(ui.metaWindows().justShowedVanFTUE());
    // A step shown once is not shown again, unless the developer hook resets it.
    ui.ShowVanFTUE();
    EXPECT_FALSE(ui.metaWindows().views().vanFTUEWindow->activeSelf());
    ui.TestVanFTUE();
    EXPECT_TRUE(ui.metaWindows().views().vanFTUEWindow->activeSelf());
}

TEST_F(VanTest, OnlyTheCheapChoiceIsRecorded)
{
    testsupport::RecordingAnalytics analytics;
    StartWith(30);
    OpenVan();
    // Collects the costs of the van events afresh at each call, so it can be asked again after
    // every purchase. Events without the "Van" text are passed over.
    const auto vanEvents = [&]
    {
        std::vector<int> costs;
        for (const auto& event : analytics.events)
            if (const auto* kind = event.parameters.Find("generic_string_2");
                kind && kind->AsString() == "Van")
                costs.push_back(event.parameters.Find("generic_int_0")->AsInt());
        return costs;
    };
    // The expensive choice at step 0 costs 4, the same as the cheap one at step 1. The list must
    // therefore be checked as empty in between, or a wrongly recorded event could pass for the
    // right one.
    Controller().TryPurchaseOption(Van::EXPENSIVE);
    StepSeconds(3.5, DT);
    EXPECT_TRUE(vanEvents().empty());
    Controller().TryPurchaseOption(Van::CHEAP);
    EXPECT_EQ(vanEvents(), std::vector<int>{4});
    StepSeconds(3.5, DT);
    UIManager::instance->CloseVanDecorationMeta();
    // The recorder is a local object, so the reset is done while it still exists.
    VTCore::Zirodadu::Reset();
}

} // namespace
