#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"

#include <memory>

namespace engine
{

class Canvas;
class Material;
class RectTransform;

// Something a canvas draws, and the thing pointer input hits: a pointer over an active,
// enabled graphic that is a raycast target, inside its rectangle, on an enabled canvas and
// not switched off by a canvas group, is over the UI.
class Graphic : public Behaviour
{
    ENGINE_COMPONENT(Graphic, "UI.Graphic")
public:
    const Color& color() const { return m_color; }
    void SetColor(const Color& color);
    bool raycastTarget() const { return m_raycastTarget; }
    void SetRaycastTarget(bool value) { m_raycastTarget = value; }

    // The material the graphic is drawn with; none draws with the canvas's default.
    const std::shared_ptr<Material>& material() const { return m_material; }
    void SetMaterial(std::shared_ptr<Material> material)
    {
        m_material = std::move(material);
        SetMaterialDirty();
    }

    RectTransform* rectTransform() const;
    // The nearest canvas at or above this graphic; null outside any canvas.
    Canvas* canvas() const;

    // Whether a pointer at `screenPoint` hits this graphic (ignoring what lies above it).
    virtual bool Raycast(Vector2 screenPoint) const;

    // Change marks for the front end, which redraws marked graphics and clears the marks.
    virtual void SetVerticesDirty() { m_verticesDirty = true; }
    virtual void SetMaterialDirty() { m_materialDirty = true; }
    void SetAllDirty();
    bool verticesDirty() const { return m_verticesDirty; }
    bool materialDirty() const { return m_materialDirty; }
    void ClearDirty() { m_verticesDirty = m_materialDirty = false; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    std::shared_ptr<Material> m_material;
    Color m_color = Color::white();
    bool m_raycastTarget = true;
    bool m_verticesDirty = true;
    bool m_materialDirty = true;
};

} // namespace engine
