/*
 * Tests the gate that stops play while the device is offline, and the loop that asks it again at
 * intervals. The gate draws on the reachability, the settings document and three counters in the
 * save; when it blocks it shows a popup, and when it cannot show one it lets play go on. The
 * fixture connects save, canvas, popup template and gate through the facade, and each test then
 * chooses settings, counters and connection before it asks. Loop tests advance time in steps of
 * 0.1 s.
 */
#include "core/network/ForceConnectionLoop.h"
#include "core/network/NetworkSettingsManager.h"

#include "core/facade/CoreAccess.h"
#include "core/facade/Zirodadu.h"
#include "core/save/SaveDataManager.h"
#include "core/ui/CorePopupTemplates.h"
#include "core/ui/CoreUI.h"
#include "core/ui/CoreUIInterface.h"
#include "core/ui/PopUpForceConnection.h"
#include "engine/core/Application.h"
#include "engine/core/Object.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "settings/SettingsManagerFixture.h"
#include "support/EngineTest.h"

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>

using VTCore::Zirodadu;
using VTCore::Network::ForceConnectionLoop;
using VTCore::Network::NetworkSettingsManager;
using VTCore::Network::PopUpForceConnection;

namespace
{

// Reachability is static engine state, not part of the fixture, so a value set here stays until
// something sets it again.
void SetOnline(bool online)
{
    engine::Application::SetInternetReachability(
        online ? engine::NetworkReachability::ReachableViaCarrierDataNetwork
               : engine::NetworkReachability::NotReachable);
}

// The core as boot phase one leaves it: save store, core canvas with the framework's popup
// templates, the connection gate behind the core access, and a settings document.
class ConnectionGateTest : public testsupport::EngineTest
{
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        VTCore::CorePopupTemplates::Register();
        m_save.Initialise(nullptr);
        engine::GameObject* root = engine::GameObject::Create("UIRoot");
        m_ui = root->AddComponent<VTCore::CoreUIInterface>();
        // The gate needs both a canvas and a template path to show its popup. Without either it
        // lets play go on, and the blocking cases would fail.
        m_ui->m_canvas = engine::RectTransform::Create("CoreCanvas", root->transform())
                             ->gameObject()
                             ->AddComponent<engine::Canvas>();
        m_ui->m_prefabForceConnectionPopUp = VTCore::CorePopupTemplates::FORCE_CONNECTION_POPUP_PATH;
        m_coreUI.Initialise(m_ui);
        m_gate = std::make_unique<NetworkSettingsManager>(m_ui);
        // The facade receives plain pointers to members of the fixture, so these must exist and be
        // set up before this call.
        Zirodadu::InitialiseCoreZirodadu(&m_save, nullptr, nullptr, nullptr, nullptr, &m_coreUI, m_gate.get(),
                                         nullptr, nullptr, nullptr);
    }
    void TearDown() override
    {
        // Undoes the static offline state, which would otherwise carry over into the next test.
        SetOnline(true);
        EngineTest::TearDown();
    }

    // The document has to be in place before Initialise is given it. A test that skips this call
    // runs with no settings at all.
    void UseSettings(const std::string& json)
    {
        m_start.document = settingstest::ParseSettings(json);
        m_settings.Initialise(&m_start);
        Zirodadu::InitialiseGameSettingsZirodadu(&m_settings);
    }
    void SetCounters(int plays, int boots, int sessions)
    {
        m_save.SetInt("total_number_of_plays", "", plays);
        m_save.SetInt("stats_boot_count", "", boots);
        m_save.SetInt("stats_session_count", "", sessions);
    }
    // Returns null when no popup exists, which the tests use as the sign that nothing is shown.
    static PopUpForceConnection* Popup() { return engine::FindObjectOfType<PopUpForceConnection>(); }

    VTCore::SaveDataManager m_save;
    VTCore::CoreUIInterface* m_ui = nullptr;
    VTCore::CoreUI m_coreUI;
    std::unique_ptr<NetworkSettingsManager> m_gate;
    settingstest::StartingDocument m_start;
    VTGameSettings::GameSettingsManager m_settings;
};

struct GateCase
{
    // Test listings show the case by its name rather than its bytes.
    friend void PrintTo(const GateCase& c, std::ostream* out) { *out << c.name; }

    const char* name;
    bool online;
    const char* settings;
    int plays, boots, sessions;
    // Sets both expectations: true means the check returns false and a popup appears, false means
    // the opposite.
    bool blocks;
};

class GateCaseTest : public ConnectionGateTest, public ::testing::WithParamInterface<GateCase>
{
};

TEST_P(GateCaseTest, BlocksOnlyOfflineWhenEnabledAndEveryThresholdIsReached)
{
    const GateCase& c = GetParam();
    UseSettings(c.settings);
    SetCounters(c.plays, c.boots, c.sessions);
    SetOnline(c.online);
    // The callback is for the closing of the popup. It must not have run yet in either case: a
    // blocked player still sees the popup, and an admitted one never had any.
    bool closed = false;

    EXPECT_EQ(Zirodadu::Core()->CheckForConnectionToPlay([&] { closed = true; }), !c.blocks);
    Step();
    EXPECT_EQ(Popup() != nullptr, c.blocks);
    EXPECT_FALSE(closed);
}

