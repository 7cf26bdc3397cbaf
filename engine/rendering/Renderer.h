#pragma once

#include "engine/physics/Bounds.h"
#include "engine/rendering/MaterialPropertyBlock.h"
#include "engine/scene/Component.h"

#include <memory>
#include <string>
#include <vector>

namespace engine
{

class Material;

// The base of everything drawn: its materials (one per sub-mesh), a property block drawn
// over them, its sorting and its world bounds. `sharedMaterial` is the material as
// assigned, shared with whoever else uses it; `material` is this renderer's own copy,
// made on first access, so changing it changes this renderer alone.
class Renderer : public Behaviour
{
public:
    Renderer() = default;
    // A copy shares the materials; it makes its own copies when asked for `material`.
    Renderer(const Renderer& other);

    std::shared_ptr<Material> sharedMaterial() const;
    void SetSharedMaterial(std::shared_ptr<Material> material);
    const std::vector<std::shared_ptr<Material>>& sharedMaterials() const { return m_materials; }
    void SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials);
    // Null when the renderer has no material.
    std::shared_ptr<Material> material();
    std::vector<std::shared_ptr<Material>> materials();
    // Assigning a material makes it the shared one; `material` copies it on next access.
    void SetMaterial(std::shared_ptr<Material> material) { SetSharedMaterial(std::move(material)); }
    void SetMaterials(std::vector<std::shared_ptr<Material>> materials)
    {
        SetSharedMaterials(std::move(materials));
    }

    void SetPropertyBlock(const MaterialPropertyBlock& block) { m_block = block; }
    void GetPropertyBlock(MaterialPropertyBlock& block) const { block = m_block; }
    bool HasPropertyBlock() const { return !m_block.isEmpty(); }

    int sortingOrder() const { return m_sortingOrder; }
    void SetSortingOrder(int order) { m_sortingOrder = order; }
    const std::string& sortingLayerName() const { return m_sortingLayerName; }
    void SetSortingLayerName(std::string name) { m_sortingLayerName = std::move(name); }

    // World-space bounds of what is drawn.
    virtual Bounds bounds() const;
    // Whether there is anything to draw, and in how many parts.
    virtual bool HasGeometry() const { return true; }
    virtual int partCount() const { return 1; }
    // What recording a frame asks of a renderer, in one call: how many parts it draws (none
    // without geometry) and, when there are any, its world bounds into `bounds`.
    virtual int PartsToDraw(Bounds& bounds) const;
    // Drawn by some camera in the last recorded frame.
    bool isVisible() const;

protected:
    void OnAttached() override;

private:
    std::vector<std::shared_ptr<Material>> m_materials;
    std::vector<bool> m_owned; // m_materials[i] is this renderer's own copy
    MaterialPropertyBlock m_block;
    int m_sortingOrder = 0;
    std::string m_sortingLayerName = "Default";
};

} // namespace engine
