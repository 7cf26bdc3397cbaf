/*
 * Checks debug and helper graphics, mostly by the draw calls they leave behind. A test builds a
 * small scene, steps the engine, then picks from the last frame the calls issued without a
 * renderer and compares their mesh, matrix, material and part. Positions are checked by sending a
 * point of the unit shape through the matrix. Collider materials are static and shared, so a
 * colour set by one renderer shows on another's draws. The remaining tests read transforms, pixels
 * or material lists directly.
 */
#include "engine/ai/NavMesh.h"
#include "engine/core/Resources.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/rendering/Camera.h"
#include "engine/rendering/DrawCallRecorder.h"
#include "engine/rendering/Material.h"
#include "engine/rendering/Mesh.h"
#include "engine/rendering/MeshFilter.h"
#include "engine/rendering/MeshRenderer.h"
#include "engine/rendering/PrimitiveMesh.h"
#include "engine/rendering/RenderTexture.h"
#include "engine/rendering/Texture2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "support/EngineTest.h"
#include "toolkit/rendering/Billboard.h"
#include "toolkit/rendering/ColliderRenderUtility.h"
#include "toolkit/rendering/ColliderRenderer.h"
#include "toolkit/rendering/CollisionRenderer.h"
#include "toolkit/rendering/GraphicsUtils.h"
#include "toolkit/rendering/NavMeshRenderer.h"
#include "toolkit/rendering/Outline.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
using namespace DEZarudiza;
using engine::Color;
using engine::GameObject;
using engine::Vector3;

void ExpectNear(const Vector3& actual, const Vector3& expected)
{
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

class DebugRenderersTest : public testsupport::EngineTest
{
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        m_camera = GameObject::Create("Camera");
        m_camera->SetTag(engine::Camera::kMainCameraTag);
        m_camera->AddComponent<engine::Camera>();
        m_camera->transform()->SetPosition({0.f, 0.f, -20.f});
    }
    // This frame's draws without a renderer.
    static std::vector<engine::DrawCall> Immediate()
    {
        // Draws of an ordinary MeshRenderer carry their renderer and are left out. The list
        // describes the last frame, so a test has to Step after the change it wants to see.
        std::vector<engine::DrawCall> out;
        for (const auto& draw : engine::DrawCallRecorder::Current().lastFrame())
            if (!draw.renderer) out.push_back(draw);
        return out;
    }
    GameObject* m_camera = nullptr;
};

