/*
 * Manages a renderer's material slots and its registration with the rendering system. m_owned runs
 * parallel to m_materials and marks the slots already copied for this renderer; each method that
 * changes the slots must keep both the same length. Assigning clears the mark, and asking for
 * `material` or `materials` copies unmarked slots and sets it.
 */
#include "engine/rendering/Renderer.h"

#include "engine/core/Engine.h"
#include "engine/rendering/DrawCallRecorder.h"
#include "engine/rendering/Material.h"
#include "engine/rendering/RenderingSystem.h"
#include "engine/scene/Transform.h"

namespace engine
{

// All slots start as not owned, even those the source had copied for itself, so the two renderers
// share them until one asks for its own.
Renderer::Renderer(const Renderer& other)
    : Behaviour(other), m_materials(other.m_materials), m_owned(other.m_materials.size(), false),
      m_block(other.m_block), m_sortingOrder(other.m_sortingOrder),
      m_sortingLayerName(other.m_sortingLayerName)
{
}

void Renderer::OnAttached()
{
    Engine::Instance().System<RenderingSystem>().Add(this);
}

std::shared_ptr<Material> Renderer::sharedMaterial() const
{
    return m_materials.empty() ? nullptr : m_materials.front();
}

void Renderer::SetSharedMaterial(std::shared_ptr<Material> material)
{
    if (m_materials.empty())
    {
        m_materials.push_back(std::move(material));
        m_owned.push_back(false);
        return;
    }
    m_materials.front() = std::move(material);
    m_owned.front() = false;
}

void Renderer::SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials)
{
    m_materials = std::move(materials);
    m_owned.assign(m_materials.size(), false);
}

// Copies the first slot at most once per assignment; later calls return the same copy, and
// sharedMaterial then returns it too.
std::shared_ptr<Material> Renderer::material()
{
    if (m_materials.empty() || !m_materials.front()) return nullptr;
    if (!m_owned.front())
    {
        auto copy = std::make_shared<Material>(*m_materials.front());
        copy->SetName(copy->name() + " (Instance)");
        m_materials.front() = std::move(copy);
        m_owned.front() = true;
    }
    return m_materials.front();
}

std::vector<std::shared_ptr<Material>> Renderer::materials()
{
    // Null slots stay null and keep their place, so indices still match the sub-meshes.
    for (size_t i = 0; i < m_materials.size(); ++i)
        if (m_materials[i] && !m_owned[i])
        {
            auto copy = std::make_shared<Material>(*m_materials[i]);
            copy->SetName(copy->name() + " (Instance)");
            m_materials[i] = std::move(copy);
            m_owned[i] = true;
        }
    return m_materials;
}

Bounds Renderer::bounds() const
{
    // A point at the object's position, or at the origin without a transform; derived classes
    // supply a real extent.
    return Bounds(transform() ? transform()->position() : Vector3::zero(), Vector3::zero());
}

int Renderer::PartsToDraw(Bounds& bounds) const
{
    if (!HasGeometry()) return 0;
    const int parts = partCount();
    // `bounds` is left untouched when nothing is drawn. The parameter hides the method, hence
    // `this->`.
    if (parts > 0) bounds = this->bounds();
    return parts;
}

bool Renderer::isVisible() const
{
    Engine* engine = Engine::TryInstance();
    if (!engine) return false;
    auto* system = engine->TryGetSystem<RenderingSystem>();
    return system && system->recorder().WasDrawn(this);
}

} // namespace engine
