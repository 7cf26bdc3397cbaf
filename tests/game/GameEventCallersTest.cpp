/*
 * Presses the café's purchase controls and compares the analytics events they cause, by name,
 * order and parameters, with what each purchase should report. SetUp starts the café first and
 * creates the recorder last, so nothing sent during start-up is in its list. The helpers find or
 * build a control, the test acts on it, and the recorded events are read back straight after the
 * call without stepping a frame. The station and finished-café tests also count the game core's
 * own stage and level events, which are raised separately from analytics.
 */
#include "CafeFixture.h"

#include "core/gamecore/GameCoreEvents.h"
#include "core/progress/ProgressManager.h"
#include "engine/core/Engine.h"
#include "engine/packages/shareddata/SharedValue.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "game/events/GameEventManager.h"
#include "game/progression/CupUpgradePanelController.h"
#include "game/progression/MachineUpgradeButtonController.h"
#include "game/progression/SkillsController.h"
#include "game/progression/SkillsManager.h"
#include "game/progression/UpgradeButton.h"
#include "game/progression/UpgradeMachinePanelController.h"
#include "game/settings/Skill.h"
#include "game/simulation/Machine.h"
#include "game/simulation/UnlockableMachineController.h"
#include "game/ui/CheckPurchase.h"
#include "game/ui/ShopController.h"
#include "game/ui/TabController.h"
#include "game/ui/UIManager.h"
#include "support/RecordingAnalytics.h"

#include <cmath>
#include <functional>
#include <memory>

namespace gametest
{
namespace
{

using Tazzaroll::GameManagerInGame;
using Tazzaroll::ShopController;
using Tazzaroll::UIManager;
using VTCore::Variant;

// The café past its intro with the scene's event manager, a progress manager behind the game
// core and the recording analytics manager: the game's own controls are driven and the events
// they cause are read back.
class GameEventCallersTest : public CafeTest
{
protected:
    // The progress manager must exist before the café starts, because the game core is given a
    // plain pointer to it. The scrollable UI is opened and one frame is run before the recorder is
    // created, so events from those steps are not recorded either.
    void SetUp() override
    {
        CafeTest::SetUp();
        m_progress = std::make_unique<VTGameCore::ProgressManager>();
        VTCore::Zirodadu::InitialiseGameCoreZirodadu(nullptr, m_progress.get(), nullptr);
        StartCafePastIntro();
        UIManager::instance->ToggleScrollableUI(true);
        Step(1, DT);
        analytics = std::make_unique<testsupport::RecordingAnalytics>();
    }
    // Zirodadu is reset while m_progress is still alive. Freeing the manager first would leave the
    // game core with a pointer to a destroyed object.
    void TearDown() override
    {
        analytics.reset();
        VTCore::Zirodadu::Reset();
        m_progress.reset();
        CafeTest::TearDown();
    }

    // Gives an empty optional for a missing key, so a comparison with an expected value fails as a
    // normal mismatch and no null pointer is dereferenced.
    static std::optional<Variant> Param(const testsupport::RecordedEvent& event, const std::string& key)
    {
        const Variant* found = event.parameters.Find(key);
        if (!found) return std::nullopt;
        return *found;
    }

    GameManagerInGame& Game() { return *GameManagerInGame::instance; }
    ShopController& Shop() { return *UIManager::instance->ShopController; }

    // Looks a line up by its baseKeyName and returns a reference to the panel's own button, so a
    // purchase through it changes the live café. An unknown name throws, which ends the test as a
    // failure.
    Tazzaroll::UI::Upgrades::UpgradeButton& Line(const std::string& name)
    {
        for (const auto& line : UIManager::instance->m_machineUpgradePanelController
                                    ->m_cupUpgradePanelController->m_upgradeButtons)
            if (line->baseKeyName == name) return *line;
        throw std::runtime_error("no line " + name);
    }

    // Brings the machine bar of track 0 into a usable state: the station's machines are unlocked
    // first, then the panel is refreshed, its tab is opened and one frame runs before the bars are
    // searched. These steps can send events of their own, so the caller empties the recorder
    // afterwards.
    Tazzaroll::MachineUpgradeButtonController& FirstBar()
    {
        auto& panel = *UIManager::instance->m_machineUpgradePanelController;
        // Empty slots and machines that are already unlocked are skipped, so no machine is
        // unlocked twice.
        for (const auto& button : Track(0).stationMachineUnlocks)
            if (button && !button->isUnlocked) button->UnlockMachine();
        panel.UpdatePanel();
        UIManager::instance->m_tabController->OnClickTab(1);
        Step(1, DT);
        for (const auto& bar : panel._machineUpgradeBarControllers)
            if (bar && bar->LinkedTrackIndex() == 0) return *bar;
        throw std::runtime_error("no machine bar");
    }

