/*
 * Exercises gameplay helpers driven by touches, collisions, physics steps and frame time. Hits are
 * passed straight to the trigger and collision handlers, while swipes, following, shaking and the
 * ragdoll's throw need Step to advance the engine. Effects are counted through the shared object
 * pool, so those tests compare with a count taken just before the hit. Some tests also set global
 * state, such as the screen size, layer names and the café manager's instance.
 */
#include "devtools/hypercasual/ActivateRagdoll.h"
#include "devtools/hypercasual/Collectible.h"
#include "devtools/hypercasual/PhysicsFollower.h"
#include "devtools/hypercasual/Smash_On_Hit.h"
#include "devtools/hypercasual/Swipe_Detector.h"
#include "devtools/hypercasual/VirtualCameraShake.h"
#include "engine/animation/Animator.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/input/InputSystem.h"
#include "engine/packages/cameras/VirtualCamera.h"
#include "engine/packages/pool/ObjectPool.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/simulation/GameManagerInGame.h"
#include "support/EngineTest.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
using engine::Vector2;
using engine::Vector3;

class HyperCasualTest : public testsupport::EngineTest
{
protected:
    engine::InputSystem& Sys() { return Engine().System<engine::InputSystem>(); }

    // Gives the object its tag and layer before returning the collider, so the result can be
    // passed to a handler at once. The defaults describe a body that should not qualify for
    // anything.
    static engine::Collider* Body(const char* name, const char* tag = "Untagged", int layer = 0)
    {
        engine::GameObject* go = engine::GameObject::Create(name);
        go->SetTag(tag);
        go->SetLayer(layer);
        return go->AddComponent<engine::BoxCollider>();
    }
};

TEST_F(HyperCasualTest, SwipesNeedSpeedStartAboveTheBottomThirdAndPreferVertical)
{
    // With a height of 1200 the bottom third ends at y = 400, so a touch starting at 300 is
    // refused and one at 700 is accepted. Screen y grows upwards, which makes 700 to 800 an upward
    // swipe.
    engine::Screen::SetResolution(720, 1200);
    auto* swipe = engine::GameObject::Create("Swipe")->AddComponent<Tundrabit::Swipe_Detector>();
    std::vector<std::string> raised;
    swipe->onSwipeUp.Add([&] { raised.push_back("up"); });
    swipe->onSwipeDown.Add([&] { raised.push_back("down"); });
    swipe->onSwipeLeft.Add([&] { raised.push_back("left"); });
    swipe->onSwipeRight.Add([&] { raised.push_back("right"); });

    struct Case
    {
        Vector2 from, to;
        int holdFrames; // frames between the touch's start and end, 1/60 s each
        const char* expected;
    };
    // Distance and speed both count. 100 px in one frame of 1/60 s is 6000 px a second and passes,
    // while the same 100 px over 60 frames does not. In the row ending at (400, 730) the 30 px of
    // height beat the 100 px of width.
    const Case cases[] = {
        {{300, 300}, {300, 700}, 1, ""}, // starts in the bottom third
        {{300, 700}, {300, 800}, 1, "up"},    {{300, 700}, {300, 600}, 1, "down"},
        {{300, 700}, {400, 730}, 1, "up"}, // vertical beyond 20 px wins
        {{300, 700}, {400, 710}, 1, "right"}, {{300, 700}, {200, 690}, 1, "left"},
        {{300, 700}, {310, 715}, 1, ""},  // within both thresholds
        {{300, 700}, {300, 800}, 60, ""}, // 100 px a second is too slow
    };
    for (const Case& c : cases)
    {
        raised.clear();
        Sys().BeginTouch(0, c.from);
        Step(c.holdFrames);
        Sys().EndTouch(0, c.to);
        // These frames let the detector handle the end of the touch before the next case uses
        // finger 0 again.
        Step(2);
        // Calling front() on an empty list is undefined, so the empty case is turned into ""
        // first.
        EXPECT_EQ(raised.empty() ? "" : raised.front(), std::string(c.expected)) << c.from << " -> " << c.to;
        EXPECT_LE(raised.size(), 1u);
    }

    // No swipe while the café's controls are off.
    engine::GameObject* cafe = engine::GameObject::Create("Cafe");
    cafe->SetActive(false);
    auto* game = cafe->AddComponent<Tazzaroll::GameManagerInGame>();
    Tazzaroll::GameManagerInGame::instance = game;
    game->controlsActive = false;
    raised.clear();
    // The same path raised "up" in the table above, so only the switched-off controls can explain
    // the silence.
    Sys().BeginTouch(0, {300, 700});
    Step();
    Sys().EndTouch(0, {300, 800});
    Step(2);
    EXPECT_TRUE(raised.empty());
    // The static pointer would otherwise outlive this test's object and reach later tests in the
    // process.
    Tazzaroll::GameManagerInGame::instance = nullptr;
}

