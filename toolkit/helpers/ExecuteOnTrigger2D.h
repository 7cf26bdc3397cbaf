#pragma once

#include "core/behaviour/BaseBehaviour.h"
#include "engine/physics2d/Collider2D.h"
#include "toolkit/helpers/ContactEvents.h"

#include <memory>

namespace DEZarudiza
{

// Forwards the start of its object's 2D trigger overlaps to the scene's handler list.
class ExecuteOnTrigger2D : public VTCore::BaseBehaviour, public engine::ITrigger2DListener
{
    ENGINE_COMPONENT(ExecuteOnTrigger2D, "DEZarudiza.ExecuteOnTrigger2D")
public:
    std::shared_ptr<Collider2DEvent> m_events;

    void OnTriggerEnter2D(engine::Collider2D* other) override;
};

} // namespace DEZarudiza
