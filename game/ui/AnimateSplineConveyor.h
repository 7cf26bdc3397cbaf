#pragma once

#include "engine/core/Object.h"
#include "engine/scene/Component.h"

namespace engine
{
class SplineMesh;
class SplineObjectPlacer;
} // namespace engine

namespace Tazzaroll
{

// Runs a belt's look along its spline: both clip ends grow and wrap back to 0 on their own.
class AnimateSplineConveyor : public engine::Behaviour
{
    ENGINE_COMPONENT(AnimateSplineConveyor, "Tazzaroll.AnimateSplineConveyor")
public:
    engine::Ref<engine::SplineMesh> spline;
    engine::Ref<engine::SplineObjectPlacer> _objectController;
    float speed = 1.f;

protected:
    void Update() override;
};

} // namespace Tazzaroll
