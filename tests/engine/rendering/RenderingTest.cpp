/*
 * Builds small scenes, steps them, and compares what the draw call recorder kept, along with the
 * materials, meshes, bounds and particles behind it. Quad and MakeMeshObject supply the content: a
 * unit square whose corner, not its centre, sits at the object's position. Some tables of cases
 * run in order on one scene, so a case starts from what the last one left and cannot be moved or
 * dropped alone; the tables for world bounds and sprite bounds build new objects per case instead.
 * Draws are recorded per frame, so a change shows in them after the next Step().
 */
#include "engine/core/Screen.h"
#include "engine/rendering/Camera.h"
#include "engine/rendering/DrawCallRecorder.h"
#include "engine/rendering/GeometryUtility.h"
#include "engine/rendering/Graphics.h"
#include "engine/rendering/LineRenderer.h"
#include "engine/rendering/Material.h"
#include "engine/rendering/Mesh.h"
#include "engine/rendering/MeshFilter.h"
#include "engine/rendering/MeshRenderer.h"
#include "engine/rendering/ParticleSystem.h"
#include "engine/rendering/RenderSettings.h"
#include "engine/rendering/SkinnedMeshRenderer.h"
#include "engine/rendering/Sprite.h"
#include "engine/rendering/SpriteRenderer.h"
#include "engine/rendering/Texture2D.h"
#include "engine/scene/GameObject.h"
#include "support/EngineTest.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

using namespace engine;

