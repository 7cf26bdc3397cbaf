/*
 * Follows levels from their lists to running scenes: which scenes a level and stage stand for, how
 * the scene handler places and unloads them, and how the game manager starts, restarts and
 * completes them. The data tests fill LevelDataLocal by hand and ask it directly. The flow tests
 * assemble the main scene's objects over a real progress manager and record raised events with
 * their frame numbers. Loading and unloading spread over frames, so the number of steps between
 * two checks is part of what is tested.
 */
#include "../core/SaveStoreFixture.h"

#include "core/facade/CoreAccess.h"
#include "core/facade/Zirodadu.h"
#include "core/gamecore/GameCoreAccess.h"
#include "core/gamecore/GameCoreEvents.h"
#include "core/progress/ProgressManager.h"
#include "core/stats/UseStatsManager.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "services/levels/GameManager.h"
#include "services/levels/LevelDataLocal.h"
#include "services/levels/LevelManager.h"
#include "services/levels/LevelOrderManager.h"
#include "services/levels/LevelScenes.h"
#include "services/levels/SceneHandler.h"
#include "services/levels/SceneRoot.h"
#include "services/levels/SimplePaletteManager.h"
#include "services/screens/GameScreens.h"
#include "services/screens/ScreenManager.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
using namespace VTGameCore;
using VTCore::Zirodadu;
using VTGameCore::Events::GameCoreEvents;

SceneReference Scene(const char* name)
{
    return SceneReference{name};
}

TEST(LevelOrderTest, ScenarioKeyCarriesLevelAndStage)
{
    const std::vector<std::tuple<int, int, std::string>> cases = {
        {0, 0, "l0s0"}, {3, 2, "l3s2"}, {12, 0, "l12s0"}};
    for (const auto& [level, stage, key] : cases)
        EXPECT_EQ(LevelOrderManager::GetSenarioKey(level, stage), key);
}

TEST(LevelOrderTest, LevelsPastTheEndRepeatTheLastBufferLevels)
{
    struct Case
    {
        int n, buffer, index, expected;
    };
    // With a buffer, an index past the end gives n - buffer + (index - n) % buffer: for 10 levels
    // and buffer 3, index 13 gives 7 + 0 = 7. With buffer 0 the whole list repeats, so 23 gives 3.
    // An index inside the list, like 4 of 5, is kept.
    for (const Case& c : {Case{10, 3, 10, 7},
                          {10, 3, 11, 8},
                          {10, 3, 12, 9},
                          {10, 3, 13, 7},
                          {10, 3, 14, 8},
                          {10, 0, 10, 0},
                          {10, 0, 23, 3},
                          {5, 2, 5, 3},
                          {5, 2, 6, 4},
                          {5, 2, 7, 3},
                          {5, 2, 4, 4}})
        EXPECT_EQ(LoopedLevelIndex(c.index, c.buffer, c.n), c.expected)
            << c.n << "/" << c.buffer << "/" << c.index;
    // A negative index and an empty list have no level to repeat. The empty list must be caught
    // before a modulo by its size.
    EXPECT_FALSE(LoopedLevelIndex(-1, 0, 5));
    EXPECT_FALSE(LoopedLevelIndex(0, 0, 0));
}

// Also serves the scene handler and palette tests further down, which need the engine but no game
// flow.
class LevelDataTest : public testsupport::EngineTest
{
protected:
    LevelDataLocal* Data() { return engine::GameObject::Create("Levels")->AddComponent<LevelDataLocal>(); }
};

