#pragma once

#include "engine/core/Object.h"
#include "engine/scene/Component.h"

namespace engine
{
class ParticleSystem;
} // namespace engine

namespace Tazzaroll
{

// Lets an animation's events start and stop a particle system.
class PlayParticleAnimation : public engine::Behaviour
{
    ENGINE_COMPONENT(PlayParticleAnimation, "Tazzaroll.PlayParticleAnimation")
public:
    engine::Ref<engine::ParticleSystem> _particleSystem;

    ~PlayParticleAnimation() override;

    void PlayPS();
    void StopPS();
};

} // namespace Tazzaroll
