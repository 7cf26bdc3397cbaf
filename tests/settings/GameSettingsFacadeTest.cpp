/*
 * Checks what the cafe's settings facade answers for each value, with a full, a partial or no
 * settings document behind it. JSON text goes through ParseSettings into m_start, from there
 * through m_manager into Zirodadu, and the facade takes its document from there when it starts.
 * The Rows table drives two sweeps over the plain accessors, and the remaining tests cover answers
 * that need their own rule, such as index ranges, unit conversion or a second access. Since only
 * one facade can live at a time, a test that needs several restarts the engine before each one.
 */
#include "game/settings/GameSettingsManager.h"

#include "core/facade/Zirodadu.h"
#include "engine/core/Object.h"
#include "engine/scene/GameObject.h"
#include "game/settings/Skill.h"
#include "settings/SettingsManagerFixture.h"
#include "settings/manager/GameSettingsManager.h"
#include "settings/sections/GameSettings.h"
#include "support/EngineTest.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

using settingstest::Nest;
using settingstest::ParseSettings;
using VTCore::Zirodadu;
using VTGameSettings::GameSettings;
using Facade = Tazzaroll::GameSettingsManager::GameSettingsManager;

namespace
{

// The cafe's settings facade started as the in-game manager starts it, over the framework's
// settings manager when the test gives the settings access.
class FacadeTest : public testsupport::EngineTest
{
protected:
    // Zirodadu gets no settings access on this path, so the facade has no document and must answer
    // from its built-in values.
    Facade* StartFacade() { return StartFacadeWithoutAccess(); }

    // The order matters: the document is in m_start before the manager is initialised with it, and
    // the access is in Zirodadu before the component exists. The facade keeps the document it
    // finds at its start, so an access installed later would not reach the accessors.
    Facade* StartFacade(std::shared_ptr<GameSettings> document)
    {
        m_start.document = std::move(document);
        m_manager.Initialise(&m_start);
        Zirodadu::InitialiseGameSettingsZirodadu(&m_manager);
        return StartFacadeWithoutAccess();
    }

    // Lets a test state its document as JSON. An empty object still gives a document, just one
    // without sections, which is a different case from having no settings access at all.
    Facade* StartFacade(const std::string& json) { return StartFacade(ParseSettings(json)); }

    // Expects whatever access the test wants to be installed already. SetSkills takes loop speed,
    // auto cup, belt speed, which is not the order the members are declared in, so swapping two
    // arguments would compile and adjust the wrong skill.
    Facade* StartFacadeWithoutAccess()
    {
        Facade* facade = engine::GameObject::Create(Facade::GAME_OBJECT_NAME)->AddComponent<Facade>();
        facade->SetSkills(&m_loopSpeed, &m_autoCup, &m_beltSpeed);
        // The facade rewrites the skills' base values as it starts, so they have to be set before
        // this frame runs, and callers can check the adjusted values as soon as the facade is
        // returned.
        Step();
        return facade;
    }