TEST_F(LevelDataTest, ScenariosPerOrder)
{
    LevelDataLocal* data = Data();
    // Both lists are filled at once, with different scene names, so the names in a result show
    // which list the order type read.
    data->m_simpleList = std::make_shared<SimpleSceneListData>();
    data->m_simpleList->startScene = Scene("S");
    data->m_simpleList->levels = {{Scene("A"), nullptr}, {Scene("B"), nullptr}};
    data->m_multiList = std::make_shared<MultiSceneListData>();
    data->m_multiList->startScene = Scene("start");
    data->m_multiList->inbetweenScene = Scene("G");
    data->m_multiList->finalScene = Scene("final");
    data->m_multiList->levels = {{"c", {Scene("C1"), Scene("C2"), Scene("C3")}, nullptr}};

    data->SetOrder(OrderType::LEVELS);
    // The simple order puts the start scene before the level's one scene and adds nothing after
    // it.
    EXPECT_EQ(data->GetScenesInternal(1, 0), (std::vector<std::string>{"S", "B"}));
    EXPECT_EQ(data->GetLevelSizeInternal(1), 1);
    EXPECT_EQ(data->GetScenesInternal(2, 0), (std::vector<std::string>{"S", "A"})); // wraps

    data->SetOrder(OrderType::LEVELS_WITH_CHUNKS);
    // Chunks load the whole level together, so the stage makes no difference. The scene G stands
    // between neighbouring chunks, not next to the start or final scene.
    for (int stage : {0, 2})
        EXPECT_EQ(data->GetScenesInternal(0, stage),
                  (std::vector<std::string>{"start", "C1", "G", "C2", "G", "C3", "final"}));
    EXPECT_EQ(data->GetLevelSizeInternal(0), 3);

    data->SetOrder(OrderType::LEVELS_WITH_STAGES);
    // One stage is loaded at a time here, so start and final scene enclose C2 alone and G is not
    // used.
    EXPECT_EQ(data->GetScenesInternal(0, 1), (std::vector<std::string>{"start", "C2", "final"}));
    EXPECT_EQ(data->GetUniqueIdInternal(0, 1), "");
    // The local source has no scenes for these two orders and answers with an empty list.
    for (OrderType order : {OrderType::LEVELS_WITH_STAGE_WITH_CHUNKS, OrderType::OVERRIDE})
    {
        data->SetOrder(order);
        EXPECT_TRUE(data->GetScenesInternal(0, 0).empty());
    }
}

TEST_F(LevelDataTest, BufferIsClampedToTheList)
{
    LevelDataLocal* data = Data();
    data->m_simpleList = std::make_shared<SimpleSceneListData>();
    for (const char* name : {"L0", "L1", "L2", "L3", "L4"})
        data->m_simpleList->levels.push_back({Scene(name), nullptr});
    // A buffer larger than the list would begin the repeat at a negative level, 5 - 8 = -3. Held
    // to 5, it repeats the whole list, so level 5 is L0 again.
    data->m_loopedLevelBuffer = 8;
    data->SetOrder(OrderType::LEVELS);
    EXPECT_EQ(data->LoopedLevelBuffer(), 5);
    EXPECT_EQ(data->GetScenesInternal(5, 0), (std::vector<std::string>{"L0"}));
}

TEST_F(LevelDataTest, BadIndicesAndMissingListsLogAndAnswerNeutral)
{
    LevelDataLocal* data = Data();
    data->m_multiList = std::make_shared<MultiSceneListData>();
    // One level with one stage, so stage 1 is the first that does not exist.
    data->m_multiList->levels = {{"c", {Scene("C1")}, nullptr}};
    data->SetOrder(OrderType::LEVELS_WITH_STAGES);
    testsupport::LogCapture log;
    EXPECT_TRUE(data->GetScenesInternal(-1, 0).empty());
    EXPECT_TRUE(log.Contains("negative level", engine::LogLevel::Error));
    EXPECT_TRUE(data->GetScenesInternal(0, 1).empty());
    EXPECT_TRUE(log.Contains("has no stage 1", engine::LogLevel::Error));
    // Just the multi list was set, so this order finds no list to read and must report it instead
    // of reading a null pointer.
    data->SetOrder(OrderType::LEVELS);
    EXPECT_TRUE(data->GetScenesInternal(0, 0).empty());
    EXPECT_TRUE(log.Contains("simple list is not set", engine::LogLevel::Error));
}

