#pragma once

#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"

namespace VTGameCore
{

// On the root object of a loadable scene: where the chain enters it, where the next scene
// continues and in which direction, as offsets in the root's own frame. Placed by the scene
// handler when it wakes.
class SceneRoot : public engine::Behaviour
{
    ENGINE_COMPONENT(SceneRoot, "VTGameCore.SceneRoot")
public:
    engine::Vector3 m_endPosition = engine::Vector3::zero();
    engine::Vector3 m_startPosition = engine::Vector3::zero();
    engine::Vector3 m_endPointForward{0.f, 0.f, 1.f};

    engine::Vector3 StartPoint() const;
    engine::Vector3 EndPoint() const;
    engine::Vector3 EndPointForward() const;
    // Editor handles: world points as position plus the stored offset (without rotation).
    engine::Vector3 StartPointEditor() const;
    void SetStartPointEditor(engine::Vector3 value);
    engine::Vector3 EndPointEditor() const;
    void SetEndPointEditor(engine::Vector3 value);
    engine::Vector3 EndPointForwardEditor() const { return m_endPointForward; }
    void SetEndPointForwardEditor(engine::Vector3 value) { m_endPointForward = value; }
    void SetStartPoint(engine::Vector3 value) { m_startPosition = value; }
    void SetEndPoint(engine::Vector3 value) { m_endPosition = value; }
    void SetEndPointForward(engine::Vector3 value) { m_endPointForward = value; }

    void Awake() override;
};

// A marker in loadable scenes.
class SceneRootHierarchy : public engine::Behaviour
{
    ENGINE_COMPONENT(SceneRootHierarchy, "VTGameCore.SceneRootHierarchy")
};

} // namespace VTGameCore
