/*
 * Checks raycasts, overlaps, closest points, bounds, penetration and layer masks against colliders
 * whose answers can be worked out by hand. Colliders come mostly from one fixture helper with
 * their default shapes: a unit box, a sphere of radius 0.5 and a capsule of radius 0.5 and height
 * 2. Queries are asked straight after a collider is created, moved or disabled, with no frame
 * stepped, so the physics side has to see such changes at once. Settings of Physics and LayerMask
 * are global to the engine, and the last test shows that a restart resets them.
 */
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"
#include "engine/rendering/Mesh.h"
#include "engine/scene/GameObject.h"
#include "support/EngineTest.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <vector>

using namespace engine;

namespace
{

::testing::AssertionResult Near(const Vector3& actual, const Vector3& expected, float tolerance = 1e-4f)
{
    // Compares the length of the difference, not each component by itself. Returning an assertion
    // result lets a failure print both vectors.
    if ((actual - expected).magnitude() <= tolerance) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << actual << " is not within " << tolerance << " of " << expected;
}

class PhysicsQueryTest : public testsupport::EngineTest
{
protected:
    // Position and layer are set before the collider is added. The component is returned because
    // tests mostly need the collider and can reach its object through it.
    template <typename T> T* Make(const char* name, const Vector3& at, int layer = 0)
    {
        GameObject* go = GameObject::Create(name);
        go->transform()->SetPosition(at);
        go->SetLayer(layer);
        return go->AddComponent<T>();
    }
};

TEST_F(PhysicsQueryTest, RaycastFindsTheNearestColliderInTheMask)
{
    // Centred at y -1 with a height of 1, so its top face lies at -0.5.
    auto* floor = Make<BoxCollider>("Floor", {0, -1, 0});
    floor->SetSize({10, 1, 10});
    auto* ball = Make<SphereCollider>("Ball", {0, 2, 0});
    auto* hidden = Make<SphereCollider>("Hidden", {0, 4, 0}, Physics::kIgnoreRaycastLayer);
    (void)hidden;

    RaycastHit hit;
    // The ball's top is at 2 + 0.5 = 2.5, which is 7.5 below the ray's start. The hidden sphere
    // lies higher and would be hit first if its layer counted.
    ASSERT_TRUE(Physics::Raycast(Ray({0, 10, 0}, Vector3::down()), hit));
    EXPECT_EQ(hit.collider, ball) << "the ignore-raycast layer is left out by default";
    EXPECT_NEAR(hit.distance, 7.5f, 1e-4f);
    EXPECT_TRUE(Near(hit.point, {0, 2.5f, 0}));
    EXPECT_TRUE(Near(hit.normal, Vector3::up()));

    // The infinite distance is passed only to reach the mask argument behind it.
    ASSERT_TRUE(Physics::Raycast(Ray({0, 10, 0}, Vector3::down()), hit, Mathf::Infinity, Physics::AllLayers));
    EXPECT_EQ(hit.collider->name(), "Hidden");

    // With the ball disabled and the hidden sphere still masked out, the ray has to pass both and
    // reach the floor.
    ball->SetEnabled(false);
    ASSERT_TRUE(Physics::Raycast({0.5f, 10, 0.5f}, Vector3::down(), hit));
    EXPECT_EQ(hit.collider, floor);
    EXPECT_TRUE(Near(hit.point, {0.5f, -0.5f, 0.5f}));
    // Reaches down to y 5 only, while the floor's top is 10.5 away.
    EXPECT_FALSE(Physics::Raycast(Ray({0, 10, 0}, Vector3::down()), 5.0f)) << "out of reach";
    EXPECT_FALSE(Physics::Raycast(Ray({0, 10, 0}, Vector3::up())));
    EXPECT_FALSE(Physics::Raycast(Ray({0, -1, 0}, Vector3::down()))) << "a ray from inside does not hit";

    floor->SetIsTrigger(true);
    EXPECT_TRUE(Physics::Raycast(Ray({0, 10, 0}, Vector3::down())));
    EXPECT_FALSE(Physics::Raycast(Ray({0, 10, 0}, Vector3::down()), Mathf::Infinity,
                                  Physics::DefaultRaycastLayers, QueryTriggerInteraction::Ignore));
    // Changes what queries do when they name no trigger rule themselves. The previous check asked
    // for the same thing for a single query.
    Physics::SetQueriesHitTriggers(false);
    EXPECT_FALSE(Physics::Raycast(Ray({0, 10, 0}, Vector3::down())));

    auto* pole = Make<CapsuleCollider>("Pole", {5, 0, 0});
    // The side of the pole is at z -0.5, so the hit comes after 4.5. The floor is still a trigger
    // and stays out of the remaining raycasts.
    ASSERT_TRUE(Physics::Raycast(Ray({5, 0, -5}, Vector3::forward()), hit));
    EXPECT_EQ(hit.collider, pole);
    EXPECT_NEAR(hit.distance, 4.5f, 1e-4f);
    ASSERT_TRUE(Physics::Raycast(Ray({5, 5, 0}, Vector3::down()), hit));
    EXPECT_NEAR(hit.distance, 4.0f, 1e-4f) << "over the capsule's rounded top";
}

TEST_F(PhysicsQueryTest, OverlapSphereAndClosestPoints)
{
    auto* box = Make<BoxCollider>("Box", {2, 0, 0});
    // Scaling makes the box 2 long in x, and the quarter turn below lays that length along z.
    // Bounds that ignored the rotation would have the x and z extents swapped.
    box->transform()->SetLocalScale({2, 1, 1});
    box->transform()->SetEulerAngles({0, 90, 0}); // long side now along z
    Make<SphereCollider>("Far", {10, 0, 0});
    auto* near = Make<SphereCollider>("Near", {0.5f, 0.5f, 0});

    EXPECT_TRUE(Near(box->bounds().extents, {0.5f, 0.5f, 1.0f}));
    EXPECT_TRUE(Near(box->ClosestPoint({2, 0, 5}), {2, 0, 1}));
    EXPECT_TRUE(Near(box->ClosestPoint({2.1f, 0.1f, 0.3f}), {2.1f, 0.1f, 0.3f})) << "inside answers itself";
    EXPECT_TRUE(Near(near->ClosestPoint({0.5f, 5, 0}), {0.5f, 1.0f, 0}));

    // The box's near face is at x 1.5, 0.5 from the centre. The small sphere's centre is about
    // 0.71 away, within 0.6 + 0.5. The order of the results is not promised, so the checks count
    // entries.
    auto found = Physics::OverlapSphere({1, 0, 0}, 0.6f);
    ASSERT_EQ(found.size(), 2u);
    EXPECT_TRUE(std::count(found.begin(), found.end(), box) == 1);
    EXPECT_TRUE(std::count(found.begin(), found.end(), near) == 1);
    EXPECT_TRUE(Physics::OverlapSphere({1, 0, 0}, 0.6f, 1 << 3).empty());

    auto mesh = std::make_shared<Mesh>("Counter");
    mesh->SetVertices({{-1, 0, -1}, {1, 0, -1}, {1, 2, 1}});
    // The collider's bounds come from the mesh's bounds, which have to be recalculated after the
    // vertices change. Here y spans 0 to 2, which gives the centre y of 1.
    mesh->RecalculateBounds();
    auto* counter = Make<MeshCollider>("Counter", {0, 0, 8});
    counter->SetSharedMesh(mesh);
    EXPECT_TRUE(Near(counter->bounds().center, {0, 1, 8}));
    EXPECT_TRUE(Near(counter->bounds().size(), {2, 2, 2}));
}

TEST_F(PhysicsQueryTest, TheKeptWorldVolumeFollowsEveryChangeAfterARead)
{
    auto* holder = GameObject::Create("Holder");
    holder->transform()->SetPosition({1, 0, 0});
    auto* box = Make<BoxCollider>("Box", {0, 1, 0});
    auto* sphere = Make<SphereCollider>("Sphere", {3, 0, 0});
    auto* capsule = Make<CapsuleCollider>("Capsule", {0, 0, 3});
    auto* counter = Make<MeshCollider>("Counter", {-3, 0, 0});
    // Passing true keeps the world positions, so the colliders stay where they were made although
    // the holder is at x 1. From here a change to the holder affects all four.
    for (Collider* c : std::initializer_list<Collider*>{box, sphere, capsule, counter})
        c->transform()->SetParent(holder->transform(), true);
    auto mesh = std::make_shared<Mesh>("Counter");
    mesh->SetVertices({{-1, 0, -1}, {1, 0, -1}, {1, 2, 1}});
    mesh->RecalculateBounds();
    counter->SetSharedMesh(mesh);
    auto other = std::make_shared<Mesh>("Stool");
    other->SetVertices({{0, 0, 0}, {0.5f, 3, 0.5f}});
    other->RecalculateBounds();

    // Hides the fixture's Step function inside this test. No frame is stepped here: a changed
    // volume has to be right at the next read.
    struct Step
    {
        const char* name;
        std::function<void()> change;
    };
    // The changes build on each other, so an entry works on the state left by those before it.
    const std::vector<Step> steps = {
        {"box moved",
         [&] {
             box->transform()->SetLocalPosition({0, 2, 0});
         }},
        {"holder turned", [&] { holder->transform()->SetRotation(Quaternion::Euler(0, 40, 10)); }},
        {"holder scaled",
         [&] {
             holder->transform()->SetLocalScale({2, 1, 0.5f});
         }},
        {"box sized and centred",
         [&]
         {
             box->SetSize({1, 2, 3});
             box->SetCenter({0.5f, 0, 0});
         }},
        {"sphere grown", [&] { sphere->SetRadius(1.25f); }},
        {"sphere centred",
         [&] {
             sphere->SetCenter({0, 1, 0});
         }},
        {"capsule along x and taller",
         [&]
         {
             capsule->SetDirection(0);
             capsule->SetHeight(5);
             capsule->SetRadius(0.75f);
         }},
        {"mesh vertices changed",
         [&]
         {
             // Edits the mesh the collider already holds, without assigning it again, so the
             // collider has to notice the change by itself.
             mesh->SetVertices({{-2, 0, -2}, {2, 1, 2}});
             mesh->RecalculateBounds();
         }},
        {"another mesh", [&] { counter->SetSharedMesh(other); }},
        {"sphere taken out of the holder", [&] { sphere->transform()->SetParent(nullptr, false); }},
        {"holder moved after that",
         [&] {
             // The sphere has left the holder by now and must keep its volume while the other
             // three move.
             holder->transform()->SetPosition({-4, 2, 1});
         }},
    };
    const auto expectFresh = [](const Collider* c, const char* step)
    {
        // What the collider answers must be what its shape gives when worked out now.
        const Transform* t = c->transform();
        const Bounds fresh = detail::ShapeBounds(c->ShapeAt(t->position(), t->rotation()));
        const Bounds kept = c->bounds();
        const float keptValues[] = {kept.center.x,  kept.center.y,  kept.center.z,
                                    kept.extents.x, kept.extents.y, kept.extents.z};
        const float freshValues[] = {fresh.center.x,  fresh.center.y,  fresh.center.z,
                                     fresh.extents.x, fresh.extents.y, fresh.extents.z};
        // Exact equality is intended: the kept and the fresh bounds should come from the same
        // arithmetic on the same inputs.
        for (int i = 0; i < 6; ++i)
            EXPECT_EQ(keptValues[i], freshValues[i]) << step << ": " << c->name() << " value " << i;
    };
    for (const Step& step : steps)
    {
        // Reading first makes sure a volume has been worked out and kept. Without it the read
        // after the change could be the first one and would not show a stale value.
        for (Collider* c : std::initializer_list<Collider*>{box, sphere, capsule, counter})
            expectFresh(c, "before");
        step.change();
        for (Collider* c : std::initializer_list<Collider*>{box, sphere, capsule, counter})
            expectFresh(c, step.name);
    }
}

TEST_F(PhysicsQueryTest, ComputePenetrationOfSpheresAndBoxes)
{
    auto* sphereA = Make<SphereCollider>("A", {});
    auto* sphereB = Make<SphereCollider>("B", {});
    auto* box = Make<BoxCollider>("Box", {});
    auto* capsule = Make<CapsuleCollider>("Capsule", {});
    const Quaternion none = Quaternion::identity();
    // The direction is the way to push the first collider out of the second, and the distance how
    // far. Spheres 0.8 apart overlap by 0.5 + 0.5 - 0.8 = 0.2. A sphere centre 0.3 inside a box
    // has 0.2 left to the face plus its radius, 0.7. Boxes offset by 0.75 in x and 0.1 in y
    // overlap by 0.25 and 0.9, and the smaller one decides.
    struct Case
    {
        const char* what;
        const Collider* a;
        Vector3 at;
        Quaternion rotA;
        const Collider* b;
        Vector3 bt;
        bool overlaps;
        Vector3 direction;
        float distance;
    };
    const Case cases[] = {
        {"spheres side by side", sphereA, {0, 0, 0}, none, sphereB, {0.8f, 0, 0}, true, {-1, 0, 0}, 0.2f},
        {"spheres apart", sphereA, {0, 0, 0}, none, sphereB, {1.01f, 0, 0}, false, {}, 0},
        {"sphere on a box face", sphereA, {0, 0.9f, 0}, none, box, {0, 0, 0}, true, {0, 1, 0}, 0.1f},
        {"sphere centre inside a box", sphereA, {0.3f, 0, 0}, none, box, {0, 0, 0}, true, {1, 0, 0}, 0.7f},
        {"box against a sphere", box, {0, 0, 0}, none, sphereA, {0, 0.9f, 0}, true, {0, -1, 0}, 0.1f},
        {"boxes overlapping in x", box, {0.75f, 0.1f, 0}, none, box, {0, 0, 0}, true, {1, 0, 0}, 0.25f},
        {"boxes apart", box, {0, 1.2f, 0}, none, box, {0, 0, 0}, false, {}, 0},
        // A box turned 45 degrees about z reaches 0.707 from its centre along x.
        {"turned box",
         box,
         {1.2f, 0, 0},
         Quaternion::Euler(0, 0, 45),
         box,
         {0, 0, 0},
         true,
         {1, 0, 0},
         0.5f + 0.70710678f - 1.2f},
        {"capsule end on a box", capsule, {0, 1.4f, 0}, none, box, {0, 0, 0}, true, {0, 1, 0}, 0.1f},
    };
    for (const auto& c : cases)
    {
        Vector3 direction;
        float distance = -1.0f;
        // The poses are passed in, so the colliders' own transforms, all at the origin, play no
        // part, and one collider can stand on both sides.
        const bool overlaps =
            Physics::ComputePenetration(c.a, c.at, c.rotA, c.b, c.bt, none, direction, distance);
        EXPECT_EQ(overlaps, c.overlaps) << c.what;
        // Direction and distance are compared only for an overlap that was both expected and
        // found.
        if (overlaps && c.overlaps)
        {
            EXPECT_TRUE(Near(direction, c.direction)) << c.what;
            EXPECT_NEAR(distance, c.distance, 1e-4f) << c.what;
        }
    }
    testsupport::LogCapture log;
    Vector3 direction;
    float distance = 0.0f;
    EXPECT_FALSE(Physics::ComputePenetration(nullptr, {}, none, box, {}, none, direction, distance));
    EXPECT_TRUE(log.Contains("a collider is missing", LogLevel::Warning));
}

TEST_F(PhysicsQueryTest, LayerNamesMasksAndTheCollisionMatrix)
{
    EXPECT_EQ(LayerMask::NameToLayer("Water"), 4);
    EXPECT_EQ(LayerMask::NameToLayer("Victim"), -1);
    EXPECT_EQ(LayerMask::LayerToName(2), "Ignore Raycast");
    EXPECT_EQ(LayerMask::LayerToName(40), "");
    LayerMask::SetLayerName(8, "Victim");
    EXPECT_EQ(LayerMask::NameToLayer("Victim"), 8);
    // An unknown name adds no bit and does not spoil the rest: layers 8 and 5 give 256 + 32 = 288.
    EXPECT_EQ(LayerMask::GetMask({"Victim", "UI", "Nobody"}), (1 << 8) | (1 << 5));
    EXPECT_TRUE(LayerMask(LayerMask::GetMask({"Victim"})).Contains(8));

    EXPECT_FALSE(Physics::GetIgnoreLayerCollision(8, 9));
    // Set as (9, 8) and read as (8, 9), because the pair has no order.
    Physics::IgnoreLayerCollision(9, 8);
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(8, 9));
    Physics::IgnoreLayerCollision(8, 9, false);
    EXPECT_FALSE(Physics::GetIgnoreLayerCollision(9, 8));
    // Ignored once more so that the restart below has a setting to clear.
    Physics::IgnoreLayerCollision(8, 9);
    LayerMask::SetLayerName(3, "Custom");

    RestartEngine();
    EXPECT_EQ(LayerMask::NameToLayer("Victim"), -1) << "every engine starts with the built-in names";
    EXPECT_FALSE(Physics::GetIgnoreLayerCollision(8, 9));
}

} // namespace
