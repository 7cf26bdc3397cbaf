/*
 * Runs the developer overlays on a simulated engine and checks what they leave behind: text, GUI
 * elements, cell counts, the active flag and the game's progress. The first tests add one
 * component to a new object, advance the clock with Step and read the component's state back. The
 * heat map is fed both by direct calls and by simulated taps that need frames to arrive. The level
 * overrider needs more: its fixture boots the save store, hands stats and progress to the Zirodadu
 * facade, and then drives the overrider by loading an empty scene.
 */
#include "core/SaveStoreFixture.h"
#include "core/crypto/Base64.h"
#include "core/facade/Zirodadu.h"
#include "core/progress/ProgressManager.h"
#include "core/stats/UseStatsManager.h"
#include "core/stats/meminfo.h"
#include "devtools/overlays/FrameCounterWidget.h"
#include "devtools/overlays/HiddenOnPlay.h"
#include "devtools/overlays/LevelStageOverrider.h"
#include "devtools/overlays/MemoryReadout.h"
#include "devtools/overlays/TouchCounterRecorder.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Screen.h"
#include "engine/input/InputSimulator.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Text.h"
#include "services/levels/LevelDataLocal.h"
#include "services/levels/LevelLists.h"
#include "services/levels/LevelManager.h"
#include "services/levels/LevelOrderManager.h"
#include "support/EngineTest.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
using namespace Tundrabit;
using engine::GameObject;

// Adds nothing to the engine fixture; it only gives these tests a suite name of their own.
class OverlaysTest : public testsupport::EngineTest
{
};

TEST_F(OverlaysTest, TheFrameCounterAveragesItsLastThirtySamples)
{
    GameObject* object = GameObject::Create("FPS");
    auto* text = object->AddComponent<engine::Text>();
    auto* counter = object->AddComponent<FrameCounterWidget>();
    // The engine's clock moves with the frames: ten of 50 ms (20 per second), then frames of 25 ms.
    for (int i = 0; i < 10; ++i)
    {
        Step(1, 0.05f);
    }
    // A frame gives one sample, so the list is still short here and the average divides by 10, not
    // by 30.
    EXPECT_EQ(counter->m_fps.size(), 10u);
    EXPECT_EQ(text->text(), "FPS: 20");
    for (int i = 0; i < 20; ++i)
    {
        Step(1, 0.025f);
    }
    EXPECT_EQ(text->text(), "FPS: 33.33"); // (10 x 20 + 20 x 40) / 30
    Step(1, 0.025f);
    // The 31st sample pushes one out: (9 x 20 + 21 x 40) / 30 = 34.
    ASSERT_EQ(counter->m_fps.size(), FrameCounterWidget::MAX_SAMPLES);
    // New samples go in at the front. Nine samples of 20 are still held, so a 40 here means the
    // old ones sit at the back and leave from there.
    EXPECT_FLOAT_EQ(counter->m_fps.front(), 40.f);
    EXPECT_EQ(text->text(), "FPS: 34"); // the oldest 20 gave way
    // A frame in the same millisecond gives no sample instead of dividing by zero.
    Step(1, 0.0002f);
    EXPECT_EQ(counter->m_fps.size(), FrameCounterWidget::MAX_SAMPLES);
    EXPECT_EQ(text->text(), "FPS: 34");
}

TEST_F(OverlaysTest, HiddenOnPlayHidesItsObject)
{
    GameObject* object = GameObject::Create("Editor Only");
    object->AddComponent<HiddenOnPlay>();
    // No Step comes before this check: the object is hidden as soon as the component is added, not
    // on its first frame.
    EXPECT_FALSE(object->activeSelf());
}

TEST_F(OverlaysTest, TheMemoryReadoutDrawsItsFiguresAndButtons)
{
    // Set before the first pass because the buttons are placed from the bottom edge: 1280 - 35 -
    // 50 = 1195.
    engine::Screen::SetResolution(720, 1280);
    engine::Application::SetPlatform(engine::RuntimePlatform::Android);
    auto* readout = GameObject::Create("Memory")->AddComponent<test>();
    Step();
    const auto pass = engine::Gui::LastPass(readout);
    // Two buttons followed by ten lines of figures, so the figures are elements 2 to 11.
    ASSERT_EQ(pass.size(), 12u);
    EXPECT_EQ(pass[0].kind, engine::Gui::Element::Kind::Button);
    EXPECT_EQ(pass[0].text, test::GET_MEMINFO);
    EXPECT_EQ(pass[0].rect, engine::Rect(10.f, 1280.f - 35.f - 50.f, 280.f, 75.f));
    EXPECT_EQ(pass[1].text, test::GC_COLLECT);
    EXPECT_EQ(pass[1].rect, engine::Rect(315.f, 1195.f, 300.f, 75.f));
    EXPECT_EQ(pass[0].style.fontSize, 35);
    EXPECT_EQ(pass[2].text.rfind("memtotal: \t<color=cyan>", 0), 0u);
    EXPECT_TRUE(pass[2].style.richText);
    // Lines are 50 apart starting at y = 10, which puts the tenth at 460.
    EXPECT_EQ(pass[11].rect.y, 10.f + 50.f * 9);
    EXPECT_EQ(pass[11].text.rfind("Total Free: \t<color=lime>", 0), 0u);

    // A value that a reading replaces with zero or more, so the check below can tell a new reading
    // from the old one.
    VTCore::meminfo::minf.memtotal = -1;
    engine::Gui::PressButton(test::GET_MEMINFO);
    // The press is only acted on when the GUI runs again, in this frame.
    Step();
    EXPECT_GE(VTCore::meminfo::minf.memtotal, 0) << "the figures are read again";
    engine::InputSimulator().Key(engine::KeyCode::Escape);
    Step(2);
    EXPECT_TRUE(Engine().HasQuit());
}