constexpr const char* kEnabledAfterThree =
    R"({"forceConnectionSettings":{"enabled":true,"showAfterXGames":3,"showAfterXBoots":3,"showAfterXSessions":3}})";

// Thresholds count as reached when equal, and all three must be: 3, 3, 3 blocks, while a single 2
// among them lets play go on. Thresholds left out of the settings hold nothing back, so the last
// case blocks with every counter at 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, GateCaseTest,
    ::testing::Values(
        GateCase{"Online", true, kEnabledAfterThree, 9, 9, 9, false},
        GateCase{"NoSection", false, "{}", 9, 9, 9, false},
        GateCase{"Disabled", false, R"({"forceConnectionSettings":{"enabled":false}})", 9, 9, 9, false},
        GateCase{"TooFewGames", false, kEnabledAfterThree, 2, 3, 3, false},
        GateCase{"SecondBoot", false, kEnabledAfterThree, 3, 2, 3, false},
        GateCase{"TooFewSessions", false, kEnabledAfterThree, 3, 3, 2, false},
        GateCase{"ThirdBoot", false, kEnabledAfterThree, 3, 3, 3, true},
        GateCase{"ZeroThresholds", false, R"({"forceConnectionSettings":{"enabled":true}})", 0, 0, 0, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ConnectionGateTest, LetsPlayGoOnWhenThePopupCannotBeShown)
{
    UseSettings(R"({"forceConnectionSettings":{"enabled":true}})");
    SetOnline(false);

    m_ui->m_prefabForceConnectionPopUp.clear();
    EXPECT_TRUE(m_gate->CheckCanPlay({})) << "no template";

    // Restores the template, so that the missing canvas is the only reason left for the next
    // result.
    m_ui->m_prefabForceConnectionPopUp = VTCore::CorePopupTemplates::FORCE_CONNECTION_POPUP_PATH;
    m_ui->m_canvas = nullptr;
    EXPECT_TRUE(m_gate->CheckCanPlay({})) << "no canvas to show it on";

    engine::DestroyImmediate(m_ui->gameObject());
    EXPECT_TRUE(m_gate->CheckCanPlay({})) << "delegate destroyed";
}

TEST_F(ConnectionGateTest, WithoutSettingsPlayGoesOn)
{
    SetOnline(false);
    EXPECT_TRUE(m_gate->CheckCanPlay({}));
    // Separates the two questions: the device is offline, yet without settings the gate does not
    // block.
    EXPECT_TRUE(Zirodadu::Core()->IsAirplaneMode());
}

TEST_F(ConnectionGateTest, LoopShowsThePopupAtItsFirstCheckAndChecksAgainOnceItCloses)
{
    UseSettings(R"({"forceConnectionSettings":{"enabled":true}})");
    SetOnline(false);
    auto* loop = engine::GameObject::Create("ForceConnectionLoop")->AddComponent<ForceConnectionLoop>();

    // The first check comes after about 2 s: nothing at 1.9 s, a popup by 2.1 s.
    StepSeconds(1.9f, 0.1f);
    EXPECT_EQ(Popup(), nullptr);
    StepSeconds(0.2f, 0.1f);
    ASSERT_NE(Popup(), nullptr);
    EXPECT_TRUE(loop->windowUp);

    // While the popup is up the loop does not count.
    StepSeconds(5.f, 0.1f);
    EXPECT_EQ(loop->timer, 0.f);
    // Five seconds would have held two more checks at 2 s each. A single popup shows that none of
    // them opened another.
    EXPECT_EQ(engine::FindObjectsOfType<PopUpForceConnection>().size(), 1u);

    // Back online: the popup closes at its next check (1 s) plus its outro, and the loop checks
    // again straight away instead of waiting another time step.
    SetOnline(true);
    StepSeconds(1.5f, 0.1f);
    EXPECT_EQ(Popup(), nullptr);
    EXPECT_FALSE(loop->windowUp);
    EXPECT_LT(loop->timer, 0.5f);
}

TEST_F(ConnectionGateTest, LoopKeepsAskingWhileTheGateLetsPlayGoOn)
{
    UseSettings(R"({"forceConnectionSettings":{"enabled":true,"showAfterXGames":1}})");
    SetOnline(false);
    engine::GameObject::Create("ForceConnectionLoop")->AddComponent<ForceConnectionLoop>();

    // Covers the checks at about 2 s and 4 s. With 0 games against a threshold of 1 both let play
    // go on, and the loop must keep running after them.
    StepSeconds(4.5f, 0.1f);
    EXPECT_EQ(Popup(), nullptr);

    // The player finishes a game: the next check, at most 2 s later, blocks.
    m_save.SetInt("total_number_of_plays", "", 1);
    // The next check falls at about 6 s, inside the 6.5 s reached here, and now finds 1 game.
    StepSeconds(2.f, 0.1f);
    EXPECT_NE(Popup(), nullptr);
}

} // namespace
