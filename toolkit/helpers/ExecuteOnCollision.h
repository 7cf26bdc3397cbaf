#pragma once

#include "core/behaviour/BaseBehaviour.h"
#include "engine/physics/PhysicsListeners.h"
#include "toolkit/helpers/ContactEvents.h"

#include <memory>

namespace DEZarudiza
{

// Forwards its object's solid contacts to the scene's handler lists; a list not set is skipped.
class ExecuteOnCollision : public VTCore::BaseBehaviour, public engine::ICollisionListener
{
    ENGINE_COMPONENT(ExecuteOnCollision, "DEZarudiza.ExecuteOnCollision")
public:
    std::shared_ptr<CollisionEvent> m_onEnterEvents;
    std::shared_ptr<CollisionEvent> m_onExitEvents;
    std::shared_ptr<CollisionEvent> m_onStayEvents;

    void OnCollisionEnter(const engine::Collision& collision) override;
    void OnCollisionStay(const engine::Collision& collision) override;
    void OnCollisionExit(const engine::Collision& collision) override;
};

} // namespace DEZarudiza