TEST_F(OverlaysTest, TheHeatMapCountsCellsFromTheTopLeft)
{
    // With 5 x 10 cells a cell is 100 x 100 pixels, which the expected cell numbers below rely on.
    engine::Screen::SetResolution(500, 1000);
    auto* recorder = GameObject::Create("Heat Map")->AddComponent<TouchCounterRecorder>();
    // One byte per cell: 50 bytes make 17 groups of three, the last one padded, and 17 x 4 = 68
    // characters.
    EXPECT_EQ(recorder->GetBase64().size(), 68u) << "5 x 10 cells";
    struct Case
    {
        const char* name;
        float x, y; // pointer position, from the bottom left
        int cell;   // -1: not counted
    };
    // The height is flipped before the row is taken, and cell = row x 5 + column. The middle (250,
    // 500) gives row 5, column 2, so 27. A press at height 0 flips to 1000, which would be row 10,
    // one past the last. Column 5 must be refused too, or it would count in the first cell of the
    // next row.
    const Case cases[] = {
        {"bottom edge is off the grid", 250.f, 0.f, -1},  {"top edge is row 0", 0.f, 1000.f, 0},
        {"just above the bottom", 499.f, 1.f, 49},        {"middle", 250.f, 500.f, 27},
        {"right edge is off the grid", 500.f, 500.f, -1},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        recorder->ResetHeatMap();
        recorder->RecordMousePress(c.x, c.y);
        // Checks the other cells as well, so a press counted twice or in a neighbour fails.
        for (std::size_t i = 0; i < recorder->m_gridCounterData.size(); ++i)
            EXPECT_EQ(recorder->m_gridCounterData[i], static_cast<int>(i) == c.cell ? 1 : 0) << i;
    }
    // Outside callers give positions from the top; they count whether recording or not.
    recorder->StopHeatMap();
    recorder->UpdateCounter(0.f, 0.f);
    EXPECT_EQ(recorder->m_gridCounterData[0], 1);
    // UpdateCounter refreshes the stored text itself; nothing here calls GetBase64 first.
    const auto bytes = VTCore::Base64::Decode(recorder->m_base64);
    ASSERT_TRUE(bytes);
    EXPECT_EQ(static_cast<unsigned char>((*bytes)[0]), 1);
    // Cell 0 already holds 1. Without the reset the 256 presses would end at 1 instead of wrapping
    // round to 0.
    recorder->ResetHeatMap();
    for (int i = 0; i < 256; ++i)
        recorder->UpdateCounter(10.f, 10.f);
    EXPECT_EQ(recorder->m_gridCounterData[0], 0) << "256 presses read 0";
    recorder->m_recordGridSize = {0, -3};
    // A zero or negative size still leaves one cell, so the grid is not empty after validation.
    recorder->ValidateSettings();
    EXPECT_EQ(recorder->m_gridCounterData.size(), 1u);
}

TEST_F(OverlaysTest, TheHeatMapRecordsThePointerWhileStarted)
{
    engine::Screen::SetResolution(500, 1000);
    auto* recorder = GameObject::Create("Heat Map")->AddComponent<TouchCounterRecorder>();
    engine::InputSimulator mouse(engine::InputSimulator::Pointer::Mouse);
    // Taps are measured from the bottom: 950 is 50 from the top, so row 0, column 2, cell 2.
    mouse.Tap({250.f, 950.f});
    Step(2);
    EXPECT_EQ(recorder->m_gridCounterData[2], 0) << "not recording";
    recorder->StartHeatMap(false);
    mouse.Tap({250.f, 950.f});
    Step(2);
    EXPECT_EQ(recorder->m_gridCounterData[2], 1);
    EXPECT_EQ(recorder->m_base64, recorder->GetBase64());
    // Starting again also clears the counts: cell 2 held 1 before this call and reads 0 below.
    recorder->StartHeatMap(true);
    mouse.Tap({250.f, 950.f});
    Step(2);
    EXPECT_EQ(recorder->m_gridCounterData[2], 0) << "an outside caller gives the touches";
}

