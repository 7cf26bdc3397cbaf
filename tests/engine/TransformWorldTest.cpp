// World placement read after every kind of change: a value read earlier must never be served once
// the transform or an ancestor has moved, turned, scaled or changed parent.
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "support/EngineTest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <vector>

using namespace engine;

namespace
{
// Holds a chain of root, mid and leaf plus a separate transform, other, as a second place to hang
// them. The starting values mix turns and scales so that a skipped level shows: mid's scale of 2
// and offset of (0, 1, 0) put leaf at (2, 1, 0) in root's space, not at (1, 1, 0).
class TransformWorldTest : public testsupport::EngineTest
{
protected:
    void SetUp() override
    {
        testsupport::EngineTest::SetUp();
        root = GameObject::Create("Root")->transform();
        mid = GameObject::Create("Mid", root)->transform();
        leaf = GameObject::Create("Leaf", mid)->transform();
        other = GameObject::Create("Other")->transform();
        root->SetLocalPosition({1, 2, 3});
        root->SetLocalRotation(Quaternion::Euler(0, 30, 0));
        mid->SetLocalPosition({0, 1, 0});
        mid->SetLocalScale({2, 2, 2});
        leaf->SetLocalPosition({1, 0, 0});
        leaf->SetLocalRotation(Quaternion::Euler(10, 0, 0));
        other->SetLocalPosition({-5, 0, 4});
        other->SetLocalRotation(Quaternion::Euler(0, 0, 45));
        // An uneven scale under a 45 degree turn: children placed below this one can get a sheared
        // matrix, the case in which separate position, rotation and scale do not tell the whole
        // placement.
        other->SetLocalScale({1, 3, 1});
    }

    // The world values worked out from the local ones alone, root first.
    static void ExpectWorld(const Transform* t, const char* step)
    {
        std::vector<const Transform*> chain;
        // Walks upwards but inserts at the front, so the products below start at the root.
        for (const Transform* p = t; p; p = p->parent())
            chain.insert(chain.begin(), p);
        Matrix4x4 m = Matrix4x4::identity();
        Quaternion q = Quaternion::identity();
        Vector3 s = Vector3::one();
        for (const Transform* p : chain)
        {
            // The parent's product stands on the left, so a point goes through the local transform
            // first and the ancestors' after it. Only local getters are used on the ancestors, so
            // the check does not itself read, and thereby refresh, any world value of theirs.
            m = m * Matrix4x4::TRS(p->localPosition(), p->localRotation(), p->localScale());
            q = q * p->localRotation();
            // World scale is defined here as the plain product of the local scales, component by
            // component, with turns ignored. For leaf at the start that is (2, 2, 2).
            s = Vector3::Scale(s, p->localScale());
        }
        // The same assertions serve many steps and transforms, so a failure needs the step and the
        // name to be placed.
        SCOPED_TRACE(std::string(step) + ": " + t->name());
        EXPECT_LT(Vector3::Distance(t->position(), m.MultiplyPoint3x4(Vector3::zero())), 1e-4f);
        EXPECT_LT(Quaternion::Angle(t->rotation(), q), 0.01f);
        EXPECT_LT(Vector3::Distance(t->lossyScale(), s), 1e-4f);
        // The full matrix is compared as well because shear shows up only here.
        const Matrix4x4 world = t->localToWorldMatrix();
        for (int i = 0; i < 16; ++i)
            EXPECT_NEAR(world[i], m[i], 1e-4f) << "element " << i;
    }

