/*
 * Builds small objects with an outline component, steps the engine and reads the recorded draw
 * calls of the last frame, so the outline is judged by what is drawn. The outline sits on a root
 * object while the renderer is on its child. Drawing needs a mask and a fill material registered
 * as resources beforehand, and one test leaves them out on purpose. The mesh is shared by the
 * objects of a test, which makes the one-time smoothing of its normals visible.
 */
#include "core/outline/MeshOutline.h"
#include "engine/core/Resources.h"
#include "engine/rendering/Camera.h"
#include "engine/rendering/DrawCallRecorder.h"
#include "engine/rendering/Material.h"
#include "engine/rendering/Mesh.h"
#include "engine/rendering/MeshFilter.h"
#include "engine/rendering/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "support/EngineTest.h"
#include "support/LogCapture.h"

#include <map>

namespace
{
using engine::GameObject;
using engine::Vector3;
using VTGameCore::MeshOutline;

// Two triangles sharing an edge, with a hard crease along it: each part its own sub-mesh.
std::shared_ptr<engine::Mesh> CreasedMesh()
{
    auto mesh = std::make_shared<engine::Mesh>("Creased");
    // Vertices 1 and 3 share a position, as do 2 and 4, but their normals differ. Vertices 0 and 5
    // stand alone. The smoothing test depends on exactly this layout.
    mesh->SetVertices({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 1}});
    mesh->SetNormals({{0, 0, -1}, {0, 0, -1}, {0, 0, -1}, {1, 0, 0}, {1, 0, 0}, {1, 0, 0}});
    // Both sub-meshes have to exist before triangles are assigned to index 1.
    mesh->SetSubMeshCount(2);
    mesh->SetTriangles({0, 1, 2}, 0);
    mesh->SetTriangles({3, 4, 5}, 1);
    return mesh;
}

class MeshOutlineTest : public testsupport::EngineTest
{
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        GameObject* cameraObject = GameObject::Create("Camera");
        // The tag marks this as the main camera. It stands at z = -10, away from the mesh near the
        // origin.
        cameraObject->SetTag(engine::Camera::kMainCameraTag);
        cameraObject->AddComponent<engine::Camera>();
        cameraObject->transform()->SetPosition({0.f, 0.f, -10.f});
        m_mesh = CreasedMesh();
    }

    // Not part of SetUp, so that a test can run without the materials. Tests that want an outline
    // call it before they create the object.
    void RegisterMaterials()
    {
        engine::Resources::RegisterAsset(MeshOutline::MASK_MATERIAL_PATH,
                                         std::make_shared<engine::Material>("Outline/Mask"));
        engine::Resources::RegisterAsset(MeshOutline::FILL_MATERIAL_PATH,
                                         std::make_shared<engine::Material>("Outline/Fill"));
    }

    // The outline is added last, when the child already has its mesh and renderer. The renderer's
    // own material is not counted by OutlineDraws, which goes by the name prefix.
    MeshOutline* OutlinedObject(const char* name)
    {
        GameObject* root = GameObject::Create(name);
        GameObject* child = GameObject::Create("Body", root->transform());
        child->AddComponent<engine::MeshFilter>()->SetSharedMesh(m_mesh);
        child->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(std::make_shared<engine::Material>());
        return root->AddComponent<MeshOutline>();
    }

    // Outline draws of the last frame by material name.
    static std::map<std::string, int> OutlineDraws()
    {
        // rfind with position 0 matches only at the start of the name, so this is a prefix test. A
        // material that drew nothing has no entry, and a frame without outlines gives an empty
        // map.
        std::map<std::string, int> draws;
        for (const auto& draw : engine::DrawCallRecorder::Current().lastFrame())
            if (draw.material && draw.material->name().rfind("Outline", 0) == 0)
                ++draws[draw.material->name()];
        return draws;
    }

    std::shared_ptr<engine::Mesh> m_mesh;
};

TEST_F(MeshOutlineTest, DrawsAMaskAndAFillPassPerPartAndSwitchesModes)
{
    RegisterMaterials();
    MeshOutline* outline = OutlinedObject("Cup");
    // A renderer counts as visible once the frame before has drawn it.
    Step(2);
    // The mesh has two sub-meshes and each is drawn once with either material, which makes two
    // fill and two mask draws.
    EXPECT_EQ(OutlineDraws(),
              (std::map<std::string, int>{{"OutlineFill_OutlineAll", 2}, {"OutlineMask_OutlineAll", 2}}));
    ASSERT_TRUE(outline->fillBlock());
    // No width was set on the component, so 2 is its default.
    EXPECT_FLOAT_EQ(outline->fillBlock()->GetFloat(MeshOutline::OUTLINE_WIDTH), 2.f);

    outline->SetOutlineMode(MeshOutline::Mode::SilhouetteOnly);
    outline->SetOutlineColor(engine::Color(1.f, 0.f, 0.f));
    // Mode and colour are changed between frames, and the next frame already draws with them under
    // the new material names.
    Step();
    EXPECT_EQ(OutlineDraws(), (std::map<std::string, int>{{"OutlineFill_SilhouetteOnly", 2},
                                                          {"OutlineMask_SilhouetteOnly", 2}}));
    // This mode draws no rim, so the width is forced to 0 although the component's own width was
    // not touched.
    EXPECT_FLOAT_EQ(outline->fillBlock()->GetFloat(MeshOutline::OUTLINE_WIDTH), 0.f);
    EXPECT_EQ(outline->fillBlock()->GetColor(MeshOutline::OUTLINE_COLOR), engine::Color(1.f, 0.f, 0.f));
    for (const auto& draw : engine::DrawCallRecorder::Current().lastFrame())
    {
        if (draw.material && draw.material->name() == "OutlineFill_SilhouetteOnly")
        {
            // The same value that the mode table below gives for the fill of SilhouetteOnly,
            // checked here on the material really drawn.
            EXPECT_FLOAT_EQ(draw.material->GetFloat(MeshOutline::Z_TEST), 5.f);
        }
    }

    // A disabled renderer is skipped.
    outline->renderDatas()[0].renderer.Get()->SetEnabled(false);
    // The object has a single renderer, so skipping it leaves no outline draws at all.
    Step();
    EXPECT_TRUE(OutlineDraws().empty());
}

