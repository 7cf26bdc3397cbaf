#pragma once

#include "engine/math/Color.h"
#include "engine/physics/PhysicsListeners.h"
#include "engine/scene/Component.h"

namespace DEZarudiza
{

// Draws whatever touches its object, for as long as the contact lasts.
class CollisionRenderer : public engine::Behaviour, public engine::ICollisionListener
{
    ENGINE_COMPONENT(CollisionRenderer, "DEZarudiza.CollisionRenderer")
public:
    engine::Color m_color{1.f, 0.f, 0.f, 0.25f};
    engine::Color m_triggerColor{1.f, 1.f, 0.f, 0.25f};

    void OnCollisionStay(const engine::Collision& collision) override;
};

} // namespace DEZarudiza
