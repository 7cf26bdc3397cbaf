#include "game/ui/AnimateSplineConveyor.h"

#include "engine/core/Time.h"
#include "engine/packages/splines/SplineMesh.h"
#include "engine/packages/splines/SplineObjectPlacer.h"

namespace Tazzaroll
{

namespace
{
// Each end on its own: at 0.99 it starts again from 0, then grows.
template <typename Clipped> void RunClip(Clipped* clipped, float step)
{
    if (!clipped) return;
    double from = clipped->clipFrom();
    double to = clipped->clipTo();
    if (static_cast<float>(from) >= 0.99f) from = 0;
    if (static_cast<float>(to) >= 0.99f) to = 0;
    clipped->SetClipFrom(from + step);
    clipped->SetClipTo(to + step);
}
} // namespace

void AnimateSplineConveyor::Update()
{
    const float step = speed * engine::Time::deltaTime();
    RunClip(spline.Get(), step);
    RunClip(_objectController.Get(), step);
}

} // namespace Tazzaroll