TEST_F(HyperCasualTest, CollectiblesCountUpOrDownLeaveTheirEffectAndDisappear)
{
    engine::GameObject* effect = engine::GameObject::Create("Sparkle");
    effect->SetActive(false);
    auto count = std::make_shared<engine::SharedValue<int>>("Collected", 5);
    engine::Collider* player = Body("Player", "Player");
    engine::Collider* other = Body("Other");
    // From a start of 5, true counts up to 6 and false counts down to 4.
    for (const auto& [plus, expected] : {std::pair{true, 6}, {false, 4}})
    {
        count->SetValue(5);
        engine::GameObject* go = engine::GameObject::Create("Coin");
        go->transform()->SetPosition(Vector3(1, 2, 3));
        auto* coin = go->AddComponent<Tundrabit::Collectible>();
        coin->itemCollected = count;
        coin->plusOrMinus = plus;
        coin->SetParticleGO(effect);
        // The untagged body comes first: it must change nothing and leave the coin active, so that
        // the same coin can still be collected by the player.
        coin->OnTriggerEnter(other);
        EXPECT_EQ(count->Value(), 5);
        EXPECT_TRUE(go->activeSelf());
        // The effect spawned in the first round may still be active in the second, so the increase
        // is checked and not the total.
        const int spawned = engine::ObjectPool::Instance().CountActive(effect);
        coin->OnTriggerEnter(player);
        EXPECT_EQ(count->Value(), expected);
        EXPECT_FALSE(go->activeSelf());
        EXPECT_EQ(engine::ObjectPool::Instance().CountActive(effect), spawned + 1);
    }
}

TEST_F(HyperCasualTest, SmashingTakesTheFirstQualifyingHitOnlyEnemiesIncluded)
{
    // The layers are named before any smasher exists, so a lookup by name succeeds whenever it
    // happens.
    engine::LayerMask::SetLayerName(8, "Victim");
    engine::LayerMask::SetLayerName(9, "SmashObject");
    engine::LayerMask::SetLayerName(10, "Enemy");
    engine::GameObject* effect = engine::GameObject::Create("Shards");
    effect->SetActive(false);

    struct Setup
    {
        Tundrabit::Smash_On_Hit* smash;
        engine::GameObject* broken;
        engine::GameObject* whole;
    };
    // Builds a crate in its unsmashed state, with the whole version shown and the broken one
    // hidden. A smash swaps the two, which is what the cases below look for.
    auto make = [&](bool enemyCanHit)
    {
        engine::GameObject* go = engine::GameObject::Create("Crate");
        auto* smash = go->AddComponent<Tundrabit::Smash_On_Hit>();
        engine::GameObject* broken = engine::GameObject::Create("Broken");
        broken->SetActive(false);
        engine::GameObject* whole = engine::GameObject::Create("Whole");
        smash->brokenVersion = broken;
        smash->combinedVersion = whole;
        smash->particles = effect;
        smash->spawnParticleAtCollisionSpot = true;
        smash->enemyCanHit = enemyCanHit;
        return Setup{smash, broken, whole};
    };
    // The body carries no useful tag, so its layer, 10, is the only thing that marks it as an
    // enemy. The contact is filled in because the crates spawn their particles at the collision
    // spot.
    auto enemyHit = [&](const Vector3& point)
    {
        engine::Collision hit;
        hit.gameObject = Body("Enemy", "Untagged", 10)->gameObject();
        hit.contacts.push_back(engine::ContactPoint{point, Vector3(0, 1, 0)});
        return hit;
    };

    struct Case
    {
        const char* tag;
        int layer;
        bool enemyCanHit;
        bool smashes;
    };
    // The Player tag and layer 9 smash even with enemyCanHit off. Layer 8 needs the flag, and the
    // flag alone does nothing for an ordinary body on layer 0.
    for (const Case& c : {Case{"Player", 0, false, true},
                          {"Untagged", 0, true, false},
                          {"Untagged", 8, false, false},
                          {"Untagged", 8, true, true},
                          {"Untagged", 9, false, true}})
    {
        // Each case needs a fresh crate, because smashedAlready stays set after the first smash.
        Setup s = make(c.enemyCanHit);
        s.smash->OnTriggerEnter(Body("Hitter", c.tag, c.layer));
        EXPECT_EQ(s.smash->smashedAlready, c.smashes) << c.tag << " on layer " << c.layer;
        EXPECT_EQ(s.broken->activeSelf(), c.smashes);
        EXPECT_EQ(s.whole->activeSelf(), !c.smashes);
    }

    // An enemy's collision smashes at its first contact point, once.
    Setup s = make(false);
    const int before = engine::ObjectPool::Instance().CountActive(effect);
    // This crate has enemyCanHit off, so the flag does not hold back a collision with the enemy
    // layer. It matters for the layer 8 trigger in the table above.
    s.smash->OnCollisionEnter(enemyHit(Vector3(4, 5, 6)));
    EXPECT_TRUE(s.smash->smashedAlready);
    EXPECT_EQ(engine::ObjectPool::Instance().CountActive(effect), before + 1);
    // Collision, trigger and direct call are all tried again, and none may spawn a second effect
    // once the crate is smashed.
    s.smash->OnCollisionEnter(enemyHit(Vector3(4, 5, 6)));
    s.smash->OnTriggerEnter(Body("Player", "Player"));
    s.smash->SmashNow();
    EXPECT_EQ(engine::ObjectPool::Instance().CountActive(effect), before + 1);

    // A disabled smasher ignores every kind of hit, the enemy's included.
    Setup off = make(true);
    off.smash->SetEnabled(false);
    off.smash->OnCollisionEnter(enemyHit(Vector3()));
    off.smash->OnTriggerEnter(Body("Player", "Player"));
    off.smash->SmashNow();
    EXPECT_FALSE(off.smash->smashedAlready);
    EXPECT_FALSE(off.broken->activeSelf());
}

