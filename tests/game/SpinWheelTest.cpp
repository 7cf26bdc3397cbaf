/*
 * Tests the prize wheel, first as a bare SpinWheelManager and then as the wheel on the tip screen.
 * The bare tests cover picking a winner by weight, the slowing turn, refused setups, growing
 * prizes and the generated graphics. TipWheelTest adds the full path: open the screen, press the
 * button, let the wheel stop, wait for the payment, then take or decline the second spin. Outcomes
 * are made certain by giving just one slice a chance. Time passes only in stepped frames, so a
 * test has to step far enough before it reads a result.
 */
#include "CafeFixture.h"

#include "engine/packages/shareddata/SharedValue.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/progression/RVManager.h"
#include "game/progression/SkillsManager.h"
#include "game/settings/Skill.h"
#include "game/spinwheel/SampleProjectSpinManager.h"
#include "game/spinwheel/SpinWheelData.h"
#include "game/ui/UIManager.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace
{
using Tazzaroll::GameManagerInGame;
using Tazzaroll::SampleProjectSpinManager;
using Tazzaroll::SpinWheelData;
using Tazzaroll::SpinWheelManager;
using Tazzaroll::UIManager;
using Item = SpinWheelManager::SpinItem;

Item Slice(const std::string& text, int chance, int prize = 0)
{
    Item item;
    item.text = text;
    item.chance = chance;
    item.moneyAdded = prize;
    return item;
}

// Offers bare wheels built in code and access to the authored one. Both kinds can be spun with the
// same helpers.
class SpinWheelTest : public gametest::CafeTest
{
protected:
    UIManager& UI() { return *UIManager::instance; }

    // A bare wheel of `chances` on a fresh object, past its first frame.
    SpinWheelManager& Wheel(const std::vector<int>& chances, const std::vector<int>& prizes = {})
    {
        // The object stays inactive until the slices and the turning part are in place, because
        // enabling the wheel already works with its items. Slices are labelled by index, and a
        // missing prize counts as 0.
        engine::GameObject* object = engine::GameObject::Create("Test Wheel");
        object->SetActive(false);
        auto* wheel = object->AddComponent<SpinWheelManager>();
        for (std::size_t i = 0; i < chances.size(); ++i)
            wheel->items.push_back(Slice(std::to_string(i), chances[i], i < prizes.size() ? prizes[i] : 0));
        wheel->wheel = engine::GameObject::Create("Turning", object->transform())->transform();
        object->SetActive(true);
        Step(1, DT);
        return *wheel;
    }

    // The tip screen's wheel; only the slice labelled `winner` can win.
    SampleProjectSpinManager& TipWheel() { return *engine::FindObjectOfType<SampleProjectSpinManager>(true); }
    // The label has to exist on the wheel. If none matched, the chances would all be 0, and then
    // each slice counts once, so any of them could win.
    void OnlyWins(SpinWheelManager& wheel, const std::string& label)
    {
        for (Item& item : wheel.items)
            item.chance = item.text == label ? 1 : 0;
    }
    // Returns a reference into the wheel's list, so it shows the current prize, but it must not be
    // kept while slices are added or removed. The label must be present.
    Item& Labelled(SpinWheelManager& wheel, const std::string& label)
    {
        return *std::find_if(wheel.items.begin(), wheel.items.end(),
                             [&](const Item& item) { return item.text == label; });
    }
    // The frame limit turns a wheel that never stops into a failed check instead of an endless
    // test.
    void SpinToTheEnd(SpinWheelManager& wheel, float dt = DT)
    {
        for (int frame = 0; frame < 10000 && wheel.IsWheelSpinning(); ++frame)
            Step(1, dt);
        ASSERT_FALSE(wheel.IsWheelSpinning());
    }
};

TEST_F(SpinWheelTest, WinnerByWeightedChance)
{
    StartCafe();
    struct Case
    {
        std::vector<int> chances;
        int r;
        int winner;
    };
    // The roll r runs from 0 to 999 over the total weight. With chances 1, 1 and 2 the slices take
    // 250, 250 and 500 of it, so 249 still picks slice 0, 250 picks slice 1 and 500 picks slice 2.
    // A slice with chance 0 has no share, even at either end of the range.
    const Case cases[] = {
        {{1, 1, 2}, 0, 0},
        {{1, 1, 2}, 249, 0},
        {{1, 1, 2}, 250, 1},
        {{1, 1, 2}, 499, 1},
        {{1, 1, 2}, 500, 2},
        {{1, 1, 2}, 999, 2},
        {{0, 1, 1}, 0, 1},
        {{1, 0, 1}, 500, 2},
        {{1, 1, 0}, 999, 1},
        // Without any positive chance every slice counts once.
        {{0, 0, 0, 0}, 0, 0},
        {{0, 0, 0, 0}, 250, 1},
        {{0, 0, 0, 0}, 999, 3},
    };
    for (const Case& c : cases)
    {
        SpinWheelManager& wheel = Wheel(c.chances);
        EXPECT_EQ(wheel.PickSlice(c.r), c.winner) << "r " << c.r << " of " << c.chances.size();
    }
    SpinWheelManager& wheel = Wheel({0, 5, 0});
    // Goes through the whole range, so no roll can reach the two slices without a chance.
    for (int r = 0; r < 1000; ++r)
        ASSERT_EQ(wheel.PickSlice(r), 1) << r;
}

TEST_F(SpinWheelTest, TurnStopsOnTheMiddleOfTheWinnerAndSlowsFromFullToMinimumSpeed)
{
    StartCafePastIntro();
    // Run at three frame lengths, because the stopping angle and the speeds must not depend on the
    // frame rate.
    for (const float dt : {1.f / 30.f, 1.f / 60.f, 1.f / 20.f})
    {
        SpinWheelManager& wheel = Wheel({0, 0, 1, 0, 0, 0, 0, 0});
        ASSERT_EQ(wheel.spinRounds, 3) << "rounds from the settings' default";
        wheel.Spin();
        EXPECT_EQ(wheel.selectedItem, 2);
        // Eight slices are 45 degrees each, so the middle of slice 2 lies at 2.5 * 45 = 112.5. It
        // is negative because the wheel turns towards smaller angles.
        EXPECT_FLOAT_EQ(wheel.finalRotation, -112.5f);
        std::vector<float> speeds;
        float last = 0.f;
        for (int frame = 0; frame < 10000 && wheel.IsWheelSpinning(); ++frame)
        {
            // Taken before the frame, so after the loop it holds the angle just before the
            // stopping step.
            last = wheel.rotationSpin;
            Step(1, dt);
            // Records the speed during the final turn and once more on the frame where the wheel
            // stops. The list must already have entries for that last one, so earlier rounds are
            // not recorded.
            if (wheel.isSpinningFianl || (!wheel.IsWheelSpinning() && !speeds.empty()))
                speeds.push_back(wheel.mFinalSpinSpeed);
        }
        ASSERT_FALSE(wheel.IsWheelSpinning()) << dt;
        EXPECT_EQ(wheel.mSpinCount, wheel.spinRounds);
        // The stop may overshoot by part of a frame, so the angle is at or past the target and not
        // exactly on it.
        EXPECT_LE(wheel.rotationSpin, -112.5f);
        EXPECT_GT(last, -112.5f) << "it stops at the first frame past the final angle";
        // The transform reports angles from 0 up to 360, so -112.5 would read as 247.5.
        EXPECT_FLOAT_EQ(wheel.wheel->localEulerAngles().z, std::fmod(wheel.rotationSpin + 360.f, 360.f));
        ASSERT_FALSE(speeds.empty());
        EXPECT_FLOAT_EQ(speeds.front(), wheel.spinSpeed) << dt;
        EXPECT_NEAR(speeds.back(), wheel.minSpinSpeed, 2.f) << dt;
        // Sorted when read backwards means that the speeds never rise from front to back.
        EXPECT_TRUE(std::is_sorted(speeds.rbegin(), speeds.rend())) << "never speeds up";
    }
}

TEST_F(SpinWheelTest, InvalidWheelsRefuseToSpin)
{
    StartCafe();
    struct Case
    {
        int slices;
        int rounds;
        float speed;
        const char* error;
    };
    // Each case breaks one value and leaves the others valid, so the message shows which check
    // refused. Three slices and three rounds are the smallest accepted numbers.
    const Case cases[] = {{2, 3, 400.f, "Minimum Items Count Is 3."},
                          {3, 2, 400.f, "Minimum Spin Count Is 3."},
                          {3, 3, 0.f, "Negative speed or 0 value will not work."}};
    for (const Case& c : cases)
    {
        SpinWheelManager& wheel = Wheel(std::vector<int>(static_cast<std::size_t>(c.slices), 1));
        wheel.spinRounds = c.rounds;
        wheel.spinSpeed = c.speed;
        testsupport::LogCapture log;
        wheel.Spin();
        EXPECT_FALSE(wheel.IsWheelSpinning());
        EXPECT_TRUE(log.Contains(c.error, engine::LogLevel::Error)) << c.error;
    }
}

TEST_F(SpinWheelTest, PrizesGrowWithOpeningsAndTheTipSkillWithoutCompounding)
{
    StartCafePastIntro();
    auto& skill = *Tazzaroll::SkillsManager::instance->betterTips;
    skill.currentLevel = 3;
    skill.amountAddedPerLevel = 0.1f;
    // Two earlier openings at 20 each add 40 to a prize.
    UI().SetTimesSpinScreenHasBeenUp(2);
    SpinWheelManager& wheel = Wheel({1, 1, 1}, {50, 0, 7});
    // Refreshed three times to show that the bonus is added to the authored prize each time.
    // Adding it to the last result would give 146 on the second pass.
    for (int refresh = 0; refresh < 3; ++refresh)
    {
        wheel.UpdatePrices();
        EXPECT_EQ(wheel.items[0].moneyAdded, 98) << "50 + 40 + 8";
        EXPECT_EQ(wheel.items[1].moneyAdded, 0) << "no prize stays none";
        // The same 48 is added to a small prize, 7 + 48 = 55, so the bonus does not scale with the
        // prize.
        EXPECT_EQ(wheel.items[2].moneyAdded, 55);
    }
    wheel.gameObject()->SetActive(false);
    wheel.gameObject()->SetActive(true);
    EXPECT_EQ(wheel.items[0].moneyAdded, 98) << "an enabling refreshes from the authored prize";
}

TEST_F(SpinWheelTest, AuthoredSlicesBuildTheTipWheel)
{
    std::string error;
    const auto data = SpinWheelData::Load(error);
    ASSERT_TRUE(data) << error;
    EXPECT_EQ(data->items.size(), 8u);
    EXPECT_FLOAT_EQ(data->spinSpeed, 400.f);
    EXPECT_FLOAT_EQ(data->minSpinSpeed, 40.f);
    // The coin slice carries an amount of 80, which is paid as cash as long as no coin has been
    // earned.
    EXPECT_EQ(data->items[2].text, SpinWheelManager::COFFEE_COIN_LABEL);
    EXPECT_EQ(data->items[2].moneyAdded, 80);

    // Refused in turn: a document that is no object, a minimum speed of 0 with no slices, a
    // negative chance, and a missing slice list.
    const char* broken[] = {
        "[]", R"({"spinSpeed":400,"minSpinSpeed":0,"slices":[]})",
        R"({"spinSpeed":400,"minSpinSpeed":40,"slices":[{"label":"1","chance":-1,"moneyAdded":1}]})",
        R"({"spinSpeed":400,"minSpinSpeed":40})"};
    for (const char* json : broken)
        EXPECT_FALSE(SpinWheelData::Parse(json, error)) << json;

    StartCafePastIntro();
    SampleProjectSpinManager& wheel = TipWheel();
    ASSERT_EQ(wheel.items.size(), 8u);
    const engine::Transform* slices = wheel.autoGenerateParent->Find("slices");
    ASSERT_NE(slices, nullptr);
    EXPECT_EQ(slices->childCount(), 8);
    // Generated names count from 0, so item 7 belongs to the last of the eight slices.
    EXPECT_NE(wheel.autoGenerateParent->Find("items/item 7/item text 7"), nullptr);
    EXPECT_EQ(wheel.coffeeCoinIcons.size(), 1u);
}

TEST_F(SpinWheelTest, EditingToolRebuildsTheGraphics)
{
    StartCafe();
    SpinWheelManager& wheel = Wheel({0, 0, 0});
    auto* parent = engine::RectTransform::Create("Generated", wheel.transform());
    // The parent under which the slices, pins and spaces are generated. It has to be set before
    // the first slice is added.
    wheel.autoGenerateParent = parent->transform();
    wheel.AddSlice("added", nullptr, 0, engine::Color::white());
    EXPECT_EQ(wheel.items.size(), 4u);
    for (const Item& item : wheel.items)
        EXPECT_EQ(item.chance, 1) << "all chances 0 count as 1";
    ASSERT_NE(parent->transform()->Find("slices"), nullptr);
    // Four slices and not more: a rebuild replaces the earlier graphics. No frame is stepped in
    // this test, so the old ones must be gone at once.
    EXPECT_EQ(parent->transform()->Find("slices")->childCount(), 4);
    EXPECT_EQ(parent->transform()->Find("pins")->childCount(), 4);
    // The angle follows the new count: 360 / 4 = 90.
    EXPECT_FLOAT_EQ(wheel.itemDegree, 90.f);
    wheel.TestAddRandomSlice();
    EXPECT_EQ(wheel.items.size(), 5u);
    EXPECT_EQ(parent->transform()->Find("slices")->childCount(), 5);
    wheel.TestRemoveLastSlice();
    wheel.TestRemoveLastSlice();
    EXPECT_EQ(wheel.items.size(), 3u);
    EXPECT_EQ(parent->transform()->Find("slices")->childCount(), 3);
    // Three slices are left after the two removals, so index 2 is the last space.
    EXPECT_EQ(parent->transform()->Find("spaces/space 2")->gameObject()->name(), "space 2");

    testsupport::LogCapture log;
    wheel.items[0].chance = -1;
    wheel.AutoGenerateSpin();
    EXPECT_TRUE(log.Contains("Items chance can't be negative.", engine::LogLevel::Error));
}

// Works on the authored wheel of the tip screen, reached through the UI as in the game.
class TipWheelTest : public SpinWheelTest
{
protected:
    // Settings and preferences that a test changes have to be in place before this call, since it
    // starts the café.
    GameManagerInGame& Open()
    {
        auto& manager = StartCafePastIntro();
        UI().ShowTipScreen();
        Step(1, DT);
        return manager;
    }
    // Spins, pays and waits out the payment routine.
    void SpinAndPay(SampleProjectSpinManager& wheel)
    {
        wheel.OnSpinButtonClick();
        SpinToTheEnd(wheel);
        StepSeconds(2.5, DT);
    }
};

TEST_F(TipWheelTest, CoffeeCoinSlicePaysCashUntilTheFirstCoinThenCoinsAndFiveInTheBonusSpin)
{
    {
        auto& manager = Open();
        SampleProjectSpinManager& wheel = TipWheel();
        OnlyWins(wheel, "Coffee Coin");
        const float cash = manager.money->Value();
        const int coins = manager.coffeeCoins->Value();
        SpinAndPay(wheel);
        EXPECT_FLOAT_EQ(manager.money->Value(), cash + 80.f);
        EXPECT_EQ(manager.coffeeCoins->Value(), coins);
    }
    RestartEngine();
    tazzaroll::app::RegisterCafe();
    // Marks that a coin has been earned before. From then on the coin slice pays coins instead of
    // its 80 in cash.
    Prefs().SetInt(SpinWheelManager::KEY_EARNED_COFFEE_COIN, 1);
    auto& manager = Open();
    SampleProjectSpinManager& wheel = TipWheel();
    OnlyWins(wheel, "Coffee Coin");
    EXPECT_EQ(Labelled(wheel, "Coffee Coin").moneyAdded, 1);
    const float cash = manager.money->Value();
    const int coins = manager.coffeeCoins->Value();
    SpinAndPay(wheel);
    EXPECT_EQ(manager.coffeeCoins->Value(), coins + 1);
    EXPECT_FLOAT_EQ(manager.money->Value(), cash);

    // The offer: gold wheel, every prize times the multiplier; a watched video spins again.
    ASSERT_TRUE(wheel.spinAgainContainer->activeSelf());
    // The offer raises the coin slice from 1 to 1 * 5 = 5. It takes part in the multiplier but not
    // in the 20 added for each opening.
    EXPECT_EQ(Labelled(wheel, "Coffee Coin").moneyAdded, 5);
    EXPECT_EQ(Labelled(wheel, "400").moneyAdded, 2100) << "second opening: 420 times 5";
    EXPECT_TRUE(UI().tips().spinScreenUp());
    EXPECT_FALSE(wheel.startButton->interactable()) << "one spin per opening from the button";
    // With a pass in hand the second spin starts inside the click, without a video to wait for.
    manager.rvSkipIts->SetValue(1);
    wheel.ClickedRVSpinAgain();
    EXPECT_FALSE(wheel.spinAgainContainer->activeSelf());
    EXPECT_TRUE(wheel.IsWheelSpinning());
    SpinToTheEnd(wheel);
    StepSeconds(2.5, DT);
    // One coin from the first spin and five from the second.
    EXPECT_EQ(manager.coffeeCoins->Value(), coins + 6);
    EXPECT_FALSE(wheel.spinAgainContainer->activeSelf()) << "no second offer";
    EXPECT_EQ(wheel.timesWatchedRVForSpinScreen, 0);
    StepSeconds(1.0, DT);
    EXPECT_FALSE(UI().tips().spinScreenUp());
    EXPECT_FALSE(UI().tips().views().tipScreen->activeSelf());
    // Disabled with the screen, the wheel is back to its saved prices.
    EXPECT_EQ(Labelled(wheel, "Coffee Coin").moneyAdded, 1);
    // The multiplier is gone, but the 20 for the earlier opening stays: 400 + 20.
    EXPECT_EQ(Labelled(wheel, "400").moneyAdded, 420);
}

TEST_F(TipWheelTest, WithoutTheReSpinOfferTheScreenClosesAfterThePayment)
{
    // Set before the café starts, so that the tip screen finds the offer switched off.
    UseSettings(R"({"adRewardSettings":{"rvRespinWheel":{"canShow":false}}})");
    auto& manager = Open();
    SampleProjectSpinManager& wheel = TipWheel();
    OnlyWins(wheel, "250");
    const float cash = manager.money->Value();
    SpinAndPay(wheel);
    EXPECT_FLOAT_EQ(manager.money->Value(), cash + 250.f);
    EXPECT_FALSE(wheel.spinAgainContainer->activeSelf());
    // After the payment the screen closes by itself, with no button pressed, and the player gets
    // the controls back.
    StepSeconds(1.0, DT);
    EXPECT_FALSE(UI().tips().spinScreenUp());
    EXPECT_TRUE(manager.controlsActive);

    // The next opening in the café pays 20 more on every prize.
    UI().ShowTipScreen();
    Step(1, DT);
    // One finished opening adds 20: 250 + 20 = 270. The start button, blocked after its one spin,
    // works again on the new opening.
    EXPECT_EQ(Labelled(wheel, "250").moneyAdded, 270);
    EXPECT_TRUE(wheel.startButton->interactable());
}

TEST_F(TipWheelTest, FailedReSpinVideoLeavesTheOfferUp)
{
    auto& manager = Open();
    // Without a pass the second spin depends on a video, which is the path this test needs.
    manager.rvSkipIts->SetValue(0);
    SampleProjectSpinManager& wheel = TipWheel();
    SpinAndPay(wheel);
    ASSERT_TRUE(wheel.spinAgainContainer->activeSelf());
    testsupport::LogCapture log;
    wheel.ClickedRVSpinAgain();
    // Gives the failure a couple of frames to be reported before the log is read.
    Step(2, DT);
    EXPECT_TRUE(log.Contains("Spin again reward failed"));
    EXPECT_TRUE(wheel.spinAgainContainer->activeSelf());
    // A failed video must not start the spin or close the screen, so the player can still try
    // again or decline.
    EXPECT_FALSE(wheel.IsWheelSpinning());
    EXPECT_TRUE(UI().tips().spinScreenUp());
    // Declining closes the screen.
    wheel.CloseTipScreen();
    StepSeconds(1.0, DT);
    EXPECT_FALSE(UI().tips().spinScreenUp());
    EXPECT_FALSE(wheel.spinAgainContainer->activeSelf());
}

} // namespace