// The level order and the progress the overrider points, over the save store as the game boots it.
class LevelStageOverriderTest : public savetest::SaveStoreTest
{
protected:
    // The base boots first because the stats and the facade take m_save. The facade is given plain
    // pointers, so the fixture has to keep the stats and progress alive while a test runs.
    void Boot() override
    {
        SaveStoreTest::Boot();
        m_stats = std::make_unique<VTCore::UseStatsManager>();
        m_stats->Initialise(m_save.get());
        VTCore::Zirodadu::InitialiseCoreZirodadu(m_save.get(), nullptr, m_stats.get(), nullptr, nullptr,
                                                 nullptr, nullptr, nullptr, nullptr, nullptr);
        m_progress = std::make_unique<VTGameCore::ProgressManager>();
        VTCore::Zirodadu::InitialiseGameCoreZirodadu(nullptr, m_progress.get(), nullptr);
        // A scene that builds nothing, so loading it only triggers what happens on a scene change.
        engine::SceneManager::Register("Overrider-Empty", [](engine::Scene) {});
    }
    // Releases in the reverse order of Boot, so the stats, which were given the save, go before
    // the base shuts down.
    void ShutDown() override
    {
        m_progress.reset();
        m_stats.reset();
        SaveStoreTest::ShutDown();
    }
    // Builds two levels that share scene "B". The object stays inactive while it is filled, since
    // components on an active object start as they are added and would find no order type or list.
    void BuildOrder()
    {
        using VTGameCore::MultiSceneListData;
        GameObject* order = GameObject::Create("Order");
        order->SetActive(false);
        auto* data = order->AddComponent<VTGameCore::LevelDataLocal>();
        auto* manager = order->AddComponent<VTGameCore::LevelOrderManager>();
        manager->m_order = VTGameCore::OrderType::LEVELS_WITH_STAGES;
        data->m_multiList = std::make_shared<MultiSceneListData>();
        data->m_multiList->levels = {{"a", {{"A"}, {"B"}}, nullptr}, {"b", {{"B"}, {"C"}}, nullptr}};
        order->SetActive(true);
    }
    void LoadAScene()
    {
        engine::SceneManager::Get().LoadScene("Overrider-Empty");
        Step(4);
    }
    // The scene name is set after the component is added, which is early enough because the
    // overrider acts on a later scene load.
    LevelStageOverrider* Overrider(const char* scene)
    {
        auto* overrider = GameObject::Create("Overrider")->AddComponent<LevelStageOverrider>();
        overrider->debugScene = scene;
        return overrider;
    }

    std::unique_ptr<VTCore::UseStatsManager> m_stats;
    std::unique_ptr<VTGameCore::ProgressManager> m_progress;
};

TEST_F(LevelStageOverriderTest, TheFirstStageHoldingTheSceneInLevelThenStageOrder)
{
    BuildOrder();
    struct Case
    {
        const char* scene;
        bool found;
        int level, stage;
    };
    // "B" is in both levels and the earlier one wins. "b" is the name of a level, not a scene, and
    // is not found.
    for (const Case& c : {Case{"A", true, 0, 0}, Case{"B", true, 0, 1}, Case{"C", true, 1, 1},
                          Case{"Z", false, 0, 0}, Case{"b", false, 0, 0}})
    {
        SCOPED_TRACE(c.scene);
        // Starting from -1 shows that a failed search still writes 0 to both results.
        int level = -1, stage = -1;
        EXPECT_EQ(LevelStageOverrider::FindSceneLevelStage(c.scene, level, stage), c.found);
        EXPECT_EQ(level, c.level);
        EXPECT_EQ(stage, c.stage);
    }
}

TEST_F(LevelStageOverriderTest, ItWaitsForTheLevelOrderPointsTheProgressAndGoesAway)
{
    // The reference turns false once the object is destroyed. It is still true after the first
    // load, so a waiting overrider outlives the scene it was made in.
    const engine::Ref<GameObject> waiting(Overrider("C")->gameObject());
    LoadAScene();
    EXPECT_TRUE(waiting) << "no level order yet";
    BuildOrder();
    // Without this the next load would destroy the order along with the scene, and the overrider
    // would have nothing to search.
    engine::DontDestroyOnLoad(VTGameCore::LevelOrderManager::Instance()->gameObject());
    LoadAScene();
    EXPECT_FALSE(waiting);
    EXPECT_EQ(m_progress->CurrentLevel, 1);
    EXPECT_EQ(m_progress->CurrentStage, 1);

    // Moves the progress off the 1 and 1 just set, so that a leftover from the first overrider
    // cannot pass for a result.
    m_progress->OverrideLevel(0);
    m_progress->OverrideStage(0);
    const engine::Ref<GameObject> nowhere(Overrider("Z")->gameObject());
    LoadAScene();
    EXPECT_FALSE(nowhere) << "a scene in no stage changes nothing and the overrider still goes";
    EXPECT_EQ(m_progress->CurrentLevel, 0);
    EXPECT_EQ(m_progress->CurrentStage, 0);

    // A level manager would have to map the scene to a client id, which it cannot: nothing changes.
    const engine::Ref<GameObject> managed(Overrider("C")->gameObject());
    GameObject* levels = GameObject::Create("Levels");
    levels->AddComponent<VTGameCore::LevelManager>();
    engine::DontDestroyOnLoad(levels);
    LoadAScene();
    EXPECT_FALSE(managed);
    EXPECT_EQ(m_progress->CurrentLevel, 0);
}

} // namespace
