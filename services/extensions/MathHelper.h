#pragma once

#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine
{
class Transform;
} // namespace engine

namespace VTGameCore
{

// Range mapping, angles (degrees unless named radians), circle points, nearest-point search
// and colour conversions.
class MathHelper
{
public:
    static engine::Vector2 Abs(engine::Vector2 v);
    static engine::Vector3 Abs(engine::Vector3 v);
    static engine::Vector4 Abs(engine::Vector4 v);

    static float MapFloatUnclamped(float value, float inMin, float inMax, float outMin, float outMax);
    // outMin below the output range, capped at outMax above it.
    static float MapFloatClamped(float value, float inMin, float inMax, float outMin, float outMax);
    static float Remap(float value, float from1, float to1, float from2, float to2);
    // A multiplied by itself n times, wrapping at 64 bits; 1 for n = 0.
    static int64_t LongPower(int64_t a, uint64_t n);

    // Direction from vec1 to vec2 measured from +x, counter-clockwise positive, in (-180, 180].
    static float AngleBetween(engine::Vector2 vec1, engine::Vector2 vec2);
    // The same on x and y, the sign taken from z.
    static float AngleBetween3D(engine::Vector3 vec1, engine::Vector3 vec2);
    // No guard for equal points.
    static engine::Vector3 DirectionTo(engine::Vector3 from, engine::Vector3 target);
    static engine::Vector3 PerpendicularVector2D(engine::Vector3 vector, bool left);
    static engine::Vector3 RotateDirectionByAngle(engine::Vector3 direction, float angle);
    static engine::Quaternion LookAt2D(engine::Vector3 from, engine::Vector3 target);
    // Radians.
    static float AngleOnCircle(engine::Vector2 centre, engine::Vector2 point);
    static float AngleOnCircle3D(engine::Vector3 centre, engine::Vector3 point);
    // Advances angleOnCircle (radians) by angularVelocity over the last frame's scaled time.
    static engine::Vector3 MoveInCircle(engine::Vector3 centre, float radius, float angleOnCircle,
                                        float angularVelocity, bool clockWise);
    static engine::Vector3 MoveInCircleByAngle3D(engine::Vector3 centre, float startAngle, float angle);
    static engine::Vector3 PointOnCircle(engine::Vector3 centre, float angle);
    static engine::Vector3 PointOnCircle3D(engine::Vector3 centre, float angle);
    // A unit vector in the x-z plane.
    static engine::Vector3 RotateByAngle(engine::Vector3 vector, float angle);

    // The nearest transform strictly closer than maxDistance, the earlier winning a tie; null
    // when none qualifies.
    static engine::Transform* GetClosest(engine::Vector3 referencePoint,
                                         const std::vector<engine::Transform*>& transforms,
                                         float maxDistance);
    // (-inf, -inf, -inf) for no points.
    static engine::Vector3 GetClosest(engine::Vector3 referencePoint,
                                      const std::vector<engine::Vector3>& points);

    // In [0, 360).
    static float NormalizeAngle(float angle);
    // [min, max] moved by whole turns to the turn that holds the angle.
    static float ClampAngle(float angle, float min, float max);
    // The rotation about z alone, its angle rounded to a multiple of anglePrecision (a tie up).
    static engine::Quaternion RoundRotation2D(engine::Quaternion rotation, float anglePrecision);
    static engine::Vector3 LimitMagnitude(engine::Vector3 vector, float maxMagnitude);
    static float KeyInterpolate(float key, float minKey, float maxKey, float minValue, float maxValue);

    static engine::Color MakeRandomColour();
    // RGB, RGBA, RRGGBB or RRGGBBAA hexadecimal digits without "#"; all channels 0 when it does
    // not parse.
    static engine::Color HexToColor(const std::string& hexCode);
    // RRGGBBAA, upper case, without "#".
    static std::string ColorToHex(engine::Color colour);
    static bool AreColoursEqual(engine::Color colour1, engine::Color colour2, float tolerance);
};

} // namespace VTGameCore
