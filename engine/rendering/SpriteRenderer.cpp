/*
 * Answers the sprite's name and its world box, which is worked out again only when the transform's
 * world revision differs from the one the kept box belongs to.
 */
#include "engine/rendering/SpriteRenderer.h"

#include "engine/rendering/GeometryUtility.h"
#include "engine/rendering/Sprite.h"
#include "engine/scene/Transform.h"

namespace engine
{

std::string SpriteRenderer::spriteName() const
{
    return m_sprite ? m_sprite->name() : std::string();
}

Bounds SpriteRenderer::bounds() const
{
    if (!m_sprite) return Renderer::bounds();
    const Transform* t = transform();
    const std::uint64_t world = t->worldRevision();
    if (world == m_boundsWorldRevision) return m_worldBounds;
    Bounds local = m_sprite->bounds();
    // The box is relative to the pivot, so mirroring only negates the centre: 0.3 becomes -0.3.
    if (m_flipX) local.center.x = -local.center.x;
    if (m_flipY) local.center.y = -local.center.y;
    m_worldBounds = GeometryUtility::TransformBounds(local, t->localToWorldMatrix());
    m_boundsWorldRevision = world;
    return m_worldBounds;
}

} // namespace engine
