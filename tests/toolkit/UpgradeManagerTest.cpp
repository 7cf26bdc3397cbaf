/*
 * Checks prices and values on the upgrade data alone, then the manager that keeps levels, decay,
 * events and offline earnings on top of that data. Manager tests register data under a name, drive
 * the manager, and read the outcome from the manager itself, from the saved keys or from recorded
 * events. Offline earnings follow a test clock: a time stamp is written, the clock is moved on,
 * and a check compares the two and may open a pop-up with the amount. A name has to be registered
 * before its level can be read or raised.
 */
#include "ToolkitFixture.h"

#include "analytics/AnalyticParameterTypes.h"
#include "core/facade/Vantoro.h"
#include "core/save/project/BucketGameplaySubmodule.h"
#include "toolkit/upgrades/OfflineEarningsPopUp.h"
#include "toolkit/upgrades/UpgradeData.h"
#include "toolkit/upgrades/UpgradeManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace
{

using DEZarudiza::OfflineEarningsPopUp;
using DEZarudiza::UpgradeData;
using DEZarudiza::UpgradeManager;
using Keys = Tazzaroll::BucketGameplaySubmodule;
using P = VTAnalytics::Analytics::AnalyticParameterTypes;
using VTCore::Vantoro;

// Milliseconds, as the test clock counts. It is a whole number of seconds, so the division by 1000
// in the pause test loses nothing, and the result, 1,700,000,000, still fits a 32-bit int.
constexpr std::int64_t kStart = 1'700'000'000'000;

// Leaves the manual table and the exponential and quadratic flags alone, so the price is the
// initial value plus the increase for each level: LinearCost(10, 5.f) gives 10, 15, 20.
std::shared_ptr<UpgradeData> LinearCost(std::int64_t initial, float increase)
{
    auto data = std::make_shared<UpgradeData>();
    data->m_cost.initialValue = initial;
    data->m_cost.increaseValue = increase;
    return data;
}

TEST(UpgradeDataTest, PriceRules)
{
    struct Case
    {
        const char* name;
        std::function<void(UpgradeData&)> setUp;
        std::vector<std::int64_t> pricesFromLevel0;
    };
    // In the linear cases the increase is rounded to a whole number first, with halves going to
    // the even neighbour, and then multiplied by the level. So 2.5 gives 10 + 2 * 2 = 14 at level
    // 2, where an unrounded step would give 15.
    const std::vector<Case> cases = {
        {"manual table holds its last entry",
         [](UpgradeData& d) {
             // The table replaces the formula altogether: the initial value of 10 set in the loop
             // does not show in the prices, and levels 3 and 4 reuse the entry of level 2.
             d.m_cost.manualEntry = {5.f, 7.f, 11.f};
         },
         {5, 7, 11, 11, 11}},
        {"linear 2.5 rounds to 2", [](UpgradeData& d) { d.m_cost.increaseValue = 2.5f; }, {10, 12, 14, 16}},
        {"linear 3.5 rounds to 4", [](UpgradeData& d) { d.m_cost.increaseValue = 3.5f; }, {10, 14, 18, 22}},
        {"exponential wins over quadratic",
         [](UpgradeData& d)
         {
             // With both flags on, level 2 costs 10 * 2 * 2 = 40. The quadratic rule, initial
             // value plus increase times the level squared, would give 10 + 2 * 4 = 18.
             d.m_cost.exponential = d.m_cost.quadratic = true;
             d.m_cost.increaseValue = 2.f;
         },
         {10, 20, 40, 80}},
        {"quadratic",
         [](UpgradeData& d) { d.m_cost.quadratic = true, d.m_cost.increaseValue = 3.f; },
         {10, 13, 22, 37}},
    };
    for (const Case& c : cases)
    {
        UpgradeData data;
        data.m_cost.initialValue = 10;
        c.setUp(data);
        for (size_t level = 0; level < c.pricesFromLevel0.size(); ++level)
            EXPECT_EQ(data.GetCost(static_cast<int>(level), 1.f), c.pricesFromLevel0[level])
                << c.name << " at level " << level;
    }
    UpgradeData data;
    data.m_cost.initialValue = 10;
    // The second argument scales the level's price: 10 * 1.55 is about 15.5, and the fraction is
    // dropped after scaling.
    EXPECT_EQ(data.GetCost(0, 1.55f), 15) << "truncated toward zero";
}

TEST(UpgradeDataTest, ValueBoundsAndInternalCap)
{
    UpgradeData data;
    // Starts at 10 and adds 5 a level, with no decay per level: level 1000 gives 10 + 5000. With a
    // maximum of 30 set below, level 10 would reach 60 and is held at 30.
    data.m_value = {false, false, 10.f, 5.f, -1.f, 0.f, std::nullopt};
    EXPECT_FLOAT_EQ(data.GetValue(1000, true), 5010.f) << "maxValue -1 is no bound";
    data.m_value.maxValue = 30.f;
    EXPECT_FLOAT_EQ(data.GetValue(10, true), 30.f);

    // Here each level also takes 1 off, and a maximum of 0 does not bound the value either. The
    // flag passed to GetValue chooses whether the internal cap applies: with it, level 7 counts as
    // level 3 and gives 22; without it, level 7 gives 38.
    data.m_value = {false, false, 10.f, 5.f, 0.f, 1.f, std::nullopt};
    data.m_levelCap = {true, true, 3};
    EXPECT_FLOAT_EQ(data.GetValue(7, true), 10.f + 15.f - 3.f) << "maxLevel's value less its decay";
    EXPECT_FLOAT_EQ(data.GetValue(7, false), 10.f + 35.f - 7.f);
    EXPECT_FALSE(data.IsAtLevelCap(7)) << "an internal cap never stops the level";
    // The same limit of 3 now stops the level itself, and it is reached at 3, not one past it.
    data.m_levelCap.cappedInternal = false;
    EXPECT_TRUE(data.IsAtLevelCap(3));
    EXPECT_FALSE(data.IsAtLevelCap(2));
}

class UpgradeManagerTest : public toolkittest::ToolkitTest
{
protected:
    void SetUp() override
    {
        ToolkitTest::SetUp();
        // The clock is fixed before the manager is first used here, so time-based results depend
        // on Advance and not on the real time.
        m_clock.SetNow(kStart);
        m_manager = UpgradeManager::Instance();
        m_manager->SetLocalised(false);
    }

    // Moves the clock without stepping a frame, so nothing reacts until a test asks for a check or
    // resumes the application.
    void Advance(std::int64_t seconds) { m_clock.SetNow(m_clock.NowMilliseconds() + seconds * 1000); }
    static std::vector<OfflineEarningsPopUp*> Popups()
    {
        return engine::FindObjectsOfType<OfflineEarningsPopUp>();
    }

    UpgradeManager* m_manager = nullptr;
};

TEST_F(UpgradeManagerTest, UpgradeStoresTheLevelRaisesTheEventAndSendsUpgrades)
{
    m_bank->AddMoney(77, "test", "test", "");
    m_manager->Register("speed", LinearCost(10, 5.f), 0);
    std::vector<std::string> raised;
    UpgradeManager::UpgradeUpgraded += [&](const std::string& name) { raised.push_back(name); };

    // Upgrade records the price but does not collect it: the event reports 10 as the cost while
    // the balance in it is still 77. The second call is the video form, which raises the level in
    // the same way and reports a cost of 0.
    m_manager->Upgrade("speed", false, "", 1.f);
    m_manager->Upgrade("speed", true, "", 1.f);
    EXPECT_EQ(m_manager->GetLevel("speed"), 2);
    EXPECT_EQ(Vantoro::GetInt(Keys::UPGRADE_MANAGER_UPGRADE, -1, "speed"), 2);
    EXPECT_EQ(raised, (std::vector<std::string>{"speed", "speed"}));
    EXPECT_EQ(m_manager->GetLastUpgradeType(), "speed");

    const auto events = Events(UpgradeManager::UPGRADES_EVENT);
    ASSERT_EQ(events.size(), 2u);
    auto param = [&](size_t event, const VTAnalytics::Analytics::BaseParameterType* p)
    { return events[event].parameters.Find(p->Name()); };
    EXPECT_EQ(param(0, P::GenericParameter<std::string>(0))->AsString(), "speed");
    EXPECT_EQ(param(0, P::GenericParameter<std::string>(1))->AsString(), "speed");
    EXPECT_EQ(param(0, P::GenericParameter<int>(0))->AsInt(), 1);
    EXPECT_EQ(param(0, P::GenericParameter<int>(1))->AsInt(), 10) << "the price of level 0";
    EXPECT_EQ(param(0, P::GenericParameter<int>(2))->AsInt(), 77) << "the balance";
    EXPECT_EQ(param(1, P::GenericParameter<int>(1))->AsInt(), 0) << "a video upgrade costs nothing";
    EXPECT_TRUE(param(1, P::GenericParameter<bool>(0))->AsBool());

    m_save->Save();
    // A later boot starts from the stored level, not the default.
    UpgradeManager fresh;
    fresh.Register("speed", LinearCost(10, 5.f), 9);
    EXPECT_EQ(fresh.GetLevel("speed"), 2);
}

TEST_F(UpgradeManagerTest, CapDecayResetAndUnknownNames)
{
    auto data = LinearCost(10, 1.f);
    data->m_value = {false, false, 100.f, 10.f, 0.f, 0.f, std::nullopt};
    data->m_levelCap = {true, false, 1};
    // The value at level 2 is 100 + 2 * 10 = 120, and each decay takes off 30: 90, then 60. A
    // third step would reach 30 but is held at the minimum of 50, and from there the stored decay
    // no longer changes.
    data->m_decayData = DEZarudiza::UpgradeDecayData{50.f, 200.f, true, 30.f};
    m_manager->Register("power", data, 1);
    EXPECT_TRUE(m_manager->IsAtLevelCap("power"));
    m_manager->Upgrade("power", false, "", 1.f);
    EXPECT_EQ(m_manager->GetLevel("power"), 2) << "the manager does not refuse past the cap";

    EXPECT_FLOAT_EQ(m_manager->GetValue("power"), 120.f);
    m_manager->TryDecay("power");
    m_manager->TryDecay("power");
    EXPECT_FLOAT_EQ(m_manager->GetValue("power"), 60.f);
    m_manager->TryDecay("power");
    EXPECT_FLOAT_EQ(m_manager->GetValue("power"), 50.f) << "held at the decay minimum";
    const float stored = Vantoro::GetFloat(Keys::UPGRADE_DECAY, 0.f, "power");
    m_manager->TryDecay("power");
    EXPECT_EQ(Vantoro::GetFloat(Keys::UPGRADE_DECAY, 0.f, "power"), stored)
        << "no step at or below the minimum";

    m_manager->ResetAll();
    // The reset goes to level 0, not back to the starting level of 1 given at registration.
    EXPECT_EQ(m_manager->GetLevel("power"), 0);
    EXPECT_EQ(Vantoro::GetFloat(Keys::UPGRADE_DECAY, 0.f, "power"), stored) << "ResetAll keeps the decay";

    EXPECT_THROW(m_manager->GetLevel("nothing"), std::out_of_range);
    EXPECT_THROW(m_manager->Upgrade("nothing", false, "", 1.f), std::out_of_range);
    // Unlike reading or upgrading, overriding the level of an unknown name is accepted quietly, so
    // a misspelt name does not show up here.
    EXPECT_NO_THROW(m_manager->OverrideLevel("nothing", 3));
    EXPECT_THROW(m_manager->Register("power", LinearCost(1, 1.f), 0), std::invalid_argument);
    // Compares the shared pointers, so it proves that the first data object is still the
    // registered one.
    EXPECT_EQ(m_manager->GetUpgradeData("power"), data) << "the second registration adds nothing";
}

TEST_F(UpgradeManagerTest, SettingsFormWritesTheSharedAsset)
{
    UpgradeManager::UpgradeSettings settings;
    // The parts of the settings are optional; assigning a default value of the contained type
    // makes a part present so that its fields can be set. The cap and decay parts are left empty
    // on purpose of the checks below.
    settings.cost = decltype(settings.cost)::value_type{};
    settings.cost->initialValue = 40;
    settings.cost->videoRewardAdLocation = "upgrade_rv";
    settings.value = decltype(settings.value)::value_type{};
    settings.value->initialValue = 2.f;
    settings.order = 3;
    auto data = std::make_shared<UpgradeData>();
    // A cap and a decay record are put in beforehand, so the checks show that absent settings
    // clear what the asset held and do not merely leave it alone.
    data->m_levelCap = {true, false, 5};
    data->m_decayData = DEZarudiza::UpgradeDecayData{};
    m_manager->Register("shared", data, settings, 0);
    EXPECT_EQ(data->GetCost(0, 1.f), 40);
    EXPECT_EQ(data->GetCostAdLocation(), "upgrade_rv");
    EXPECT_FALSE(data->m_levelCap.isCapped) << "absent cap settings: no cap";
    EXPECT_FALSE(data->m_decayData.has_value()) << "absent decay settings: no decay record";
    EXPECT_EQ(m_manager->GetOrder("shared"), 3);

    // Neither a cost nor a value is present, and such settings are refused with an exception.
    UpgradeManager::UpgradeSettings broken;
    EXPECT_THROW(m_manager->UpdateUpgrade("shared", broken), std::invalid_argument);
}

TEST_F(UpgradeManagerTest, OfflineCheckOnTheClock)
{
    auto data = LinearCost(10, 1.f);
    data->m_value = {false, false, 12.f, 0.f, 0.f, 0.f, std::nullopt};
    m_manager->RegisterOfflineEarnings("earnings", data, 0);
    int configured = 0;
    UpgradeManager::Configured += [&] { ++configured; };
    m_manager->Configure();
    EXPECT_EQ(configured, 1);
    EXPECT_TRUE(Popups().empty()) << "no stamp: no time away";

    struct Case
    {
        std::int64_t away;
        bool opens;
        int minutesPaid;
    };
    // The pop-up needs more than 60 s away, and whole minutes are paid at 12 each: 61 s pays 1
    // minute, or 12. Ten hours are limited to 7200 s, so they pay 120 minutes, or 1440.
    for (const Case& c : std::vector<Case>{{60, false, 0}, {61, true, 1}, {36000, true, 120}})
    {
        // Stamps the current time, so each case measures its own absence and not the time added by
        // the cases before it.
        m_manager->ResetOfflineTime();
        Advance(c.away);
        m_manager->CheckOfflineEarnings();
        const auto popups = Popups();
        ASSERT_EQ(popups.size(), c.opens ? 1u : 0u) << c.away;
        if (!c.opens) continue;
        EXPECT_EQ(popups[0]->Amount(), 12 * c.minutesPaid) << "ten hours count as 7200 s";
        EXPECT_TRUE(OfflineEarningsPopUp::IsShowing());
        m_manager->CheckOfflineEarnings();
        EXPECT_EQ(Popups().size(), 1u) << "no second pop-up while one shows";
        popups[0]->OnButtonSelection(OfflineEarningsPopUp::ButtonTypePressed::COLLECT);
        // Collecting does not have to remove the pop-up at once; the frames let it close. It must
        // be gone before the next case, since a showing pop-up blocks a new one.
        Step(90);
        EXPECT_TRUE(Popups().empty());
    }
}

TEST_F(UpgradeManagerTest, PauseStampsAndResumeChecks)
{
    auto data = LinearCost(10, 1.f);
    data->m_value = {false, false, 6.f, 0.f, 0.f, 0.f, std::nullopt};
    m_manager->RegisterOfflineEarnings("earnings", data, 0);
    m_manager->Configure();

    // Pausing writes the clock in seconds. Resuming 600 s later runs the offline check by itself:
    // 10 minutes at 6 each give the 60 expected below.
    Engine().SetApplicationPause(true);
    EXPECT_EQ(Vantoro::GetInt(Keys::WHILE_AWAY_TIME_STAMP, 0), static_cast<int>(kStart / 1000));
    Advance(600);
    Engine().SetApplicationPause(false);
    const auto popups = Popups();
    ASSERT_EQ(popups.size(), 1u);
    EXPECT_EQ(popups[0]->Amount(), 60);
}

} // namespace
