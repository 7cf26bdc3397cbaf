/*
 * Checks how skill levels are loaded, priced, capped, paid for and stored. SkillsTest seeds the
 * preferences, starts the café and compares the loaded Skill objects with what the preferences
 * hold afterwards. SkillWindowTest builds its window and rows by hand and buys through them with
 * coffee coins. The order matters in both: stored levels have to be written before the café
 * starts, because they are read during that start.
 */
#include "CafeFixture.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "game/progression/SkillsController.h"
#include "game/progression/SkillsManager.h"
#include "game/settings/Skill.h"

#include "engine/packages/shareddata/SharedValue.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace
{
using Tazzaroll::Skill;
using Tazzaroll::SkillsManager;

class SkillsTest : public gametest::CafeTest
{
};

TEST_F(SkillsTest, FreshPlayerStoresEveryLevelAsOne)
{
    StartCafe();
    auto& skills = *SkillsManager::instance;
    ASSERT_EQ(skills.skills.size(), 8u);
    for (const auto& skill : skills.skills)
    {
        EXPECT_EQ(skill->currentLevel, 1) << skill->name;
        EXPECT_EQ(Prefs().GetInt(skill->name), 1) << skill->name;
        // Level 1 adds nothing to the base value. The price is the level times the step, so a step
        // of 2 gives 1 * 2 = 2.
        EXPECT_FLOAT_EQ(skill->Value(), skill->baseValue) << skill->name;
        EXPECT_EQ(skill->Price(skills.priceAddedToUpgradeSkillPerLevel), 2) << skill->name;
    }
    EXPECT_EQ(skills.beltSpeed->name, "Belt Speed");
    EXPECT_EQ(skills.newStoreStartingCash->name, "New Store Starting Cash");
    // The in-game manager hands the settings facade the same assets.
    EXPECT_EQ(Tazzaroll::GameManagerInGame::instance->beltSpeedSkill, skills.beltSpeed);
}

TEST_F(SkillsTest, StoredLevelsAreLoadedAndUpgradesStored)
{
    // Has to come before StartCafe, which loads the level into the skill.
    Prefs().SetInt("Belt Speed", 5);
    StartCafe();
    auto& skills = *SkillsManager::instance;
    Skill& belt = *skills.beltSpeed;
    EXPECT_EQ(belt.currentLevel, 5);
    EXPECT_EQ(belt.Price(1), 5);
    int raised = 0;
    belt.eventToFireOnUpgrade->AddListener([&] { ++raised; });
    skills.UpgradeSkill(belt);
    EXPECT_EQ(belt.currentLevel, 6);
    EXPECT_EQ(Prefs().GetInt("Belt Speed"), 6);
    EXPECT_EQ(raised, 1);
    // Level 6 is five raises above level 1, so the value is 1.5 + 0.75 * 5 = 5.25.
    EXPECT_FLOAT_EQ(belt.Value(), 1.5f + 0.75f * 5.f);
}

// Numbers of a damaged profile that the game cannot count in are refused with a warning, at the
// next start: cash for 0, a skill level for the nearest one the game can count on from.
TEST_F(SkillsTest, StoredNumbersTheGameCannotCountInAreRefused)
{
    constexpr float NaN = std::numeric_limits<float>::quiet_NaN();
    constexpr float INF = std::numeric_limits<float>::infinity();
    constexpr int MAX = std::numeric_limits<int>::max();
    constexpr int MIN = std::numeric_limits<int>::min();
    struct Case
    {
        float cash;
        int level;
        float cashUsed;
        int levelUsed; // 0: the highest the game counts on from
        bool warned;
    };
    // Cash falls back to 0 when it is negative or not finite, while 1e30 is huge but finite and is
    // kept. Levels below 1 become 1, and the largest int comes down to the highest level that can
    // still be priced. Each row damages at most one of the two numbers, so a warning can be traced
    // to it.
    const Case cases[] = {
        {250.f, 7, 250.f, 7, false},  {NaN, 7, 0.f, 7, true},       {INF, 7, 0.f, 7, true},
        {-INF, 7, 0.f, 7, true},      {-250.f, 7, 0.f, 7, true},    {1e30f, 7, 1e30f, 7, false},
        {250.f, MAX, 250.f, 0, true}, {250.f, MIN, 250.f, 1, true}, {250.f, 0, 250.f, 1, true},
        {250.f, -3, 250.f, 1, true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.cash << " cash, level " << c.level);
        // Clears what the previous case stored. That also drops the mark of the movement intro, so
        // the mark is set again before the start.
        Prefs().DeleteAll();
        Prefs().SetInt(
            Tazzaroll::FTUEController::ShownKey(Tazzaroll::FTUEController::FTUEType::TapToMoveFTUE), 1);
        Prefs().SetFloat(Tazzaroll::GameManagerInGame::NORMAL_LEVEL_CURRENCY, c.cash);
        Prefs().SetInt("Belt Speed", c.level);
        // Written out before the restart, so that the new engine reads this case's numbers.
        Prefs().Save();
        RestartEngine();
        tazzaroll::app::RegisterCafe();
        // Opened before the start because the warnings are raised while the numbers are loaded.
        testsupport::LogCapture log;
        auto& manager = StartCafePastIntro();
        Skill& belt = *SkillsManager::instance->beltSpeed;
        const int step = SkillsManager::instance->priceAddedToUpgradeSkillPerLevel;
        // The highest level depends on the price step, so it is computed here and not written into
        // the table.
        const int level = c.levelUsed ? c.levelUsed : Skill::HighestLevel(step);
        EXPECT_EQ(belt.currentLevel, level);
        // The corrected level replaces the damaged one in the preferences as well, not only in
        // memory.
        EXPECT_EQ(Prefs().GetInt("Belt Speed"), level);
        EXPECT_GT(belt.Price(step), 0);
        EXPECT_TRUE(std::isfinite(belt.Value()));
        EXPECT_FLOAT_EQ(manager.money->Value(), c.cashUsed);
        // Compared with the flag in both directions: a valid profile must not warn either.
        EXPECT_EQ(log.Contains("is out of range", engine::LogLevel::Warning) ||
                      log.Contains("is not an amount the game can count in", engine::LogLevel::Warning),
                  c.warned);
        // The belt runs and a level bought on top stays countable.
        SkillsManager::instance->UpgradeSkill(belt);
        // Matters most for the case that already starts at the highest level, where one more
        // upgrade must not push the price past the int range.
        EXPECT_LE(belt.currentLevel, Skill::HighestLevel(step));
        EXPECT_GT(belt.Price(step), 0);
        EXPECT_GT(Track(0).speedWhileNormal, 0.f);
    }
}

} // namespace

