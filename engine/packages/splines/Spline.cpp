/*
 * Evaluates a curve through control points by distance travelled, so equal steps in percent are
 * equal steps along the sampled length. Setters only mark a change; the public queries call
 * EnsureCache, which rebuilds world-space samples with their running length when the points or the
 * transform's matrix differ. A query turns a percent into a length, the length into a curve
 * parameter t through the samples, and evaluates the exact curve there. Project goes the other
 * way, from a point to a percent. The cache is filled inside const methods, so the private helpers
 * that read it must run after EnsureCache.
 */
#include "engine/packages/splines/Spline.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace engine
{

namespace
{
double Clamp01(double v)
{
    return v < 0.0 ? 0.0 : (v > 1.0 ? 1.0 : v);
}

// Gives the unit vector nearest to `up` that is square to `forward`, by taking out the part of
// `up` that lies along it. `forward` must have unit length, or the part taken out is wrong.
Vector3 Orthonormal(const Vector3& up, const Vector3& forward)
{
    Vector3 u = up - forward * Vector3::Dot(up, forward);
    const float m = u.magnitude();
    if (m > 1e-6f) return u / m;
    // Up along the tangent: any square direction will do.
    Vector3 side = Vector3::Cross(forward, std::fabs(forward.y) < 0.9f ? Vector3::up() : Vector3::right());
    // `side` is square to `forward`, so this cross product is too. The axis crossed above switches
    // to right when `forward` is nearly vertical, which keeps `side` from vanishing.
    return Vector3::Cross(side, forward).normalized();
}
} // namespace

void Spline::SetPoints(std::vector<SplinePoint> points)
{
    m_points = std::move(points);
    Changed();
}

void Spline::SetPoints(const std::vector<Vector3>& positions)
{
    std::vector<SplinePoint> points;
    points.reserve(positions.size());
    for (const Vector3& p : positions)
        points.emplace_back(p);
    SetPoints(std::move(points));
}

void Spline::SetClosed(bool closed)
{
    if (closed == m_closed) return;
    m_closed = closed;
    Changed();
}

void Spline::SetType(SplineType type)
{
    if (type == m_type) return;
    m_type = type;
    Changed();
}

void Spline::SetSampleRate(int samples)
{
    // At least one, because Rebuild divides by the rate and steps through the samples by it; a
    // step of zero would never end.
    samples = std::max(1, samples);
    if (samples == m_sampleRate) return;
    m_sampleRate = samples;
    Changed();
}

// A closed curve has one more segment, from the last point back to the first: four points give
// three segments open and four closed. Fewer than two points give none.
int Spline::SegmentCount() const
{
    const int n = static_cast<int>(m_points.size());
    if (n < 2) return 0;
    return m_closed ? n : n - 1;
}

// Wraps the index both ways, which is what joins a closed curve: with four points, -1 gives point
// 3 and 4 gives point 0. The second addition is needed since % keeps the sign in C++. Needs at
// least one point.
const SplinePoint& Spline::PointAt(int index) const
{
    const int n = static_cast<int>(m_points.size());
    return m_points[static_cast<size_t>(((index % n) + n) % n)];
}

// The whole part of `t` picks the segment and the rest is the position `u` within it. The result
// is in the spline's own space; `detail` leaves out the derivative and normal when the caller has
// no use for them.
Spline::Local Spline::EvaluateLocal(double t, Detail detail) const
{
    const int segments = SegmentCount();
    if (segments == 0)
        return {m_points.empty() ? Vector3::zero() : m_points[0].position, Vector3::zero(), Vector3::up()};
    int i = static_cast<int>(std::floor(t));
    // The end of the curve belongs to the last segment: with three segments, t = 3 gives i = 2 and
    // u = 1 rather than a fourth segment.
    i = std::clamp(i, 0, segments - 1);
    const float u = static_cast<float>(std::clamp(t - i, 0.0, 1.0));
    const SplinePoint& a = PointAt(i);
    const SplinePoint& b = PointAt(i + 1);
    const bool derivative = detail != Detail::Position;
    Local out;
    // The blend is neither unit length nor square to the tangent; SampleAtParameter corrects both.
    if (detail == Detail::Frame) out.normal = Vector3::LerpUnclamped(a.normal, b.normal, u);
    switch (m_type)
    {
    case SplineType::Linear:
        out.position = Vector3::LerpUnclamped(a.position, b.position, u);
        if (derivative) out.derivative = b.position - a.position;
        break;
    case SplineType::Bezier:
    {
        // The tangents are used as control points, that is as positions, not as directions
        // relative to their point.
        const Vector3& p0 = a.position;
        const Vector3& p1 = a.tangentOut;
        const Vector3& p2 = b.tangentIn;
        const Vector3& p3 = b.position;
        const float v = 1.f - u;
        out.position = p0 * (v * v * v) + p1 * (3.f * v * v * u) + p2 * (3.f * v * u * u) + p3 * (u * u * u);
        if (derivative)
            out.derivative =
                (p1 - p0) * (3.f * v * v) + (p2 - p1) * (6.f * v * u) + (p3 - p2) * (3.f * u * u);
        break;
    }
    case SplineType::CatmullRom:
    {
        const int n = static_cast<int>(m_points.size());
        const Vector3& p1 = a.position;
        const Vector3& p2 = b.position;
        // Open ends continue straight, mirrored through the end point.
        const Vector3 p0 = (m_closed || i > 0) ? PointAt(i - 1).position : p1 * 2.f - p2;
        const Vector3 p3 = (m_closed || i + 2 < n) ? PointAt(i + 2).position : p2 * 2.f - p1;
        // Coefficients of the cubic in `u`. At u = 0 it gives p1, and at u = 1 the three sum to p2
        // - p1, so the curve passes through its points.
        const Vector3 c1 = (p2 - p0) * 0.5f;
        const Vector3 c2 = (p0 * 2.f - p1 * 5.f + p2 * 4.f - p3) * 0.5f;
        const Vector3 c3 = (p1 * 3.f - p0 - p2 * 3.f + p3) * 0.5f;
        out.position = p1 + c1 * u + c2 * (u * u) + c3 * (u * u * u);
        if (derivative) out.derivative = c1 + c2 * (2.f * u) + c3 * (3.f * u * u);
        break;
    }
    }
    return out;
}

// Brings the cache up to date first, so a change not yet rebuilt is already counted in the number
// returned.
uint64_t Spline::revision() const
{
    EnsureCache();
    return m_revision;
}

// Rebuilds only when needed, with the cheapest test first: the dirty flag and world revision, then
// the matrix itself. Without a transform the matrix is the identity, so local and world space
// coincide.
void Spline::EnsureCache() const
{
    const Transform* own = transform();
    // The world revision moves with every change of the placement, so an unchanged one saves
    // reading and comparing the matrix.
    const uint64_t worldRevision = own ? own->worldRevision() : 0;
    if (!m_dirty && own && worldRevision == m_worldRevision) return;
    static constexpr Matrix4x4 kIdentity = Matrix4x4::identity();
    const Matrix4x4& matrix = own ? own->localToWorldMatrix() : kIdentity;
    // Stored before the matrix is compared, so that when the matrix proves equal the next call can
    // leave at the revision test.
    m_worldRevision = worldRevision;
    // A placement changed and put back leaves the samples as they were.
    if (!m_dirty && std::memcmp(&matrix, &m_matrix, sizeof matrix) == 0) return;
    Rebuild(matrix);
}

void Spline::Rebuild(const Matrix4x4& matrix) const
{
    // Kept before the flag is cleared: it tells a changed shape from a mere move. A move reuses
    // the local samples and does not repeat the warnings.
    const bool pointsChanged = m_dirty;
    m_dirty = false;
    m_matrix = matrix;
    ++m_revision;
    m_samples.clear();
    m_bounds.clear();
    m_length = 0;
    const int segments = SegmentCount();
    if (segments == 0)
    {
        m_degenerate = true;
        if (pointsChanged)
            Log::Warning("Spline \"", gameObject() ? gameObject()->name() : std::string(), "\" has ",
                         m_points.size(), " point(s); it needs two");
        return;
    }
    // Neighbouring segments share a sample, hence the single extra one: three segments at a rate
    // of 10 give 11 + 10 + 10 = 31.
    const size_t count = static_cast<size_t>(segments * m_sampleRate + 1);
    if (pointsChanged || m_localSamples.size() != count)
    {
        // Local positions are kept apart from world ones, so a moving spline only transforms
        // points and need not evaluate the curve again.
        m_localSamples.clear();
        m_localSamples.reserve(count);
        for (int s = 0; s < segments; ++s)
            for (int k = (s == 0 ? 0 : 1); k <= m_sampleRate; ++k)
                m_localSamples.push_back(
                    EvaluateLocal(s + static_cast<double>(k) / m_sampleRate, Detail::Position).position);
    }
    // These loops must visit the same steps in the same order as those that filled the local
    // samples, as `index` simply counts along. Sample k ends up at t = k / rate, which
    // LengthAtParameter relies on.
    m_samples.reserve(count);
    Vector3 previous;
    size_t index = 0;
    for (int s = 0; s < segments; ++s)
        for (int k = (s == 0 ? 0 : 1); k <= m_sampleRate; ++k)
        {
            const double t = s + static_cast<double>(k) / m_sampleRate;
            const Vector3 world = matrix.MultiplyPoint3x4(m_localSamples[index++]);
            if (!m_samples.empty()) m_length += Vector3::Distance(previous, world);
            // The running length never falls from one sample to the next, which the searches by
            // length depend on. It is measured in world space, so scale counts.
            m_samples.push_back({world, t, m_length});
            previous = world;
        }
    // Runs of one segment's samples (sharing their end samples) with their bounding spheres.
    for (size_t first = 0; first + 1 < m_samples.size(); first += static_cast<size_t>(m_sampleRate))
    {
        // At a rate of 10 the runs are samples 0 to 10, 10 to 20 and so on. The shared end sample
        // keeps the interval between two runs from being lost.
        const size_t last = std::min(first + static_cast<size_t>(m_sampleRate), m_samples.size() - 1);
        Vector3 low = m_samples[first].position, high = low;
        for (size_t i = first; i <= last; ++i)
        {
            low = Vector3::Min(low, m_samples[i].position);
            high = Vector3::Max(high, m_samples[i].position);
        }
        const Vector3 centre = (low + high) * 0.5f;
        float radius = 0;
        for (size_t i = first; i <= last; ++i)
            radius = std::max(radius, Vector3::Distance(centre, m_samples[i].position));
        // The radius is widened a little so that rounding cannot leave a sample outside its sphere
        // and make Project skip a run it needs.
        m_bounds.push_back({centre, radius * 1.0001f + 1e-5f, first, last});
    }
    // Marks a curve whose points all coincide. Queries test this before they divide by the length.
    m_degenerate = m_length <= 1e-9;
    // The table holds indices into the old samples, so it goes with them, and the count of
    // searches that decides when to build it again starts over.
    m_lengthIndex.clear();
    m_lengthSearches = 0;
    if (m_degenerate && pointsChanged)
        Log::Warning("Spline \"", gameObject() ? gameObject()->name() : std::string(), "\" has no length");
}

double Spline::length() const
{
    EnsureCache();
    return m_length;
}

// The order of the two percents does not matter: on a length of 8, 0.75 to 0.25 gives 4. On a
// closed spline this is the stretch between them, not the way round through the start.
double Spline::CalculateLength(double from, double to) const
{
    EnsureCache();
    return std::fabs(Clamp01(to) - Clamp01(from)) * m_length;
}

// Needs a curve with length, as the scale divides by it.
void Spline::BuildLengthIndex() const
{
    // Per equal share of the length, the first sample whose share is at least that one.
    // Twice as many shares as samples: a search mostly starts on its sample or the one before.
    const size_t shares = 2 * m_samples.size();
    m_lengthShares = shares;
    m_lengthScale = static_cast<double>(shares) / m_length;
    m_lengthIndex.resize(shares + 1);
    // `i` is not reset between shares: both shares and sample lengths only rise, so one pass over
    // the samples fills the whole table. An entry equal to the sample count means that no sample
    // reaches that share.
    size_t i = 0;
    for (size_t share = 0; share <= shares; ++share)
    {
        while (i < m_samples.size() && LengthShare(m_samples[i].length) < share)
            ++i;
        m_lengthIndex[share] = static_cast<uint32_t>(i);
    }
}

// Answers the sample count when no sample is that long, so callers must check before indexing.
// With 31 samples the first 15 searches are binary and the 16th builds the table.
size_t Spline::FirstSampleReaching(double length) const
{
    if (m_lengthIndex.empty())
    {
        // A curve rebuilt every frame and read a few times in between is searched as it is; the
        // table pays once the searches since the rebuild outnumber half the samples.
        if (++m_lengthSearches <= m_samples.size() / 2)
            return static_cast<size_t>(std::lower_bound(m_samples.begin(), m_samples.end(), length,
                                                        [](const Sample& s, double l)
                                                        { return s.length < l; }) -
                                       m_samples.begin());
        BuildLengthIndex();
    }
    // The same sample as a binary search for the first length not below `length`, found from
    // the start of its share: each step moves past a sample that is certainly on the wrong side,
    // whatever the start, so rounding in the share only costs steps.
    size_t i = m_lengthIndex[LengthShare(length)];
    while (i > 0 && m_samples[i - 1].length >= length)
        --i;
    while (i < m_samples.size() && m_samples[i].length < length)
        ++i;
    return i;
}

// Between samples at lengths 4 and 6 with t 0.5 and 0.75, a length of 5 gives f = 0.5 and t =
// 0.625. Lengths outside the curve give its first or last t.
double Spline::ParameterAtLength(double length) const
{
    // The sample interval holding `length`, then linear within it.
    const auto it = m_samples.begin() + static_cast<std::ptrdiff_t>(FirstSampleReaching(length));
    if (it == m_samples.begin()) return m_samples.front().t;
    if (it == m_samples.end()) return m_samples.back().t;
    const Sample& b = *it;
    const Sample& a = *(it - 1);
    const double span = b.length - a.length;
    const double f = span > 0 ? (length - a.length) / span : 0.0;
    return a.t + (b.t - a.t) * f;
}

// The inverse of ParameterAtLength. Samples are evenly spaced in t, so no search is needed: at a
// rate of 10, t = 1.25 is index 12.5, halfway between samples 12 and 13. Needs at least one
// sample.
double Spline::LengthAtParameter(double t) const
{
    const double index = t * m_sampleRate;
    size_t i =
        static_cast<size_t>(std::clamp(std::floor(index), 0.0, static_cast<double>(m_samples.size() - 1)));
    if (i + 1 >= m_samples.size()) return m_samples.back().length;
    const double f = std::clamp(index - static_cast<double>(i), 0.0, 1.0);
    return m_samples[i].length + (m_samples[i + 1].length - m_samples[i].length) * f;
}

// Carries the local result into world space with the cached matrix, stopping as soon as the wanted
// detail is reached; fields beyond it keep their defaults.
SplineSample Spline::SampleAtParameter(double t, double percent, Detail detail) const
{
    const Local local = EvaluateLocal(t, detail);
    SplineSample sample;
    sample.percent = percent;
    sample.position = m_matrix.MultiplyPoint3x4(local.position);
    if (detail == Detail::Position) return sample;
    Vector3 forward = m_matrix.MultiplyVector(local.derivative);
    const float m = forward.magnitude();
    // Where the derivative vanishes, as with coinciding control points, the spline's own forward
    // axis stands in for a direction.
    sample.forward = m > 1e-9f ? forward / m : m_matrix.MultiplyVector(Vector3::forward()).normalized();
    if (detail == Detail::Forward) return sample;
    sample.up = Orthonormal(m_matrix.MultiplyVector(local.normal), sample.forward);
    return sample;
}

SplineSample Spline::Evaluate(double percent) const
{
    EnsureCache();
    return EvaluateCached(percent);
}

// The cache is checked once for the whole batch, not for each percent. Results come in the order
// of `percents`.
void Spline::Evaluate(const std::vector<double>& percents, std::vector<SplineSample>& samples) const
{
    EnsureCache();
    samples.clear();
    samples.reserve(percents.size());
    for (const double percent : percents)
        samples.push_back(EvaluateCached(percent));
}

// Expects an up-to-date cache and does not check it.
SplineSample Spline::EvaluateCached(double percent, Detail detail) const
{
    percent = Clamp01(percent);
    if (SegmentCount() == 0)
    {
        SplineSample sample;
        sample.percent = percent;
        sample.position =
            m_matrix.MultiplyPoint3x4(m_points.empty() ? Vector3::zero() : m_points[0].position);
        return sample;
    }
    // Without length, lengths cannot tell parameters apart, so percent is spread evenly over the
    // segments: 0.5 of four segments is t = 2.
    const double t = m_degenerate ? percent * SegmentCount() : ParameterAtLength(percent * m_length);
    return SampleAtParameter(t, percent, detail);
}

Vector3 Spline::EvaluatePosition(double percent) const
{
    EnsureCache();
    return EvaluateCached(percent, Detail::Position).position;
}

Vector3 Spline::EvaluateTangent(double percent) const
{
    EnsureCache();
    return EvaluateCached(percent, Detail::Forward).forward;
}

// Finds the percent of the curve nearest to `point`, kept between `from` and `to`, which may come
// in either order. The range does not wrap through the start of a closed spline.
double Spline::Project(const Vector3& point, double from, double to) const
{
    EnsureCache();
    if (m_degenerate || m_samples.size() < 2) return 0.0;
    from = Clamp01(from);
    to = Clamp01(to);
    if (from > to) std::swap(from, to);
    const double lowLength = from * m_length;
    const double highLength = to * m_length;

    // The nearest point of the sampled polyline, then refined on the curve itself. Runs are
    // searched nearest sphere first, and a run whose sphere lies farther than the best point so
    // far cannot hold a nearer one.
    float bestDistance = INFINITY;
    size_t bestIndex = 0;
    float bestF = 0;
    // The runs overlapping the searched range follow one another: those ending before it come
    // first, those starting after it last.
    const auto runs = m_bounds.begin();
    // Both binary searches work because runs are stored in order of length. A run that only
    // touches an end of the range is kept.
    const size_t runsBegin = static_cast<size_t>(
        std::partition_point(m_bounds.begin(), m_bounds.end(),
                             [&](const Bound& b) { return m_samples[b.last].length < lowLength; }) -
        runs);
    const size_t runsEnd = static_cast<size_t>(
        std::partition_point(runs + static_cast<std::ptrdiff_t>(runsBegin), m_bounds.end(),
                             [&](const Bound& b) { return !(m_samples[b.first].length > highLength); }) -
        runs);
    // The sample-count-like sentinel, one past the last run, stays if no run is in range.
    size_t nearestRun = m_bounds.size();
    float nearestCentre = INFINITY;
    for (size_t r = runsBegin; r < runsEnd; ++r)
    {
        const Bound& bound = m_bounds[r];
        const float d = (point - bound.centre).sqrMagnitude();
        if (d < nearestCentre)
        {
            nearestCentre = d;
            nearestRun = r;
        }
    }
    // Searching the likeliest run first gives a small `bestDistance` early, so the loop below can
    // skip more of the others.
    if (nearestRun < m_bounds.size())
        ProjectOnRun(point, m_bounds[nearestRun].first, m_bounds[nearestRun].last, lowLength, highLength,
                     bestDistance, bestIndex, bestF);
    for (size_t r = runsBegin; r < runsEnd; ++r)
    {
        const Bound& bound = m_bounds[r];
        if (r == nearestRun) continue;
        // The least distance from the point to anything in the sphere. With the centre 10 away and
        // a radius of 2 the gap is 8, and 64 is compared since `bestDistance` is squared. A point
        // inside the sphere has no positive gap, so its run is always searched.
        const float gap = (point - bound.centre).magnitude() - bound.radius;
        if (gap > 0.f && gap * gap > bestDistance) continue;
        ProjectOnRun(point, bound.first, bound.last, lowLength, highLength, bestDistance, bestIndex, bestF);
    }
    const Sample& a = m_samples[bestIndex];
    const Sample& b = m_samples[bestIndex + 1];
    double t = a.t + (b.t - a.t) * bestF;
    // Refinement may move at most one sample interval beyond the one found, so it cannot jump to
    // another part of the curve.
    const double tLow = m_samples[bestIndex == 0 ? 0 : bestIndex - 1].t;
    const double tHigh = m_samples[std::min(bestIndex + 2, m_samples.size() - 1)].t;
    for (int step = 0; step < 4; ++step)
    {
        const Local local = EvaluateLocal(t, Detail::Forward);
        const Vector3 position = m_matrix.MultiplyPoint3x4(local.position);
        const Vector3 derivative = m_matrix.MultiplyVector(local.derivative);
        const float d2 = derivative.sqrMagnitude();
        if (d2 <= 1e-12f) break;
        // The remaining offset along the tangent, turned into a step in t: an offset of 2 along a
        // derivative of length 4 gives 8 / 16 = 0.5. The break above avoids dividing by a
        // vanishing derivative.
        const double next = std::clamp(t + Vector3::Dot(point - position, derivative) / d2, tLow, tHigh);
        if (std::fabs(next - t) < 1e-9) break;
        t = next;
    }
    const double percent = LengthAtParameter(t) / m_length;
    // Refinement can carry t slightly past the searched range, so the result is brought back into
    // it.
    return std::clamp(percent, from, to);
}

// Tries each sample interval of one run and updates the three `best` values only for a strictly
// nearer point, so they carry over from run to run. `bestDistance` is squared.
void Spline::ProjectOnRun(const Vector3& point, size_t first, size_t last, double lowLength,
                          double highLength, float& bestDistance, size_t& bestIndex, float& bestF) const
{
    for (size_t i = first; i < last; ++i)
    {
        const Sample& a = m_samples[i];
        const Sample& b = m_samples[i + 1];
        if (b.length < lowLength || a.length > highLength) continue;
        const Vector3 ab = b.position - a.position;
        const float abLength2 = ab.sqrMagnitude();
        // The part of the interval inside the searched range.
        const double span = b.length - a.length;
        // For an interval from length 4 to 6 and a range starting at 5, `fLow` is 0.5: only its
        // second half may hold the answer.
        const float fLow =
            span > 0 && a.length < lowLength ? static_cast<float>((lowLength - a.length) / span) : 0.f;
        const float fHigh =
            span > 0 && b.length > highLength ? static_cast<float>((highLength - a.length) / span) : 1.f;
        // An interval without length has no direction to project on, so its start is used.
        float f = abLength2 > 0 ? Vector3::Dot(point - a.position, ab) / abLength2 : 0.f;
        f = std::clamp(f, fLow, fHigh);
        const float d = (a.position + ab * f - point).sqrMagnitude();
        if (d < bestDistance)
        {
            bestDistance = d;
            bestIndex = i;
            bestF = f;
        }
    }
}

// Answers the percent reached and the distance really covered, which is shorter when an end stops
// the move: on a length of 10, 5 forward from 0.8 gives 1.0 and 2. A closed spline stops at its
// ends as well; going round is left to the caller. A negative distance reverses the direction.
SplineTravel Spline::Travel(double from, float distance, SplineDirection direction) const
{
    EnsureCache();
    from = Clamp01(from);
    if (distance < 0.f)
    {
        distance = -distance;
        direction =
            direction == SplineDirection::Forward ? SplineDirection::Backward : SplineDirection::Forward;
    }
    if (m_degenerate || distance == 0.f) return {from, 0.f};
    const double start = from * m_length;
    const double wanted = direction == SplineDirection::Forward ? start + distance : start - distance;
    if (wanted >= m_length) return {1.0, static_cast<float>(m_length - start)};
    if (wanted <= 0.0) return {0.0, static_cast<float>(start)};
    return {wanted / m_length, distance};
}

namespace detail
{
// The offset is measured along the sample's right, up and forward axes, so the sample must have
// been evaluated with its full frame.
Vector3 OffsetAlong(const SplineSample& sample, const Vector3& offset)
{
    return sample.position + sample.right() * offset.x + sample.up * offset.y + sample.forward * offset.z;
}

// On a closed spline 1.25 becomes 0.25, -0.25 becomes 0.75, and exactly 1 becomes 0. An open one
// stops at its ends.
double WrapPercent(const Spline& spline, double percent)
{
    if (spline.isClosed())
    {
        percent -= std::floor(percent);
        return percent;
    }
    return std::clamp(percent, 0.0, 1.0);
}

// When `to` lies before `from`, a closed spline runs through its start: 0.75 to 0.25 spans 0.5. On
// an open one such a range is empty.
double ClipSpan(const Spline& spline, double from, double to)
{
    const double span = to - from;
    if (span >= 0.0) return span;
    return spline.isClosed() ? span + 1.0 : 0.0;
}

// Takes the span from ClipSpan. From 0.75 with a span of 0.5, a fraction of 1 gives 1.25, which
// wraps to 0.25.
double ClipPercent(const Spline& spline, double from, double span, double fraction)
{
    return WrapPercent(spline, from + span * fraction);
}
} // namespace detail

} // namespace engine