TEST_F(DebugRenderersTest, CollidersDrawAsTheirShapes)
{
    GameObject* root = GameObject::Create("Colliders");
    root->transform()->SetPosition({2.f, 0.f, 0.f});
    auto* box = GameObject::Create("Box", root->transform())->AddComponent<engine::BoxCollider>();
    box->SetCenter({1.f, 2.f, 3.f});
    box->SetSize({2.f, 4.f, 6.f});
    auto* sphere = GameObject::Create("Sphere", root->transform())->AddComponent<engine::SphereCollider>();
    sphere->SetRadius(2.f);
    sphere->SetIsTrigger(true);
    GameObject::Create("Capsule", root->transform())->AddComponent<engine::CapsuleCollider>();
    auto* meshCollider = GameObject::Create("Mesh", root->transform())->AddComponent<engine::MeshCollider>();
    auto ownMesh = engine::PrimitiveMesh::Create(engine::PrimitiveType::Quad);
    meshCollider->SetSharedMesh(ownMesh);
    root->AddComponent<ColliderRenderer>();
    Step();

    const auto draws = Immediate();
    ASSERT_EQ(draws.size(), 3u) << "the capsule is not drawn";
    // The box: the cube at its centre, scaled by its size.
    EXPECT_EQ(draws[0].mesh, ColliderRenderUtility::s_cube);
    // The root's x of 2 plus the centre's 1 gives 3. The cube's corner at 0.5 is scaled to half
    // the size, (1, 2, 3), and added to that centre, which gives (4, 4, 6).
    ExpectNear(draws[0].matrix.MultiplyPoint({0.f, 0.f, 0.f}), {3.f, 2.f, 3.f});
    ExpectNear(draws[0].matrix.MultiplyPoint({0.5f, 0.5f, 0.5f}), {4.f, 4.f, 6.f});
    EXPECT_EQ(draws[0].material, ColliderRenderUtility::s_material);
    // The sphere of diameter 1 at twice the radius, a trigger in its own material.
    EXPECT_EQ(draws[1].mesh, ColliderRenderUtility::s_sphere);
    // The scale is twice the radius, 4, so the surface point at 0.5 lies 2 from the centre; with
    // the root at x 2 that makes 4.
    ExpectNear(draws[1].matrix.MultiplyPoint({0.5f, 0.f, 0.f}), {4.f, 0.f, 0.f});
    EXPECT_EQ(draws[1].material, ColliderRenderUtility::s_triggerMaterial);
    EXPECT_EQ(draws[2].mesh, ownMesh);
    EXPECT_EQ(ColliderRenderUtility::s_material->color(), Color(0.f, 1.f, 0.f, 0.25f));
    EXPECT_EQ(ColliderRenderUtility::s_triggerMaterial->color(), Color(1.f, 1.f, 0.f, 0.25f));
    EXPECT_EQ(ColliderRenderUtility::s_material->GetFloat(ColliderRenderUtility::Z_BIAS), -1.f);
}

TEST_F(DebugRenderersTest, TwoRenderersInAFrameShareTheLastColours)
{
    for (const Color& colour : {Color(1.f, 0.f, 0.f, 0.5f), Color(0.f, 0.f, 1.f, 0.5f)})
    {
        GameObject* root = GameObject::Create("Colliders");
        GameObject::Create("Box", root->transform())->AddComponent<engine::BoxCollider>();
        root->AddComponent<ColliderRenderer>()->m_color = colour;
    }
    Step();
    const auto draws = Immediate();
    ASSERT_EQ(draws.size(), 2u);
    // A draw refers to the material and does not hold its colour, and both renderers write to the
    // same material. By the time the draws are read, the second renderer's blue has replaced the
    // red for both.
    for (const auto& draw : draws)
        EXPECT_EQ(draw.material->color(), Color(0.f, 0.f, 1.f, 0.5f));
}

TEST_F(DebugRenderersTest, WhatTouchesAnObjectIsDrawnWhileTheContactLasts)
{
    GameObject* floor = GameObject::Create("Floor");
    floor->transform()->SetPosition({0.f, -1.f, 0.f});
    floor->AddComponent<engine::BoxCollider>()->SetSize({10.f, 1.f, 10.f});
    // The component sits on the floor, yet the shape it draws is the ball's: it shows the
    // colliders that touch its object, not its own.
    floor->AddComponent<CollisionRenderer>();
    GameObject* ball = GameObject::Create("Ball");
    ball->transform()->SetPosition({1.f, 0.f, 0.f});
    ball->AddComponent<engine::SphereCollider>()->SetRadius(0.25f);
    ball->AddComponent<engine::Rigidbody>();
    // The floor's top is at -1 + 0.5 = -0.5, so the ball of radius 0.25 drops from 0 and rests
    // near -0.25. Two seconds leave ample time to land and settle.
    StepSeconds(2.0, 0.02f);
    const auto draws = Immediate();
    ASSERT_FALSE(draws.empty());
    EXPECT_EQ(draws.back().mesh, ColliderRenderUtility::s_sphere);
    ExpectNear(draws.back().matrix.MultiplyPoint({0.f, 0.f, 0.f}), ball->transform()->position());
    EXPECT_EQ(draws.back().material->color(), Color(1.f, 0.f, 0.f, 0.25f));
    engine::Destroy(ball);
    StepSeconds(0.1, 0.02f);
    EXPECT_TRUE(Immediate().empty());
}

