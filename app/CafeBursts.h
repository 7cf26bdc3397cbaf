#pragma once

#include "engine/math/Color.h"

#include <string>

namespace engine
{
class GameObject;
class ParticleSystem;
class Transform;
} // namespace engine

// The café's one-shot particle bursts (sale blasts, confetti): each a short non-looping emitter of
// small bits in one colour, sized for the stations' scale so that a burst reads as sparks around
// what it marks rather than as boxes over the screen.
namespace tazzaroll::app::Bursts
{

// Small bits of that colour, flying about a metre.
void Dress(engine::ParticleSystem& system, engine::Color colour);

engine::GameObject* Burst(const std::string& name, engine::Transform* parent, engine::Color colour,
                          float seconds);

} // namespace tazzaroll::app::Bursts