namespace
{

// Seen from -z the corners run clockwise, so the face points that way: (0, 1, 0) cross (1, 1, 0)
// is (0, 0, -1). The square spans 0 to 1 in x and y, and the bounds worked out in the tests depend
// on that.
std::shared_ptr<Mesh> Quad(const char* name = "Quad")
{
    auto mesh = std::make_shared<Mesh>(name);
    mesh->SetVertices({{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}});
    mesh->SetTriangles({0, 1, 2, 0, 2, 3});
    return mesh;
}

class RenderingTest : public testsupport::EngineTest
{
protected:
    // No material is set, and the object is drawn all the same. A null mesh is allowed and gives a
    // renderer with nothing to draw.
    MeshRenderer* MakeMeshObject(const char* name, const Vector3& at, std::shared_ptr<Mesh> mesh)
    {
        GameObject* go = GameObject::Create(name);
        go->transform()->SetPosition(at);
        go->AddComponent<MeshFilter>()->SetSharedMesh(std::move(mesh));
        return go->AddComponent<MeshRenderer>();
    }
};

TEST_F(RenderingTest, MaterialIsCopiedOnAccessAndSharedMaterialIsNot)
{
    auto belt = std::make_shared<Material>("Unlit/Texture");
    belt->SetName("Belt");
    MeshRenderer* a = MakeMeshObject("A", {}, Quad());
    MeshRenderer* b = MakeMeshObject("B", {}, Quad());
    a->SetSharedMaterial(belt);
    b->SetSharedMaterial(belt);
    EXPECT_EQ(belt->color(), Color::white());

    // The first call to material() clones the shared material and puts the clone in its place on
    // this renderer; later calls return that same clone. Changes to own therefore reach neither
    // belt nor b.
    auto own = a->material();
    ASSERT_NE(own, belt);
    EXPECT_EQ(own->name(), "Belt (Instance)");
    EXPECT_EQ(a->material(), own) << "one copy per renderer";
    own->SetColor(Color::red());
    own->SetMainTextureOffset({0.5f, 0.25f});
    EXPECT_EQ(belt->color(), Color::white());
    EXPECT_EQ(b->sharedMaterial()->color(), Color::white());
    EXPECT_EQ(a->sharedMaterial(), own) << "the copy is now what the renderer uses";

    const int widthId = Shader::PropertyToID("_OutlineWidth");
    EXPECT_EQ(Shader::PropertyToID("_OutlineWidth"), widthId);
    EXPECT_NE(Shader::PropertyToID("_OutlineColor"), widthId);
    belt->SetFloat(widthId, 2.0f);
    EXPECT_FLOAT_EQ(belt->GetFloat("_OutlineWidth"), 2.0f);
    EXPECT_FALSE(own->HasProperty(widthId)) << "the copy was taken before";
    EXPECT_FLOAT_EQ(own->GetFloat("_Missing"), 0.0f);
    EXPECT_EQ(own->GetTextureScale("_MainTex").x, 1.0f);
    // A queue of -1 takes the override away, so the material falls back to the geometry queue.
    belt->SetRenderQueue(-1);
    EXPECT_EQ(belt->renderQueue(), Material::kGeometryQueue);

    auto rim = std::make_shared<Material>();
    b->SetSharedMaterials({belt, rim});
    auto both = b->materials();
    ASSERT_EQ(both.size(), 2u);
    EXPECT_NE(both[0], belt);
    EXPECT_NE(both[1], rim);
    // Assigning a material must also forget that the slot held a clone of the renderer's own.
    // Otherwise the next material() would hand out rim itself, and edits would reach everyone who
    // shares it.
    b->SetMaterial(rim);
    EXPECT_EQ(b->sharedMaterial(), rim);
    EXPECT_NE(b->material(), rim) << "an assigned material is copied again on access";

    MaterialPropertyBlock block;
    block.SetColor("_Color", Color::green());
    a->SetPropertyBlock(block);
    MaterialPropertyBlock read;
    a->GetPropertyBlock(read);
    EXPECT_EQ(read.GetColor("_Color"), Color::green());
    EXPECT_EQ(a->sharedMaterial()->color(), Color::red()) << "blocks leave materials alone";

    RenderSettings::SetSkybox(rim);
    RestartEngine();
    EXPECT_EQ(RenderSettings::skybox(), nullptr);
}

TEST_F(RenderingTest, MeshNormalsBoundsAndBadData)
{
    auto mesh = Quad();
    mesh->RecalculateNormals();
    ASSERT_EQ(mesh->normals().size(), 4u);
    for (const auto& n : mesh->normals())
        EXPECT_EQ(n, Vector3(0, 0, -1)) << "clockwise from the front faces the viewer at -z";
    EXPECT_EQ(mesh->bounds(), Bounds({0.5f, 0.5f, 0}, {1, 1, 0}));

    mesh->SetSubMeshCount(2);
    mesh->SetTriangles({0, 2, 3}, 1);
    EXPECT_EQ(mesh->GetTriangles(0).size(), 6u);
    EXPECT_EQ(mesh->triangles().size(), 9u);

    testsupport::LogCapture log;
    // Three kinds of bad data follow: index 9 in a mesh of 4 vertices, 2 indices that make no
    // whole triangle, and 1 normal for 4 vertices. Each call is refused as a whole, so the 6
    // indices and 4 normals from before remain.
    mesh->SetTriangles({0, 1, 9}, 0);
    EXPECT_TRUE(log.Contains("out of range", LogLevel::Warning));
    mesh->SetTriangles({0, 1}, 0);
    mesh->SetNormals({{0, 1, 0}});
    EXPECT_EQ(mesh->GetTriangles(0).size(), 6u) << "refused data leaves the mesh as it was";
    EXPECT_EQ(mesh->normals().size(), 4u);
    EXPECT_TRUE(mesh->GetTriangles(5).empty());

    std::vector<Vector3> smooth(4, Vector3(0, 1, 0));
    mesh->SetUVs(3, smooth);
    std::vector<Vector3> read;
    mesh->GetUVs(3, read);
    EXPECT_EQ(read, smooth);
    // Going from 4 vertices to 3 leaves index 3 without a vertex. The whole list of sub-mesh 0 is
    // dropped, though its first triangle 0, 1, 2 would still fit.
    mesh->SetVertices({{0, 0, 0}, {2, 0, 0}, {0, 2, 0}});
    EXPECT_TRUE(mesh->normals().empty()) << "per-vertex data of the old count goes";
    EXPECT_TRUE(mesh->GetTriangles(0).empty()) << "as do triangles naming lost vertices";
}

TEST_F(RenderingTest, RecorderKeepsWhatEachCameraWouldDraw)
{
    Screen::SetResolution(1000, 1000);
    GameObject* camObject = GameObject::Create("Main Camera");
    camObject->SetTag("MainCamera");
    camObject->transform()->SetPosition({0, 0, -10});
    auto* cam = camObject->AddComponent<Camera>();
    cam->SetCullingMask(~(1 << 5));

    auto mesh = Quad();
    mesh->SetSubMeshCount(2);
    mesh->SetTriangles({0, 1, 2}, 0);
    mesh->SetTriangles({0, 2, 3}, 1);
    MeshRenderer* visible = MakeMeshObject("Visible", {}, mesh);
    visible->SetSharedMaterials({std::make_shared<Material>(), std::make_shared<Material>()});
    MeshRenderer* behind = MakeMeshObject("Behind", {0, 0, -20}, mesh);
    MeshRenderer* masked = MakeMeshObject("Masked", {}, mesh);
    masked->gameObject()->SetLayer(5);
    MeshRenderer* disabled = MakeMeshObject("Disabled", {}, mesh);
    disabled->SetEnabled(false);
    MeshRenderer* inactive = MakeMeshObject("Inactive", {}, mesh);
    inactive->gameObject()->SetActive(false);
    MeshRenderer* empty = MakeMeshObject("Empty", {}, nullptr);

    // A queued draw has no game object, so the recorded name comes from the mesh. It belongs to
    // the next recorded frame and has to be asked for before Step().
    Graphics::DrawMesh(Quad("Outline"), Vector3(0, 0, 0), Quaternion::identity(), nullptr, 0);
    Step();
    const auto& drawn = DrawCallRecorder::Current().lastFrame();
    std::vector<std::string> names;
    for (const auto& d : drawn)
        names.push_back(d.objectName + "/" + std::to_string(d.part));
    EXPECT_EQ(names, (std::vector<std::string>{"Visible/0", "Visible/1", "Outline/0"}));
    EXPECT_EQ(drawn[1].material, visible->sharedMaterials()[1]);
    // isVisible() speaks of the last recorded frame, so it is read after Step() and turns false
    // once no camera drew the renderer.
    EXPECT_TRUE(visible->isVisible());
    for (auto* r : {behind, masked, disabled, inactive, empty})
        EXPECT_FALSE(r->isVisible()) << r->gameObject()->name();

    Step();
    EXPECT_EQ(DrawCallRecorder::Current().CountFor(cam), 2u) << "queued draws last one frame";
    cam->SetEnabled(false);
    Step();
    EXPECT_TRUE(DrawCallRecorder::Current().lastFrame().empty());
    EXPECT_FALSE(visible->isVisible());
}

// Which renderers and cameras take part is kept between frames; every change after a recorded
// frame must show in the next one.
TEST_F(RenderingTest, ChangesAfterARecordedFrameShowInTheNext)
{
    Screen::SetResolution(1000, 1000);
    GameObject* camObject = GameObject::Create("Main Camera");
    camObject->transform()->SetPosition({0, 0, -10});
    Camera* cam = camObject->AddComponent<Camera>();
    GameObject* tray = GameObject::Create("Tray");
    MeshRenderer* cup = MakeMeshObject("Cup", {}, Quad());
    cup->transform()->SetParent(tray->transform());
    MeshRenderer* saucer = MakeMeshObject("Saucer", {}, Quad());
    GameObject* spare = GameObject::Create("Spare");
    spare->SetActive(false);
    // Runs one frame and writes each draw as object@camera depth, which tells two cameras' draws
    // of the same object apart.
    auto names = [&]
    {
        Step();
        std::vector<std::string> out;
        for (const auto& d : DrawCallRecorder::Current().lastFrame())
            out.push_back(d.objectName + "@" + std::to_string(static_cast<int>(d.camera->depth())));
        return out;
    };
    using Names = std::vector<std::string>;
    // This frame gives the engine lists to keep, so the cases below test how they are updated and
    // not how they are first built.
    ASSERT_EQ(names(), (Names{"Cup@0", "Saucer@0"}));

    // Note the cup: it is hidden through its parent and comes back by leaving that parent, which
    // stays inactive. Its own active flag is not touched, so the change has to be noticed through
    // the hierarchy.
    struct Case
    {
        const char* change;
        std::function<void()> apply;
        Names drawn;
    } cases[] = {
        {"renderer disabled", [&] { cup->SetEnabled(false); }, {"Saucer@0"}},
        {"renderer enabled", [&] { cup->SetEnabled(true); }, {"Cup@0", "Saucer@0"}},
        {"parent deactivated", [&] { tray->SetActive(false); }, {"Saucer@0"}},
        {"moved to an active parent", [&] { cup->transform()->SetParent(nullptr); }, {"Cup@0", "Saucer@0"}},
        {"renderer destroyed", [&] { Destroy(saucer); }, {"Cup@0"}},
        {"renderer added", [&] { MakeMeshObject("Lid", {}, Quad()); }, {"Cup@0", "Lid@0"}},
        {"renderer under an inactive object",
         [&]
         {
             // The object is older than Lid but its renderer is newer, and once active it is drawn
             // after Lid. Draws follow the order in which the renderers were added.
             spare->AddComponent<MeshFilter>()->SetSharedMesh(Quad());
             spare->AddComponent<MeshRenderer>();
         },
         {"Cup@0", "Lid@0"}},
        {"that object activated", [&] { spare->SetActive(true); }, {"Cup@0", "Lid@0", "Spare@0"}},
        {"second camera",
         [&] { Instantiate(camObject)->GetComponent<Camera>()->SetDepth(-1); },
         {"Cup@-1", "Lid@-1", "Spare@-1", "Cup@0", "Lid@0", "Spare@0"}},
        {"depth changed",
         [&] { cam->SetDepth(-2); },
         {"Cup@-2", "Lid@-2", "Spare@-2", "Cup@-1", "Lid@-1", "Spare@-1"}},
        {"camera disabled", [&] { cam->SetEnabled(false); }, {"Cup@-1", "Lid@-1", "Spare@-1"}},
    };
    // Cameras draw from the lowest depth up. The copy at -1 comes before the first camera at 0,
    // and moving that one to -2 swaps the two blocks of draws.
    for (const Case& c : cases)
    {
        c.apply();
        EXPECT_EQ(names(), c.drawn) << c.change;
    }
}

// Culling answers are kept from frame to frame while the view and the box stand still; every move
// of either after a recorded frame must show in the next one.
TEST_F(RenderingTest, CullingFollowsEveryMoveOfTheViewAndOfTheBoxes)
{
    Screen::SetResolution(1000, 1000);
    GameObject* camObject = GameObject::Create("Main Camera");
    camObject->transform()->SetPosition({0, 0, -10});
    Camera* cam = camObject->AddComponent<Camera>();
    MeshRenderer* cup = MakeMeshObject("Cup", {}, Quad());
    MeshRenderer* saucer = MakeMeshObject("Saucer", {0, 0, -20}, Quad());
    auto drawn = [&]
    {
        Step();
        std::vector<std::string> out;
        for (const auto& d : DrawCallRecorder::Current().lastFrame())
            out.push_back(d.objectName);
        return out;
    };
    using Names = std::vector<std::string>;
    ASSERT_EQ(drawn(), (Names{"Cup"}));
    ASSERT_EQ(drawn(), (Names{"Cup"})) << "the same answer from what was kept";

    // The sideways cases follow from half the width of the view 10 units ahead: 10 * tan(fov / 2)
    // * aspect. At 1 degree that is about 0.09, which still holds the cup's corner on the axis but
    // not a cup at x = 3. At 60 degrees it is about 5.8 and reaches the cup again.
    struct Case
    {
        const char* change;
        std::function<void()> apply;
        Names drawn;
    } cases[] = {
        {"camera turned around",
         [&] {
             camObject->transform()->SetRotation(Quaternion::Euler({0, 180, 0}));
         },
         {"Saucer"}},
        {"camera moved past both",
         [&] {
             camObject->transform()->SetPosition({0, 0, 10});
         },
         {"Cup", "Saucer"}},
        {"camera turned back", [&] { camObject->transform()->SetRotation(Quaternion::identity()); }, {}},
        {"camera moved back",
         [&] {
             camObject->transform()->SetPosition({0, 0, -10});
         },
         {"Cup"}},
        {"far plane pulled in", [&] { cam->SetFarClipPlane(5); }, {}},
        {"far plane pushed out", [&] { cam->SetFarClipPlane(1000); }, {"Cup"}},
        {"narrower view", [&] { cam->SetFieldOfView(1); }, {"Cup"}},
        {"cup moved out of the narrow view",
         [&] {
             cup->transform()->SetPosition({3, 0, 0});
         },
         {}},
        {"wider view", [&] { cam->SetFieldOfView(60); }, {"Cup"}},
        {"cup moved behind",
         [&] {
             cup->transform()->SetPosition({0, 0, -20});
         },
         {}},
        {"saucer moved in front", [&] { saucer->transform()->SetPosition({}); }, {"Saucer"}},
        {"saucer's mesh grown behind the camera",
         [&]
         {
             // The saucer's transform stays at the origin; its geometry alone moves to z -40 to
             // -30, behind the camera at -10. A kept answer therefore has to depend on the box and
             // not just on the transform.
             auto tall = std::make_shared<Mesh>("Tall");
             tall->SetVertices({{0, 0, -40}, {0, 1, -40}, {1, 1, -30}, {1, 0, -30}});
             tall->SetTriangles({0, 1, 2, 0, 2, 3});
             saucer->GetComponent<MeshFilter>()->SetSharedMesh(std::move(tall));
         },
         {}},
        {"cup back in view, first in place after the saucer goes",
         [&]
         {
             // Two changes fall into one frame: the saucer leaves, and the cup, hidden until now,
             // becomes the first renderer. What was kept for the saucer must not answer for the
             // cup.
             Destroy(saucer->gameObject());
             cup->transform()->SetPosition({});
         },
         {"Cup"}},
        {"cup moved aside",
         [&] {
             // In the square view half the width is 5.8, which holds x = 3. The next case cuts the
             // aspect to 200 / 1000 = 0.2, so half the width falls to about 1.2 and the cup is
             // out, with neither camera nor cup touched.
             cup->transform()->SetPosition({3, 0, 0});
         },
         {"Cup"}},
        {"screen made narrow", [&] { Screen::SetResolution(200, 1000); }, {}},
        {"orthographic and wide",
         [&]
         {
             // Half the width is now size * aspect: 20 * 0.2 = 4 holds the cup at 3, while size 5
             // in the last case gives 1 and loses it.
             cam->SetOrthographic(true);
             cam->SetOrthographicSize(20);
         },
         {"Cup"}},
        {"orthographic and narrow", [&] { cam->SetOrthographicSize(5); }, {}},
    };
    for (const Case& c : cases)
    {
        c.apply();
        EXPECT_EQ(drawn(), c.drawn) << c.change;
    }
}

// The recorder writes each frame's draws over the last frame's: nothing of a draw that stood in
// the same place may stay behind.
TEST_F(RenderingTest, ADrawWrittenOverKeepsNothingOfTheOneBefore)
{
    Screen::SetResolution(1000, 1000);
    GameObject* camObject = GameObject::Create("Main Camera");
    camObject->transform()->SetPosition({0, 0, -10});
    Camera* cam = camObject->AddComponent<Camera>();
    const auto material = [](int queue)
    {
        auto m = std::make_shared<Material>();
        m->SetRenderQueue(queue);
        return m;
    };
    MeshRenderer* cup = MakeMeshObject("Cup", {}, Quad());
    // Queue 2000 puts the cup after the outline at 1000. The outline thus takes the first place in
    // this frame, and the cup moves into that place in the next.
    cup->SetSharedMaterial(material(2000));
    cup->SetSortingOrder(3);
    MaterialPropertyBlock block;
    block.SetFloat("_Fill", 0.5f);
    auto outline = Quad("Outline");
    const Matrix4x4 placed = Matrix4x4::TRS({0.25f, 0, 0}, Quaternion::identity(), Vector3::one());
    Graphics::DrawMesh(outline, placed, material(1000), 0, nullptr, 0, &block);
    Step();
    // A reference and not a copy: it shows the newest frame after each Step(), which the checks
    // further down count on.
    const auto& drawn = DrawCallRecorder::Current().lastFrame();
    ASSERT_EQ(drawn.size(), 2u);
    EXPECT_EQ(drawn[0].mesh, outline);
    EXPECT_EQ(drawn[0].matrix, placed);
    EXPECT_FLOAT_EQ(drawn[0].properties.GetFloat("_Fill"), 0.5f);

    // The cup now stands where the outline was.
    Step();
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_EQ(drawn[0].renderer.Get(), cup);
    EXPECT_EQ(drawn[0].camera.Get(), cam);
    // A renderer's draw names its renderer and leaves mesh, matrix and properties at their
    // defaults. The outline had filled all three, so they are what would linger if the entry were
    // not reset.
    EXPECT_EQ(drawn[0].mesh, nullptr);
    EXPECT_EQ(drawn[0].matrix, Matrix4x4::identity());
    EXPECT_TRUE(drawn[0].properties.isEmpty());
    EXPECT_EQ(drawn[0].renderQueue, 2000);
    EXPECT_EQ(drawn[0].sortingOrder, 3);
    EXPECT_EQ(drawn[0].objectName, "Cup");

    // Its material and sorting changed; then an outline stands where the cup was.
    cup->SetSharedMaterial(nullptr);
    cup->SetSortingOrder(-1);
    Step();
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_EQ(drawn[0].material, nullptr);
    EXPECT_EQ(drawn[0].renderQueue, Material::kGeometryQueue);
    EXPECT_EQ(drawn[0].sortingOrder, -1);
    // The same check the other way round: a queued draw has no renderer and a sorting order of 0,
    // and must not inherit the cup's -1 or its name.
    cup->SetEnabled(false);
    Graphics::DrawMesh(outline, placed, nullptr, 0);
    Step();
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_EQ(drawn[0].renderer.Get(), nullptr);
    EXPECT_EQ(drawn[0].mesh, outline);
    EXPECT_EQ(drawn[0].sortingOrder, 0);
    EXPECT_EQ(drawn[0].objectName, "Outline");
    EXPECT_FALSE(cup->isVisible());
}

TEST_F(RenderingTest, DrawsGoByRenderQueueThenSortingOrderAndKeepTheirOrderOtherwise)
{
    Screen::SetResolution(1000, 1000);
    GameObject* camObject = GameObject::Create("Main Camera");
    camObject->transform()->SetPosition({0, 0, -10});
    camObject->AddComponent<Camera>();
    const auto material = [](int queue)
    {
        auto m = std::make_shared<Material>();
        m->SetRenderQueue(queue);
        return m;
    };
    // Sorting order counts only within one queue. Sky has the highest order, 9, yet queue 1000
    // puts it first; Steam at -1 comes before Glass but after all of queue 2000. Cup and Tray tie
    // and stay in the order they were made.
    struct Case
    {
        const char* name;
        int queue;
        int sortingOrder;
    } cases[] = {
        {"Glass", 3000, 0}, {"Cup", 2000, 5}, {"Saucer", 2000, 0}, {"Steam", 3000, -1},
        {"Table", 2000, 0}, {"Sky", 1000, 9}, {"Tray", 2000, 5},
    };
    for (const Case& c : cases)
    {
        MeshRenderer* r = MakeMeshObject(c.name, {}, Quad());
        r->SetSharedMaterial(material(c.queue));
        r->SetSortingOrder(c.sortingOrder);
    }
    // Ties with Saucer and Table at queue 2000 and order 0. It is expected after both, so on a tie
    // queued draws follow the renderers.
    Graphics::DrawMesh(Quad("Outline"), Vector3(0, 0, 0), Quaternion::identity(), material(2000), 0);
    Step();
    std::vector<std::string> names;
    for (const auto& d : DrawCallRecorder::Current().lastFrame())
        names.push_back(d.objectName);
    EXPECT_EQ(names, (std::vector<std::string>{"Sky", "Saucer", "Table", "Outline", "Cup", "Tray", "Steam",
                                               "Glass"}));
}

TEST_F(RenderingTest, MeshRendererFollowsItsObjectsFilterAfterAChange)
{
    MeshRenderer* cup = MakeMeshObject("Cup", {}, Quad());
    ASSERT_TRUE(cup->HasGeometry());
    EXPECT_EQ(cup->bounds(), Bounds({0.5f, 0.5f, 0}, {1, 1, 0}));

    // A copy draws its own object's mesh, not the original's.
    GameObject* copy = Instantiate(cup->gameObject());
    copy->transform()->SetPosition({10, 0, 0});
    auto* copied = copy->GetComponent<MeshRenderer>();
    EXPECT_EQ(copied->bounds().center, Vector3(10.5f, 0.5f, 0));
    copy->GetComponent<MeshFilter>()->SetSharedMesh(nullptr);
    EXPECT_FALSE(copied->HasGeometry());
    EXPECT_TRUE(cup->HasGeometry());

    // The filter read before goes; one added later is drawn.
    DestroyImmediate(cup->GetComponent<MeshFilter>());
    EXPECT_FALSE(cup->HasGeometry());
    EXPECT_EQ(cup->partCount(), 0);
    auto mesh = Quad();
    mesh->SetSubMeshCount(2);
    cup->gameObject()->AddComponent<MeshFilter>()->SetSharedMesh(mesh);
    EXPECT_TRUE(cup->HasGeometry());
    EXPECT_EQ(cup->partCount(), 2);
}

TEST_F(RenderingTest, KeptWorldBoundsFollowEveryChangeOfTheirInputs)
{
    struct Case
    {
        const char* change;
        std::function<void(MeshRenderer&, GameObject& parent)> apply;
    };
    const Case cases[] = {
        {"object moved",
         [](MeshRenderer& r, GameObject&) {
             r.transform()->SetPosition({3, 0, 0});
         }},
        {"object scaled",
         [](MeshRenderer& r, GameObject&) {
             r.transform()->SetLocalScale({2, 2, 2});
         }},
        {"object turned",
         [](MeshRenderer& r, GameObject&) {
             r.transform()->SetRotation(Quaternion::Euler({0, 0, 90}));
         }},
        {"parent moved",
         [](MeshRenderer&, GameObject& p) {
             p.transform()->SetPosition({0, 5, 0});
         }},
        {"re-parented",
         [](MeshRenderer& r, GameObject&)
         {
             GameObject* other = GameObject::Create("Other");
             other->transform()->SetPosition({-4, 0, 0});
             // Passing false keeps the local position, so the object lands at -4 + 1 = -3. Keeping
             // the world position would leave the bounds as they were, and the case would prove
             // nothing.
             r.transform()->SetParent(other->transform(), false);
         }},
        {"mesh bounds set",
         [](MeshRenderer& r, GameObject&) {
             // The vertices do not fill this box, so the renderer has to take the mesh's stated
             // bounds and cannot work them out from the vertices.
             r.GetComponent<MeshFilter>()->sharedMesh()->SetBounds(Bounds({0, 0, 0}, {8, 8, 8}));
         }},
        {"mesh grown",
         [](MeshRenderer& r, GameObject&)
         {
             Mesh& mesh = *r.GetComponent<MeshFilter>()->sharedMesh();
             mesh.SetVertices({{0, 0, 0}, {0, 3, 0}, {3, 3, 0}, {3, 0, 0}});
             mesh.RecalculateBounds();
         }},
        {"another mesh",
         [](MeshRenderer& r, GameObject&)
         {
             auto wide = std::make_shared<Mesh>("Wide");
             wide->SetVertices({{0, 0, 0}, {0, 1, 0}, {6, 1, 0}, {6, 0, 0}});
             wide->SetTriangles({0, 1, 2, 0, 2, 3});
             r.GetComponent<MeshFilter>()->SetSharedMesh(std::move(wide));
         }},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.change);
        GameObject* parent = GameObject::Create("Parent");
        MeshRenderer* r = MakeMeshObject("Cup", {1, 0, 0}, Quad());
        r->transform()->SetParent(parent->transform(), true);
        // This read is part of the test: it gives the renderer a value to keep, which the change
        // then has to outdate.
        const Bounds before = r->bounds();
        c.apply(*r, *parent);
        // Fetched after the change, as one case swaps the mesh. The expected box is worked out
        // from the mesh and the matrix, so it does not pass through anything the renderer keeps.
        const Mesh& mesh = *r->GetComponent<MeshFilter>()->sharedMesh();
        const Bounds expected =
            GeometryUtility::TransformBounds(mesh.bounds(), r->transform()->localToWorldMatrix());
        EXPECT_NE(expected, before) << "the case must change the bounds";
        EXPECT_EQ(r->bounds(), expected);
        Bounds drawn;
        EXPECT_EQ(r->PartsToDraw(drawn), 1);
        EXPECT_EQ(drawn, expected);
    }
}