TEST_F(DebugRenderersTest, AreaColours)
{
    struct Case
    {
        int area;
        Color colour;
    };
    // The channels of areas 1 and 63 are multiples of 63 over 255: 63 is 1 * 63, 189 is 3 * 63 and
    // 252 is 4 * 63. Area 0 has a colour outside that pattern, and the alpha is 0.5 in these three
    // cases.
    for (const Case& c :
         {Case{0, Color(0.f, 0.75f, 1.f, 0.5f)}, Case{1, Color(63 / 255.f, 63 / 255.f, 189 / 255.f, 0.5f)},
          Case{63, Color(252 / 255.f, 252 / 255.f, 252 / 255.f, 0.5f)}})
    {
        SCOPED_TRACE(c.area);
        const Color got = NavMeshRenderer::GetAreaColor(c.area);
        EXPECT_FLOAT_EQ(got.r, c.colour.r);
        EXPECT_FLOAT_EQ(got.g, c.colour.g);
        EXPECT_FLOAT_EQ(got.b, c.colour.b);
        EXPECT_FLOAT_EQ(got.a, c.colour.a);
    }
}

TEST_F(DebugRenderersTest, TheNavigationMeshHasASubMeshPerAreaInFirstSeenOrder)
{
    // Four triangles have the areas 3, 0, 3 and 5. The first and third share area 3 and are
    // gathered into sub-mesh 0, area 0 becomes sub-mesh 1, and the last triangle, of area 5,
    // becomes sub-mesh 2.
    engine::NavMesh::SetTriangulation(
        {{{0, 0, 0}, {1, 0, 0}, {0, 0, 1}, {1, 0, 1}}, {0, 1, 2, 1, 3, 2, 0, 2, 3, 2, 1, 0}, {3, 0, 3, 5}});
    GameObject* object = GameObject::Create("NavMesh");
    auto* filter = object->AddComponent<engine::MeshFilter>();
    // On an inactive object the new component is not enabled yet, so Reset can run first.
    // Activating the object then builds the mesh at once, which is why the checks below need no
    // Step.
    object->SetActive(false);
    auto* renderer = object->AddComponent<NavMeshRenderer>();
    renderer->Reset(); // the scene gives it its colours
    object->SetActive(true);
    EXPECT_EQ(renderer->m_subMeshIndexAreaMap, (std::vector<int>{3, 0, 5}));
    ASSERT_EQ(filter->sharedMesh(), renderer->m_navMesh);
    EXPECT_EQ(renderer->m_navMesh->name(), NavMeshRenderer::MESH_NAME);
    EXPECT_EQ(renderer->m_navMesh->GetTriangles(0), (std::vector<int>{0, 1, 2, 0, 2, 3}));
    EXPECT_EQ(renderer->m_navMesh->GetTriangles(2), (std::vector<int>{2, 1, 0}));
    EXPECT_EQ(renderer->SharedMaterial()->name(), NavMeshRenderer::DEFAULT_MATERIAL_NAME);
    Step();
    const auto draws = Immediate();
    ASSERT_EQ(draws.size(), 3u);
    for (std::size_t k = 0; k < draws.size(); ++k)
    {
        EXPECT_EQ(draws[k].part, static_cast<int>(k));
        // The colour comes from the properties of the draw itself, so areas can differ in colour
        // without a material for each.
        EXPECT_EQ(draws[k].properties.GetColor(NavMeshRenderer::COLOR),
                  NavMeshRenderer::GetAreaColor(renderer->m_subMeshIndexAreaMap[k]));
    }
    // Before the navigation system's next update the mesh is built again.
    engine::NavMesh::SetTriangulation({{{0, 0, 0}, {1, 0, 0}, {0, 0, 1}}, {0, 1, 2}, {7}});
    engine::NavMesh::Update();
    EXPECT_EQ(renderer->m_subMeshIndexAreaMap, (std::vector<int>{7}));
    object->SetActive(false);
    // Were the renderer still subscribed, this empty triangulation would replace the map and the 7
    // would be lost.
    engine::NavMesh::SetTriangulation({});
    engine::NavMesh::Update();
    EXPECT_EQ(renderer->m_subMeshIndexAreaMap, (std::vector<int>{7})) << "disabled, it no longer listens";
}

