#pragma once

#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/physics/Bounds.h"

#include <memory>
#include <string>

namespace engine
{

class Texture2D;

// A rectangle of a texture (in pixels) shown with a pivot (0..1 of the rectangle) at
// `pixelsPerUnit` pixels per world unit. A sprite may have no texture, as a named
// placeholder.
class Sprite
{
public:
    // Null, with a warning, for an empty rectangle, one outside the texture, or a
    // non-positive pixels-per-unit.
    static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture2D> texture, const Rect& rect,
                                          const Vector2& pivot = Vector2(0.5f, 0.5f),
                                          float pixelsPerUnit = 100.0f);

    const std::string& name() const { return m_name; }
    void SetName(std::string name) { m_name = std::move(name); }
    const std::shared_ptr<Texture2D>& texture() const { return m_texture; }
    const Rect& rect() const { return m_rect; }
    const Vector2& pivot() const { return m_pivot; }
    float pixelsPerUnit() const { return m_pixelsPerUnit; }
    // The sprite's box in its own units, around the pivot.
    Bounds bounds() const;

private:
    Sprite() = default;
    std::string m_name;
    std::shared_ptr<Texture2D> m_texture;
    Rect m_rect;
    Vector2 m_pivot;
    float m_pixelsPerUnit = 100.0f;
};

} // namespace engine
