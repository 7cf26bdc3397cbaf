/*
 * Keeps a value within a range and sets it from the pointer's place along the rectangle. Every
 * change, whether from a setter, a press or a drag, ends in Set, which clamps first and notifies
 * only when the stored value differs.
 */
#include "engine/ui/Slider.h"

#include "engine/math/Mathf.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"

#include <cmath>

namespace engine
{

void Slider::SetMinValue(float value)
{
    m_min = value;
    // Fits the current value to the new range, notifying if that moves it.
    Set(m_value, true);
}
void Slider::SetMaxValue(float value)
{
    m_max = value;
    Set(m_value, true);
}
void Slider::SetWholeNumbers(bool value)
{
    m_wholeNumbers = value;
    Set(m_value, true);
}

float Slider::ClampValue(float value) const
{
    // NaN never equals the stored value, so without this Set would store it and notify on every
    // call.
    if (std::isnan(value)) value = m_min;
    // Ordering the bounds here lets the minimum exceed the maximum.
    float v = Mathf::Clamp(value, std::min(m_min, m_max), std::max(m_min, m_max));
    if (m_wholeNumbers) v = Mathf::Round(v);
    return v;
}

void Slider::Set(float value, bool notify)
{
    const float clamped = ClampValue(value);
    if (clamped == m_value) return;
    m_value = clamped;
    if (notify) onValueChanged.InvokeFrom(this, m_value);
}

float Slider::normalizedValue() const
{
    if (Mathf::Approximately(m_min, m_max)) return 0.f;
    return Mathf::InverseLerp(m_min, m_max, m_value);
}

void Slider::SetNormalizedValue(float value)
{
    SetValue(Mathf::Lerp(m_min, m_max, value));
}

void Slider::UpdateFromPointer(Vector2 screenPoint)
{
    Vector2 local;
    if (!rectTransform()->ScreenPointToLocalPoint(screenPoint, local)) return;
    const Rect r = rectTransform()->rect();
    const bool horizontal = m_direction == Direction::LeftToRight || m_direction == Direction::RightToLeft;
    const float length = horizontal ? r.width : r.height;
    if (length <= 0.f) return;
    float t = Mathf::Clamp01(horizontal ? (local.x - r.xMin()) / length : (local.y - r.yMin()) / length);
    // At local x 50 in a rectangle from -100 to 100, t is 0.75, or 0.25 for RightToLeft.
    if (m_direction == Direction::RightToLeft || m_direction == Direction::TopToBottom) t = 1.f - t;
    SetNormalizedValue(t);
}

void Slider::OnPointerDown(PointerEventData& eventData)
{
    Selectable::OnPointerDown(eventData);
    if (eventData.button == PointerEventData::InputButton::Left && IsUsable())
        UpdateFromPointer(eventData.position);
}

void Slider::OnDrag(PointerEventData& eventData)
{
    if (eventData.button == PointerEventData::InputButton::Left && IsUsable())
        UpdateFromPointer(eventData.position);
}

} // namespace engine