TEST_F(DebugRenderersTest, BillboardsFaceTheCameraAndHoldTheirSize)
{
    auto* billboard = GameObject::Create("Label")->AddComponent<Billboard>();
    billboard->transform()->SetPosition({0.f, 0.f, 5.f});
    billboard->m_useHandleSize = true;
    billboard->m_handleSizeScale = 0.5f;
    Step();
    ExpectNear(billboard->transform()->forward(), {0.f, 0.f, -1.f});
    // The camera is 25 away here and 50 away after the move, so holding the size on screen takes
    // twice the scale. The tolerance is one per cent.
    const float nearScale = billboard->transform()->localScale().x;
    billboard->transform()->SetPosition({0.f, 0.f, 30.f});
    Step();
    EXPECT_NEAR(billboard->transform()->localScale().x, nearScale * 2.f, nearScale * 0.01f)
        << "twice as far, twice the world size";
    billboard->m_flipForward = true;
    Step();
    ExpectNear(billboard->transform()->forward(), {0.f, 0.f, 1.f});

    engine::Destroy(m_camera);
    // Two steps make sure that a whole frame runs after the camera is gone. The size is then the
    // fixed 20, and 20 * 0.5 from m_handleSizeScale gives 10.
    Step();
    Step();
    // 20 without a main camera.
    ExpectNear(billboard->transform()->localScale(), {10.f, 10.f, 10.f});
}

TEST_F(DebugRenderersTest, RedrawingAnObjectDrawsEveryMaterialAndKeepsItsPlace)
{
    GameObject* root = GameObject::Create("Cup");
    root->transform()->SetPosition({5.f, 0.f, 0.f});
    GameObject* body = GameObject::Create("Body", root->transform());
    body->transform()->SetLocalPosition({0.f, 1.f, 0.f});
    body->AddComponent<engine::MeshFilter>()->SetSharedMesh(
        engine::PrimitiveMesh::Create(engine::PrimitiveType::Cube));
    std::vector<std::shared_ptr<engine::Material>> materials;
    for (int i = 0; i < 3; ++i)
        materials.push_back(std::make_shared<engine::Material>());
    body->AddComponent<engine::MeshRenderer>()->SetSharedMaterials(materials);
    Step();
    // The given position stands in for the root's own, so its x of 5 drops out, while the body's
    // offset below the root stays: (0, 0, 2) + (0, 1, 0) = (0, 1, 2).
    GraphicsUtils::DrawMeshRecursive(root, {0.f, 0.f, 2.f}, engine::Quaternion::identity(), Vector3::one(),
                                     nullptr);
    Step();
    auto draws = Immediate();
    ASSERT_EQ(draws.size(), 3u);
    for (int m = 0; m < 3; ++m)
    {
        EXPECT_EQ(draws[m].part, m);
        EXPECT_EQ(draws[m].material, materials[m]);
        ExpectNear(draws[m].matrix.MultiplyPoint({0.f, 0.f, 0.f}), {0.f, 1.f, 2.f});
    }
    const auto highlight = GraphicsUtils::DefaultMaterials::HighlightColored();
    GraphicsUtils::DrawMeshRecursive(root, engine::Matrix4x4::identity(), highlight, nullptr);
    Step();
    draws = Immediate();
    // Three draws again and not six, since a call counts for one frame. The override replaces the
    // material of each draw but does not merge them into one.
    ASSERT_EQ(draws.size(), 3u);
    for (const auto& draw : draws)
        EXPECT_EQ(draw.material, highlight);
    EXPECT_EQ(GraphicsUtils::DefaultMaterials::HighlightColored(), highlight) << "made once";
    EXPECT_EQ(GraphicsUtils::DefaultMaterials::HighlightOverlay()->shaderName(), GraphicsUtils::TEXT_SHADER);
}

