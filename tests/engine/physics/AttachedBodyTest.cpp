// The body a collider belongs to, asked again after each change that can move it.
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "support/EngineTest.h"

#include <gtest/gtest.h>

using namespace engine;

namespace
{
// Needs nothing beyond the engine set up by the base fixture; the type gives these tests their own
// suite name.
class AttachedBodyTest : public testsupport::EngineTest
{
};

TEST_F(AttachedBodyTest, TheBodyFollowsAddsDestroysAndNewParents)
{
    GameObject* holder = GameObject::Create("Holder");
    GameObject* part = GameObject::Create("Part", holder->transform());
    GameObject* elsewhere = GameObject::Create("Elsewhere");
    auto* collider = part->AddComponent<BoxCollider>();
    EXPECT_EQ(collider->attachedRigidbody(), nullptr);

    auto* holderBody = holder->AddComponent<Rigidbody>();
    EXPECT_EQ(collider->attachedRigidbody(), holderBody) << "a body added to the parent";
    auto* ownBody = part->AddComponent<Rigidbody>();
    EXPECT_EQ(collider->attachedRigidbody(), ownBody) << "the nearest body wins";
    // Takes effect inside the call, so the parent's body is the answer again without a frame in
    // between.
    DestroyImmediate(ownBody);
    EXPECT_EQ(collider->attachedRigidbody(), holderBody) << "own body destroyed at once";

    part->transform()->SetParent(elsewhere->transform());
    EXPECT_EQ(collider->attachedRigidbody(), nullptr) << "moved under a parent without a body";
    auto* elsewhereBody = elsewhere->AddComponent<Rigidbody>();
    part->transform()->SetParent(holder->transform());
    EXPECT_EQ(collider->attachedRigidbody(), holderBody) << "moved back";
    // Deactivated before the part moves under it, so the search has to find the body through a
    // parent that is already inactive.
    elsewhere->SetActive(false);
    part->transform()->SetParent(elsewhere->transform());
    EXPECT_EQ(collider->attachedRigidbody(), elsewhereBody) << "inactive parents count too";

    // This destroy is deferred: the body is still the answer until Step ends the frame. After that
    // the local pointer must not be followed, and the last check compares with null only.
    Destroy(elsewhereBody);
    EXPECT_EQ(collider->attachedRigidbody(), elsewhereBody) << "still there until the frame ends";
    Step();
    EXPECT_EQ(collider->attachedRigidbody(), nullptr) << "gone with the frame's destroys";
}
} // namespace
