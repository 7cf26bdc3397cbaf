#pragma once

#include "core/behaviour/BaseBehaviour.h"
#include "engine/physics/PhysicsListeners.h"
#include "toolkit/helpers/ContactEvents.h"

#include <memory>

namespace DEZarudiza
{

// Forwards its object's trigger overlaps, with the other collider, to the scene's handler
// lists; a list not set is skipped.
class ExecuteOnTrigger : public VTCore::BaseBehaviour, public engine::ITriggerListener
{
    ENGINE_COMPONENT(ExecuteOnTrigger, "DEZarudiza.ExecuteOnTrigger")
public:
    std::shared_ptr<ColliderEvent> m_onEnterEvents;
    std::shared_ptr<ColliderEvent> m_onExitEvents;
    std::shared_ptr<ColliderEvent> m_onStayEvents;

    void OnTriggerEnter(engine::Collider* other) override;
    void OnTriggerStay(engine::Collider* other) override;
    void OnTriggerExit(engine::Collider* other) override;
};

} // namespace DEZarudiza
