#pragma once

#include "engine/core/Object.h"
#include "engine/packages/shareddata/SharedValue.h"
#include "engine/physics/PhysicsListeners.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"

#include <memory>

namespace engine
{
class GameObject;
class Transform;
} // namespace engine

namespace Tundrabit
{

// Picked up by the player: counts up (or down), leaves an effect and disappears.
class Collectible : public engine::Behaviour, public engine::ITriggerListener
{
    ENGINE_COMPONENT(Collectible, "Tundrabit.Collectible")
public:
    static constexpr const char* PLAYER_TAG = "Player";

    std::shared_ptr<engine::SharedValue<int>> itemCollected;
    engine::Ref<engine::GameObject> particlesOnCollect;
    bool plusOrMinus = true;
    engine::Ref<engine::Transform> spawnPos;
    bool spawnPickup = false;

    void SetParticleGO(engine::GameObject* particles) { particlesOnCollect = particles; }
    void OnTriggerEnter(engine::Collider* other) override;
};

// Returns its object to the pool a set time after each enable.
class DeactivatePooledObject : public engine::Behaviour
{
    ENGINE_COMPONENT(DeactivatePooledObject, "Tundrabit.DeactivatePooledObject")
public:
    float timeToDeactivate = 0.f;

protected:
    void OnEnable() override;

private:
    engine::Routine DespawnLater();
};

} // namespace Tundrabit