TEST_F(HyperCasualTest, ThePhysicsFollowerReachesItsTargetInOneStep)
{
    // The response is not linear in the strength: at 0.5 the follower gets about 0.287 of the full
    // speed, not half of it.
    for (const auto& [strength, factor] : {std::pair{1.f, 1.f}, {0.5f, 0.287175f}})
    {
        engine::GameObject* goal = engine::GameObject::Create("Goal");
        goal->transform()->SetPosition(Vector3(1, 0, 0));
        engine::GameObject* go = engine::GameObject::Create("Follower");
        auto* body = go->AddComponent<engine::Rigidbody>();
        auto* follower = go->AddComponent<Tundrabit::PhysicsFollower>();
        follower->target = goal->transform();
        follower->positionStrength = strength;
        // Checked before any Step: adding the follower is enough to set up the body, which
        // therefore has to be added first.
        EXPECT_FALSE(body->useGravity());
        EXPECT_FLOAT_EQ(body->maxAngularVelocity(), Tundrabit::PhysicsFollower::MAX_ANGULAR_VELOCITY);
        const float dt = engine::Time::fixedDeltaTime();
        Step(1, dt);
        // The goal is 1 unit away, so covering the gap in one step takes 1 / dt. With a step of
        // 0.02 s that would be 50 units a second, or about 14.4 at half strength.
        EXPECT_NEAR(body->velocity().x, 1.f / dt * factor, 1e-3f) << strength;
        EXPECT_FLOAT_EQ(body->velocity().y, 0.f);
        // The follower points at the goal's transform, so both go together, and the Step lets the
        // removal finish before the next pair is built.
        engine::Destroy(goal);
        engine::Destroy(go);
        Step();
    }
}