TEST_F(RenderingTest, KeptPartsFollowEveryChangeOfTheMesh)
{
    auto quad = Quad();
    MeshRenderer* r = MakeMeshObject("Cup", {5, 0, 0}, quad);
    Bounds drawn;
    ASSERT_EQ(r->PartsToDraw(drawn), 1);
    // Sub-meshes count as parts with or without triangles, but a mesh without vertices has no
    // parts. Clear() keeps the number of sub-meshes, which is why the refilled mesh is back at 3.
    struct Case
    {
        const char* change;
        std::function<void()> apply;
        int parts;
    } cases[] = {
        {"sub-meshes added", [&] { quad->SetSubMeshCount(3); }, 3},
        {"emptied", [&] { quad->Clear(); }, 0},
        {"filled again",
         [&] {
             quad->SetVertices({{0, 0, 0}, {0, 2, 0}, {2, 2, 0}});
         },
         3},
        {"object moved while empty",
         [&]
         {
             quad->Clear();
             // The move happens while there is nothing to draw. The next case shows whether it was
             // noticed, since its box must then stand at x = -5.
             r->transform()->SetPosition({-5, 0, 0});
         },
         0},
        {"filled once more, in one sub-mesh",
         [&]
         {
             quad->SetVertices({{0, 0, 0}, {0, 4, 0}, {4, 4, 0}});
             // Given without a sub-mesh index, the triangles leave the mesh with a single
             // sub-mesh, so the count goes from 3 to 1.
             quad->SetTriangles({0, 1, 2});
         },
         1},
        {"another mesh", [&] { r->GetComponent<MeshFilter>()->SetSharedMesh(std::make_shared<Mesh>()); }, 0},
    };
    for (const Case& c : cases)
    {
        c.apply();
        // Reset so that a box left over from the case before cannot pass for a new one.
        drawn = Bounds();
        EXPECT_EQ(r->PartsToDraw(drawn), c.parts) << c.change;
        // Without parts there is no box to compare. This also keeps the last case away from the
        // check below, which reads quad although the renderer then has another mesh.
        if (c.parts == 0) continue;
        // The bounds are recalculated after the parts were read once, so the second call must pick
        // up the box while the count stays the same.
        quad->RecalculateBounds();
        EXPECT_EQ(r->PartsToDraw(drawn), c.parts) << c.change;
        EXPECT_EQ(drawn,
                  GeometryUtility::TransformBounds(quad->bounds(), r->transform()->localToWorldMatrix()))
            << c.change;
    }
}

