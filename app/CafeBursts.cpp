#include "app/CafeBursts.h"

#include "engine/rendering/ParticleSystem.h"
#include "engine/scene/GameObject.h"

namespace tazzaroll::app::Bursts
{
namespace
{
// A station is some 9 m across and a cup half a metre: bits a few centimetres wide that fly a
// metre or so.
constexpr float BIT_SIZE = 0.12f;
constexpr float BIT_SPEED = 1.5f;
constexpr float BITS_PER_SECOND = 24.f;
} // namespace

void Dress(engine::ParticleSystem& system, engine::Color colour)
{
    auto& main = system.main();
    main.startSize = BIT_SIZE;
    main.startSpeed = BIT_SPEED;
    main.startColor = colour;
    system.emission().rateOverTime = BITS_PER_SECOND;
}

engine::GameObject* Burst(const std::string& name, engine::Transform* parent, engine::Color colour,
                          float seconds)
{
    engine::GameObject* effect = engine::GameObject::Create(name, parent);
    auto* system = effect->AddComponent<engine::ParticleSystem>();
    auto& main = system->main();
    main.loop = false;
    main.duration = seconds;
    main.startLifetime = seconds;
    Dress(*system, colour);
    return effect;
}

} // namespace tazzaroll::app::Bursts
