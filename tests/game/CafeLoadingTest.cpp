/*
 * Starts the café from different stored preferences and data and checks what the start makes of
 * them: which café is built, which stations are open, where the intro ends and what unlocking
 * costs. Preferences and replaced assets have to be in place before StartCafe, which loads the
 * scene and raises the game's start. The tests then read the manager, its tracks and the shared
 * content, and step time where the intro or the loading state has to run out.
 */
#include "CafeFixture.h"

#include "engine/core/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/simulation/CafeContent.h"
#include "game/simulation/CafeController.h"
#include "game/simulation/UnlockNextCafeStation.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
using Tazzaroll::CafeContent;
using Tazzaroll::GameManagerInGame;

class CafeLoadingTest : public gametest::CafeTest
{
};

TEST_F(CafeLoadingTest, FirstStartBuildsCafeZero)
{
    auto& manager = StartCafe();
    ASSERT_TRUE(manager.loadError.empty()) << manager.loadError;
    EXPECT_EQ(manager.levelNo, 0);
    // The suffix opens with a space because it is joined to key names: "Track Unlocked1" becomes
    // "Track Unlocked1 Level 0", the key the intro test below writes.
    EXPECT_EQ(manager.playerPrefsSuffix, " Level 0");
    ASSERT_EQ(manager.tracks.size(), 4u);
    EXPECT_EQ(manager.LevelStationCount, 4);
    EXPECT_FLOAT_EQ(manager.money->Value(), 0.f);
    const auto& content = *manager.content;
    for (int i = 0; i < 4; ++i)
    {
        auto& track = Track(i);
        EXPECT_EQ(track.GetTrackID(), i);
        // On a first start station 0 alone is open, and a locked station's track component stays
        // disabled.
        EXPECT_EQ(track.isLocked, i != 0) << i;
        EXPECT_EQ(track.enabled(), i == 0) << i;
        // The tables are shared with café 0's own price data.
        EXPECT_EQ(track.basePricePerStationUpgradeLevel,
                  content.trackPriceDatasInOrderCafe1[i].baseRecipePricesBasedOnStationLevel);
        EXPECT_EQ(track.baseValueAddedPerMachine,
                  content.trackPriceDatasInOrderCafe1[i].baseMoneyAddedPerEachMachineInOrder);
        // Each station stands at its place in the data's row.
        EXPECT_LT((track.transform()->position() - content.stationSpawnPositions[i]).magnitude(), 1e-4f) << i;
    }
    // Template names, without a copy suffix: unlock keys start with them.
    EXPECT_EQ(Track(0).gameObject()->name(), "Black Coffee Station");
    EXPECT_EQ(Track(1).gameObject()->name(), "Bagels Station");
    ASSERT_TRUE(manager.unlockNextStationModel);
    // Stations 0 to 3 take the first four positions, so the next-café model stands at index 4.
    EXPECT_LT((manager.unlockNextStationModel->transform()->position() - content.stationSpawnPositions[4])
                  .magnitude(),
              1e-4f);
    ASSERT_TRUE(manager.currentLevelCafe);
    // Four stations and the next-café station make five, hence the bar for five.
    EXPECT_TRUE(manager.currentLevelCafe->bar5Machines->activeSelf());
    EXPECT_FALSE(manager.currentLevelCafe->bar4Machines->activeSelf());
    EXPECT_TRUE(manager.loadingGame);
    StepSeconds(0.2, DT);
    EXPECT_FALSE(manager.loadingGame);
}

TEST_F(CafeLoadingTest, EventCafeIsBuiltFromItsOwnData)
{
    Prefs().SetInt("LoadEventLevel", 1);
    // The stored level 2 and the normal money of 99 must not show up: the event café runs as level
    // 1000 with its own 250, and the stored level is still 2 afterwards.
    Prefs().SetInt("CurrentLevel", 2);
    Prefs().SetFloat("EventLevelMoney", 250.f);
    Prefs().SetFloat("NormalLevelMoney", 99.f);
    auto& manager = StartCafe();
    EXPECT_TRUE(manager.IsEventLevelLoaded);
    EXPECT_EQ(manager.levelNo, 1000);
    EXPECT_EQ(manager.playerPrefsSuffix, " Level 1000");
    EXPECT_EQ(manager.tracks.size(), 5u);
    EXPECT_FLOAT_EQ(manager.money->Value(), 250.f);
    EXPECT_EQ(Prefs().GetInt("CurrentLevel"), 2);
    EXPECT_FALSE(manager.unlockNextStationModel);
    EXPECT_EQ(
        Track(0).baseValueAddedPerMachine,
        manager.m_infinityCafePriceData.eventCafeMachineUnlockData[0].baseMoneyAddedPerEachMachineInOrder);
    EXPECT_EQ(Track(4).basePricePerStationUpgradeLevel,
              manager.trackPriceDatasInOrder[4].baseRecipePricesBasedOnStationLevel);
    EXPECT_EQ(manager.GetCafeType(), "Infinity Cafe");
}