TEST_F(RenderingTest, RendererBoundsFollowTheirContent)
{
    GameObject* go = GameObject::Create("Sign");
    go->transform()->SetPosition({10, 0, 0});
    auto* sprite = go->AddComponent<SpriteRenderer>();
    auto texture = std::make_shared<Texture2D>(64, 32);
    texture->SetName("cup_icon");
    // 64 by 32 pixels at 32 per unit make 2 by 1 units. With the pivot in the corner the sprite
    // spans x 10 to 12, centre 11; flipped about the pivot it spans 8 to 10, centre 9.
    sprite->SetSprite(Sprite::Create(texture, Rect(0, 0, 64, 32), {0.0f, 0.0f}, 32.0f));
    EXPECT_EQ(sprite->spriteName(), "cup_icon");
    EXPECT_EQ(sprite->bounds(), Bounds({11, 0.5f, 0}, {2, 1, 0}));
    sprite->SetFlipX(true);
    EXPECT_EQ(sprite->bounds().center, Vector3(9, 0.5f, 0));
    testsupport::LogCapture log;
    EXPECT_EQ(Sprite::Create(texture, Rect(32, 0, 64, 32)), nullptr) << "past the texture's edge";

    auto* line = GameObject::Create("Line")->AddComponent<LineRenderer>();
    line->SetPositionCount(3);
    line->SetPosition(1, {2, 0, 0});
    line->SetPosition(2, {2, 4, 0});
    line->SetPosition(7, {9, 9, 9});
    EXPECT_TRUE(log.Contains("no position 7", LogLevel::Warning));
    line->SetStartWidth(0.5f);
    line->SetEndWidth(0.1f);
    EXPECT_FLOAT_EQ(line->WidthAt(0.5f), 0.3f);
    // The points span 2 by 4 by 0, and the wider end of the line, 0.5, is added to the size on
    // each axis.
    EXPECT_EQ(line->bounds(), Bounds({1, 2, 0}, {2.5f, 4.5f, 0.5f}));

    auto* skin = GameObject::Create("Barista")->AddComponent<SkinnedMeshRenderer>();
    skin->transform()->SetLocalScale({2, 2, 2});
    skin->SetSharedMesh(Quad());
    Mesh baked("Baked");
    // With true the baked vertices include the object's scale: corner (1, 1, 0) comes out as (2,
    // 2, 0). The target mesh keeps its own name.
    skin->BakeMesh(baked, true);
    EXPECT_EQ(baked.name(), "Baked");
    EXPECT_EQ(baked.vertices()[2], Vector3(2, 2, 0));
    EXPECT_EQ(skin->bounds(), Bounds({1, 1, 0}, {2, 2, 0}));
}

