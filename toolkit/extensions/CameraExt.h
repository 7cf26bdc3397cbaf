#pragma once

#include "engine/math/Vector3.h"
#include "engine/physics/Bounds.h"
#include "engine/physics/Plane.h"

#include <array>

namespace engine
{
class Camera;
} // namespace engine

namespace DEZarudiza
{

// View tests of boxes against a camera. BoundsInView keeps the last frustum planes, shared by
// every camera, and recomputes them only when the camera moved, turned or changed its view.
class CameraExt
{
public:
    static bool BoundsInView(const engine::Camera& c, const engine::Bounds& bounds);
    // Whether one of the eight corners (each as a cube of edge 0.1) touches the view, on fresh
    // planes.
    static bool BoundsPartiallyInView(const engine::Camera& c, const engine::Bounds& bounds);

    static inline std::array<engine::Plane, 6> camPlanes{};
    static inline engine::Vector3 camPos{};
    static inline engine::Vector3 camForward{};
    static inline float fov = 0.f;
    static inline float screenW = 0.f;
    static inline float screenH = 0.f;

private:
    static inline bool s_cached = false;
};

} // namespace DEZarudiza
