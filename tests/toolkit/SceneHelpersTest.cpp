/*
 * Runs the scene-level helpers on the toolkit fixture: swapping models, stored preferences, offer
 * analytics, trigger forwarding, timed destruction and scene loading. Most helpers act on a frame
 * or a physics step, so the tests change the scene, call Step or StepSeconds, and then read what
 * has changed. Listeners append to local counters and lists, which show how often and in what
 * order events came. The sections of the longer tests share one scene.
 */
#include "ToolkitFixture.h"

#include "analytics/AnalyticParameterTypes.h"
#include "engine/input/Cursor.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/ui/Button.h"
#include "toolkit/helpers/Chunk.h"
#include "toolkit/helpers/ExecuteOnTrigger.h"
#include "toolkit/helpers/ExecuteOnTrigger2D.h"
#include "toolkit/helpers/HideCursor.h"
#include "toolkit/helpers/InGameRVOfferedAnalyticsButton.h"
#include "toolkit/helpers/KillMePlease.h"
#include "toolkit/helpers/ModelSwapper.h"
#include "toolkit/helpers/PlayerPrefsExtension.h"
#include "toolkit/helpers/SceneHelper.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace
{

using DEZarudiza::PlayerPrefsExtension;
using P = VTAnalytics::Analytics::AnalyticParameterTypes;

class SceneHelpersTest : public toolkittest::ToolkitTest
{
};

TEST_F(SceneHelpersTest, ModelSwapperReplacesOnlyWhenAskedTo)
{
    auto* slot = engine::GameObject::Create("Slot")->AddComponent<DEZarudiza::ModelSwapper>();
    auto* cup = engine::GameObject::Create("Cup");
    auto* mug = engine::GameObject::Create("Mug");
    int raised = 0;
    slot->ModelUpdatedEvent.AddListener([&] { ++raised; });

    // True means that a new copy was put in place and the event raised once. The counter follows
    // this through the whole test.
    EXPECT_TRUE(slot->UpdateModel(cup, false));
    engine::GameObject* first = slot->ModelInstance();
    ASSERT_NE(first, nullptr);
    EXPECT_NE(first, cup) << "a copy of the template";
    EXPECT_FALSE(slot->UpdateModel(cup, false)) << "the current template without force";
    EXPECT_EQ(slot->ModelInstance(), first);
    EXPECT_EQ(raised, 1);

    EXPECT_TRUE(slot->UpdateModel(cup, true));
    EXPECT_NE(slot->ModelInstance(), first);
    // No Step has run since the forced update, so the old copy must have left the slot within
    // UpdateModel itself.
    EXPECT_EQ(slot->transform()->childCount(), 1);
    EXPECT_TRUE(slot->UpdateModel(mug, false));
    // One event each for the first cup, the forced cup and the mug; the refused update added none.
    EXPECT_EQ(raised, 3);

    // False doesn't mean that nothing changed: a null template still removes the current model.
    EXPECT_FALSE(slot->UpdateModel(nullptr, true));
    EXPECT_EQ(slot->ModelInstance(), nullptr) << "the model is removed";
    EXPECT_EQ(raised, 3) << "and no event raised";
    EXPECT_EQ(slot->ShootingModelInstance(), nullptr);
}

TEST_F(SceneHelpersTest, LongAndBoolPreferences)
{
    // The first value is 2^53 + 1, which a double can't hold, so reading it back exactly rules out
    // a trip through floating point. The next two are the ends of the 64-bit range.
    for (std::int64_t value : {std::int64_t{9007199254740993}, std::numeric_limits<std::int64_t>::max(),
                               std::numeric_limits<std::int64_t>::min(), std::int64_t{-42}})
    {
        PlayerPrefsExtension::SetLong("long", value);
        EXPECT_EQ(PlayerPrefsExtension::GetLong("long", 7), value);
    }
    auto& prefs = engine::PreferenceStore::Current();
    // GetLong reads a stored string, and text that isn't wholly a 64-bit integer gives the
    // default: "12abc" is not read as 12, and 9223372036854775808 is one more than the maximum.
    for (const char* text : {"", "12abc", "9223372036854775808", "1.5"})
    {
        prefs.SetString("long", text);
        EXPECT_EQ(PlayerPrefsExtension::GetLong("long", 7), 7) << '"' << text << '"';
    }
    EXPECT_EQ(PlayerPrefsExtension::GetLong("missing", -3), -3);

    PlayerPrefsExtension::SetBool("flag", true);
    EXPECT_TRUE(PlayerPrefsExtension::GetBool("flag", false));
    // The flag is stored as an int. A stored 2 reads as false even though the default is true: the
    // default serves only when the key is absent.
    prefs.SetInt("flag", 2);
    EXPECT_FALSE(PlayerPrefsExtension::GetBool("flag", true)) << "only 1 is true";
    EXPECT_TRUE(PlayerPrefsExtension::GetBool("absent", true));
    EXPECT_FALSE(PlayerPrefsExtension::GetBool("absent", false));
}

TEST_F(SceneHelpersTest, OfferButtonReportsWhetherItWasPressed)
{
    for (bool pressed : {false, true})
    {
        auto* object = engine::GameObject::Create("Offer");
        auto* button = object->AddComponent<engine::Button>();
        auto* offer = object->AddComponent<DEZarudiza::InGameRVOfferedAnalyticsButton>();
        // The reward and the ad location are set before the first frame runs, and both have to
        // turn up in the event.
        offer->SetOfferReward("upgrade_speed");
        offer->SetAdLocation("upgrade_rv");
        Step();
        EXPECT_GE(offer->m_evKey, 0);
        if (pressed) button->Click();
        engine::Destroy(object);
        Step();
    }
    const auto events = Events(DEZarudiza::InGameRVOfferedAnalyticsButton::EVENT_NAME);
    // One event per offer, pressed or not: a press changes the flag in the event and doesn't add a
    // second one.
    ASSERT_EQ(events.size(), 2u);
    for (size_t i = 0; i < 2; ++i)
    {
        const auto& parameters = events[i].parameters;
        EXPECT_EQ(parameters.Find(P::GenericParameter<std::string>(0)->Name())->AsString(), "upgrade_speed");
        EXPECT_EQ(parameters.Find(P::GenericParameter<std::string>(1)->Name())->AsString(), "upgrade_rv");
        // Events come in the order of the loop above, so index 1 is the offer that was pressed.
        EXPECT_EQ(parameters.Find(P::GenericParameter<bool>(0)->Name())->AsBool(), i == 1);
    }
}

TEST_F(SceneHelpersTest, TriggerForwardersAtTheFixedStep)
{
    // 2D: a circle trigger meets a box; the enter is told once per overlap, to both sides.
    auto* zone = engine::GameObject::Create("Zone");
    auto* circle = zone->AddComponent<engine::CircleCollider2D>();
    circle->SetIsTrigger(true);
    auto* forwarder = zone->AddComponent<DEZarudiza::ExecuteOnTrigger2D>();
    forwarder->m_events = std::make_shared<DEZarudiza::Collider2DEvent>();
    std::vector<engine::Collider2D*> entered;
    forwarder->m_events->AddListener([&](engine::Collider2D* other) { entered.push_back(other); });
    auto* crate = engine::GameObject::Create("Crate");
    crate->transform()->SetLocalPosition({3.f, 0.f, 0.f});
    crate->transform()->SetLocalEulerAngles({0.f, 0.f, 45.f});
    auto* box = crate->AddComponent<engine::BoxCollider2D>();
    auto* other = crate->AddComponent<DEZarudiza::ExecuteOnTrigger2D>();
    other->m_events = std::make_shared<DEZarudiza::Collider2DEvent>();
    int otherEntered = 0;
    other->m_events->AddListener([&](engine::Collider2D*) { ++otherEntered; });

    // At x = 3 the nearest corner is at about 2.29, well away from the circle's edge at 0.5.
    StepSeconds(0.1);
    EXPECT_TRUE(entered.empty()) << "apart";
    // The turned box's corner reaches 0.707 towards the circle of radius 0.5.
    crate->transform()->SetLocalPosition({1.1f, 0.f, 0.f});
    StepSeconds(0.1);
    // The two touch while the centres are less than 0.5 + 0.707 = 1.207 apart, and 1.1 is. Without
    // the turn the box would end at 0.6 and miss the circle, so this also shows that the rotation
    // counts.
    EXPECT_EQ(entered, std::vector<engine::Collider2D*>{box});
    EXPECT_EQ(otherEntered, 1);
    // 1.3 is more than 1.207, so the overlap ends. Without a step taken here the return to 1.1
    // would continue the old overlap and raise no second enter.
    crate->transform()->SetLocalPosition({1.3f, 0.f, 0.f});
    StepSeconds(0.1);
    crate->transform()->SetLocalPosition({1.1f, 0.f, 0.f});
    StepSeconds(0.1);
    EXPECT_EQ(entered.size(), 2u) << "a new overlap after leaving";

    // 3D: the enter and exit lists with the other collider; the stay list is not set.
    auto* gate = engine::GameObject::Create("Gate");
    gate->transform()->SetLocalPosition({0.f, 0.f, 50.f});
    gate->AddComponent<engine::BoxCollider>()->SetIsTrigger(true);
    auto* trigger = gate->AddComponent<DEZarudiza::ExecuteOnTrigger>();
    trigger->m_onEnterEvents = std::make_shared<DEZarudiza::ColliderEvent>();
    trigger->m_onExitEvents = std::make_shared<DEZarudiza::ColliderEvent>();
    std::vector<std::string> trace;
    trigger->m_onEnterEvents->AddListener([&](engine::Collider* c)
                                          { trace.push_back("enter " + c->gameObject()->name()); });
    trigger->m_onExitEvents->AddListener([&](engine::Collider* c)
                                         { trace.push_back("exit " + c->gameObject()->name()); });
    auto* ball = engine::GameObject::Create("Ball");
    // The ball starts in the middle of the gate, so the enter comes from the first physics step
    // and not from a movement.
    ball->transform()->SetLocalPosition({0.f, 0.f, 50.f});
    ball->AddComponent<engine::BoxCollider>();
    // A kinematic body isn't pulled by gravity, so only the positions set here decide when the
    // ball is in the gate.
    ball->AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
    StepSeconds(0.1);
    ball->transform()->SetLocalPosition({0.f, 10.f, 50.f});
    StepSeconds(0.1);
    EXPECT_EQ(trace, (std::vector<std::string>{"enter Ball", "exit Ball"}));
}

TEST_F(SceneHelpersTest, CursorSelfDestructChunkAndScenes)
{
    EXPECT_TRUE(engine::Cursor::visible());
    engine::GameObject::Create("Cursor")->AddComponent<DEZarudiza::HideCursor>();
    Step();
    EXPECT_FALSE(engine::Cursor::visible());

    // A Ref turns false once its object is destroyed, which makes it usable for the check after
    // the end; a raw pointer would dangle.
    engine::Ref<engine::GameObject> doomed(engine::GameObject::Create("Doomed"));
    doomed->AddComponent<DEZarudiza::KillMePlease>(true, 0.5f);
    // 0.4 seconds fall short of the delay of 0.5, and the 0.2 that follow pass it.
    StepSeconds(0.4);
    EXPECT_TRUE(doomed);
    StepSeconds(0.2);
    EXPECT_FALSE(doomed);

    auto* chunk = engine::GameObject::Create("Chunk")->AddComponent<DEZarudiza::Chunk>();
    chunk->transform()->SetLocalPosition({5.f, 0.f, 0.f});
    chunk->transform()->SetLocalEulerAngles({0.f, 90.f, 0.f});
    chunk->SetEndPoint({0.f, 0.f, 2.f});
    // A quarter turn about y takes the local (0, 0, 2) to (2, 0, 0). Were the chunk's position
    // added as well, x would be 7.
    EXPECT_NEAR(chunk->EndPoint().x, 2.f, 1e-5f) << "turned, not moved";
    EXPECT_NEAR(chunk->EndPoint().z, 0.f, 1e-5f);

    // The scene has to be registered before it counts as valid or can be loaded. Its builder does
    // nothing, since only the bookkeeping is tested.
    engine::SceneManager::Register("Levels/HelperScene.unity", [](engine::Scene) {});
    EXPECT_TRUE(DEZarudiza::SceneHelper::IsSceneValid("Levels/HelperScene.unity"));
    EXPECT_FALSE(DEZarudiza::SceneHelper::LoadSceneByName("NoSuchScene", engine::LoadSceneMode::Additive));
    EXPECT_FALSE(DEZarudiza::SceneHelper::UnloadScene("Levels/HelperScene.unity")) << "not loaded";
    const auto names = DEZarudiza::SceneHelper::GetAllSceneNamesInBuildIndex();
    // The newest registration comes last, and its name is listed without folder and extension,
    // although the other calls here take the full path.
    EXPECT_EQ(names.back(), "HelperScene");
    EXPECT_TRUE(DEZarudiza::SceneHelper::LoadSceneByName("Levels/HelperScene.unity",
                                                         engine::LoadSceneMode::Additive));
    // The loaded state is read only after a frame has passed, and the unload below needs the scene
    // to be loaded: the same call returned false before.
    Step();
    EXPECT_TRUE(engine::SceneManager::Get().GetSceneByName("Levels/HelperScene.unity").isLoaded());
    EXPECT_TRUE(DEZarudiza::SceneHelper::UnloadScene("Levels/HelperScene.unity"));
    // Registration goes through a static call and not through the fixture, so the test takes back
    // its own entry. The checks above are EXPECTs, which carry on after a failure, so this line is
    // still reached.
    engine::SceneManager::Unregister("Levels/HelperScene.unity");
}

} // namespace
