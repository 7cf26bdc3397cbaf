/*
 * Joins several ways of being hit to a single break, with smashedAlready as the latch they share.
 */
#pragma once

#include "engine/core/Object.h"
#include "engine/math/Vector3.h"
#include "engine/physics/PhysicsListeners.h"
#include "engine/scene/Component.h"

namespace engine
{
class GameObject;
}

namespace Tundrabit
{

// A breakable object: the first qualifying hit swaps in its broken version and leaves particles.
class Smash_On_Hit : public engine::Behaviour,
                     public engine::ITriggerListener,
                     public engine::ICollisionListener
{
    ENGINE_COMPONENT(Smash_On_Hit, "Tundrabit.Smash_On_Hit")
public:
    static constexpr const char* PLAYER_TAG = "Player";
    static constexpr const char* VICTIM_LAYER = "Victim";
    static constexpr const char* SMASH_OBJECT_LAYER = "SmashObject";
    static constexpr const char* ENEMY_LAYER = "Enemy";

    // Optional, like the two references after it; Smash skips whichever does not resolve.
    engine::Ref<engine::GameObject> brokenVersion;
    engine::Ref<engine::GameObject> combinedVersion;
    engine::Ref<engine::GameObject> particles;
    // Added to the position in world space, so it does not turn with the object.
    engine::Vector3 particleOffset;
    bool spawnParticleAtCollisionSpot = false;
    // Lets the Victim layer smash through triggers; collisions with the Enemy layer count
    // regardless of it.
    bool enemyCanHit = false;
    bool smashedAlready = false;

    void OnTriggerEnter(engine::Collider* other) override;
    void OnCollisionEnter(const engine::Collision& collision) override;
    void SmashNow();

private:
    // Testing enabled here means that switching the component off also blocks direct calls to
    // SmashNow.
    bool CanSmash() const { return !smashedAlready && enabled(); }
    void Smash(const engine::Vector3& contact);
};

} // namespace Tundrabit
