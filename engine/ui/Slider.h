#pragma once

#include "engine/math/Vector2.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace engine
{

// A value between a minimum and a maximum, optionally whole numbers. Pressing or dragging
// on it sets the value from the pointer's place along its rectangle.
class Slider : public Selectable, public IDragHandler
{
    ENGINE_COMPONENT(Slider, "UI.Slider")
public:
    enum class Direction
    {
        LeftToRight,
        RightToLeft,
        BottomToTop,
        TopToBottom,
    };

    UIEvent<float> onValueChanged{"Slider.onValueChanged"};

    float minValue() const { return m_min; }
    void SetMinValue(float value);
    float maxValue() const { return m_max; }
    void SetMaxValue(float value);
    bool wholeNumbers() const { return m_wholeNumbers; }
    void SetWholeNumbers(bool value);
    Direction direction() const { return m_direction; }
    void SetDirection(Direction direction) { m_direction = direction; }

    float value() const { return m_value; }
    // Clamped to the range (and rounded for whole numbers); raises onValueChanged when the
    // value changes.
    void SetValue(float value) { Set(value, true); }
    void SetValueWithoutNotify(float value) { Set(value, false); }
    // The value's place in the range, 0..1.
    float normalizedValue() const;
    void SetNormalizedValue(float value);

    void OnPointerDown(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;

private:
    void Set(float value, bool notify);
    float ClampValue(float value) const;
    void UpdateFromPointer(Vector2 screenPoint);

    float m_min = 0.f;
    float m_max = 1.f;
    bool m_wholeNumbers = false;
    float m_value = 0.f;
    Direction m_direction = Direction::LeftToRight;
};

} // namespace engine
