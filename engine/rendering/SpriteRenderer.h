#pragma once

#include "engine/math/Color.h"
#include "engine/rendering/Renderer.h"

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
    void SetSprite(std::shared_ptr<Sprite> sprite) { m_sprite = std::move(sprite); }
    // "" without a sprite.
    std::string spriteName() const;
    const Color& color() const { return m_color; }
    void SetColor(const Color& color) { m_color = color; }
    bool flipX() const { return m_flipX; }
    void SetFlipX(bool flip) { m_flipX = flip; }
    bool flipY() const { return m_flipY; }
    void SetFlipY(bool flip) { m_flipY = flip; }

    Bounds bounds() const override;
    bool HasGeometry() const override { return m_sprite != nullptr; }

private:
    std::shared_ptr<Sprite> m_sprite;
    Color m_color = Color::white();
    bool m_flipX = false;
    bool m_flipY = false;
};

} // namespace engine