TEST_F(HyperCasualTest, TheShakeDecaysToZero)
{
    engine::GameObject* go = engine::GameObject::Create("Cam");
    auto* camera = go->AddComponent<engine::VirtualCamera>();
    auto* shake = go->AddComponent<Tundrabit::VirtualCameraShake>();
    // The shared instance is set as soon as the component is added, without a Step.
    EXPECT_EQ(Tundrabit::VirtualCameraShake::shakeInstance.Get(), shake);
    shake->ShakeCamera(2.f, 0.5f);
    EXPECT_FLOAT_EQ(camera->noiseAmplitude(), 2.f);
    float last = camera->noiseAmplitude();
    // Ten steps of 0.05 s span the whole 0.5 s shake, and the amplitude has to fall in every one
    // of them.
    for (int i = 0; i < 10; ++i)
    {
        Step(1, 0.05f);
        EXPECT_LT(camera->noiseAmplitude(), last);
        last = camera->noiseAmplitude();
    }
    // Adding 0.05 ten times may miss 0.5 by a rounding error, so two more steps make sure the end
    // is passed and the amplitude is exactly zero.
    Step(2, 0.05f);
    EXPECT_EQ(camera->noiseAmplitude(), 0.f);

    // A new shake replaces the running one.
    shake->ShakeCamera(1.f, 1.f);
    Step(1, 0.1f);
    shake->ShakeCamera(3.f, 0.2f);
    // These six steps cover 0.3 s, enough for the new 0.2 s shake. The first one would still have
    // 0.6 s to run, so reaching zero shows that it was dropped.
    Step(6, 0.05f);
    EXPECT_EQ(camera->noiseAmplitude(), 0.f);
}

} // namespace

namespace
{

TEST_F(HyperCasualTest, ARagdollGoesLimpCapsItsSpeedAndComesBackAnimated)
{
    engine::GameObject* holder = engine::GameObject::Create("Holder");
    engine::GameObject* go = engine::GameObject::Create("Character");
    go->transform()->SetParent(holder->transform(), false);
    // The character stays inactive until the limb is complete, so the ragdoll finds the limb's
    // body when it is activated.
    go->SetActive(false);
    auto* anim = go->AddComponent<engine::Animator>();
    engine::GameObject* limb = engine::GameObject::Create("Limb");
    limb->transform()->SetParent(go->transform(), false);
    auto* body = limb->AddComponent<engine::Rigidbody>();
    body->SetUseGravity(false);
    // A kinematic body with a trigger collider is the animated state. Activate turns both settings
    // off and Deactivate must bring them back.
    body->SetIsKinematic(true);
    auto* collider = limb->AddComponent<engine::BoxCollider>();
    collider->SetIsTrigger(true);
    auto* ragdoll = go->AddComponent<Tundrabit::ActivateRagdoll>();
    go->SetActive(true);
    ASSERT_EQ(ragdoll->rigidbodies.size(), 1u);
    // The editor operations give every body the mass and every collider the material.
    ragdoll->rbMass = 3.f;
    ragdoll->physicsMat = std::make_shared<engine::PhysicMaterial>();
    ragdoll->SetRagdollEditor();
    ragdoll->SetPhysicsMaterialEditor();
    EXPECT_FLOAT_EQ(body->mass(), 3.f);
    EXPECT_EQ(collider->sharedMaterial(), ragdoll->physicsMat);
    ragdoll->rbToAddForce = body;
    ragdoll->maxVelocity = 2.f;
    ragdoll->forceToGive = Vector3(0, 3, 4);

    ragdoll->Activate();
    // Going limp detaches the character from its holder. The ragdoll has to remember that parent,
    // since Deactivate returns to it.
    EXPECT_EQ(go->transform()->parent(), nullptr);
    EXPECT_FALSE(anim->enabled());
    EXPECT_FALSE(body->isKinematic());
    EXPECT_FALSE(collider->isTrigger());

    // No reference transform: the throw is along the character's forward and up axes.
    ragdoll->WaitAndApplyForce();
    // The impulse lands in the physics step after the wait; the next step caps the speed.
    Step(6, engine::Time::fixedDeltaTime());
    // The lower bound proves that the throw happened, as a body at rest would also pass the speed
    // limit below.
    EXPECT_GT(body->velocity().magnitude(), 0.f);
    EXPECT_LE(body->velocity().magnitude(), 2.f + 1e-4f);

    // The character is moved away first, or the zero local position checked below could hold
    // without any reset.
    go->transform()->SetPosition(Vector3(5, 5, 5));
    ragdoll->Deactivate();
    EXPECT_EQ(go->transform()->parent(), holder->transform());
    EXPECT_EQ(go->transform()->localPosition(), Vector3());
    EXPECT_TRUE(anim->enabled());
    EXPECT_TRUE(body->isKinematic());
    EXPECT_TRUE(collider->isTrigger());
    EXPECT_FALSE(ragdoll->activated);
}

} // namespace
