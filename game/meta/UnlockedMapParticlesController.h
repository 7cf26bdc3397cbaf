#pragma once

#include "engine/core/Object.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"

namespace engine
{
class GameObject;
class ParticleSystem;
} // namespace engine

namespace Tazzaroll
{

// The continent-unlock effect: the spreading glow gives way to confetti after a while.
class UnlockedMapParticlesController : public engine::Behaviour
{
    ENGINE_COMPONENT(UnlockedMapParticlesController, "Tazzaroll.UnlockedMapParticlesController")
public:
    float timeTillConfetti = 0.f;
    engine::Ref<engine::GameObject> confetti;
    engine::Ref<engine::ParticleSystem> energySpread;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine ShowConfetti();
};

} // namespace Tazzaroll
