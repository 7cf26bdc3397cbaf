/*
 * Keeps a line's points and width, and works out the box that encloses them for culling. Points
 * are stored as given; only bounds() takes them through the transform, when they are not in world
 * space.
 */
#include "engine/rendering/LineRenderer.h"

#include "engine/core/Log.h"
#include "engine/scene/Transform.h"

#include <algorithm>

namespace engine
{

void LineRenderer::SetPositionCount(int count)
{
    // A negative count empties the line; shrinking drops points from the end.
    m_positions.resize(static_cast<size_t>(std::max(count, 0)));
}

void LineRenderer::SetPosition(int index, const Vector3& position)
{
    if (index < 0 || index >= positionCount())
    {
        Log::Warning("LineRenderer on '", name(), "': no position ", index, " of ", positionCount());
        return;
    }
    m_positions[static_cast<size_t>(index)] = position;
}

Vector3 LineRenderer::GetPosition(int index) const
{
    if (index < 0 || index >= positionCount())
    {
        Log::Warning("LineRenderer on '", name(), "': no position ", index, " of ", positionCount());
        return Vector3::zero();
    }
    return m_positions[static_cast<size_t>(index)];
}

void LineRenderer::SetStartWidth(float width)
{
    // Read before the multiplier and curve it may depend on are replaced. The new curve has just
    // two ends, so keys between them are lost.
    const float end = endWidth();
    m_widthMultiplier = 1.0f;
    m_widthCurve = AnimationCurve::Linear(0.0f, width, 1.0f, end);
}

void LineRenderer::SetEndWidth(float width)
{
    const float start = startWidth();
    m_widthMultiplier = 1.0f;
    m_widthCurve = AnimationCurve::Linear(0.0f, start, 1.0f, width);
}

Bounds LineRenderer::bounds() const
{
    if (m_positions.empty()) return Renderer::bounds();
    auto place = [this](const Vector3& p)
    { return m_useWorldSpace || !transform() ? p : transform()->TransformPoint(p); };
    // Starts from the first point, so that the world origin is not drawn into the box.
    Bounds b(place(m_positions.front()), Vector3::zero());
    for (const auto& p : m_positions)
        b.Encapsulate(place(p));
    float widest = 0.0f;
    for (const auto& k : m_widthCurve.keys())
        widest = std::max(widest, std::abs(k.value));
    // Keys of 0.5 and 2 with a multiplier of 3 expand the box by 6.
    b.Expand(widest * std::abs(m_widthMultiplier));
    return b;
}

} // namespace engine