TEST_F(LevelDataTest, SceneRootsChainEndToStart)
{
    for (const char* name : {"Chain-A", "Chain-B"})
        engine::SceneManager::Register(name,
                                       [](engine::Scene)
                                       {
                                           auto* root =
                                               engine::GameObject::Create("Root")->AddComponent<SceneRoot>();
                                           // Each scene is 10 long on z, so the place of the next
                                           // root shows how many scenes came before it.
                                           root->m_endPosition = engine::Vector3(0.f, 0.f, 10.f);
                                       });
    SceneHandler* handler = SceneHandler::Instance();
    int loaded = 0;
    // The two scenes are chained: the first root sits at 0, the second at the first one's end, 10,
    // and the next free place is 20.
    handler->LoadScenario(
        "chain", std::vector<std::string>{"Chain-A", "Chain-B"}, [&] { ++loaded; }, true, false);
    Step();
    ASSERT_EQ(loaded, 1);
    auto roots = handler->GetAllRootsForScenario("chain");
    ASSERT_EQ(roots.size(), 2u);
    EXPECT_FLOAT_EQ(roots[0]->transform()->position().z, 0.f);
    EXPECT_FLOAT_EQ(roots[1]->transform()->position().z, 10.f);
    EXPECT_FLOAT_EQ(handler->PositionForNextRoot().z, 20.f);

    int cleaned = 0;
    handler->UnloadAll([&] { ++cleaned; });
    // Right after the call the unload may or may not have begun. What must not happen is that the
    // callback has run while the first root is still alive and active.
    EXPECT_FALSE(roots[0].Get() && roots[0]->gameObject()->activeSelf() && cleaned);
    Step(2);
    EXPECT_EQ(cleaned, 1);
    // The references outlive the objects and turn empty, which shows that the roots were destroyed
    // and not just hidden.
    EXPECT_FALSE(roots[0].Get());
    EXPECT_FALSE(engine::SceneManager::Get().GetSceneByName("Chain-A").isLoaded());
    EXPECT_TRUE(handler->loadedSceneNames().empty());
    testsupport::LogCapture log;
    // After the unload the scenario is unknown; asking for it logs an error and gives an empty
    // list.
    EXPECT_TRUE(handler->GetAllRootsForScenario("chain").empty());
    EXPECT_TRUE(log.Contains("no scene roots", engine::LogLevel::Error));
}

// The main scene's level flow over a progress manager, with two one-scene levels.
class GameFlowTest : public savetest::SaveStoreTest
{
protected:
    // The order matters: the statistics need the save, the facade is given both, and the progress
    // manager is created once the core facade is ready. Screens and scenes are registered before a
    // test builds the flow that uses them.
    void Boot() override
    {
        SaveStoreTest::Boot();
        m_stats = std::make_unique<VTCore::UseStatsManager>();
        m_stats->Initialise(m_save.get());
        Zirodadu::InitialiseCoreZirodadu(m_save.get(), nullptr, m_stats.get(), nullptr, nullptr, nullptr,
                                         nullptr, nullptr, nullptr, nullptr);
        m_progress = std::make_unique<ProgressManager>();
        Zirodadu::InitialiseGameCoreZirodadu(nullptr, m_progress.get(), nullptr);
        Tazzaroll::RegisterGameScreens();
        for (const char* name : {"Flow-A", "Flow-B"})
            engine::SceneManager::Register(
                name, [](engine::Scene) { engine::GameObject::Create("Root")->AddComponent<SceneRoot>(); });
        // Events are noted as name and frame, such as "started@12", so one comparison covers both
        // their order and their timing.
        for (auto [event, name] : {std::pair{&GameCoreEvents::GameStarted, "started"},
                                   {&GameCoreEvents::GameRestarted, "restarted"},
                                   {&GameCoreEvents::GameplayLevelCompleted, "level completed"},
                                   {&GameCoreEvents::GameplayStageComplete, "stage complete"}})
            event->Add([this, name = std::string(name)]
                       { raised.push_back(name + "@" + std::to_string(engine::Time::frameCount())); });
        // Records scenes in the order their loading finished, which shows loads that were later
        // replaced.
        engine::SceneManager::Get().sceneLoaded.Add([this](engine::Scene scene, engine::LoadSceneMode)
                                                    { loads.push_back(scene.name()); });
    }
    void ShutDown() override
    {
        // Taken down in reverse order. The statistics hold a plain pointer to the save, so they go
        // before the base class shuts down.
        m_progress.reset();
        m_stats.reset();
        SaveStoreTest::ShutDown();
    }

