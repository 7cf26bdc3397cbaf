#pragma once

#include "engine/core/Object.h"
#include "toolkit/input/VTControlBase.h"

namespace engine
{
class Canvas;
class GameObject;
} // namespace engine

namespace DEZarudiza
{

// An on-screen stick: the press point is its centre, the output the pointer's offset per radius,
// zero inside the inner dead zone and of unit length from the outer one. It sends the unscaled
// output. The back and handle visuals, when registered, follow the press on the canvas.
class VTVirtualJoystick : public VTControlBase
{
    ENGINE_COMPONENT(VTVirtualJoystick, "DEZarudiza.VTVirtualJoystick")

public:
    enum class JoystickShape
    {
        Circular = 0,
        Squared = 1,
    };

    struct JoystickSettings : VTGameCore::VirtualControlSettings
    {
        // The diameter as a fraction of the screen width.
        float joystickSize = 0.2f;
        // Beyond the outer dead zone the base trails the pointer at one radius.
        bool followInput = false;
        JoystickShape joystickShape = JoystickShape::Circular;
    };

    // 1/sqrt(2): the reach of a circular stick along a diagonal.
    static constexpr float SQUARE_ROOT_2 = 0.70710677f;

    JoystickSettings& Settings() { return m_settings; }
    const VTGameCore::VirtualControlSettings& GetControlSettings() const override { return m_settings; }
    engine::Vector3 ScreenOffset() const { return m_screenOffset; }

    // Places the visuals at once during a press.
    void RegisterUIVisuals(engine::GameObject* backVisual, engine::GameObject* handleVisual,
                           engine::Canvas* canvas);

    void UpdateControl(engine::Vector3 mousePosition, float screenWidth) override;

protected:
    void DownActions(engine::Vector3 mousePosition) override;
    void UpActions() override;

private:
    void PlaceVisuals();
    void HideVisuals();

    JoystickSettings m_settings;
    engine::Ref<engine::Canvas> m_canvas;
    engine::Ref<engine::GameObject> m_uiVisuals;
    engine::Ref<engine::GameObject> m_uiHandle;
    engine::Vector3 m_screenOffset;
    // The pointer as last read, where a following handle goes.
    engine::Vector3 m_pointer;
};

} // namespace DEZarudiza
