/*
 * Holds the sprite and fill settings of an image and marks the graphic dirty when they are set. A
 * new sprite marks both vertices and material, the other setters only vertices. Lookup by name
 * ends in the pointer overload, which does the actual swap.
 */
#include "engine/ui/Image.h"

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/math/Mathf.h"
#include "engine/ui/RectTransform.h"

#include <cmath>

namespace engine
{

void Image::SetSprite(std::string_view name)
{
    if (name.empty())
    {
        SetSprite(std::shared_ptr<const Sprite>());
        return;
    }
    auto sprite = Resources::Load<Sprite>(std::string(name));
    if (!sprite) Log::Warning("Image '", this->name(), "': no sprite named '", name, "'");
    // After a failed lookup this passes null, so the previous sprite is dropped.
    SetSprite(std::shared_ptr<const Sprite>(std::move(sprite)));
}

void Image::SetSprite(std::shared_ptr<const Sprite> sprite)
{
    if (sprite == m_sprite) return;
    m_sprite = std::move(sprite);
    SetAllDirty();
}

void Image::SetNativeSize()
{
    if (!m_sprite) return;
    rectTransform()->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, m_sprite->rect().width);
    rectTransform()->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, m_sprite->rect().height);
    SetVerticesDirty();
}

void Image::SetType(Type type)
{
    m_type = type;
    SetVerticesDirty();
}
void Image::SetFillMethod(FillMethod method)
{
    m_fillMethod = method;
    SetVerticesDirty();
}
void Image::SetFillAmount(float amount)
{
    // NaN leaves the current amount in place.
    if (std::isnan(amount)) return;
    // Clamping comes before the comparison, so setting 1.5 on a full image causes no redraw.
    const float clamped = Mathf::Clamp01(amount);
    if (clamped == m_fillAmount) return;
    m_fillAmount = clamped;
    SetVerticesDirty();
}
void Image::SetFillOrigin(int origin)
{
    m_fillOrigin = origin;
    SetVerticesDirty();
}
void Image::SetFillClockwise(bool clockwise)
{
    m_fillClockwise = clockwise;
    SetVerticesDirty();
}
} // namespace engine
