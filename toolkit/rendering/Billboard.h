#pragma once

#include "engine/math/Matrix4x4.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"

namespace DEZarudiza
{

// Turns its object towards the main camera after every update, optionally facing the camera's
// plane and holding a constant size on screen.
class Billboard : public engine::Behaviour
{
    ENGINE_COMPONENT(Billboard, "DEZarudiza.Billboard")
public:
    static constexpr float HANDLE_PIXELS = 80.f;
    static constexpr float NO_CAMERA_SIZE = 20.f;

    // The debug-drawing matrix positions are mapped through first.
    static engine::Matrix4x4 s_handlesMatrix;

    bool m_flipForward = false;
    bool m_faceToCameraPlane = false;
    bool m_useHandleSize = false;
    float m_handleSizeScale = 1.f;

    // The world size that shows as 80 pixels at the position's depth; 20 without a main camera.
    static float GetHandleSize(const engine::Vector3& position);

protected:
    void LateUpdate() override;
};

} // namespace DEZarudiza
