#pragma once

#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Ray.h"
#include "engine/scene/Component.h"

#include <optional>
#include <vector>

namespace engine
{

enum class CameraClearFlags
{
    Skybox = 1,
    SolidColor = 2,
    Depth = 3,
    Nothing = 4,
};

// A view of the scene: where it looks from (its transform, looking along +Z), how it
// projects, and the part of the screen it fills. Viewport points run 0..1 over its
// rectangle, screen points over its pixels from the bottom left; the z of both is the
// distance in front of the camera in world units.
class Camera : public Behaviour
{
    ENGINE_COMPONENT(Camera, "Camera")
public:
    static constexpr const char* kMainCameraTag = "MainCamera";

    // The first enabled camera of an active object tagged "MainCamera"; null when none.
    static Camera* main();
    // Enabled cameras of active objects, by depth.
    static std::vector<Camera*> allCameras();
    static int allCamerasCount() { return static_cast<int>(allCameras().size()); }

    bool orthographic() const { return m_orthographic; }
    void SetOrthographic(bool orthographic) { m_orthographic = orthographic; }
    // Vertical, in degrees.
    float fieldOfView() const { return m_fieldOfView; }
    void SetFieldOfView(float degrees);
    // Half the view's height in world units.
    float orthographicSize() const { return m_orthographicSize; }
    void SetOrthographicSize(float size) { m_orthographicSize = size; }
    float nearClipPlane() const { return m_near; }
    void SetNearClipPlane(float distance) { m_near = distance; }
    float farClipPlane() const { return m_far; }
    void SetFarClipPlane(float distance) { m_far = distance; }
    CameraClearFlags clearFlags() const { return m_clearFlags; }
    void SetClearFlags(CameraClearFlags flags) { m_clearFlags = flags; }
    const Color& backgroundColor() const { return m_background; }
    void SetBackgroundColor(const Color& color) { m_background = color; }
    float depth() const { return m_depth; }
    void SetDepth(float depth) { m_depth = depth; }
    int cullingMask() const { return m_cullingMask; }
    void SetCullingMask(int mask) { m_cullingMask = mask; }

    // The part of the screen, 0..1 on both axes.
    const Rect& rect() const { return m_rect; }
    void SetRect(const Rect& rect) { m_rect = rect; }
    // The same in pixels of engine::Screen.
    Rect pixelRect() const;
    int pixelWidth() const;
    int pixelHeight() const;
    // Width over height of the pixel rectangle unless set.
    float aspect() const;
    void SetAspect(float aspect) { m_aspect = aspect; }
    void ResetAspect() { m_aspect.reset(); }

    // World to view space, in the GL convention: the camera looks down -Z there.
    Matrix4x4 worldToCameraMatrix() const;
    Matrix4x4 cameraToWorldMatrix() const { return worldToCameraMatrix().inverse(); }
    Matrix4x4 projectionMatrix() const;

    Vector3 WorldToViewportPoint(const Vector3& position) const;
    Vector3 ViewportToWorldPoint(const Vector3& position) const;
    Vector3 WorldToScreenPoint(const Vector3& position) const;
    Vector3 ScreenToWorldPoint(const Vector3& position) const;
    Vector3 ScreenToViewportPoint(const Vector3& position) const;
    Vector3 ViewportToScreenPoint(const Vector3& position) const;
    // From the near plane through the point.
    Ray ViewportPointToRay(const Vector3& position) const;
    Ray ScreenPointToRay(const Vector3& position) const;

protected:
    void OnAttached() override;

private:
    // The near- and far-plane points under a viewport point.
    void Unproject(float vx, float vy, Vector3& nearPoint, Vector3& farPoint) const;

    bool m_orthographic = false;
    float m_fieldOfView = 60.0f;
    float m_orthographicSize = 5.0f;
    float m_near = 0.3f;
    float m_far = 1000.0f;
    CameraClearFlags m_clearFlags = CameraClearFlags::Skybox;
    Color m_background{0.19f, 0.30f, 0.47f, 0.0f};
    float m_depth = 0.0f;
    int m_cullingMask = -1;
    Rect m_rect{0.0f, 0.0f, 1.0f, 1.0f};
    std::optional<float> m_aspect;
};

} // namespace engine