TEST_F(CafeLoadingTest, IntroEndsOnTheHighestBoughtStation)
{
    // Stations 1 and 3 are bought and 2 is not. The gap shows that the intro goes by the highest
    // index, page 3, and not by the number of bought stations or the last one before a gap.
    Prefs().SetInt("Track Unlocked1 Level 0", 1);
    Prefs().SetInt("Track Unlocked3 Level 0", 1);
    auto& manager = StartCafe();
    EXPECT_FALSE(Track(1).isLocked);
    EXPECT_TRUE(Track(2).isLocked);
    EXPECT_TRUE(manager.showingIntroCam);
    EXPECT_TRUE(manager.currentLevelCafe->cafeCam->activeSelf());
    StepSeconds(3.2, DT);
    EXPECT_EQ(manager.pageNo->Value(), 3);
    EXPECT_TRUE(Track(3).camera->activeSelf());
    EXPECT_FALSE(Track(0).camera->activeSelf());
    EXPECT_TRUE(manager.showedIntroCamAlready);
    EXPECT_FALSE(manager.showingIntroCam);
}

TEST_F(CafeLoadingTest, IntroEndsOnTheNextCafeWhenItWasBought)
{
    auto& manager = StartCafe();
    // Marked while the intro still runs, which is early enough because the page is chosen at its
    // end. Page 4 follows the last station, 3, so no track is selected there.
    manager.SetAlreadyPurchasedNextCafe();
    StepSeconds(3.2, DT);
    EXPECT_EQ(manager.pageNo->Value(), 4);
    EXPECT_EQ(manager.GetSelectedTrack(), nullptr);
    EXPECT_TRUE(manager.unlockNextStationModel->cam->activeSelf());
    EXPECT_TRUE(manager.unlockNextStationModel->unlockedVersion->activeSelf());
}

TEST_F(CafeLoadingTest, StoredCafeOutsideTheListIsClamped)
{
    Prefs().SetInt("CurrentLevel", 9);
    testsupport::LogCapture log;
    auto& manager = StartCafe();
    // 9 is brought down to 4, the last level in the list.
    EXPECT_EQ(manager.levelNo, 4);
    EXPECT_EQ(manager.GetCurrentLevelData()->cityName, "Grand Harbour");
    EXPECT_TRUE(log.Contains("Stored café 9 is not in the level list", engine::LogLevel::Warning));
}

TEST_F(CafeLoadingTest, CafeWhoseDataDoesNotHoldTogetherIsNotBuilt)
{
    std::string error;
    // The content is copied before it is damaged, so the loaded original keeps its positions.
    // Registered under the same path, the copy is what the start finds.
    auto broken = std::make_shared<CafeContent>(*CafeContent::Load(error));
    // Four stations and the next café need five positions; three are too few, and then no station
    // is built at all.
    broken->stationSpawnPositions.resize(3);
    engine::Resources::RegisterAsset<CafeContent>(CafeContent::ASSET_PATH, broken);
    testsupport::LogCapture log;
    auto& manager = StartCafe();
    EXPECT_TRUE(manager.tracks.empty());
    EXPECT_NE(manager.loadError.find("5 spawn positions needed, 3 given"), std::string::npos)
        << manager.loadError;
    EXPECT_TRUE(log.Contains("The café cannot be built", engine::LogLevel::Error));
}

TEST_F(CafeLoadingTest, BarLayoutFollowsTheStationCount)
{
    struct Row
    {
        int count;
        bool bar3, bar4, bar5;
    };
    // Counts include the next-café station; other counts leave the bars as authored (all shown).
    StartCafe();
    for (const Row row : {Row{3, true, false, false}, Row{4, false, true, false}, Row{5, false, false, true},
                          Row{6, true, true, true}, Row{2, true, true, true}})
    {
        // A new café for every row: counts 6 and 2 touch no bar, so a reused one would still show
        // the previous row's choice.
        engine::GameObject* cafe = engine::Resources::Instantiate("Cafes/Generic Cafe");
        auto* controller = cafe->GetComponent<Tazzaroll::CafeController>();
        controller->SetStationCount(row.count);
        EXPECT_EQ(controller->bar3Machines->activeSelf(), row.bar3) << row.count;
        EXPECT_EQ(controller->bar4Machines->activeSelf(), row.bar4) << row.count;
        EXPECT_EQ(controller->bar5Machines->activeSelf(), row.bar5) << row.count;
    }
}

TEST_F(CafeLoadingTest, UnlockPricesGrowWithTheCityAndRoundHalvesToEven)
{
    EXPECT_FLOAT_EQ(GameManagerInGame::UnlockPrice(std::pow(1.2f, 2.f), 100), 144.f);
    // 0.5 × 5 is 2.5 and goes down to 2, while 0.5 × 7 is 3.5 and goes up to 4. Rounding halves up
    // would give 3 for the first.
    EXPECT_FLOAT_EQ(GameManagerInGame::UnlockPrice(0.5f, 5), 2.f);
    EXPECT_FLOAT_EQ(GameManagerInGame::UnlockPrice(0.5f, 7), 4.f);

    Prefs().SetInt("CurrentLevel", 2);
    auto& manager = StartCafe();
    // The built-in cost of station 0's second machine is 100; café 2 multiplies by 1.2².
    EXPECT_FLOAT_EQ(manager.MachineUnlockPrice(0, 1), 144.f);
    // 400 × 1.44 is 576; the expected value is rounded as well, so the float error of the power
    // does not matter.
    EXPECT_FLOAT_EQ(manager.CupSpawnerUnlockPrice(1, 0), std::nearbyint(400.f * std::pow(1.2f, 2.f)));
}

} // namespace