namespace
{
using Tazzaroll::SkillsController;
using Tazzaroll::SkillUpgradeButtonController;

class SkillWindowTest : public gametest::CafeTest
{
protected:
    // Builds a row with just the parts a purchase touches: the skill and a price text on a child
    // object. The row shares ownership of the skill, so a test can keep its own pointer and watch
    // the level change.
    SkillUpgradeButtonController& Row(std::shared_ptr<Skill> skill)
    {
        engine::GameObject* object = engine::GameObject::Create("Row");
        auto* row = object->AddComponent<SkillUpgradeButtonController>();
        row->m_skill = std::move(skill);
        row->m_coffeeCoinPrice =
            engine::GameObject::Create("Price", object->transform())->AddComponent<engine::Text>();
        return *row;
    }
};

TEST_F(SkillWindowTest, CappedSkillStopsAtTheLastLevelBelowItsMaximum)
{
    auto& manager = StartCafe();
    manager.coffeeCoins->SetValue(1000);
    auto skill = std::make_shared<Skill>();
    skill->name = "Test Percent";
    skill->baseValue = 50.f;
    skill->amountAddedPerLevel = 10.f;
    // From 50 with 10 per level, level 5 is worth 90. The next value would be 100, equal to the
    // maximum, so level 5 is the last one that can be reached.
    skill->maxValue = 100.f;
    auto& window = *engine::GameObject::Create("Skills")->AddComponent<SkillsController>();
    window.coffeeCoinPrice = engine::GameObject::Create("Price")->AddComponent<engine::Text>();
    auto& row = Row(skill);
    window.LoadSkillData(row);
    int coins = 1000;
    for (int level = 1; level <= 4; ++level)
    {
        window.TryPurchaseUpgradeSkill();
        // The price uses the level before the purchase: 2 + 4 + 6 + 8 = 20 coins for the four
        // upgrades, leaving 980.
        coins -= 2 * level;
        EXPECT_EQ(skill->currentLevel, level + 1);
        EXPECT_EQ(manager.coffeeCoins->Value(), coins);
    }
    // Shown next value 100: "MAX", nothing bought.
    window.TryPurchaseUpgradeSkill();
    EXPECT_EQ(skill->currentLevel, 5);
    EXPECT_EQ(manager.coffeeCoins->Value(), coins);
    EXPECT_EQ(window.coffeeCoinPrice->text(), "MAX");
    EXPECT_TRUE(manager.tappingUIButtons);
    EXPECT_FALSE(row.CanUpgradeSkill());
    EXPECT_EQ(row.m_coffeeCoinPrice->text(), "MAX");
}

TEST_F(SkillWindowTest, RowPurchaseCostsTheLevelTimesTheStep)
{
    Prefs().SetInt("Belt Speed", 5);
    auto& manager = StartCafe();
    SkillsManager::instance->priceAddedToUpgradeSkillPerLevel = 1;
    manager.coffeeCoins->SetValue(4);
    auto& row = Row(SkillsManager::instance->beltSpeed);
    // A maximum of 0 means no cap: the belt is worth more than 0 at level 5 and can still be
    // upgraded.
    row.m_skill->maxValue = 0.f;
    row.UpdateValues();
    EXPECT_EQ(row.m_currentPrice, 5);
    row.TryUpgradingSkill();
    // Four coins against a price of 5 change nothing. Exactly 5 are enough and leave 0.
    EXPECT_EQ(row.m_skill->currentLevel, 5);
    manager.coffeeCoins->SetValue(5);
    row.TryUpgradingSkill();
    EXPECT_EQ(row.m_skill->currentLevel, 6);
    EXPECT_EQ(Prefs().GetInt("Belt Speed"), 6);
    EXPECT_EQ(manager.coffeeCoins->Value(), 0);
    EXPECT_EQ(Prefs().GetInt("Coffee Coins"), 0);
}

} // namespace
