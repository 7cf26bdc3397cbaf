/*
 * Keeps a list of the colliders under its object and on each Update passes those that are enabled
 * and on a chosen layer to ColliderRenderUtility. Awake, Initialise and validation rebuild the
 * list, as does an Update that met a dead entry or has auto-update on.
 */
#include "toolkit/rendering/ColliderRenderer.h"

#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"
#include "toolkit/rendering/ColliderRenderUtility.h"

namespace DEZarudiza
{

void ColliderRenderer::Awake()
{
    RefreshColliders();
}

void ColliderRenderer::Initialise(engine::LayerMask layers, const engine::Color& color,
                                  const engine::Color& triggerColor)
{
    m_layers = layers;
    m_color = color;
    m_triggerColor = triggerColor;
    RefreshColliders();
}

void ColliderRenderer::OnValidate()
{
    RefreshColliders();
}

void ColliderRenderer::RefreshColliders()
{
    m_colliders.clear();
    for (auto* collider : gameObject()->GetComponentsInChildren<engine::Collider>(true))
        m_colliders.emplace_back(collider);
}

void ColliderRenderer::Update()
{
    bool refresh = false;
    for (const auto& entry : m_colliders)
    {
        engine::Collider* collider = entry.Get();
        if (!collider)
        {
            refresh = true;
            continue;
        }
        if (collider->enabled() && m_layers.Contains(collider->gameObject()->layer()))
            ColliderRenderUtility::RenderCollider(collider, m_color, m_triggerColor);
    }
    // Rebuilding waits until the loop has ended, because it clears the vector being walked; a
    // collider found here is first drawn on the next Update.
    if (refresh || m_autoUpdate) RefreshColliders();
}

} // namespace DEZarudiza