    // What the main scene holds; stages > 1 gives every level that many scenes.
    GameManager* BuildFlow(int stages = 1)
    {
        // Objects stay inactive while they are put together, so components do not start before
        // their fields and neighbours are set.
        auto inactive = [](const char* name)
        {
            engine::GameObject* object = engine::GameObject::Create(name);
            object->SetActive(false);
            return object;
        };
        engine::GameObject* canvasObject = inactive("Canvas");
        auto* canvas = canvasObject->AddComponent<engine::Canvas>();
        engine::GameObject* order = inactive("Order");
        auto* data = order->AddComponent<LevelDataLocal>();
        LevelOrderManager* orderManager = order->AddComponent<LevelOrderManager>();
        // One stage gives two levels of one scene each. More stages give a single level that
        // repeats Flow-A, so tests that change the level use the first form.
        if (stages == 1)
        {
            data->m_simpleList = std::make_shared<SimpleSceneListData>();
            data->m_simpleList->levels = {{Scene("Flow-A"), nullptr}, {Scene("Flow-B"), nullptr}};
        }
        else
        {
            orderManager->m_order = OrderType::LEVELS_WITH_STAGES;
            data->m_multiList = std::make_shared<MultiSceneListData>();
            data->m_multiList->levels = {
                {"a", std::vector<SceneReference>(static_cast<std::size_t>(stages), Scene("Flow-A")),
                 nullptr}};
        }
        engine::GameObject* levels = inactive("Levels");
        levels->AddComponent<LevelManager>();
        engine::GameObject* gameObject = inactive("Game");
        auto* game = gameObject->AddComponent<GameManager>();
        game->m_canvas = canvas;
        // The game manager is activated last, when the canvas, the level order and the level
        // manager it works with are already up.
        for (engine::GameObject* object : {canvasObject, order, levels, gameObject})
            object->SetActive(true);
        return game;
    }

    static std::string CurrentScreen()
    {
        auto* screen = VTUserInterface::ScreenManager::Instance()->GetCurrentScreen();
        return screen ? std::string(screen->TypeName()) : "none";
    }
    static bool Loaded(const char* scene)
    {
        return engine::SceneManager::Get().GetSceneByName(scene).isLoaded();
    }
    // Gives the text an event would leave a number of frames from now. It reads the current frame,
    // so call it before stepping.
    std::string At(const char* name, int offset) const
    {
        return std::string(name) + "@" + std::to_string(engine::Time::frameCount() + offset);
    }

    std::unique_ptr<VTCore::UseStatsManager> m_stats;
    std::unique_ptr<ProgressManager> m_progress;
    std::vector<std::string> raised;
    std::vector<std::string> loads;
};

TEST_F(GameFlowTest, FirstLaunchLoadsLevelZeroStageZeroAndStartsInTheNormalCafe)
{
    Prefs().SetInt(GameManager::LOAD_EVENT_LEVEL_KEY, 1); // the last run ended in the event café
    Prefs().Save();
    GameManager* game = BuildFlow();
    EXPECT_EQ(CurrentScreen(), "StartScreen");
    // After the first frame the scenario is chosen and the event café flag is back to 0, but the
    // game has not started.
    Step();
    EXPECT_EQ(Prefs().GetInt(GameManager::LOAD_EVENT_LEVEL_KEY, -1), 0);
    EXPECT_EQ(LevelManager::Instance()->loadedScenarioKey().value_or(""), "l0s0");
    EXPECT_TRUE(raised.empty());
    Step();
    EXPECT_TRUE(Loaded("Flow-A"));
    EXPECT_EQ(engine::SceneManager::Get().GetActiveScene().name(), "Flow-A");
    EXPECT_EQ(CurrentScreen(), "GameScreen");
    ASSERT_EQ(raised.size(), 1u);
    // Compares the eight characters of "started@" and leaves the frame number open.
    EXPECT_EQ(raised[0].substr(0, 8), "started@");
    EXPECT_FALSE(game->reloadPending());
    EXPECT_EQ(m_stats->GetNumberOfPlaysThisBoot(), 1);
}

TEST_F(GameFlowTest, RestartAfterALevelChangeSwapsTheScenario)
{
    GameManager* game = BuildFlow();
    // Two frames bring the flow to a running level 0; the events from that start are then dropped.
    Step(2);
    raised.clear();
    Zirodadu::GameCore()->ProgressManager()->OverrideLevel(1);
    game->Restart();
    EXPECT_EQ(CurrentScreen(), "StartScreen");
    // The restart is announced in the frame of the call, before anything is unloaded.
    EXPECT_EQ(raised, (std::vector<std::string>{At("restarted", 0)}));
    // Worked out now because the frame number is read at the call: one frame goes to unloading the
    // old level, the next to starting the new one.
    const std::string startedAt = At("started", 2);
    Step();
    EXPECT_FALSE(Loaded("Flow-A"));
    EXPECT_EQ(LevelManager::Instance()->loadedScenarioKey().value_or(""), "l1s0");
    Step();
    EXPECT_TRUE(Loaded("Flow-B"));
    EXPECT_EQ(CurrentScreen(), "GameScreen");
    // The first entry is compared with itself, since it was checked above. What counts is the
    // second entry and that there is no third.
    EXPECT_EQ(raised, (std::vector<std::string>{raised[0], startedAt}));
}

