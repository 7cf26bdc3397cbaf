/*
 * Checks the editor's data types and the sample components against small scenes built in code.
 * Plain data, such as palettes, registered assets and dropdown attributes, is examined right after
 * a direct call. Components that work over time are added to an object and advanced with Step,
 * after any input axes they read have been set.
 */
#include "devtools/editor/ConfigParams.h"
#include "devtools/editor/InspectorAttributes.h"
#include "devtools/editor/PrefabPaletteConfig.h"
#include "devtools/samples/FreeCamMouseLook.h"
#include "devtools/samples/SampleComponents.h"
#include "engine/core/Engine.h"
#include "engine/core/Resources.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "support/EngineTest.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

namespace
{
using engine::Vector3;

class EditorDataTest : public testsupport::EngineTest
{
protected:
    engine::InputSystem& Sys() { return Engine().System<engine::InputSystem>(); }
};

TEST_F(EditorDataTest, RemoveDuplicatedAssetsKeepsFirstOccurrencesInOrder)
{
    engine::Object* a = engine::GameObject::Create("A");
    engine::Object* b = engine::GameObject::Create("B");
    engine::Object* c = engine::GameObject::Create("C");
    Tundrabit::PrefabPaletteConfig palette;
    // The repeats of B and A are dropped and the order of first appearance stays: B, A, B, C, A, A
    // becomes B, A, C.
    palette.assetSets.push_back({"one", "Assets/One", {b, a, b, c, a, a}});
    // C is also in the first set and must survive here, because duplicates are removed within a
    // set and not across sets.
    palette.assetSets.push_back({"two", "Assets/Two", {c, c}});
    palette.assetSets.push_back({"empty", "", {}});
    palette.RemoveDuplicatedAssets();
    auto names = [](const Tundrabit::PrefabPaletteConfig::AssetSet& set)
    {
        std::vector<std::string> out;
        // The sets hold plain engine objects, so a cast is needed to reach the name. It cannot
        // give null here, since every asset in this test is a GameObject.
        for (const auto& asset : set.assets)
            out.push_back(dynamic_cast<engine::GameObject*>(asset.Get())->name());
        return out;
    };
    EXPECT_EQ(names(palette.assetSets[0]), (std::vector<std::string>{"B", "A", "C"}));
    EXPECT_EQ(names(palette.assetSets[1]), std::vector<std::string>{"C"});
    EXPECT_TRUE(palette.assetSets[2].assets.empty());
    EXPECT_FLOAT_EQ(palette.cellSizeFactor, 0.5f);
    EXPECT_TRUE(palette.displayNames);
}

TEST_F(EditorDataTest, ConfigAssetsLoadByTheirTypeName)
{
    auto params = std::make_shared<Tundrabit::ConfigParams>();
    params->dummmy1 = 2.5f;
    // The last part of the path is the type's qualified name, which Instance() relies on to find
    // the asset. Register before the first call to Instance().
    engine::Resources::RegisterAsset<Tundrabit::ConfigParams>("Configs/Tundrabit.ConfigParams", params);
    // Comparing addresses shows that the registered object itself is returned, not a copy.
    ASSERT_EQ(Tundrabit::ConfigParams::Instance(), params.get());
    EXPECT_FLOAT_EQ(Tundrabit::ConfigParams::Instance()->dummmy1, 2.5f);
}

TEST(InspectorAttributesTest, DropdownsNameWhereTheirOptionsComeFrom)
{
    const Tundrabit::DropdownAttribute own("GetOptions");
    EXPECT_EQ(own.Location, Tundrabit::DropdownAttribute::MethodLocation::PropertyClass);
    const Tundrabit::DropdownAttribute other(typeid(Tundrabit::Outter::Inner), "GetOptions");
    EXPECT_EQ(other.Location, Tundrabit::DropdownAttribute::MethodLocation::StaticClass);
    EXPECT_EQ(other.MethodOwnerType, std::type_index(typeid(Tundrabit::Outter::Inner)));
    EXPECT_EQ(Tundrabit::Outter::Inner::GetOptions().front(), "other class 1");
}

TEST_F(EditorDataTest, FreeCamClampsYAndWrapsXOnce)
{
    struct Case
    {
        float start, input, min, max, expected;
    };
    // The sum is wrapped by at most one turn and then clamped. 350 + 20 = 370 wraps to 10, while
    // -720 - 10 = -730 wraps only to -370 and is then clamped to -360.
    for (const Case& c : {Case{0, 100, -60, 60, 60},
                          {0, -100, -60, 60, -60},
                          {350, 20, -360, 360, 10},
                          {-350, -20, -360, 360, -10},
                          {-720, -10, -360, 360, -360},
                          {30, 0, -60, 60, 30}})
        EXPECT_FLOAT_EQ(Tundrabit::FreeCamMouseLook::ClampAngle(c.start + c.input, c.min, c.max), c.expected)
            << c.start << " + " << c.input;

    engine::GameObject* go = engine::GameObject::Create("FreeCam");
    auto* body = go->AddComponent<engine::Rigidbody>();
    go->transform()->SetLocalRotation(engine::Quaternion::Euler(Vector3(0, 90, 0)));
    auto* look = go->AddComponent<Tundrabit::FreeCamMouseLook>();
    // The axis values stay set for both steps below, so the second frame averages two equal
    // inputs.
    Sys().SetAxis(Tundrabit::FreeCamMouseLook::AXIS_X, 2.f);
    Sys().SetAxis(Tundrabit::FreeCamMouseLook::AXIS_Y, 20.f);
    Step();
    EXPECT_TRUE(body->freezeRotation());
    // The first frame averages with no old input: half of input x sensitivity.
    EXPECT_FLOAT_EQ(look->rotationX, 5.f);
    EXPECT_FLOAT_EQ(look->rotationY, 50.f);
    Step();
    // The second frame adds the full input: (2 + 2) / 2 times a sensitivity of 5 is 10, on top of
    // the 5 from the first frame. The same sum for Y gives 50 + 100 = 150, which the limit cuts to
    // 60.
    EXPECT_FLOAT_EQ(look->rotationX, 15.f);
    EXPECT_FLOAT_EQ(look->rotationY, 60.f); // clamped
    // The turn is applied on top of the starting rotation, so the heading is 90 + 15 = 105. Euler
    // angles read back from 0 to 360, so looking up by 60 shows as 300.
    const Vector3 euler = go->transform()->localRotation().eulerAngles();
    EXPECT_NEAR(euler.y, 105.f, 1e-3f);
    EXPECT_NEAR(euler.x, 300.f, 1e-3f); // 60 up about the left axis
}

TEST_F(EditorDataTest, BallLayerFollowsThePlayerInAndOut)
{
    auto* changer = engine::GameObject::Create("Zone")->AddComponent<Tundrabit::ChangeBallLayer>();
    changer->LayerOnEnter = 8;
    changer->LayerOnExit = 3;
    engine::GameObject* ball = engine::GameObject::Create("Ball");
    ball->SetTag("Player");
    auto* ballCollider = ball->AddComponent<engine::BoxCollider>();
    engine::GameObject* rock = engine::GameObject::Create("Rock");
    auto* rockCollider = rock->AddComponent<engine::BoxCollider>();

    // The handlers are called directly, so no physics step or real overlap is needed. The rock
    // lacks the Player tag and must keep layer 0.
    changer->OnTriggerEnter(ballCollider);
    changer->OnTriggerEnter(rockCollider);
    EXPECT_EQ(ball->layer(), 8);
    EXPECT_EQ(rock->layer(), 0);
    changer->OnTriggerExit(ballCollider);
    EXPECT_EQ(ball->layer(), 3);
}

TEST_F(EditorDataTest, SampleButtonsLogAndTheFlareHolderSpins)
{
    testsupport::LogCapture log;
    engine::GameObject* go = engine::GameObject::Create("Sample");
    auto* sample = go->AddComponent<Tundrabit::Test>();
    sample->FirstButton();
    EXPECT_TRUE(log.Contains("First Button Clicked!"));
    EXPECT_EQ(sample->GetOptions().back(), "this class 4");

    auto* flare = engine::GameObject::Create("Flare");
    flare->AddComponent<Tundrabit::RotateFlareHolder>();
    // A single long frame of 0.25 s keeps the expected turn simple: -15, -7.5 and -3 degrees
    // correspond to -60, -30 and -12 degrees a second.
    Step(1, 0.25f);
    // Quaternion products do not commute, so the order Y, X, Z is part of what is checked.
    const engine::Quaternion expected = engine::Quaternion::Euler(Vector3(0, -15, 0)) *
                                        engine::Quaternion::Euler(Vector3(-7.5f, 0, 0)) *
                                        engine::Quaternion::Euler(Vector3(0, 0, -3));
    // The angle between the rotations is compared rather than their components, because a
    // quaternion and its negative describe the same rotation.
    EXPECT_NEAR(engine::Quaternion::Angle(flare->transform()->rotation(), expected), 0.f, 0.05f);
}

} // namespace