    Transform* root = nullptr;
    Transform* mid = nullptr;
    Transform* leaf = nullptr;
    Transform* other = nullptr;
};

TEST_F(TransformWorldTest, EveryChangeIsSeenByTheTransformAndItsDescendants)
{
    struct Step
    {
        const char* name;
        std::function<void()> change;
    };
    // The steps build on one another: each starts from the hierarchy and values left by those
    // before it, so moving or removing one changes what the later ones exercise.
    const std::vector<Step> steps = {
        {"root moved",
         [&] {
             root->SetLocalPosition({4, 0, -2});
         }},
        {"mid turned", [&] { mid->SetLocalRotation(Quaternion::Euler(0, 0, 90)); }},
        {"root scaled",
         [&] {
             root->SetLocalScale({1, 0.5f, 3});
         }},
        {"root euler angles",
         [&] {
             root->SetLocalEulerAngles({15, 0, 60});
         }},
        {"leaf placed in world",
         [&] {
             // Setting a world position has to be turned into a local one through mid and root.
             // The check afterwards is that the local values stored and the world values read
             // agree.
             leaf->SetPosition({7, 7, 7});
         }},
        {"mid turned in world", [&] { mid->SetRotation(Quaternion::Euler(45, 0, 0)); }},
        {"root translated",
         [&] {
             root->Translate({0, 3, 0});
         }},
        {"mid rotated by itself",
         [&] {
             mid->Rotate({0, 20, 0});
         }},
        {"mid rotated in world",
         [&] {
             // The false argument selects world axes, unlike the step before, which turns mid
             // about its own.
             mid->Rotate({0, 0, 35}, false);
         }},
        {"leaf looks at a point",
         [&] {
             leaf->LookAt({0, 10, 0});
         }},
        {"leaf under root", [&] { leaf->SetParent(root, false); }},
        {"mid under other, world kept", [&] { mid->SetParent(other, true); }},
        {"other moved",
         [&] {
             // By now mid hangs under other while leaf is under root, so this move must reach mid
             // and leave leaf where it is.
             other->SetLocalPosition({0, -8, 1});
         }},
        {"mid detached", [&] { mid->SetParent(nullptr, false); }},
        {"leaf back under mid", [&] { leaf->SetParent(mid, true); }},
        {"mid moved",
         [&] {
             // Here mid has no parent and leaf is its child again, so the move must reach leaf
             // only through the new link.
             mid->SetLocalPosition({2, 2, 2});
         }},
    };
    // Reading everything before the first change gives each transform a world value that could go
    // stale; without it the first step could not catch an old value being served.
    for (Transform* t : {root, mid, leaf, other})
        ExpectWorld(t, "start");
    for (const auto& step : steps)
    {
        step.change();
        // All four are read after each step, including those the step should not touch, and these
        // reads also set up the values that the next step has to outdate.
        for (Transform* t : {root, mid, leaf, other})
            ExpectWorld(t, step.name);
    }
}

TEST_F(TransformWorldTest, ADescendantReadAloneStillSeesEachLaterChangeAbove)
{
    // Only the leaf is read: its ancestors keep nothing themselves, yet each change of theirs,
    // one after another without a read of their own between, must reach it.
    ExpectWorld(leaf, "start");
    mid->SetLocalPosition({0, 4, 0});
    // The second change arrives while mid has not been read since the first, so a leaf refreshed
    // for 4 but not for 5 would be caught.
    mid->SetLocalPosition({0, 5, 0});
    ExpectWorld(leaf, "mid moved twice");
    // Two changes at different levels before a single read: leaf has to take in both of them.
    root->SetLocalRotation(Quaternion::Euler(0, 90, 0));
    mid->SetLocalScale({1, 1, 1});
    ExpectWorld(leaf, "root turned, mid scaled");
    GameObject* copy = Instantiate(mid->gameObject(), other);
    // Looked up by name because the copy has its own leaf; it must follow other, while the
    // original stays under root.
    Transform* copiedLeaf = copy->transform()->Find("Leaf");
    ASSERT_NE(copiedLeaf, nullptr);
    ExpectWorld(copiedLeaf, "copy under other");
    other->SetLocalPosition({9, 9, 9});
    ExpectWorld(copiedLeaf, "other moved");
    // Moving other must have reached the copy alone, and copying mid must not have disturbed the
    // chain it was copied from.
    ExpectWorld(leaf, "original after the copy");
}

TEST_F(TransformWorldTest, TheWorldRevisionMovesWithEveryChangeThatReachesTheTransform)
{
    struct Step
    {
        const char* name;
        std::function<void()> change;
        std::vector<const Transform*> moved; // whose world placement the change reaches
    };
    // Steps build on each other, as the lists show: other's move reaches mid and leaf only because
    // the step before it put mid there. Detaching leaf counts as a change even though its world
    // placement is to be kept.
    const std::vector<Step> steps = {
        {"leaf moved",
         [&] {
             leaf->SetLocalPosition({0, 0, 1});
         },
         {leaf}},
        {"root turned", [&] { root->SetLocalRotation(Quaternion::Euler(0, 0, 10)); }, {root, mid, leaf}},
        {"mid scaled",
         [&] {
             mid->SetLocalScale({1, 2, 1});
         },
         {mid, leaf}},
        {"mid scaled to the same",
         [&] {
             // Repeats the value set by the previous step, so no revision may move, not even that
             // of mid.
             mid->SetLocalScale({1, 2, 1});
         },
         {}},
        {"mid under other", [&] { mid->SetParent(other, false); }, {mid, leaf}},
        {"other moved twice",
         [&]
         {
             other->SetLocalPosition({1, 1, 1});
             other->SetLocalPosition({2, 1, 1});
         },
         {other, mid, leaf}},
        {"leaf detached", [&] { leaf->SetParent(nullptr, true); }, {leaf}},
    };
    const std::vector<const Transform*> all = {root, mid, leaf, other};
    for (const Step& step : steps)
    {
        std::vector<std::uint64_t> before;
        // Taken anew before each step, so that a change is measured against the state right before
        // it and not against the start.
        for (const Transform* t : all)
            before.push_back(t->worldRevision());
        step.change();
        for (size_t i = 0; i < all.size(); ++i)
        {
            const bool moved = std::find(step.moved.begin(), step.moved.end(), all[i]) != step.moved.end();
            // Compares two truth values, so it fails both when a change is missed and when a
            // transform that was not reached gets a new revision.
            EXPECT_EQ(all[i]->worldRevision() != before[i], moved) << step.name << ": " << all[i]->name();
        }
    }
    EXPECT_NE(root->worldRevision(), other->worldRevision()) << "no two transforms share a revision";

    // Read alone, with nothing else of the chain read: two changes above in a row still move it
    // away from the value last read.
    const std::uint64_t held = leaf->worldRevision();
    // The last step left leaf without a parent, so it has to go back under root before root's
    // moves can reach it.
    leaf->SetParent(root, false);
    root->SetLocalPosition({0, 9, 0});
    EXPECT_NE(leaf->worldRevision(), held);
    const std::uint64_t again = leaf->worldRevision();
    // This time leaf itself is not touched: both changes are made on root, and the revision has to
    // move on their account alone.
    root->SetLocalPosition({0, 8, 0});
    root->SetLocalPosition({0, 7, 0});
    EXPECT_NE(leaf->worldRevision(), again);
}

} // namespace