TEST_F(MeshOutlineTest, DepthTestsPerMode)
{
    using M = MeshOutline::Mode;
    // Each row holds the mode, the mask's depth test and the fill's. The mask value changes only
    // for the two silhouette modes, while the fill value tells apart the modes that share a mask
    // value.
    const std::vector<std::tuple<M, int, int>> table = {{M::OutlineAll, 8, 8},
                                                        {M::OutlineVisible, 8, 4},
                                                        {M::OutlineHidden, 8, 5},
                                                        {M::OutlineAndSilhouette, 4, 8},
                                                        {M::SilhouetteOnly, 4, 5}};
    for (const auto& [mode, mask, fill] : table)
    {
        EXPECT_EQ(MeshOutline::MaskZTest(mode), mask) << MeshOutline::ModeName(mode);
        EXPECT_EQ(MeshOutline::FillZTest(mode), fill) << MeshOutline::ModeName(mode);
    }
}

TEST_F(MeshOutlineTest, MissingMaterialsDrawNothingAndSayWhyEachTime)
{
    testsupport::LogCapture log;
    // RegisterMaterials is left out, so the component finds neither material.
    OutlinedObject("Cup");
    Step(2);
    EXPECT_TRUE(OutlineDraws().empty());
    // Three or more errors from one object over two frames show that the message is repeated and
    // not logged only once.
    EXPECT_GE(log.Count(engine::LogLevel::Error), 3u);
    EXPECT_TRUE(log.Contains(MeshOutline::MISSING_SHADERS_MESSAGE, engine::LogLevel::Error));
}

TEST_F(MeshOutlineTest, ASharedMeshIsSmoothedOnce)
{
    RegisterMaterials();
    OutlinedObject("First");
    std::vector<Vector3> smoothed;
    // No frame has run yet, so the smoothed normals were written while the component was being
    // added.
    m_mesh->GetUVs(MeshOutline::SMOOTH_NORMALS_CHANNEL, smoothed);
    ASSERT_EQ(smoothed.size(), 6u);
    // The average of the two face normals, (1, 0, -1) scaled to length one, about (0.707, 0,
    // -0.707). Vertices 1 and 3 lie on the crease and must both get it.
    const Vector3 crease = (Vector3(0, 0, -1) + Vector3(1, 0, 0)).normalized();
    EXPECT_NEAR((smoothed[1] - crease).magnitude(), 0.f, 1e-5f);
    EXPECT_NEAR((smoothed[3] - crease).magnitude(), 0.f, 1e-5f);
    // A vertex that shares its position with no other keeps its own normal exactly, so no
    // tolerance is needed.
    EXPECT_EQ(smoothed[0], Vector3(0, 0, -1));
    EXPECT_EQ(smoothed[5], Vector3(1, 0, 0));
    EXPECT_TRUE(MeshOutline::IsMeshRegistered(m_mesh.get()));

    // The second component finds the mesh registered and leaves its channel alone.
    m_mesh->SetUVs(MeshOutline::SMOOTH_NORMALS_CHANNEL, std::vector<Vector3>(6, Vector3(9, 9, 9)));
    OutlinedObject("Second");
    m_mesh->GetUVs(MeshOutline::SMOOTH_NORMALS_CHANNEL, smoothed);
    // The marker value is no possible smoothed normal, so finding it again proves that the channel
    // was not computed a second time.
    EXPECT_EQ(smoothed[0], Vector3(9, 9, 9));
}

} // namespace

namespace
{
TEST_F(MeshOutlineTest, FillComesBeforeMaskAndAGoneRendererStopsTheFrame)
{
    RegisterMaterials();
    MeshOutline* outline = OutlinedObject("Cup");
    Step(2);
    std::vector<std::string> order;
    for (const auto& draw : engine::DrawCallRecorder::Current().lastFrame())
        if (draw.material && draw.material->name().rfind("Outline", 0) == 0)
            order.push_back(draw.material->name());
    // The recorder keeps the order of drawing: both parts with the fill, then both with the mask.
    // The counts in the other tests would not notice a swap.
    const std::vector<std::string> expected = {"OutlineFill_OutlineAll", "OutlineFill_OutlineAll",
                                               "OutlineMask_OutlineAll", "OutlineMask_OutlineAll"};
    EXPECT_EQ(order, expected);

    // Removes the child with the only renderer. The outline lives on the root, so the component
    // remains and can still be examined.
    engine::Destroy(outline->transform()->GetChild(0)->gameObject());
    Step();
    Step();
    EXPECT_FALSE(outline->IsInitialised) << "it initialises again every frame";
    EXPECT_TRUE(OutlineDraws().empty());
}
} // namespace
