#pragma once

#include "engine/math/Matrix4x4.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"

#include <cstdint>
#include <vector>

namespace engine
{

// One control point, in the spline object's local space. Bezier segments leave a point towards
// `tangentOut` and arrive at the next through its `tangentIn` (both handle positions); the other
// segment kinds ignore the handles. `normal` is the up direction wanted at the point.
struct SplinePoint
{
    Vector3 position;
    Vector3 tangentIn;
    Vector3 tangentOut;
    Vector3 normal = Vector3::up();

    SplinePoint() = default;
    SplinePoint(const Vector3& p) : position(p), tangentIn(p), tangentOut(p) {}
    SplinePoint(const Vector3& p, const Vector3& in, const Vector3& out)
        : position(p), tangentIn(in), tangentOut(out)
    {
    }
};

enum class SplineType
{
    Linear,
    CatmullRom,
    Bezier,
};

enum class SplineDirection
{
    Forward,
    Backward,
};

// What the spline is like at one percent, in world space.
struct SplineSample
{
    Vector3 position;
    Vector3 forward = Vector3::forward(); // unit tangent
    Vector3 up = Vector3::up();           // unit, square to forward
    double percent = 0;

    Quaternion rotation() const { return Quaternion::LookRotation(forward, up); }
    Vector3 right() const { return Vector3::Cross(up, forward); }
};

struct SplineTravel
{
    double percent = 0; // where the travel ended
    float moved = 0;    // the world distance actually moved
};

// A curve through control points that follows its object's transform. A percent is the
// fraction of the curve's world length from its start, in [0, 1]; on a closed spline 0 and 1
// are the same place. Lengths are measured on samples of each segment (`sampleRate` of them),
// positions on the curve itself. A spline with fewer than two points, or of no length, answers
// its one place (the first point, or the object's position) everywhere, a length of 0, a
// projection of 0 and travels of no distance.
class Spline : public Behaviour
{
    ENGINE_COMPONENT(Spline, "Splines.Spline")

public:
    const std::vector<SplinePoint>& points() const { return m_points; }
    void SetPoints(std::vector<SplinePoint> points);
    // Positions only: the Bezier handles sit on the points.
    void SetPoints(const std::vector<Vector3>& positions);
    int pointCount() const { return static_cast<int>(m_points.size()); }

    bool isClosed() const { return m_closed; }
    void SetClosed(bool closed);
    SplineType type() const { return m_type; }
    void SetType(SplineType type);
    int sampleRate() const { return m_sampleRate; }
    // Samples per segment for lengths and projection; at least 1.
    void SetSampleRate(int samples);

    // World length of the whole spline, or of the part between two percents.
    double length() const;
    double CalculateLength(double from, double to) const;

    SplineSample Evaluate(double percent) const;
    // The samples at several percents, in their order; the same as one Evaluate each, with the
    // curve's cache checked once.
    void Evaluate(const std::vector<double>& percents, std::vector<SplineSample>& samples) const;
    // The position, or the forward, of Evaluate(percent), without working out the rest.
    Vector3 EvaluatePosition(double percent) const;
    Vector3 EvaluateTangent(double percent) const;
    Vector3 EvaluateUp(double percent) const { return Evaluate(percent).up; }

    // The percent of the curve's point nearest to a world point, searched between two percents.
    double Project(const Vector3& worldPoint, double from = 0.0, double to = 1.0) const;

    // Moves `distance` world units along the curve from a percent, stopping at the start or the
    // end (also of a closed spline).
    SplineTravel Travel(double from, float distance,
                        SplineDirection direction = SplineDirection::Forward) const;

    // Changes whenever the curve's world shape may have changed (points, kind, closing, transform).
    uint64_t revision() const;

private:
    struct Sample
    {
        Vector3 position; // world
        double t;         // curve parameter: segment index + fraction
        double length;    // world length from the start
    };
    // A sphere around the samples of one run, so that projection skips the runs far away.
    struct Bound
    {
        Vector3 centre;
        float radius;
        size_t first; // samples first .. last
        size_t last;
    };
    struct Local
    {
        Vector3 position;
        Vector3 derivative;
        Vector3 normal;
    };
    // How much of a curve point to work out; each level adds to the one before, and what it
    // leaves out stays at its default.
    enum class Detail : uint8_t
    {
        Position,
        Forward, // and the derivative
        Frame,   // and the up (normal) direction
    };

    int SegmentCount() const;
    Local EvaluateLocal(double t, Detail detail = Detail::Frame) const;
    const SplinePoint& PointAt(int index) const;
    void EnsureCache() const;
    void Rebuild(const Matrix4x4& matrix) const;
    // The share of the length table that a length falls in, and the first sample whose length is
    // at least `length` (the sample count when none is).
    size_t LengthShare(double length) const
    {
        const double share = length * m_lengthScale;
        const double last = static_cast<double>(m_lengthShares);
        // Also for a length below 0 or not a number.
        return share > 0.0 ? static_cast<size_t>(share < last ? share : last) : 0;
    }
    size_t FirstSampleReaching(double length) const;
    void BuildLengthIndex() const;
    double ParameterAtLength(double length) const;
    double LengthAtParameter(double t) const;
    void ProjectOnRun(const Vector3& point, size_t first, size_t last, double lowLength, double highLength,
                      float& bestDistance, size_t& bestIndex, float& bestF) const;
    SplineSample SampleAtParameter(double t, double percent, Detail detail) const;
    SplineSample EvaluateCached(double percent, Detail detail = Detail::Frame) const;
    void Changed() { m_dirty = true; }

    std::vector<SplinePoint> m_points;
    bool m_closed = false;
    SplineType m_type = SplineType::CatmullRom;
    int m_sampleRate = 16;

    mutable bool m_dirty = true;
    mutable bool m_degenerate = true;
    mutable Matrix4x4 m_matrix;
    mutable uint64_t m_worldRevision = 0; // the transform's world revision m_matrix was read at
    // The sample positions in the object's space, kept while the points stay: a spline carried
    // by a moving object is rebuilt every frame, and only its mapping to the world changed.
    mutable std::vector<Vector3> m_localSamples;
    mutable std::vector<Sample> m_samples;
    mutable std::vector<Bound> m_bounds;
    // Per equal share of the length, the first sample reaching it (see FirstSampleReaching);
    // built for a curve searched often between rebuilds.
    mutable std::vector<uint32_t> m_lengthIndex;
    mutable size_t m_lengthSearches = 0; // since the last rebuild
    mutable size_t m_lengthShares = 0;
    mutable double m_lengthScale = 0; // shares per unit of length
    mutable double m_length = 0;
    mutable uint64_t m_revision = 0;
};

namespace detail
{
// A sample's position moved by an offset along its right, up and forward directions.
Vector3 OffsetAlong(const SplineSample& sample, const Vector3& offset);
// A percent wrapped into [0, 1) on a closed spline and clamped to [0, 1] on an open one.
double WrapPercent(const Spline& spline, double percent);
// The share of the spline between two clip percents: on a closed spline a range whose end lies
// before its start runs on through the spline's end; on an open one it is empty.
double ClipSpan(const Spline& spline, double from, double to);
// The percent `fraction` of the way through a clip range of `span` from `from`.
double ClipPercent(const Spline& spline, double from, double span, double fraction);
} // namespace detail

} // namespace engine