TEST_F(GameFlowTest, RestartsWhileAReloadIsPendingFoldIntoIt)
{
    GameManager* game = BuildFlow();
    Step(2);
    loads.clear();
    raised.clear();
    game->Restart();
    // The second call comes in the same frame as the first, so it must not lead to a second load
    // of Flow-A.
    game->Restart(); // while unloading
    Step();
    Zirodadu::GameCore()->ProgressManager()->OverrideLevel(1);
    game->Restart(); // while the reload of level 0 runs: level 1 follows it
    // More frames than the two reloads need, so a surplus load or start would have time to appear.
    Step(8);
    EXPECT_EQ(loads, (std::vector<std::string>{"Flow-A", "Flow-B"}));
    EXPECT_TRUE(Loaded("Flow-B"));
    EXPECT_FALSE(Loaded("Flow-A"));
    int started = 0;
    for (const auto& r : raised)
        started += r.rfind("started@", 0) == 0;
    // The reload of level 0 was overtaken by the change to level 1, so it finishes without
    // announcing a start.
    EXPECT_EQ(started, 1);
    EXPECT_FALSE(game->reloadPending());
}

TEST_F(GameFlowTest, StageCompleteAtTheLastStageCompletesTheLevelFirst)
{
    GameManager* game = BuildFlow(2);
    Step(2);
    raised.clear();
    game->StageComplete(); // stage 0 of 2
    // Stage 0 is not the last, so no level completion is raised.
    EXPECT_EQ(raised, (std::vector<std::string>{At("stage complete", 0)}));
    EXPECT_EQ(CurrentScreen(), "LevelCompleteScreen");
    raised.clear();
    // Completing a stage moves the progress on by itself. The test stops here if it did not, since
    // the next call would not be at the last stage.
    ASSERT_EQ(Zirodadu::GameCore()->ProgressManager()->GetCurrentStage(), 1);
    game->StageComplete();
    // Both events fall in the same frame, so their order in the list is what tells listeners that
    // the level ended first.
    EXPECT_EQ(raised, (std::vector<std::string>{At("level completed", 0), At("stage complete", 0)}));
}

TEST_F(GameFlowTest, PackagedLevelFlowReachesTheLoadedStage)
{
    // Uses the objects the program builds for itself instead of BuildFlow, with the same two
    // frames up to the running stage.
    LevelScenes::BuildLevelFlow();
    Step(2);
    EXPECT_EQ(LevelManager::Instance()->loadedScenarioKey().value_or(""), "l0s0");
    EXPECT_TRUE(Loaded("Level-Cafe"));
    EXPECT_EQ(CurrentScreen(), "GameScreen");
    EXPECT_EQ(raised.size(), 1u);
}

} // namespace