    // The manager and the skills are handed on as raw pointers and belong to the fixture, so they
    // outlive the facade. They also outlast RestartEngine with their values, so a test that starts
    // several facades has to reset the base values itself.
    settingstest::StartingDocument m_start;
    VTGameSettings::GameSettingsManager m_manager;
    Tazzaroll::Skill m_beltSpeed;
    Tazzaroll::Skill m_loopSpeed;
    Tazzaroll::Skill m_autoCup;
};

// One accessor with its expected answer for each state of the document. Expected answers are
// doubles so that flags, whole numbers and fractions share one table and one comparison: true
// reads as 1 and false as 0.
struct Row
{
    // Also becomes the test's name once the punctuation is stripped, so two rows must still differ
    // in their letters and digits. Indices in the brackets are what tells the two rows of one cost
    // method apart.
    const char* accessor;
    // Sections from the top of the document down to the key, separated by dots. At least one dot
    // is needed, since the part before the first one is taken as the top section.
    const char* path;
    // JSON text, placed in the document as it stands. For a flag that is on by default this case
    // cannot tell the stored value from the built-in one; the stored false does that.
    const char* present;
    double presentAnswer;
    // Expected both without the settings access and with a document that lacks the section.
    double builtIn;
    const char* zero;
    // Usually 0, because a stored 0 is a real value. The conveyor speed and the three numeric spin
    // wheel values are the exceptions: they treat 0 as not set and answer the built-in value, so a
    // stored tapConveyorSpeed of 0 reads as 2.
    double zeroAnswer;
    // Converts the accessor's own return type to double. The indices of the cost methods are fixed
    // inside the lambda, so one signature fits every row.
    std::function<double(const Facade&)> read;
};

// Googletest finds this overload through the namespace of Row and uses it when it names a
// parameter in its output. Without it the struct would be printed as raw bytes.
void PrintTo(const Row& row, std::ostream* os)
{
    *os << row.accessor << " reading " << row.path;
}

// Built at the first call and kept for the rest of the run, so it does not matter whether the
// suite's registration or a test body asks first.
const std::vector<Row>& Rows()
{
    // Some rows hold more than a plain lookup. Cost methods count from 0 while the keys count from
    // 1, so (3,4) reads station4machine5. The VIP cooldown is stored in milliseconds and answered
    // in whole seconds, so 1999 reads as 1, while the infinite cups duration stays in
    // milliseconds. CanShowVIPScreen and ShowClaimSleeveViaRV read the same key. Fractions such as
    // 0.1f are written as floats, so they survive the way through double and back unchanged.
    static const std::vector<Row> rows{
        {"TapHoldSpeedMultiplier", "gameplaySettings.conveyorBelt.tapConveyorSpeed", "7", 7, 2, "0", 2,
         [](const Facade& f) { return f.TapHoldSpeedMultiplier(); }},
        {"SpinWheelRounds", "gameplaySettings.spinWheel.spinWheelTime", "7", 7, 3, "0", 3,
         [](const Facade& f) { return f.SpinWheelRounds(); }},
        {"SpinWheelTarget", "gameplaySettings.spinWheel.spinWheelTarget", "7", 7, 20, "0", 20,
         [](const Facade& f) { return f.SpinWheelTarget(); }},
        {"SpinWheelBaseValues", "gameplaySettings.spinWheel.spinWheelBaseValues", "2.5", 2.5, 1, "0", 1,
         [](const Facade& f) { return f.SpinWheelBaseValues(); }},
        {"HapticsSpinWheel", "gameplaySettings.haptics.spinWheel", "true", 1, 1, "false", 0,
         [](const Facade& f) { return f.HapticsSpinWheel(); }},
        {"HapticsUnlockStation", "gameplaySettings.haptics.stationUnlock", "true", 1, 1, "false", 0,
         [](const Facade& f) { return f.HapticsUnlockStation(); }},
        {"HapticsMoveCup", "gameplaySettings.haptics.placeCup", "true", 1, 1, "false", 0,
         [](const Facade& f) { return f.HapticsMoveCup(); }},
        {"CanShowLoopSpeedRV", "adRewardSettings.rvLoopSpeed.canShow", "true", 1, 1, "false", 0,
         [](const Facade& f) { return f.CanShowLoopSpeedRV(); }},
        {"CanShowAutoCups", "adRewardSettings.rvAutoCups.canShow", "true", 1, 1, "false", 0,
         [](const Facade& f) { return f.CanShowAutoCups(); }},
        {"CanShowVIPScreen", "adRewardSettings.rvCashBooster.canShow", "true", 1, 1, "false", 0,
         [](const Facade& f) { return f.CanShowVIPScreen(); }},
        {"CanShowRVRestockCups", "adRewardSettings.rvRestockCups.canShow", "true", 1, 1, "false", 0,
         [](const Facade& f) { return f.CanShowRVRestockCups(); }},
        {"CanShowRVSpinWheel", "adRewardSettings.rvRespinWheel.canShow", "true", 1, 1, "false", 0,
         [](const Facade& f) { return f.CanShowRVSpinWheel(); }},
        {"GetCupTriggerThreshold", "adRewardSettings.rvRestockCups.triggerThreshold", "0.25", 0.25, 0.1f, "0",
         0, [](const Facade& f) { return f.GetCupTriggerThreshold(); }},
        {"RvExclusiveItemEnabled", "adRewardSettings.rvExclusiveItem.canShow", "true", 1, 1, "false", 0,
         [](const Facade& f) { return f.RvExclusiveItemEnabled(); }},
        {"ShowDoubleOfflineEarnings", "adRewardSettings.rvDoubleOfflineEarnings.canShow", "true", 1, 1,
         "false", 0, [](const Facade& f) { return f.ShowDoubleOfflineEarnings(); }},
        {"ShowExtraDailyStampRV", "adRewardSettings.rvExtraDailyStampClaim.canShow", "true", 1, 1, "false", 0,
         [](const Facade& f) { return f.ShowExtraDailyStampRV(); }},
        {"ShowClaimSleeveViaRV", "adRewardSettings.rvCashBooster.canShow", "true", 1, 1, "false", 0,
         [](const Facade& f) { return f.ShowClaimSleeveViaRV(); }},
        {"ClaimShopDrinkPackRewardActive", "adRewardSettings.rvClaimShopLootReward.canShow", "true", 1, 1,
         "false", 0, [](const Facade& f) { return f.ClaimShopDrinkPackRewardActive(); }},
        {"ClaimShopCoinRVActive", "adRewardSettings.rvClaimShopCoinReward.canShow", "true", 1, 1, "false", 0,
         [](const Facade& f) { return f.ClaimShopCoinRVActive(); }},
        {"ClaimCashRVActive", "adRewardSettings.rvClaimShopCashReward.canShow", "true", 1, 1, "false", 0,
         [](const Facade& f) { return f.ClaimCashRVActive(); }},
        {"GetPriceIncreaseMultiplierByCity", "gameplaySettings.economy.cityPriceMultiplier", "1.5", 1.5, 1.2f,
         "0", 0, [](const Facade& f) { return f.GetPriceIncreaseMultiplierByCity(); }},
        {"GetTrack2Cost", "gameplaySettings.economy.stations.station2", "1234", 1234, 1000, "0", 0,
         [](const Facade& f) { return f.GetTrack2Cost(); }},
        {"GetTrack3Cost", "gameplaySettings.economy.stations.station3", "1234", 1234, 5000, "0", 0,
         [](const Facade& f) { return f.GetTrack3Cost(); }},
        {"GetTrack4Cost", "gameplaySettings.economy.stations.station4", "1234", 1234, 9000, "0", 0,
         [](const Facade& f) { return f.GetTrack4Cost(); }},
        {"GetTrack5Cost", "gameplaySettings.economy.stations.station5", "1234", 1234, 15000, "0", 0,
         [](const Facade& f) { return f.GetTrack5Cost(); }},
        {"GetStationCupSpawnerCost(0,1)", "gameplaySettings.economy.cupSpawners.station1cupSpawner2", "77",
         77, 300, "0", 0, [](const Facade& f) { return f.GetStationCupSpawnerCost(0, 1); }},
        {"GetStationCupSpawnerCost(4,0)", "gameplaySettings.economy.cupSpawners.station5cupSpawner1", "77",
         77, 4600, "0", 0, [](const Facade& f) { return f.GetStationCupSpawnerCost(4, 0); }},
        {"GetMachineUpgradeBaseAmount", "gameplaySettings.economy.machineUpgrades.baseUpCost", "70", 70, 50,
         "0", 0, [](const Facade& f) { return f.GetMachineUpgradeBaseAmount(); }},
        {"GetMachineLevelMultiplier", "gameplaySettings.economy.machineUpgrades.multiplierMachineLevel", "3",
         3, 1, "0", 0, [](const Facade& f) { return f.GetMachineLevelMultiplier(); }},
        {"GetStationIDMultiplier", "gameplaySettings.economy.machineUpgrades.multiplierStationID", "4", 4, 1,
         "0", 0, [](const Facade& f) { return f.GetStationIDMultiplier(); }},
        {"GetStationMachineCost(0,0)", "gameplaySettings.economy.machineCosts.station1machine1", "77", 77, 20,
         "0", 0, [](const Facade& f) { return f.GetStationMachineCost(0, 0); }},
        {"GetStationMachineCost(3,4)", "gameplaySettings.economy.machineCosts.station4machine5", "77", 77,
         7500, "0", 0, [](const Facade& f) { return f.GetStationMachineCost(3, 4); }},
        {"GetInfiniteCupsDurationInMilliseconds", "adRewardSettings.rvRestockCups2.infiniteCupsDuration",
         "90000", 90000, 180000, "0", 0,
         [](const Facade& f) { return f.GetInfiniteCupsDurationInMilliseconds(); }},
        {"CanShowInfinite", "adRewardSettings.rvRestockCups2.canShowInfinite", "true", 1, 0, "false", 0,
         [](const Facade& f) { return f.CanShowInfinite(); }},
        {"GetCupRestockFeatureEnabled", "gameplaySettings.restockCupsFeatureEnabled", "true", 1, 1, "false",
         0, [](const Facade& f) { return f.GetCupRestockFeatureEnabled(); }},
        {"GetCooldownAfterWatchedVIPRV", "adRewardSettings.rvCashBooster2.cooldownAfterWatched", "1999", 1,
         180, "0", 0, [](const Facade& f) { return f.GetCooldownAfterWatchedVIPRV(); }},
        {"GetCoffeeCoinVIPReward", "adRewardSettings.rvCashBooster2.coffeeCoinReward", "7", 7, 5, "0", 0,
         [](const Facade& f) { return f.GetCoffeeCoinVIPReward(); }},
        {"GetCashVIPReward", "adRewardSettings.rvCashBooster2.cashReward", "7", 7, 1000, "0", 0,
         [](const Facade& f) { return f.GetCashVIPReward(); }},
        {"GetRespinValueMultiplier", "adRewardSettings.rvRespinWheel2.reSpinValueMultiplier", "7", 7, 5, "0",
         0, [](const Facade& f) { return f.GetRespinValueMultiplier(); }},
        {"GetBrewLadderFreeBaseCash", "gameplaySettings.brewLadder.freeBaseCash", "7", 7, 250, "0", 0,
         [](const Facade& f) { return f.GetBrewLadderFreeBaseCash(); }},
        {"GetBrewLadderPaidBaseCoin", "gameplaySettings.brewLadder.paidBaseCoins", "7", 7, 5, "0", 0,
         [](const Facade& f) { return f.GetBrewLadderPaidBaseCoin(); }},
        {"GetBrewLadderFreeCashIncrease", "gameplaySettings.brewLadder.freeCashIncrease", "7", 7, 5, "0", 0,
         [](const Facade& f) { return f.GetBrewLadderFreeCashIncrease(); }},
        {"GetBrewLadderFreeBaseCoins", "gameplaySettings.brewLadder.freeBaseCoins", "7", 7, 1, "0", 0,
         [](const Facade& f) { return f.GetBrewLadderFreeBaseCoins(); }},
        {"GetBrewLadderPaidCashMultiplier", "gameplaySettings.brewLadder.paidCashMultiplier", "7", 7, 5, "0",
         0, [](const Facade& f) { return f.GetBrewLadderPaidCashMultiplier(); }},
        {"GetBrewLadderFreeMilestoneCoins", "gameplaySettings.brewLadder.freeMilestoneCoins", "7", 7, 5, "0",
         0, [](const Facade& f) { return f.GetBrewLadderFreeMilestoneCoins(); }},
        {"GetBrewLadderPaidMilestoneCoins", "gameplaySettings.brewLadder.paidMilestoneCoins", "7", 7, 10, "0",
         0, [](const Facade& f) { return f.GetBrewLadderPaidMilestoneCoins(); }},
    };
    return rows;
}

// The top-level section of a row's path, present but empty of the row's key.
std::string EmptyTopSection(const Row& row)
{
    // Cuts at the first dot: "gameplaySettings.economy.stations.station2" gives
    // {"gameplaySettings":{}}, so both the nested sections and the key are absent.
    const std::string path = row.path;
    return "{\"" + path.substr(0, path.find('.')) + "\":{}}";
}

// One facade serves all rows here, because reading through a const facade with no document leaves
// nothing behind for the next row.
TEST_F(FacadeTest, EveryAccessorAnswersItsBuiltInValueWithoutTheSettingsAccess)
{
    const Facade* facade = StartFacade();
    for (const Row& row : Rows())
        EXPECT_FLOAT_EQ(row.read(*facade), row.builtIn) << row.accessor;
}

// One facade per document: a value present, a stored 0 or false, and the section missing.
class FacadeRowTest : public FacadeTest, public ::testing::WithParamInterface<Row>
{
};

// Runs once per row and starts four facades: three from the cases and one over an empty top
// section. The last one shows at which depth a gap in the document leads to the built-in value.
TEST_P(FacadeRowTest, AnswersFromTheDocumentWithTheBuiltInValueWhereItLacksTheSection)
{
    const Row& row = GetParam();
    struct Case
    {
        const char* what;
        std::string json;
        double answer;
    };
    // For TapHoldSpeedMultiplier the three documents give 7, 2 and 2; for GetTrack2Cost they give
    // 1234, 0 and 1000.
    const Case cases[] = {
        {"present", Nest(row.path, row.present), row.presentAnswer},
        {"stored zero", Nest(row.path, row.zero), row.zeroAnswer},
        {"document without the section", "{}", row.builtIn},
    };
    for (const Case& c : cases)
    {
        // The previous facade has to be gone first. While one lives, a later facade removes its
        // own object, and the pointer returned for it would be of no use.
        RestartEngine();
        const Facade* facade = StartFacade(c.json);
        EXPECT_FLOAT_EQ(row.read(*facade), c.answer) << row.accessor << ", " << c.what << ": " << c.json;
    }
    // A section above the value without the value answers the section's constructed value.
    RestartEngine();
    const Facade* facade = StartFacade(EmptyTopSection(row));
    // First and last dot coincide only for a key directly in the top section, which here is
    // restockCupsFeatureEnabled alone. Its section exists, so the facade answers that section's
    // constructed value, false, although the built-in answer is true. Deeper keys lack the section
    // in between, so they answer the built-in value.
    if (std::string(row.path).find('.') == std::string(row.path).rfind('.'))
        EXPECT_FLOAT_EQ(row.read(*facade), row.zeroAnswer) << row.accessor;
    else
        EXPECT_FLOAT_EQ(row.read(*facade), row.builtIn) << row.accessor;
}

// Gives each row its own test, so a failure names the accessor and does not hide the rows after
// it.
INSTANTIATE_TEST_SUITE_P(Accessors, FacadeRowTest, ::testing::ValuesIn(Rows()),
                         [](const ::testing::TestParamInfo<Row>& info)
                         {
                             // Googletest accepts only letters, digits and underscores in a
                             // parameter name and requires the names to be unique.
                             // "GetStationCupSpawnerCost(4,0)" becomes
                             // "GetStationCupSpawnerCost40". The cast is needed because isalnum is
                             // undefined for negative char values.
                             std::string name;
                             for (const char* c = info.param.accessor; *c; ++c)
                                 if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
                             return name;
                         });

// Cup spawners exist for stations 0 to 4 with indices 0 and 1, machines for tracks 0 to 3 with
// indices 0 to 4. Each bad pair below steps just outside one of these limits while the other index
// stays valid.
TEST_F(FacadeTest, PriceTablesAnswerOnlyTheirStationsAndMachines)
{
    // Fills only the first cell of each table, with numbers that differ from the built-in 100 and
    // 20, so that the source of an answer can be told from its value.
    const std::string economy =
        Nest("gameplaySettings.economy",
             R"({"cupSpawners":{"station1cupSpawner1":11},"machineCosts":{"station1machine1":22}})");
    for (const bool withAccess : {false, true})
    {
        RestartEngine();
        const Facade* facade = withAccess ? StartFacade(economy) : StartFacade();
        const std::string what = withAccess ? "with access" : "without access";
        EXPECT_EQ(facade->GetStationCupSpawnerCost(0, 0), withAccess ? 11 : 100) << what;
        EXPECT_EQ(facade->GetStationMachineCost(0, 0), withAccess ? 22 : 20) << what;
        // The fallback is a fixed 100 and not the first station's price: with the document loaded
        // that price is 11, yet the bad pairs still answer 100.
        for (const auto& [station, spawner] : {std::pair{5, 0}, {-1, 0}, {0, 2}, {0, -1}})
            EXPECT_EQ(facade->GetStationCupSpawnerCost(station, spawner), 100) << what << station << spawner;
        // Machines fall back to 0 instead, so a caller cannot tell an unknown machine from one
        // whose stored cost is 0.
        for (const auto& [track, machine] : {std::pair{4, 0}, {-1, 0}, {0, 5}, {0, -1}})
            EXPECT_EQ(facade->GetStationMachineCost(track, machine), 0) << what << track << machine;
    }
    RestartEngine();
    // Cells from the middle of the built-in tables, where a mix-up of the two indices or a shift
    // by one would show as a different price.
    const Facade* facade = StartFacade();
    EXPECT_EQ(facade->GetStationCupSpawnerCost(2, 1), 1200);
    EXPECT_EQ(facade->GetStationMachineCost(2, 3), 3750);
}

// The expected values follow two rules. The test location switch takes the second entry's canShow
// and is on when there is no second entry. The ads switch is on when at least one entry can show,
// or when there is no list.
TEST_F(FacadeTest, InterstitialLocationsDecideTheTwoAdSwitches)
{
    struct Case
    {
        const char* locations;
        bool testLocationActive;
        bool adsEnabled;
    };
    // The last case separates the rules: the third entry turns ads on, but the second is false, so
    // the test location stays off even though a later entry can show.
    const Case cases[] = {
        {nullptr, true, true},
        // An empty list leaves the field absent.
        {"[]", true, true},
        {R"([{"canShow":false}])", true, false},
        {R"([{"canShow":false},{"canShow":true}])", true, true},
        {R"([{"canShow":true},{"canShow":false}])", false, true},
        {R"([{"canShow":false},{"canShow":false},{"canShow":true}])", false, true},
    };
    for (const Case& c : cases)
    {
        RestartEngine();
        const Facade* facade =
            StartFacade(c.locations ? Nest("adSettings.interstitialLocationSettings", c.locations)
                                    : std::string(R"({"adSettings":{}})"));
        const char* what = c.locations ? c.locations : "no locations";
        EXPECT_EQ(facade->GetTestLocationAdsActive(), c.testLocationActive) << what;
        EXPECT_EQ(facade->GetAdsEnabled(), c.adsEnabled) << what;
    }
}

// Seconds are whole numbers even though the answer is a float. The negative case settles the
// rounding: -1500 gives -1, where rounding down would give -2. Anything under a second, such as
// 999, gives 0.
TEST_F(FacadeTest, VipCooldownDropsTheMillisecondsTowardsZero)
{
    for (const auto& [ms, seconds] : {std::pair{1999, 1.f}, {-1500, -1.f}, {999, 0.f}, {181000, 181.f}})
    {
        RestartEngine();
        const Facade* facade =
            StartFacade(Nest("adRewardSettings.rvCashBooster2.cooldownAfterWatched", std::to_string(ms)));
        EXPECT_EQ(facade->GetCooldownAfterWatchedVIPRV(), seconds) << ms;
    }
}

// The document holds both values from the start, yet the facade withholds them until the GDPR and
// market accesses are installed. The same facade then changes its answers, so the accesses are
// looked up at each call and not once at start. Installing them with a null manager is enough.
TEST_F(FacadeTest, PrivacyLinkAndBaristaPackFollowTheirOwnAccess)
{
    const std::string json =
        R"({"gdpr":{"privacyPolicyLink":"https://example.org/privacy"},"iapSettings":{"baristaPackAB1":{"newPricePointShown":true}}})";
    Facade* facade = StartFacade(json);
    EXPECT_EQ(facade->GetPrivacyPolicyLink(), "");
    EXPECT_FALSE(facade->GetBaristaPack3Enabled());
    Zirodadu::InitialiseGDPRZirodadu(nullptr);
    Zirodadu::InitialiseMarketZirodadu(nullptr);
    EXPECT_EQ(facade->GetPrivacyPolicyLink(), "https://example.org/privacy");
    EXPECT_TRUE(facade->GetBaristaPack3Enabled());

    // Without the settings access at start there is no document to read.
    RestartEngine();
    // Both accesses are in place before this facade starts, so the empty answers below come from
    // the absent document alone.
    Zirodadu::InitialiseGDPRZirodadu(nullptr);
    Zirodadu::InitialiseMarketZirodadu(nullptr);
    facade = StartFacade();
    EXPECT_EQ(facade->GetPrivacyPolicyLink(), "");
    EXPECT_FALSE(facade->GetBaristaPack3Enabled());
}

// The belt's base value is multiplied by the document's speed. The other two skills receive their
// duration in minutes.
TEST_F(FacadeTest, StartAdjustsTheThreeSkillsFromTheDocument)
{
    struct Case
    {
        float beltBase;
        int baseConveyorSpeed;
        int durationLoopSpeed;
        int durationAutoCups;
        float beltAfter;
        float loopAfter;
        float autoAfter;
    };
    // A 0 in the document leaves the skill alone: the belt stays at 2 and a duration skill at 9.
    // Other durations are divided by 60000 towards zero, so 120000 gives 2, 61000 gives 1 and
    // -120000 gives -2. When that division yields 0, as for 59999 or -1, the skill gets 3 instead.
    const Case cases[] = {
        {2.f, 3, 120000, 61000, 6.f, 2.f, 1.f},
        {2.f, 0, 59999, 0, 2.f, 3.f, 9.f},
        {0.f, 5, 0, 59999, 0.f, 9.f, 3.f},
        {1.5f, 2, -120000, -1, 3.f, -2.f, 3.f},
    };
    for (const Case& c : cases)
    {
        RestartEngine();
        // Needed in each round, since the previous start wrote into these same objects and the
        // belt's factor would pile up. The 9 is no result of any duration here, so it marks a
        // skill left untouched.
        m_beltSpeed.baseValue = c.beltBase;
        m_loopSpeed.baseValue = 9.f;
        m_autoCup.baseValue = 9.f;
        StartFacade(R"({"gameplaySettings":{"conveyorBelt":{"baseConveyorSpeed":)" +
                    std::to_string(c.baseConveyorSpeed) +
                    R"(}},"adRewardSettings":{"rvLoopSpeed":{"durationLoopSpeed":)" +
                    std::to_string(c.durationLoopSpeed) + R"(},"rvAutoCups":{"durationAutoCups":)" +
                    std::to_string(c.durationAutoCups) + "}}}");
        EXPECT_EQ(m_beltSpeed.baseValue, c.beltAfter) << c.baseConveyorSpeed;
        EXPECT_EQ(m_loopSpeed.baseValue, c.loopAfter) << c.durationLoopSpeed;
        EXPECT_EQ(m_autoCup.baseValue, c.autoAfter) << c.durationAutoCups;
    }

    // Without the access, or without the sections, the skills stay as they are.
    for (const bool withAccess : {false, true})
    {
        RestartEngine();
        m_beltSpeed.baseValue = m_loopSpeed.baseValue = m_autoCup.baseValue = 4.f;
        if (withAccess)
            StartFacade("{}");
        else
            StartFacade();
        EXPECT_EQ(m_beltSpeed.baseValue, 4.f);
        EXPECT_EQ(m_loopSpeed.baseValue, 4.f);
        EXPECT_EQ(m_autoCup.baseValue, 4.f);
    }
}

// A server answer replaces the manager's document and sets loadedFromServer on the facade, but the
// accessors go on reading the one taken at start: 7 here, while the manager already holds 9.
TEST_F(FacadeTest, KeepsTheDocumentItTookAtStart)
{
    const Facade* facade = StartFacade(Nest("gameplaySettings.conveyorBelt.tapConveyorSpeed", "7"));
    EXPECT_FALSE(facade->loadedFromServer);
    settingstest::Answers answers;
    m_manager.GetGameSettingsSuccess(answers.With(ParseSettings(
        R"({"object_id":"settings","gameID":"tazzaroll","gameplaySettings":{"conveyorBelt":{"tapConveyorSpeed":9}}})")));
    EXPECT_EQ(m_manager.GetGameSettings()->gameplaySettings->conveyorBelt->tapConveyorSpeed, 9);
    EXPECT_TRUE(facade->loadedFromServer);
    EXPECT_EQ(facade->TapHoldSpeedMultiplier(), 7);
}

TEST_F(FacadeTest, OneFacadeLivesAcrossScenesAndALaterOneRemovesItsObject)
{
    m_beltSpeed.baseValue = 2.f;
    Facade* first = StartFacade(Nest("gameplaySettings.conveyorBelt.baseConveyorSpeed", "3"));
    EXPECT_EQ(Facade::instance.Get(), first);
    // A Ref tests false once its object is destroyed, which is how the removal is seen below; a
    // raw pointer would simply dangle.
    engine::Ref<engine::GameObject> secondObject = engine::GameObject::Create("second");
    secondObject->AddComponent<Facade>()->SetSkills(&m_loopSpeed, &m_autoCup, &m_beltSpeed);
    Step();
    EXPECT_FALSE(secondObject);
    EXPECT_EQ(Facade::instance.Get(), first);
    // The second facade was given the same skills. Had it adjusted them before removing itself,
    // the belt would read 2 * 3 * 3 = 18 and not 6.
    EXPECT_EQ(m_beltSpeed.baseValue, 6.f);

    // The object goes away during the next step, so the instance is checked only after it.
    engine::Destroy(first->gameObject());
    Step();
    EXPECT_EQ(Facade::instance.Get(), nullptr);
    // The destroyed facade no longer listens.
    settingstest::Answers answers;
    // Announces an update while no facade exists. There is nothing to compare: a handler left
    // registered would run on the destroyed facade.
    m_manager.GetGameSettingsSuccess(answers.With(ParseSettings(R"({"object_id":"settings"})")));
}

} // namespace
