#pragma once

#include "engine/math/Color.h"
#include "engine/rendering/Renderer.h"

#include <cstdint>
#include <memory>
#include <string>

namespace engine
{

class Sprite;

// Draws a sprite tinted by a colour, optionally mirrored.
class SpriteRenderer : public Renderer
{
    ENGINE_COMPONENT(SpriteRenderer, "SpriteRenderer")
public:
    const std::shared_ptr<Sprite>& sprite() const { return m_sprite; }
    void SetSprite(std::shared_ptr<Sprite> sprite)
    {
        m_sprite = std::move(sprite);
        m_boundsWorldRevision = 0;
    }
    // "" without a sprite.
    std::string spriteName() const;
    const Color& color() const { return m_color; }
    void SetColor(const Color& color) { m_color = color; }
    bool flipX() const { return m_flipX; }
    void SetFlipX(bool flip)
    {
        m_flipX = flip;
        m_boundsWorldRevision = 0;
    }
    bool flipY() const { return m_flipY; }
    void SetFlipY(bool flip)
    {
        m_flipY = flip;
        m_boundsWorldRevision = 0;
    }

    Bounds bounds() const override;
    bool HasGeometry() const override { return m_sprite != nullptr; }
    // One part while there is a sprite, in one call rather than three.
    int PartsToDraw(Bounds& bounds) const override
    {
        if (!m_sprite) return 0;
        bounds = this->bounds();
        return 1;
    }

private:
    std::shared_ptr<Sprite> m_sprite;
    Color m_color = Color::white();
    bool m_flipX = false;
    bool m_flipY = false;
    // The world bounds, kept until the sprite, a flip or the world placement changes (a sprite's
    // own box never does): most sprites stand still, and every recorded frame culls them.
    mutable std::uint64_t m_boundsWorldRevision = 0; // none kept
    mutable Bounds m_worldBounds;
};

} // namespace engine
