#pragma once

#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "toolkit/splines/DirectionVector.h"

namespace engine
{
class GameObject;
} // namespace engine

namespace DEZarudiza
{

class Spline;

// Places copies of a template along a spline, evenly in its parameter, once when it starts.
class SplinePlacer : public engine::Behaviour
{
    ENGINE_COMPONENT(SplinePlacer, "DEZarudiza.SplinePlacer")

public:
    using DirectionVector = DEZarudiza::DirectionVector;

    engine::Ref<Spline> m_spline;
    // Copies per spline.
    float m_density = 3.f;
    engine::Ref<engine::GameObject> m_objectToSpawn;
    // Turn each copy along the spline.
    bool m_faceDirection = false;
    // Which of the placer's axes is up when turning.
    DirectionVector m_rotationDirection = DirectionVector::UP;

    void Start() override;
};

} // namespace DEZarudiza
