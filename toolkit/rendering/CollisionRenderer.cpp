/*
 * Passes the collider of each continuing contact to ColliderRenderUtility, which picks between the
 * two colours given here.
 */
#include "toolkit/rendering/CollisionRenderer.h"

#include "engine/physics/Collision.h"
#include "toolkit/rendering/ColliderRenderUtility.h"

namespace DEZarudiza
{

void CollisionRenderer::OnCollisionStay(const engine::Collision& collision)
{
    ColliderRenderUtility::RenderCollider(collision.collider, m_color, m_triggerColor);
}

} // namespace DEZarudiza
