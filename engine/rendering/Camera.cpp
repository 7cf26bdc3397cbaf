/*
 * Builds a camera's view and projection matrices from its transform and lens fields, and carries
 * points between world, viewport and screen space with them. The conversions keep nothing: each
 * works out its matrices or pixel rectangle again, so a changed field or a moved transform counts
 * from the next call. Screen conversions pass through viewport space, and the way back to the
 * world passes through Unproject. Only main() remembers its answer between calls.
 */
#include "engine/rendering/Camera.h"

#include "engine/core/Engine.h"
#include "engine/core/Screen.h"
#include "engine/math/Mathf.h"
#include "engine/math/Vector4.h"
#include "engine/rendering/RenderingSystem.h"
#include "engine/scene/GameObject.h"

#include <algorithm>
#include <cmath>

namespace engine
{

void Camera::OnAttached()
{
    Engine::Instance().System<RenderingSystem>().Add(this);
}

Camera* Camera::main()
{
    Engine* engine = Engine::TryInstance();
    if (!engine) return nullptr;
    // Asked for many times a frame; the answer changes only when a camera comes or dies (the
    // hierarchy revision) or an object's activity, an enabled flag, a tag or a destroy request
    // changes (the activity revision). A camera that dies moves the first on, so the kept
    // pointer is never stale.
    static struct
    {
        Engine* engine = nullptr;
        std::uint64_t hierarchy = 0;
        std::uint64_t activity = 0;
        Camera* camera = nullptr;
    } kept;
    // A null answer is kept as well, so a scene without a main camera is not searched again until
    // a revision or the engine changes.
    if (kept.engine == engine && kept.hierarchy == detail::hierarchyRevision &&
        kept.activity == detail::activityRevision)
        return kept.camera;
    Camera* found = nullptr;
    for (Camera* c : engine->System<RenderingSystem>().Cameras())
        if (c->isActiveAndEnabled() && !c->IsDestroyRequested() &&
            c->gameObject()->CompareTag(kMainCameraTag))
        {
            found = c;
            break;
        }
    kept = {engine, detail::hierarchyRevision, detail::activityRevision, found};
    return found;
}

std::vector<Camera*> Camera::allCameras()
{
    Engine* engine = Engine::TryInstance();
    if (!engine) return {};
    return engine->System<RenderingSystem>().DrawingCameras();
}

void Camera::SetFieldOfView(float degrees)
{
    // NaN and infinity leave the old angle in place. The ends are kept off 0 and 180 degrees,
    // where the projection degenerates: 200 becomes 179.
    if (std::isfinite(degrees)) m_fieldOfView = std::clamp(degrees, 1e-5f, 179.0f);
}

Rect Camera::pixelRect() const
{
    const float w = static_cast<float>(Screen::width());
    const float h = static_cast<float>(Screen::height());
    // The edges are clamped rather than the size, so a rectangle hanging off the screen is cut: x
    // 0.5 with width 1 on an 800 pixel screen gives 400 to 800.
    const float x0 = std::clamp(m_rect.xMin(), 0.0f, 1.0f);
    const float y0 = std::clamp(m_rect.yMin(), 0.0f, 1.0f);
    const float x1 = std::clamp(m_rect.xMax(), 0.0f, 1.0f);
    const float y1 = std::clamp(m_rect.yMax(), 0.0f, 1.0f);
    return Rect::MinMaxRect(x0 * w, y0 * h, x1 * w, y1 * h);
}

int Camera::pixelWidth() const
{
    return static_cast<int>(std::lround(pixelRect().width));
}

int Camera::pixelHeight() const
{
    return static_cast<int>(std::lround(pixelRect().height));
}

float Camera::aspect() const
{
    // A set aspect of zero or less counts as unset, and a rectangle without height gives 1 instead
    // of dividing by zero.
    if (m_aspect && *m_aspect > 0.0f) return *m_aspect;
    const Rect r = pixelRect();
    return r.height > 0.0f ? r.width / r.height : 1.0f;
}

Matrix4x4 Camera::worldToCameraMatrix() const
{
    const Transform* t = transform();
    // The pose takes unit scale, so a scaled object does not stretch its view. The flip comes
    // after the inverse: a point 5 units ahead has z 5 in the camera's own space and -5 in view
    // space.
    const Matrix4x4 pose =
        t ? Matrix4x4::TRS(t->position(), t->rotation(), Vector3::one()) : Matrix4x4::identity();
    return Matrix4x4::Scale({1.0f, 1.0f, -1.0f}) * pose.inverse();
}

Matrix4x4 Camera::projectionMatrix() const
{
    const float a = aspect();
    // Size 5 with aspect 2 spans -10 to 10 across and -5 to 5 up.
    if (m_orthographic)
        return Matrix4x4::Ortho(-m_orthographicSize * a, m_orthographicSize * a, -m_orthographicSize,
                                m_orthographicSize, m_near, m_far);
    return Matrix4x4::Perspective(m_fieldOfView, a, m_near, m_far);
}

Vector3 Camera::WorldToViewportPoint(const Vector3& position) const
{
    const Vector3 view = worldToCameraMatrix().MultiplyPoint3x4(position);
    const Vector4 clip = projectionMatrix() * Vector4(view.x, view.y, view.z, 1.0f);
    const float w = std::fabs(clip.w) > 1e-12f ? clip.w : 1e-12f;
    return {clip.x / w * 0.5f + 0.5f, clip.y / w * 0.5f + 0.5f, -view.z};
}

void Camera::Unproject(float vx, float vy, Vector3& nearPoint, Vector3& farPoint) const
{
    const Matrix4x4 inverse = (projectionMatrix() * worldToCameraMatrix()).inverse();
    // Viewport 0..1 becomes clip -1..1, so 0.5 lands on 0; depths -1 and 1 are the near and far
    // planes.
    const float nx = vx * 2.0f - 1.0f;
    const float ny = vy * 2.0f - 1.0f;
    nearPoint = inverse.MultiplyPoint({nx, ny, -1.0f});
    farPoint = inverse.MultiplyPoint({nx, ny, 1.0f});
}

Vector3 Camera::ViewportToWorldPoint(const Vector3& position) const
{
    Vector3 nearPoint, farPoint;
    Unproject(position.x, position.y, nearPoint, farPoint);
    const Transform* t = transform();
    const Vector3 eye = t ? t->position() : Vector3::zero();
    const Vector3 forward = t ? t->forward() : Vector3::forward();
    // Depth is measured along the forward axis, not along the slanted line to the point, to match
    // the z that WorldToViewportPoint returns.
    const float dNear = Vector3::Dot(nearPoint - eye, forward);
    const float dFar = Vector3::Dot(farPoint - eye, forward);
    if (std::fabs(dFar - dNear) < 1e-12f) return nearPoint;
    // With planes at 0.3 and 1000, z 10 gives a factor of 9.7 / 999.7. Unclamped, so a z outside
    // the planes continues along the same line.
    return Vector3::LerpUnclamped(nearPoint, farPoint, (position.z - dNear) / (dFar - dNear));
}

Vector3 Camera::ViewportToScreenPoint(const Vector3& position) const
{
    const Rect r = pixelRect();
    return {r.x + position.x * r.width, r.y + position.y * r.height, position.z};
}

Vector3 Camera::ScreenToViewportPoint(const Vector3& position) const
{
    const Rect r = pixelRect();
    // An empty rectangle answers 0 on that axis instead of dividing by zero.
    return {r.width > 0.0f ? (position.x - r.x) / r.width : 0.0f,
            r.height > 0.0f ? (position.y - r.y) / r.height : 0.0f, position.z};
}

Vector3 Camera::WorldToScreenPoint(const Vector3& position) const
{
    return ViewportToScreenPoint(WorldToViewportPoint(position));
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& position) const
{
    return ViewportToWorldPoint(ScreenToViewportPoint(position));
}

Ray Camera::ViewportPointToRay(const Vector3& position) const
{
    Vector3 nearPoint, farPoint;
    Unproject(position.x, position.y, nearPoint, farPoint);
    // Starts on the near plane, not at the eye, and ignores position.z.
    return Ray(nearPoint, farPoint - nearPoint);
}

Ray Camera::ScreenPointToRay(const Vector3& position) const
{
    return ViewportPointToRay(ScreenToViewportPoint(position));
}

} // namespace engine