TEST_F(DebugRenderersTest, RenderTargetReadBack)
{
    engine::RenderTexture target(4, 4);
    // Pixels are stored row by row, so row 1, column 1 of a target four wide is index 1 * 4 + 1 =
    // 5.
    target.pixels()[1 * 4 + 1] = Color(1.f, 0.f, 0.f, 1.f);
    engine::RenderTexture screen(1, 1);
    engine::RenderTexture::SetActive(&screen);
    engine::Texture2D texture(2, 2);
    GraphicsUtils::GetRTPixels(target, texture);
    // The texture is smaller than the target and receives an unscaled block from its origin, so
    // pixel (1, 1) matches pixel (1, 1).
    EXPECT_EQ(texture.GetPixel(1, 1), Color(1.f, 0.f, 0.f, 1.f));
    EXPECT_EQ(texture.GetPixel(0, 0), Color::clear());
    EXPECT_EQ(engine::RenderTexture::active(), &screen);
    // The active target is static while screen is local to this test, so the pointer has to let go
    // of it before it is destroyed.
    engine::RenderTexture::SetActive(nullptr);
}

TEST_F(DebugRenderersTest, TheOldOutlineAddsAndRemovesItsMaterials)
{
    // Both assets have to be registered before the component is added, because the outline appends
    // its materials right then, before any Step.
    engine::Resources::RegisterAsset(Outline::MASK_MATERIAL_PATH,
                                     std::make_shared<engine::Material>("Outline/Mask"));
    engine::Resources::RegisterAsset(Outline::FILL_MATERIAL_PATH,
                                     std::make_shared<engine::Material>("Outline/Fill"));
    GameObject* object = GameObject::Create("Cup");
    object->AddComponent<engine::MeshFilter>()->SetSharedMesh(
        engine::PrimitiveMesh::Create(engine::PrimitiveType::Cube));
    auto own = std::make_shared<engine::Material>();
    auto* renderer = object->AddComponent<engine::MeshRenderer>();
    renderer->SetSharedMaterial(own);
    auto* outline = object->AddComponent<Outline>();
    ASSERT_EQ(renderer->sharedMaterials().size(), 3u);
    EXPECT_EQ(renderer->sharedMaterials()[0], own);
    EXPECT_EQ(renderer->sharedMaterials()[1]->name(), Outline::MASK_INSTANCE_NAME);
    EXPECT_EQ(renderer->sharedMaterials()[2]->name(), Outline::FILL_INSTANCE_NAME);

    outline->SetOutlineMode(Outline::Mode::SilhouetteOnly);
    outline->SetOutlineColor(Color(1.f, 0.f, 0.f, 1.f));
    Step();
    EXPECT_EQ(outline->outlineFillMaterial->GetFloat("_OutlineWidth"), 0.f);
    EXPECT_EQ(outline->outlineFillMaterial->GetColor("_OutlineColor"), Color(1.f, 0.f, 0.f, 1.f));
    EXPECT_EQ(outline->outlineMaskMaterial->GetInt("_ZTest"), 4);
    EXPECT_EQ(outline->outlineFillMaterial->GetInt("_ZTest"), 5);

    outline->SetEnabled(false);
    // Disabling takes out the two added materials and leaves the object's own. Enabling again must
    // give three and not five, so the pair may not pile up.
    EXPECT_EQ(renderer->sharedMaterials(), (std::vector<std::shared_ptr<engine::Material>>{own}));
    outline->SetEnabled(true);
    EXPECT_EQ(renderer->sharedMaterials().size(), 3u);
}

} // namespace
