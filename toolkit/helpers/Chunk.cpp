/*
 * Rotates a chunk's stored end point and direction by its object's rotation, leaving out position
 * and scale, and destroys the object on request.
 */
#include "toolkit/helpers/Chunk.h"

#include "engine/core/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace DEZarudiza
{

engine::Vector3 Chunk::EndPoint() const
{
    return transform()->rotation() * m_endPoint;
}

engine::Vector3 Chunk::EndPointForward() const
{
    return transform()->rotation() * m_endPointForward;
}

void Chunk::HandleCleanChunks()
{
    engine::Destroy(gameObject());
}

} // namespace DEZarudiza
