#pragma once

#include "core/behaviour/BaseBehaviour.h"
#include "engine/math/Vector3.h"

namespace DEZarudiza
{

// A marker of the older level-streaming design: where the next piece attaches. Its helper
// lines are editor drawing only.
class Chunk : public VTCore::BaseBehaviour
{
    ENGINE_COMPONENT(Chunk, "DEZarudiza.Chunk")
public:
    engine::Vector3 m_endPoint = engine::Vector3::zero();
    engine::Vector3 m_endPointForward = engine::Vector3::forward();
    engine::Vector3 m_helperLinesOffset = engine::Vector3::zero();
    bool m_drawGizmos = true;

    // Turned by the object's world rotation, not moved.
    engine::Vector3 EndPoint() const;
    engine::Vector3 EndPointForward() const;
    void SetEndPoint(const engine::Vector3& endPoint) { m_endPoint = endPoint; }
    void HandleCleanChunks();
};

} // namespace DEZarudiza
