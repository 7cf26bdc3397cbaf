/*
 * Creates sprites from a rectangle of a texture, checking the input first, and derives their size
 * in world units from it.
 */
#include "engine/rendering/Sprite.h"

#include "engine/core/Log.h"
#include "engine/rendering/Texture2D.h"

namespace engine
{

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture2D> texture, const Rect& rect,
                                       const Vector2& pivot, float pixelsPerUnit)
{
    // Without a texture there is nothing to fit into, so any position passes.
    const bool inside = !texture || (rect.xMin() >= 0.0f && rect.yMin() >= 0.0f &&
                                     rect.xMax() <= static_cast<float>(texture->width()) &&
                                     rect.yMax() <= static_cast<float>(texture->height()));
    // Written as negated comparisons so that NaN is refused as well.
    if (!(rect.width > 0.0f && rect.height > 0.0f) || !inside || !(pixelsPerUnit > 0.0f))
    {
        Log::Warning("Sprite.Create: the rectangle does not fit the texture or the scale is not positive");
        return nullptr;
    }
    std::shared_ptr<Sprite> sprite(new Sprite());
    sprite->m_texture = std::move(texture);
    sprite->m_rect = rect;
    sprite->m_pivot = pivot;
    sprite->m_pixelsPerUnit = pixelsPerUnit;
    if (sprite->m_texture) sprite->m_name = sprite->m_texture->name();
    return sprite;
}

Bounds Sprite::bounds() const
{
    // Pivot is a fraction of the size: a 100 x 50 rectangle at 100 pixels per unit with pivot (0,
    // 0) has size (1, 0.5) and centre (0.5, 0.25).
    const Vector3 size(m_rect.width / m_pixelsPerUnit, m_rect.height / m_pixelsPerUnit, 0.0f);
    const Vector3 center((0.5f - m_pivot.x) * size.x, (0.5f - m_pivot.y) * size.y, 0.0f);
    return Bounds(center, size);
}

} // namespace engine