TEST_F(RenderingTest, KeptSpriteBoundsFollowEveryChangeOfTheirInputs)
{
    auto texture = std::make_shared<Texture2D>(64, 32);
    const auto sprite = [&](const Vector2& pivot)
    { return Sprite::Create(texture, Rect(0, 0, 64, 32), pivot, 32.0f); };
    // Works the box out afresh from the sprite. A flip mirrors the local centre about the pivot
    // and leaves the size alone; the transform is applied after that.
    const auto expected = [](const SpriteRenderer& r)
    {
        Bounds local = r.sprite()->bounds();
        if (r.flipX()) local.center.x = -local.center.x;
        if (r.flipY()) local.center.y = -local.center.y;
        return GeometryUtility::TransformBounds(local, r.transform()->localToWorldMatrix());
    };
    struct Case
    {
        const char* change;
        std::function<void(SpriteRenderer&, GameObject& parent)> apply;
    };
    const Case cases[] = {
        {"object moved",
         [](SpriteRenderer& r, GameObject&) {
             r.transform()->SetPosition({3, 0, 0});
         }},
        {"object turned",
         [](SpriteRenderer& r, GameObject&) {
             r.transform()->SetRotation(Quaternion::Euler({0, 0, 90}));
         }},
        {"parent scaled",
         [](SpriteRenderer&, GameObject& p) {
             p.transform()->SetLocalScale({2, 2, 2});
         }},
        {"flipped across", [](SpriteRenderer& r, GameObject&) { r.SetFlipX(true); }},
        {"flipped upside down", [](SpriteRenderer& r, GameObject&) { r.SetFlipY(true); }},
        {"another sprite",
         [&](SpriteRenderer& r, GameObject&) {
             r.SetSprite(sprite({1, 1}));
         }},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.change);
        GameObject* parent = GameObject::Create("Parent");
        GameObject* go = GameObject::Create("Sign", parent->transform());
        go->transform()->SetLocalPosition({1, 0, 0});
        auto* r = go->AddComponent<SpriteRenderer>();
        // A corner pivot puts the local centre at (1, 0.5). With the pivot in the middle the
        // centre would be 0, and the flip cases would change nothing.
        r->SetSprite(sprite({0, 0}));
        const Bounds before = r->bounds();
        EXPECT_EQ(r->bounds(), before);
        c.apply(*r, *parent);
        EXPECT_NE(expected(*r), before) << "the case must change the bounds";
        EXPECT_EQ(r->bounds(), expected(*r));
        Bounds drawn;
        EXPECT_EQ(r->PartsToDraw(drawn), 1);
        EXPECT_EQ(drawn, expected(*r));
    }
}

