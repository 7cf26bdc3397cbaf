/*
 * Passes play and stop calls on to the referenced particle system, and ignores them while the
 * reference is empty.
 */
#include "game/ui/PlayParticleAnimation.h"

#include "engine/rendering/ParticleSystem.h"

namespace Tazzaroll
{

PlayParticleAnimation::~PlayParticleAnimation() = default;

void PlayParticleAnimation::PlayPS()
{
    if (_particleSystem) _particleSystem->Play();
}

void PlayParticleAnimation::StopPS()
{
    if (_particleSystem) _particleSystem->Stop();
}

} // namespace Tazzaroll
