/*
 * Checks that the login stamp kept in the preferences becomes the minutes away at the next start,
 * and that a missing or unreadable stamp counts as zero.
 */
#include "game/simulation/TimeManager.h"
#include "engine/packages/formats/DateRules.h"
#include "engine/scene/GameObject.h"
#include "engine/storage/PreferenceStore.h"
#include "support/EngineTest.h"

#include <gtest/gtest.h>

namespace
{
using Tazzaroll::TimeManager;

class TimeManagerTest : public testsupport::EngineTest
{
protected:
    TimeManager& Start() { return *engine::GameObject::Create("Time")->AddComponent<TimeManager>(); }
};

TEST_F(TimeManagerTest, MinutesSinceTheGameLastRan)
{
    EXPECT_FLOAT_EQ(Start().minutesElapsedSinceLastLogin, 0.f);
    // The stamp is rewritten once more than a second has passed.
    Step(25, 1.f / 30.f);
    // 25 frames of 1/30 s make 0.83 s, too early for a stamp; the next 8 bring it to 1.1 s.
    EXPECT_FALSE(Engine().Prefs().HasKey(TimeManager::KEY_LAST_LOGIN));
    Step(8, 1.f / 30.f);
    const std::string stamp = Engine().Prefs().GetString(TimeManager::KEY_LAST_LOGIN);
    EXPECT_TRUE(engine::DateRules::ParseDateTime(stamp)) << stamp;

    // Closed for an hour.
    Engine().Prefs().Save();
    RestartEngine();
    // The clock moves before the new manager is created, since the difference is taken at its
    // start: 3600 s is 60 minutes.
    m_clock.Advance(3600.0);
    EXPECT_NEAR(Start().minutesElapsedSinceLastLogin, 60.f, 0.05f);
}

TEST_F(TimeManagerTest, UnreadableStampCountsAsNone)
{
    Engine().Prefs().SetString(TimeManager::KEY_LAST_LOGIN, "28/12/2026 10:00");
    EXPECT_FLOAT_EQ(Start().GetTotalTimeDifference(), 0.f);
}

} // namespace
