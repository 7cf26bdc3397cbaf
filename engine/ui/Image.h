#pragma once

#include "engine/rendering/Sprite.h"
#include "engine/ui/Graphic.h"

#include <memory>
#include <string>
#include <string_view>

namespace engine
{

// A sprite tinted by the graphic's colour; a filled image shows only `fillAmount` of it.
class Image : public Graphic
{
    ENGINE_COMPONENT(Image, "UI.Image")
public:
    enum class Type
    {
        Simple,
        Sliced,
        Tiled,
        Filled,
    };
    enum class FillMethod
    {
        Horizontal,
        Vertical,
        Radial90,
        Radial180,
        Radial360,
    };

    // The sprite registered under `name`; an empty name clears it. An unknown name is
    // logged and leaves the image without a sprite.
    void SetSprite(std::string_view name);
    void SetSprite(std::shared_ptr<const Sprite> sprite);
    const std::shared_ptr<const Sprite>& sprite() const { return m_sprite; }
    // The name of the sprite shown; empty without one.
    std::string spriteName() const { return m_sprite ? m_sprite->name() : std::string(); }
    // Sizes the rectangle to the sprite's pixel size (nothing without a sprite).
    void SetNativeSize();

    Type type() const { return m_type; }
    void SetType(Type type);
    FillMethod fillMethod() const { return m_fillMethod; }
    void SetFillMethod(FillMethod method);
    // 0..1; values outside are clamped.
    float fillAmount() const { return m_fillAmount; }
    void SetFillAmount(float amount);
    int fillOrigin() const { return m_fillOrigin; }
    void SetFillOrigin(int origin);
    bool fillClockwise() const { return m_fillClockwise; }
    void SetFillClockwise(bool clockwise);

private:
    std::shared_ptr<const Sprite> m_sprite;
    Type m_type = Type::Simple;
    FillMethod m_fillMethod = FillMethod::Radial360;
    float m_fillAmount = 1.f;
    int m_fillOrigin = 0;
    bool m_fillClockwise = true;
};

} // namespace engine