TEST_F(RenderingTest, ParticleSystemEndsWhenItsDurationAndParticlesAreOver)
{
    GameObject* go = GameObject::Create("Smoke");
    // Inactive until the settings are in, because the system starts to play as soon as its object
    // becomes active.
    go->SetActive(false);
    auto* smoke = go->AddComponent<ParticleSystem>();
    smoke->main().duration = 1.0f;
    smoke->main().loop = false;
    smoke->main().startLifetime = 0.5f;
    smoke->emission().rateOverTime = 10.0f;
    EXPECT_TRUE(smoke->isStopped());
    go->SetActive(true);
    EXPECT_TRUE(smoke->isPlaying()) << "plays on awake";

    // 5 steps of 0.1 s at 10 per second give 5 particles, and none of them has outlived its 0.5 s
    // yet.
    Step(5, 0.1f);
    EXPECT_EQ(smoke->particleCount(), 5);
    EXPECT_TRUE(smoke->isEmitting());
    Step(5, 0.1f);
    EXPECT_FALSE(smoke->isEmitting()) << "the duration is over";
    EXPECT_TRUE(smoke->isPlaying()) << "particles are still alive";
    // The last particles live 0.5 s, so 0.6 s sees them all gone, and the system then counts as
    // stopped without a call to Stop().
    Step(6, 0.1f);
    EXPECT_EQ(smoke->particleCount(), 0);
    EXPECT_FALSE(smoke->isPlaying());
    EXPECT_TRUE(smoke->isStopped());

    smoke->main().loop = true;
    smoke->Play();
    Step(30, 0.1f);
    EXPECT_TRUE(smoke->isEmitting()) << "a loop goes on";
    // Stop() ends isPlaying() at once even with particles left. When the duration ran out above,
    // it held until the last particle was gone.
    smoke->Stop();
    EXPECT_FALSE(smoke->isPlaying());
    EXPECT_GT(smoke->particleCount(), 0) << "stopping lets the particles live out";
    Step(6, 0.1f);
    EXPECT_EQ(smoke->particleCount(), 0);

    auto* child = GameObject::Create("Sparks", go->transform())->AddComponent<ParticleSystem>();
    // Stopped first, so that playing afterwards can only come from the parent's Play().
    child->Stop();
    smoke->Play();
    EXPECT_TRUE(child->isPlaying()) << "reaches the children";
    smoke->Stop(true, ParticleSystemStopBehavior::StopEmittingAndClear);
    Step(1, 0.1f);
    EXPECT_FALSE(smoke->IsAlive());
    // Emit() adds its particles while the system is stopped, with no call to Play().
    smoke->Emit(3);
    EXPECT_EQ(smoke->particleCount(), 3);
    smoke->Clear();
    EXPECT_EQ(smoke->particleCount(), 0);
}

} // namespace
