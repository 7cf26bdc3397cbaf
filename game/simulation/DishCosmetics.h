#pragma once

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"

#include <memory>
#include <vector>

namespace engine
{
class GameObject;
class Material;
class Renderer;
class Spline;
class SplineMesh;
class Transform;
} // namespace engine

namespace Tazzaroll
{

class TrackSystem;

// The smaller of the station's speed factor and the café's fastest animation.
float CappedAnimationSpeed(const TrackSystem* track);

// Reveals a topping's spline mesh from start to end at the station's capped speed, then switches
// the mesh, its spline and itself off.
class AnimateSwirlingSpline : public engine::Behaviour
{
    ENGINE_COMPONENT(AnimateSwirlingSpline, "Tazzaroll.AnimateSwirlingSpline")
public:
    engine::Ref<engine::Spline> splineComputer;
    engine::Ref<engine::SplineMesh> spline;
    engine::Ref<TrackSystem> trackSystem;

    void DisableSpline();
    // Back to nothing drawn, mesh and spline on again.
    void ResetReveal();

protected:
    void OnEnable() override;
    void Update() override;
};

// Moves an ingredient holder to the start of a topping's mesh and along its tip while it grows.
class SwirlingSplineMeshController : public engine::Behaviour
{
    ENGINE_COMPONENT(SwirlingSplineMeshController, "Tazzaroll.SwirlingSplineMeshController")
public:
    static constexpr float RETURN_SECONDS = 0.2f;

    engine::Ref<engine::GameObject> animatedObjectContainer;
    engine::Ref<engine::Transform> originalPos;
    engine::Ref<engine::SplineMesh> splineMeshToMoveTo;
    bool currentlySwirling = false;
    bool movingIntoPositionToAdd = false;
    float moveSpeed = 1.f;
    float originalSpeed = 1.f;
    float distanceToStartSwirling = 0.05f;
    engine::Ref<TrackSystem> trackSystem;
    engine::Event<> eventOnStart;
    engine::Event<> eventOnFinish;

    void BeginSwirlingSplineMesh(engine::SplineMesh* mesh);

protected:
    void Awake() override;
    void Update() override;
};

// Bobs an ice cube up and down around the place it had when it was enabled.
class IceBobUpAndDown : public engine::Behaviour
{
    ENGINE_COMPONENT(IceBobUpAndDown, "Tazzaroll.IceBobUpAndDown")
public:
    bool goUp = false;
    float speed = 5.f;
    float height = 0.5f;
    bool randomSpeed = false;

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    engine::Vector3 m_rest;
};

// Spills a tipped cup once.
class SpillDetector : public engine::Behaviour
{
    ENGINE_COMPONENT(SpillDetector, "Tazzaroll.SpillDetector")
public:
    bool spilledAlready = false;
    float angleThreshold = 45.f;
    engine::Ref<engine::Renderer> coffeeLiquidMesh;
    engine::Ref<engine::Transform> coffeeEmitterPoint;
    float timeToDisableEmitter = 0.3f;
    bool spilling = false;
    engine::Ref<engine::GameObject> emitter;

    // The angle between the object's up axis and the world's.
    float TiltAngle() const;
    void Spill();

protected:
    void FixedUpdate() override;

private:
    engine::Routine WaitAndStopSpill();
};

class HoldCoffeePosController : public engine::Behaviour
{
    ENGINE_COMPONENT(HoldCoffeePosController, "Tazzaroll.HoldCoffeePosController")
public:
    engine::Ref<engine::Transform> hotCupPos;
    engine::Ref<engine::Transform> iceCupPos;
    engine::Ref<engine::Transform> bowlPos;
    engine::Ref<engine::Transform> platePos;

    // Where a dish of `dishType` (TrackSystem::DishType) is held.
    engine::Transform* PositionFor(int dishType) const;
};

class RandomlyColorSprinkles : public engine::Behaviour
{
    ENGINE_COMPONENT(RandomlyColorSprinkles, "Tazzaroll.RandomlyColorSprinkles")
public:
    std::vector<std::shared_ptr<engine::Material>> _materials;

    void AssignRandomMaterials();
};

class ShakeChildren : public engine::Behaviour
{
    ENGINE_COMPONENT(ShakeChildren, "Tazzaroll.ShakeChildren")
public:
    float shakeAmount = 0.1f;
    std::vector<engine::Vector3> initialPositions;

protected:
    void Start() override;
    void Update() override;
};

class ChangeTextColorBasedOnCafeType : public engine::Behaviour
{
    ENGINE_COMPONENT(ChangeTextColorBasedOnCafeType, "Tazzaroll.ChangeTextColorBasedOnCafeType")
public:
    engine::Color lightColor = engine::Color::white();
    engine::Color darkColor = engine::Color::black();

    // The colour for a café description, or none to leave the text as it is.
    const engine::Color* ColorFor(const std::string& cafeDescription) const;

protected:
    void Start() override;
};

} // namespace Tazzaroll
