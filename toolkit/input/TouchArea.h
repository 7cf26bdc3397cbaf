#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/ui/EventHandlers.h"

#include <functional>

namespace DEZarudiza
{

// A full-screen UI pointer area that turns presses into the toolkit's one touch event, Input.
// Every touch area shares one pressed flag, kept for the whole process.
class TouchArea : public engine::Behaviour,
                  public engine::IPointerDownHandler,
                  public engine::IPointerUpHandler,
                  public engine::IPointerClickHandler,
                  public engine::IDragHandler
{
    ENGINE_COMPONENT(TouchArea, "DEZarudiza.TouchArea")

public:
    enum class PressType
    {
        DOWN = 0,
        UP = 1,
        CLICKED = 2,
    };
    using InputEvent = std::function<void(PressType)>;

    // Adding and removing handlers is atomic; a raise walks a snapshot.
    static engine::Event<PressType> Input;

    bool m_supportMultiTouch = true;
    // Drag distance, as a fraction of the screen width, from which a press is no click.
    float m_clickThreshold = 0.1f;

    static bool IsInputDown() { return s_pressed; }
    // Raises Input without touching the pressed flag.
    static void SendInputEvent(PressType press);

    void DownActions();
    void UpActions();

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
    void OnPointerClick(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnDisable() override;

    static void Reset();

private:
    int m_lastTouchID = 0;
    static inline bool s_pressed = false;
};

} // namespace DEZarudiza