    // Builds a skill window from bare objects instead of opening the one in the scene. The row
    // needs its skill and price text before LoadSkillData reads it, and the skill's level must be
    // set before this call, since the window's price is worked out from it here.
    Tazzaroll::SkillsController& SkillWindow(const std::shared_ptr<Tazzaroll::Skill>& skill)
    {
        auto& window = *engine::GameObject::Create("Skills")->AddComponent<Tazzaroll::SkillsController>();
        window.coffeeCoinPrice = engine::GameObject::Create("Price")->AddComponent<engine::Text>();
        engine::GameObject* object = engine::GameObject::Create("Row");
        auto* row = object->AddComponent<Tazzaroll::SkillUpgradeButtonController>();
        row->m_skill = skill;
        row->m_coffeeCoinPrice =
            engine::GameObject::Create("Price", object->transform())->AddComponent<engine::Text>();
        window.LoadSkillData(*row);
        return window;
    }

    std::unique_ptr<VTGameCore::ProgressManager> m_progress;
    std::unique_ptr<testsupport::RecordingAnalytics> analytics;
};

// The cases run one after another in the same café, so levels and balances changed by one case
// carry over to the next.
TEST_F(GameEventCallersTest, EachControlSendsItsEvent)
{
    // Both balances are set high so that the upgrade cases are not refused for lack of funds.
    Game().money->SetValue(1e7f);
    Game().coffeeCoins->SetValue(10000);
    using Params = std::vector<std::pair<std::string, Variant>>;
    // The expected parameters come back from act instead of standing in the table, because prices
    // and levels are known only when the case runs, and some must be read before the purchase and
    // others after it.
    struct Case
    {
        const char* label;
        // Acts and returns the parameters expected of the first event.
        std::function<Params()> act;
        // Names are compared as a whole list, so an extra event fails the case as well as a
        // missing one. An empty list means that nothing may be sent.
        std::vector<std::string> names;
    };
    const std::vector<Case> cases{
        {"station upgrade line",
         [&]
         {
             auto& line = Line("New Cup Speed");
             // The price is taken before the purchase, which may change it, while currentLevel
             // below is read afterwards, so the event has to carry the new level. With the default
             // rounding mode nearbyint takes halves to the even number: 2.5 gives 2 and 3.5 gives
             // 4.
             const int cost = static_cast<int>(std::nearbyint(line.price));
             line.TryToUpgrade();
             return Params{{"generic_string_2", Variant("button_type")},
                           {"generic_string_3", Variant(line.upgradeType)},
                           {"generic_int_0", Variant(cost)},
                           {"generic_int_1", Variant(int{line.currentLevel})}};
         },
         {"upgrades"}},
        {"machine upgrade bar",
         [&]
         {
             auto& bar = FirstBar();
             // Drops whatever FirstBar caused, so that only the purchase below is compared.
             analytics->events.clear();
             // Read before the purchase: a machine at level 3 must be at 4 afterwards, and the
             // event must report 4.
             const int level = bar.machineToUpgrade->currentMachineLevel;
             const int cost = static_cast<int>(std::nearbyint(bar.nextUpgradePrice));
             bar.TryPurchaseUpgrade();
             EXPECT_EQ(bar.machineToUpgrade->currentMachineLevel, level + 1);
             return Params{{"generic_string_3", Variant("machine_upgrade")},
                           {"generic_int_0", Variant(cost)},
                           {"generic_int_1", Variant(level + 1)}};
         },
         {"upgrades"}},
        {"skill window",
         [&]
         {
             // A skill at level 5 costs 5 coins a level step and reports the level it was bought at.
             auto skill = Tazzaroll::SkillsManager::instance->speedBoostDuration;
             // Set before the window is built, since the price is five times the step: a step of
             // 10 would make it 50.
             skill->currentLevel = 5;
             auto& window = SkillWindow(skill);
             const int step = Tazzaroll::SkillsManager::instance->priceAddedToUpgradeSkillPerLevel;
             EXPECT_EQ(window.currentPrice, 5 * step);
             window.TryPurchaseUpgradeSkill();
             // The saved level is already 6 although the event carries 5, so the two must not be
             // read from the same place after the purchase.
             EXPECT_EQ(Engine().Prefs().GetInt(skill->name), 6);
             return Params{{"generic_string_2", Variant("Skill")},
                           {"generic_string_3", Variant(skill->name)},
                           {"generic_int_0", Variant(5 * step)},
                           {"generic_int_1", Variant(5)}};
         },
         {"upgrades"}},
        {"small coin pack",
         [&]
         {
             // Coin packs share one event name, and the price and the number of coins tell them
             // apart.
             Shop().PurchaseCoffeeCoinPackSmall();
             return Params{{"generic_float_0", Variant(4.99f)}, {"generic_int_1", Variant(int{10})}};
         },
         {"premium_currency"}},
        {"mega coin pack",
         [&]
         {
             Shop().PuchaseCoinPack(ShopController::CoffeeCoinPackSize::mega);
             return Params{{"generic_float_0", Variant(49.99f)}, {"generic_int_1", Variant(int{150})}};
         },
         {"premium_currency"}},
        {"mini coin pack from a video",
         [&]
         {
             Shop().PurchaseCoffeeCoinPackMini();
             return Params{};
         },
         {}},
        {"large drink pack",
         [&]
         {
             // Packs other than coins use their own item id as the event name, so the price is the
             // only parameter compared besides level and stage.
             Shop().PurchaseDrinkPackLarge();
             return Params{{"generic_float_0", Variant(0.99f)}};
         },
         {"tazzaroll_tall_01"}},
        {"extra-large drink pack",
         [&]
         {
             Shop().PurchaseDrinkPackXLarge();
             return Params{{"generic_float_0", Variant(2.99f)}};
         },
         {"tazzaroll_x_tall_01"}},
        {"café-owner pack",
         [&]
         {
             Shop().WaitPurchaseCafeOwnerPack();
             return Params{{"generic_float_0", Variant(1.99f)}};
         },
         {"tazzaroll_cafe_owner_pack01"}},
        {"barista pack",
         [&]
         {
             Shop().WaitPurchaseBaristaPack();
             return Params{{"generic_float_0", Variant(4.99f)}};
         },
         {"tazzaroll_barista_pack_01"}},
    };
    for (const Case& c : cases)
    {
        analytics->events.clear();
        const Params expected = c.act();
        // A fatal check, because events[0] is read below and does not exist when nothing was sent.
        ASSERT_EQ(analytics->Names(), c.names) << c.label;
        if (c.names.empty()) continue;
        for (const auto& [key, value] : expected)
            EXPECT_EQ(Param(analytics->events[0], key), value) << c.label << " " << key;
        // Level and stage are compared for each case that sends an event, against the café and the
        // station selected after the purchase.
        EXPECT_EQ(Param(analytics->events[0], "game_level_value"), Variant(int{Game().levelNo})) << c.label;
        EXPECT_EQ(Param(analytics->events[0], "game_stage_value"), Variant(int{Game().GetSelectedTrackNo()}))
            << c.label;
    }
}

// One purchase must give a single stage start and two events in a fixed order, the unlock before
// the end of the stage.
TEST_F(GameEventCallersTest, BuyingAStationStartsItsStageOnceAndReportsIt)
{
    ASSERT_GE(Game().tracks.size(), 2u);
    int started = 0;
    VTGameCore::Events::GameCoreEvents::GameStageStarted.Add([&] { ++started; });
    const auto& buttons = UIManager::instance->trackUnlockPurchaseControllers;
    // Read before the purchase. It falls back to 0 when there is no second button or its slot is
    // empty, and the event is then expected to report 0 too.
    const int cost = buttons.size() > 1 && buttons[1] ? buttons[1]->cost : 0;
    Game().PurchaseTrack(1);
    EXPECT_EQ(started, 1);
    ASSERT_EQ(analytics->Names(), (std::vector<std::string>{"station_unlock", "stage_end"}));
    EXPECT_EQ(Param(analytics->events[0], "generic_int_0"), Variant(cost));
    // The unlock event carries the trackID of the station just bought, not the index 1 given to
    // PurchaseTrack.
    EXPECT_EQ(Param(analytics->events[0], "game_stage_value"), Variant(int{Track(1).trackID}));
}

// Stage starts must not depend on the analytics side: with the event manager gone the purchase
// still raises GameStageStarted once and sends nothing.
TEST_F(GameEventCallersTest, WithoutTheEventManagerAStationPurchaseStillStartsItsStage)
{
    // Destroyed at once, not at the end of a frame, so that instance is already empty when the
    // purchase runs.
    engine::Engine::Instance().DestroyImmediate(Tazzaroll::Events::GameEventManager::instance.Get());
    ASSERT_FALSE(Tazzaroll::Events::GameEventManager::instance);
    int started = 0;
    VTGameCore::Events::GameCoreEvents::GameStageStarted.Add([&] { ++started; });
    Game().PurchaseTrack(1);
    EXPECT_EQ(started, 1);
    EXPECT_TRUE(analytics->events.empty());
}

// The purchase and the finished-café screen are two steps of one ending. Together they may raise
// LevelCompleted once and send one level_end, followed by one stage_end.
TEST_F(GameEventCallersTest, FinishingTheCafeReportsTheLevelEndOnce)
{
    int completed = 0;
    VTGameCore::Events::GameCoreEvents::LevelCompleted.Add([&] { ++completed; });
    Game().PurchaseTrack(Game().LevelStationCount);
    UIManager::instance->ShowFinishedCafeScreen();
    EXPECT_TRUE(UIManager::instance->metaWindows().showedFinishedCafeScreenBefore());
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(analytics->Names(), (std::vector<std::string>{"level_end", "stage_end"}));
}

} // namespace
} // namespace gametest
