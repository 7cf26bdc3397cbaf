#include "CafeFixture.h"

#include "game/progression/Skill.h"
#include "game/progression/SkillsManager.h"

#include <gtest/gtest.h>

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
    EXPECT_FLOAT_EQ(belt.Value(), 1.5f + 0.75f * 5.f);
}

} // namespace
