/*
 * Evaluates, measures and edits a chain of cubic Bezier curves stored in one point array.
 * Evaluation turns the parameter over the whole chain into a curve index and a local parameter,
 * then applies the cubic formula to the four points starting at three times that index.
 * SetControlPoint and SetControlPointMode finish with EnforceMode, so that the handles around an
 * anchor keep its rule. The length shares in m_segmentDistribution are a snapshot: edits leave
 * them as they were until CalculateDistribution runs again.
 */
#include "toolkit/splines/Spline.h"

#include "engine/scene/Transform.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace DEZarudiza
{

namespace
{
float Clamp01(float t)
{
    return t < 0.f ? 0.f : (t > 1.f ? 1.f : t);
}
} // namespace

void Spline::Awake()
{
    // The points must exist before they can be measured, hence this order.
    InitSpline();
    CalculateDistribution();
}

void Spline::InitSpline()
{
    if (m_points.empty()) Reset();
}

void Spline::Reset()
{
    m_points = {{1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {4, 0, 0}};
    m_modes = {BezierControlPointMode::Free, BezierControlPointMode::Free};
}

void Spline::SetLoop(bool value)
{
    // The flag goes first because SetControlPoint moves the last anchor along with point 0 only
    // while m_loop is set.
    m_loop = value;
    if (value && !m_modes.empty() && !m_points.empty())
    {
        m_modes.back() = m_modes.front();
        SetControlPoint(0, m_points[0]);
    }
}

engine::Vector3 Spline::ToWorld(engine::Vector3 point) const
{
    return m_isInWorldSpace ? point : transform()->TransformPoint(point);
}

engine::Vector3 Spline::GetPoint(float t) const
{
    return ToWorld(GetPointInternal(t, m_distributedEvaluation));
}

engine::Vector3 Spline::GetPointInternal(float t, bool distributedEvaluation) const
{
    const int n = CurveCount();
    if (n <= 0) return m_points.empty() ? engine::Vector3::zero() : m_points.front();
    int i = 0;
    // The end is settled before the shares are consulted, because their sum may miss 1; t = 1 thus
    // lands on the end of the last curve.
    if (t >= 1.f)
    {
        t = 1.f;
        i = n - 1;
    }
    else
    {
        const std::vector<float>& s = m_segmentDistribution;
        // Shares count only when there is one for each curve. After AddPointAtIndex the numbers
        // differ, and the parameter is spread evenly until the shares are measured again.
        if (distributedEvaluation && static_cast<int>(s.size()) == n)
        {
            // Maps a position along the length to an even parameter. With shares 0.25 and 0.75, t
            // = 0.5 passes the first share, lies a third of the way into the second and becomes
            // 0.5 * (1 + 1/3) = 0.667, which below selects curve 1 at 0.333.
            const float perCurve = 1.f / static_cast<float>(n);
            if (t <= s[0])
                t = s[0] > 0.f ? perCurve * (t / s[0]) : 0.f;
            else
            {
                int k = n - 1;
                float before = s[0];
                float covered = s[0];
                for (int j = 1; j < n; ++j)
                {
                    before = covered;
                    covered += s[static_cast<size_t>(j)];
                    if (covered >= t)
                    {
                        k = j;
                        break;
                    }
                }
                // Beyond every share the last curve takes it.
                if (covered < t) before = covered - s[static_cast<size_t>(n - 1)];
                const float share = s[static_cast<size_t>(k)];
                // A curve with no length takes its start, which avoids dividing by a zero share.
                t = perCurve * (static_cast<float>(k) + (share > 0.f ? (t - before) / share : 0.f));
            }
        }
        t = Clamp01(t);
        const float f = t * static_cast<float>(n);
        // The minimum keeps a t of exactly 1 in the last curve, at local parameter 1, instead of
        // indexing past it.
        i = std::min(static_cast<int>(f), n - 1);
        t = f - static_cast<float>(i);
    }
    const auto at = static_cast<size_t>(i * 3);
    return GetPoint(m_points[at], m_points[at + 1], m_points[at + 2], m_points[at + 3], t);
}

// Rewrites the caller's t: with 7 points, t = 0.75 gives f = 1.5, so point 3 is returned and t
// becomes 0.5.
int Spline::GetPointIndex(float& t) const
{
    const int n = CurveCount();
    if (n <= 0)
    {
        t = Clamp01(t);
        return 0;
    }
    if (t >= 1.f)
    {
        t = 1.f;
        return ControlPointCount() - 4;
    }
    const float f = Clamp01(t) * static_cast<float>(n);
    const int i = std::min(static_cast<int>(f), n - 1);
    t = f - static_cast<float>(i);
    return i * 3;
}

engine::Vector3 Spline::GetVelocityGlobal(float t) const
{
    if (CurveCount() <= 0) return engine::Vector3::zero();
    const auto i = static_cast<size_t>(GetPointIndex(t));
    return GetFirstDerivative(m_points[i], m_points[i + 1], m_points[i + 2], m_points[i + 3], t);
}

engine::Vector3 Spline::GetVelocity(float t) const
{
    return GetVelocityGlobal(t) - transform()->localPosition();
}

float Spline::AccuracyToStepSize(float accuracy)
{
    if (accuracy <= 0.f) return 0.2f;
    // Accuracy 50 gives 0.02; 2 would give 0.5 and is held to 0.2; 5000 is held to 0.001, which
    // bounds the number of samples.
    return std::clamp(1.f / accuracy, 0.001f, 0.2f);
}

// Sums straight chords between samples, so the result can fall slightly short of the true curve.
// The ends may come in either order and are cut to [0, 1]; an empty range gives 0.
float Spline::GetLengthApproximately(float startNormalizedT, float endNormalizedT, float accuracy) const
{
    const float lo = std::max(std::min(startNormalizedT, endNormalizedT), 0.f);
    const float hi = std::min(std::max(startNormalizedT, endNormalizedT), 1.f);
    if (!(hi > lo)) return 0.f;
    // The step is a fraction of the range, not of the spline, so a short range is sampled as
    // finely as a long one.
    const float d = (hi - lo) * AccuracyToStepSize(accuracy);
    float length = 0.f;
    // Distributed evaluation stays off because the shares are themselves computed from these
    // lengths.
    engine::Vector3 previous = GetPointInternal(lo, false);
    for (float t = lo + d; t < hi; t += d)
    {
        const engine::Vector3 point = GetPointInternal(t, false);
        length += engine::Vector3::Distance(previous, point);
        previous = point;
    }
    return length + engine::Vector3::Distance(previous, GetPointInternal(hi, false));
}

void Spline::CalculateDistribution()
{
    const int n = CurveCount();
    m_segmentDistribution.assign(static_cast<size_t>(std::max(n, 0)), 0.f);
    if (n <= 0) return;
    // The whole spline gets as many steps as each single curve does below, so the shares need not
    // add up to exactly 1.
    const float total = GetLengthApproximately(0.f, 1.f, 100.f);
    for (int i = 0; i < n; ++i)
    {
        const float from = static_cast<float>(i) / static_cast<float>(n);
        const float to = static_cast<float>(i + 1) / static_cast<float>(n);
        // A spline of no length shares evenly rather than dividing by zero.
        m_segmentDistribution[static_cast<size_t>(i)] =
            total > 0.f ? GetLengthApproximately(from, to, 100.f) / total : 1.f / static_cast<float>(n);
    }
}

engine::Vector3 Spline::FindClosestPoint(engine::Vector3 worldPos, float& normalizedT, float accuracy) const
{
    normalizedT = -1.f;
    engine::Vector3 closest = engine::Vector3::zero();
    float best = std::numeric_limits<float>::infinity();
    const float step = AccuracyToStepSize(accuracy);
    for (float t = 0.f; t < 1.f; t += step)
    {
        const engine::Vector3 point = GetPoint(t);
        const float sqr = (worldPos - point).sqrMagnitude();
        // Squared distances rank the same as real ones without a square root, and the strict
        // comparison keeps the earliest of equally near samples.
        if (sqr < best)
        {
            best = sqr;
            closest = point;
            normalizedT = t;
        }
    }
    return closest;
}

int Spline::Wrap(int index) const
{
    const int count = ControlPointCount();
    // On a loop the first and last points coincide, so the neighbour before point 0 is the last
    // but one, and the one past the end is point 1. With 7 points, -1 becomes 5 and 7 becomes 1.
    if (index < 0) return count - 2;
    if (index >= count) return 1;
    return index;
}

void Spline::SetControlPoint(int index, engine::Vector3 point)
{
    const int count = ControlPointCount();
    if (index < 0 || index >= count) return;
    const engine::Transform* t = transform();
    const engine::Vector3 q = m_isInWorldSpace
                                  ? t->InverseTransformPoint(point)
                                  : t->InverseTransformPoint(t->position() + point) - t->position();
    auto& p = m_points;
    if (index % 3 == 0)
    {
        // The handles shift by the same offset as the anchor, so it must be taken before the
        // anchor is overwritten.
        const engine::Vector3 delta = q - p[static_cast<size_t>(index)];
        const int last = count - 1;
        if (m_loop && index == 0)
        {
            p[1] += delta;
            p[static_cast<size_t>(last - 1)] += delta;
            p[static_cast<size_t>(last)] = q;
        }
        else if (m_loop && index == last)
        {
            p[0] = q;
            p[1] += delta;
            p[static_cast<size_t>(index - 1)] += delta;
        }
        else
        {
            if (index >= 1) p[static_cast<size_t>(index - 1)] += delta;
            if (index + 1 < count) p[static_cast<size_t>(index + 1)] += delta;
        }
    }
    p[static_cast<size_t>(index)] = q;
    EnforceMode(index);
}

Spline::BezierControlPointMode Spline::GetControlPointMode(int index) const
{
    // Adding one before dividing groups an anchor with its two handles: points 2, 3 and 4 share
    // mode 1. An index with no mode makes at() throw.
    return m_modes.at(static_cast<size_t>((index + 1) / 3));
}

void Spline::SetControlPointMode(int index, BezierControlPointMode mode)
{
    const int m = (index + 1) / 3;
    if (m < 0 || m >= static_cast<int>(m_modes.size())) return;
    m_modes[static_cast<size_t>(m)] = mode;
    if (m_loop)
    {
        if (m == 0)
            m_modes.back() = mode;
        else if (m == static_cast<int>(m_modes.size()) - 1)
            m_modes.front() = mode;
    }
    EnforceMode(index);
}

void Spline::EnforceMode(int index)
{
    const int m = (index + 1) / 3;
    if (m < 0 || m >= static_cast<int>(m_modes.size())) return;
    const BezierControlPointMode mode = m_modes[static_cast<size_t>(m)];
    if (mode == BezierControlPointMode::Free) return;
    // The end anchors of an open spline have a single handle, so there is nothing opposite to
    // adjust.
    if (!m_loop && (m == 0 || m == static_cast<int>(m_modes.size()) - 1)) return;
    const int mid = m * 3;
    if (mid >= ControlPointCount()) return;
    int fixed = 0;
    int adjusted = 0;
    // The handle on the side of index is kept and the other recomputed: index 2 or 3 keeps point 2
    // and adjusts 4, while index 4 keeps 4 and adjusts 2.
    if (index <= mid)
    {
        fixed = Wrap(mid - 1);
        adjusted = Wrap(mid + 1);
    }
    else
    {
        fixed = Wrap(mid + 1);
        adjusted = Wrap(mid - 1);
    }
    auto& p = m_points;
    const engine::Vector3 middle = p[static_cast<size_t>(mid)];
    // Mirrored uses this as it is: middle (3, 0, 0) and fixed (2, 0, 0) give (1, 0, 0), which puts
    // the other handle at (4, 0, 0).
    engine::Vector3 tangent = middle - p[static_cast<size_t>(fixed)];
    if (mode == BezierControlPointMode::Aligned)
    {
        const float length = tangent.magnitude();
        // Aligned takes only the direction and keeps the adjusted handle's own distance, so one
        // that was 2 away goes to (5, 0, 0). A tangent too short to have a direction puts the
        // handle on the anchor.
        tangent = (length > 0.00001f ? tangent / length : engine::Vector3::zero()) *
                  engine::Vector3::Distance(middle, p[static_cast<size_t>(adjusted)]);
    }
    p[static_cast<size_t>(adjusted)] = middle + tangent;
}

void Spline::AddPointAtIndex(int point)
{
    if (point < 1 || point > CurveCount()) return;
    const auto k = static_cast<size_t>(point);
    const engine::Vector3 mid = (m_points[3 * k] + m_points[3 * k - 3]) * 0.5f;
    const engine::Vector3 side(1.f, 0.f, 0.f);
    // Goes in before the curve's second handle: for point = 1 on four points that is index 2,
    // giving 7 points with the new anchor at 3.
    m_points.insert(m_points.begin() + static_cast<std::ptrdiff_t>(3 * k - 1), {mid - side, mid, mid + side});
    m_modes.push_back(m_modes.empty() ? BezierControlPointMode::Free : m_modes.back());
    EnforceMode(ControlPointCount() - 4);
    if (m_loop)
    {
        m_points.back() = m_points.front();
        m_modes.back() = m_modes.front();
        EnforceMode(0);
    }
}

engine::Vector3 Spline::GetPoint(engine::Vector3 p0, engine::Vector3 p1, engine::Vector3 p2, float t)
{
    t = Clamp01(t);
    const float u = 1.f - t;
    return u * u * p0 + 2.f * u * t * p1 + t * t * p2;
}

engine::Vector3 Spline::GetFirstDerivative(engine::Vector3 p0, engine::Vector3 p1, engine::Vector3 p2,
                                           float t)
{
    return 2.f * (1.f - t) * (p1 - p0) + 2.f * t * (p2 - p1);
}

engine::Vector3 Spline::GetPoint(engine::Vector3 p0, engine::Vector3 p1, engine::Vector3 p2,
                                 engine::Vector3 p3, float t)
{
    t = Clamp01(t);
    const float u = 1.f - t;
    return u * u * u * p0 + 3.f * u * u * t * p1 + 3.f * u * t * t * p2 + t * t * t * p3;
}

engine::Vector3 Spline::GetFirstDerivative(engine::Vector3 p0, engine::Vector3 p1, engine::Vector3 p2,
                                           engine::Vector3 p3, float t)
{
    t = Clamp01(t);
    const float u = 1.f - t;
    return 3.f * u * u * (p1 - p0) + 6.f * u * t * (p2 - p1) + 3.f * t * t * (p3 - p2);
}

} // namespace DEZarudiza
