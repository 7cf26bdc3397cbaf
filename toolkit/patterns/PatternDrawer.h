#pragma once

#include "engine/animation/AnimationCurve.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"

#include <memory>
#include <optional>

namespace engine
{
class GameObject;
class Material;
} // namespace engine

namespace DEZarudiza
{

// Draws the straight path of each position movement of its object as a two-point line, once
// when it starts.
class PatternDrawer : public engine::Behaviour
{
    ENGINE_COMPONENT(PatternDrawer, "DEZarudiza.PatternDrawer")

public:
    // Optional template holding a line renderer; without it a line is made.
    engine::Ref<engine::GameObject> m_lineRenderPrefab;
    std::shared_ptr<engine::Material> m_lineMat;
    std::optional<engine::AnimationCurve> m_lineCurve;

    void Start() override;
};

} // namespace DEZarudiza
