/*
 * Holds a scene's entry and exit offsets and, on waking, hands itself to the scene handler to be
 * placed.
 */
#include "services/levels/SceneRoot.h"

#include "engine/scene/Transform.h"
#include "services/levels/SceneHandler.h"

namespace VTGameCore
{

// Gives the offset turned by the root's rotation, not a world point: turned 180 degrees about y, z
// 5 becomes z -5. Callers add the position themselves.
engine::Vector3 SceneRoot::StartPoint() const
{
    return transform()->rotation() * m_startPosition;
}
engine::Vector3 SceneRoot::EndPoint() const
{
    return transform()->rotation() * m_endPosition;
}
engine::Vector3 SceneRoot::EndPointForward() const
{
    return transform()->rotation() * m_endPointForward;
}

engine::Vector3 SceneRoot::StartPointEditor() const
{
    return transform()->position() + m_startPosition;
}
// Inverse of StartPointEditor: with the root at x 1, a value of x 4 is stored as x 3.
void SceneRoot::SetStartPointEditor(engine::Vector3 value)
{
    m_startPosition = value - transform()->position();
}
engine::Vector3 SceneRoot::EndPointEditor() const
{
    return transform()->position() + m_endPosition;
}
void SceneRoot::SetEndPointEditor(engine::Vector3 value)
{
    m_endPosition = value - transform()->position();
}

void SceneRoot::Awake()
{
    // Only an existing handler places roots; a root never creates one.
    if (!SceneHandler::Exist()) return;
    SceneHandler::Instance()->PlaceRoot(*this);
}

} // namespace VTGameCore