namespace
{
TEST_F(LevelDataTest, PaletteCyclesByLevel)
{
    auto* palettes = VTGameCore::SimplePaletteManager::Instance();
    for (int i = 0; i < 3; ++i)
        palettes->m_palettes.push_back(std::make_shared<VTGameCore::SimplePaletteScriptable>());
    // Level 7 with three palettes gives 7 % 3 = 1. The pointers are compared, so an equal copy
    // would not pass.
    EXPECT_EQ(palettes->GetPaletteForLevel(7), palettes->m_palettes[1]);
    EXPECT_EQ(palettes->GetPaletteForLevel(2), palettes->m_palettes[2]);
    testsupport::LogCapture log;
    // A remainder of a negative level would be a negative index, so -1 has to be refused before
    // the lookup.
    EXPECT_EQ(palettes->GetPaletteForLevel(-1), nullptr);
    EXPECT_TRUE(log.Contains("no palette for level -1", engine::LogLevel::Error));
}

TEST_F(LevelDataTest, KeepSamePosRestartsWhereTheLastScenarioStarted)
{
    engine::SceneManager::Register(
        "Keep-A",
        [](engine::Scene) {
            // The scene ends 30 further on z, so a scenario's z tells its place in the chain: 0,
            // 30, 60.
            engine::GameObject::Create("Root")->AddComponent<SceneRoot>()->m_endPosition = {0.f, 0.f, 30.f};
        });
    SceneHandler* handler = SceneHandler::Instance();
    handler->m_sceneStartOffset = engine::Vector3(1.f, 0.f, 0.f);
    handler->LoadScenario("first", std::string("Keep-A"), {}, true, false);
    Step();
    // Joined to the end of the first scenario, so it starts at z 30, and a third in the chain
    // would start at 60.
    handler->LoadScenario("second", std::string("Keep-A"), {}, false, false);
    Step();
    EXPECT_FLOAT_EQ(handler->LastScenarioStartPosition().z, 30.f);
    handler->UnloadScenario("second", {});
    // The last argument asks for the position where the last scenario started. The second one is
    // being unloaded, yet its start at z 30 is still remembered.
    handler->LoadScenario("third", std::string("Keep-A"), {}, false, true);
    Step(2);
    auto roots = handler->GetAllRootsForScenario("third");
    ASSERT_EQ(roots.size(), 1u);
    EXPECT_FLOAT_EQ(roots[0]->transform()->position().z, 30.f);
    EXPECT_FLOAT_EQ(roots[0]->transform()->position().x, 2.f); // two start offsets along the chain
}
} // namespace

namespace
{
// A derived data type with a field of its own, so that typed requests have something to tell apart
// from the plain base object.
struct StageRecipe : VTGameCore::LevelDataObject
{
    int cups = 0;
};

TEST_F(LevelDataTest, DataOrderUsesFixedScenesAndTypedStageData)
{
    LevelDataLocal* data = Data();
    data->multiDataListData = std::make_shared<MultiDataListData>();
    data->multiDataListData->startScene = Scene("Start");
    data->multiDataListData->finalScene = Scene("Final");
    auto recipe = std::make_shared<StageRecipe>();
    // One level with two stages: the first holds a recipe, the second just the base type.
    data->multiDataListData->levels = {
        {"c0", nullptr, {recipe, std::make_shared<VTGameCore::LevelDataObject>()}}};
    data->SetOrder(OrderType::LEVELS_WITH_DATA);
    // In this order a level differs by its data, not its scenes, so level 4 and stage 1 still give
    // the same two scenes.
    EXPECT_EQ(data->GetScenesInternal(4, 1), (std::vector<std::string>{"Start", "Final"}));
    // The size counts the data entries, since the scene list says nothing about stages.
    EXPECT_EQ(data->GetLevelSizeInternal(0), 2);
    EXPECT_EQ(data->GetUniqueIdInternal(3, 0), "Start");
    EXPECT_EQ(data->GetLevelStageData<StageRecipe>(1, 0), recipe); // wrapped to level 0
    // The second stage exists but is not a StageRecipe, so the typed request gives null instead of
    // an object of the wrong type.
    EXPECT_EQ(data->GetLevelStageData<StageRecipe>(0, 1), nullptr);
    // One entry of another type is enough to refuse the typed array as a whole, so callers do not
    // get a partly filled one.
    EXPECT_FALSE(data->multiDataListData->levels[0].GetStageDataArray<StageRecipe>());
    // Level 5 wraps to the single level, as it does for the stage data.
    EXPECT_EQ(data->multiDataListData->GetClientId(5, 0), "c0");
}
} // namespace

namespace
{
TEST_F(LevelDataTest, ScenesWithoutRootsAreUnloadedWithTheirScenario)
{
    // The scene holds a plain object and no SceneRoot, so the handler cannot find it again through
    // its roots.
    engine::SceneManager::Register("Bare", [](engine::Scene) { engine::GameObject::Create("Prop"); });
    SceneHandler* handler = SceneHandler::Instance();
    handler->LoadScenario("bare", std::string("Bare"), {}, true, false);
    Step();
    // Makes sure that the scene really was loaded; otherwise the check after the unload would pass
    // without proving anything.
    ASSERT_TRUE(engine::SceneManager::Get().GetSceneByName("Bare").isLoaded());
    handler->UnloadScenario("bare", {});
    Step();
    EXPECT_FALSE(engine::SceneManager::Get().GetSceneByName("Bare").isLoaded());
    // The scenario itself has to be forgotten too, even though it had no roots to remove.
    EXPECT_FALSE(handler->HasScenario("bare"));
}
} // namespace
