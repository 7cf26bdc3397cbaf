/*
 * Drives the visual side of dishes: toppings that grow along splines, bobbing ice, spilling cups,
 * hand positions, sprinkle colours, shaking and label colour. The topping pair works through the
 * mesh's clipTo: AnimateSwirlingSpline raises it from 0 to 1, and SwirlingSplineMeshController
 * reads it to keep a holder at the growing tip. Topping motion scales with the station's speed
 * through CappedAnimationSpeed, whereas bobbing and shaking ignore it. Sprinkles and shaking share
 * one random generator.
 */
#include "game/simulation/DishCosmetics.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/math/Random.h"
#include "engine/math/RandomGenerator.h"
#include "engine/packages/splines/Spline.h"
#include "engine/packages/splines/SplineMesh.h"
#include "engine/packages/tweening/Tweens.h"
#include "engine/rendering/Material.h"
#include "engine/rendering/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Text.h"
#include "game/simulation/GameManagerInGame.h"
#include "game/simulation/LevelData.h"
#include "game/simulation/TimeManager.h"
#include "game/simulation/TrackSystem.h"

#include <algorithm>
#include <cmath>

namespace Tazzaroll
{
namespace
{
// Looks draw from a generator of their own, so that how the café looks never shifts the draws of
// its play.
engine::RandomGenerator& CosmeticRandom()
{
    static engine::RandomGenerator generator;
    return generator;
}
} // namespace

float CappedAnimationSpeed(const TrackSystem* track)
{
    // A missing station counts as speed 1, and without a manager there is no cap. Speed 3 with a
    // maximum of 2 gives 2.
    const float speed = track ? track->currentTrackSpeed : 1.f;
    const GameManagerInGame* manager = GameManagerInGame::instance.Get();
    return manager ? std::min(speed, manager->maxAnimationSpeed) : speed;
}

void AnimateSwirlingSpline::ResetReveal()
{
    // Undoes what DisableSpline did to the mesh and spline, but not to this component: it must be
    // enabled again before Update grows the reveal.
    if (splineComputer) splineComputer->SetEnabled(true);
    if (spline)
    {
        spline->SetEnabled(true);
        spline->SetClipTo(0);
    }
}

void AnimateSwirlingSpline::OnEnable()
{
    if (spline) spline->SetClipTo(0);
}

void AnimateSwirlingSpline::Update()
{
    if (!spline) return;
    if (spline->clipTo() < 1.0)
    {
        const float s = CappedAnimationSpeed(trackSystem.Get());
        // At speed 2 with a DeltaTime of 0.05, a frame adds 0.1, so the reveal takes about ten
        // frames. The cap at 1.0 keeps the last step from overshooting.
        spline->SetClipTo(
            std::min(1.0, spline->clipTo() + static_cast<double>(s * TimeManager::DeltaTime())));
        if (!spline->enabled()) spline->SetEnabled(true);
    }
    if (spline->clipTo() >= 1.0 && enabled()) DisableSpline();
}

void AnimateSwirlingSpline::DisableSpline()
{
    // clipTo stays at 1 here, so a holder following this mesh still sees that the topping is
    // finished.
    if (splineComputer) splineComputer->SetEnabled(false);
    if (spline) spline->SetEnabled(false);
    SetEnabled(false);
}

void SwirlingSplineMeshController::Awake()
{
    // Update overwrites moveSpeed, so the configured value is kept aside; multiplying moveSpeed
    // itself would compound the station's factor every frame.
    originalSpeed = moveSpeed;
}

void SwirlingSplineMeshController::BeginSwirlingSplineMesh(engine::SplineMesh* mesh)
{
    splineMeshToMoveTo = mesh;
    if (mesh) mesh->gameObject()->SetActive(true);
    // Only the approach starts here; Update switches to swirling once the holder is close enough
    // to the spline's start.
    movingIntoPositionToAdd = true;
    eventOnStart.Raise();
}

void SwirlingSplineMeshController::Update()
{
    engine::SplineMesh* mesh = splineMeshToMoveTo.Get();
    engine::GameObject* container = animatedObjectContainer.Get();
    if (!mesh || !mesh->spline() || !container) return;
    engine::Transform* holder = container->transform();
    if (movingIntoPositionToAdd)
    {
        moveSpeed = CappedAnimationSpeed(trackSystem.Get()) * originalSpeed;
        const engine::Vector3 target = mesh->spline()->EvaluatePosition(0);
        // Each frame covers a share of the remaining distance: speed 5 and DeltaTime 0.02 give t =
        // 0.1, so a gap of 1 becomes 0.9, then 0.81. The gap shrinks without quite closing, hence
        // the distance threshold below. The clamp stops a long frame from passing the target.
        const float t = std::clamp(moveSpeed * TimeManager::DeltaTime(), 0.f, 1.f);
        holder->SetPosition(engine::Vector3::Lerp(holder->position(), target, t));
        if (engine::Vector3::Distance(holder->position(), target) < distanceToStartSwirling)
        {
            currentlySwirling = true;
            movingIntoPositionToAdd = false;
        }
    }
    if (currentlySwirling)
    {
        if (mesh->clipTo() >= 1.0)
        {
            currentlySwirling = false;
            if (originalPos)
            {
                const float speed = trackSystem ? trackSystem->currentTrackSpeed : 1.f;
                // The return uses the station's uncapped speed: at speed 2 it takes 0.1 seconds
                // instead of 0.2.
                engine::Tweens::Position(holder, originalPos->position(), RETURN_SECONDS / speed);
            }
            eventOnFinish.Raise();
        }
        holder->SetPosition(mesh->spline()->EvaluatePosition(mesh->clipTo()));
    }
}

void IceBobUpAndDown::Awake()
{
    goUp = engine::Random::Range(0, 10) > 5;
    if (randomSpeed)
    {
        // Takes off at most half, so a speed of 5 ends between 2.5 and 5. Together with goUp this
        // keeps neighbouring cubes out of step.
        speed -= engine::Random::Range(0.f, speed * 0.5f);
        height -= engine::Random::Range(0.f, height * 0.5f);
    }
}

void IceBobUpAndDown::OnEnable()
{
    // Read at each enabling, not once in Awake, because a reused cube may have been put somewhere
    // else.
    m_rest = transform()->localPosition();
}

void IceBobUpAndDown::Update()
{
    // Bobs around where the machine put the cube; the sideways place stays.
    const float bob = std::sin(engine::Time::time() * speed) * height;
    // Computed from the stored rest place, not the current one, so the offsets never add up to a
    // drift.
    transform()->SetLocalPosition(m_rest + engine::Vector3(0.f, goUp ? bob : -bob, 0.f));
}

float SpillDetector::TiltAngle() const
{
    const engine::Vector3 up = transform()->up();
    // A zero-length axis has no direction to measure, so it counts as upright.
    if (up.magnitude() * engine::Vector3::up().magnitude() < 1e-15f) return 0.f;
    return engine::Vector3::Angle(up, engine::Vector3::up());
}

void SpillDetector::FixedUpdate()
{
    // The tilt must exceed the threshold: exactly 45 degrees with the default does not spill.
    // spilledAlready stays set, so righting and tipping the cup again does nothing.
    if (!spilledAlready && TiltAngle() > angleThreshold)
    {
        engine::Log::Info("Object is tipped");
        spilledAlready = true;
        Spill();
    }
    // The cup can go on moving while it spills, so the emitter is placed at its point again on
    // each physics step.
    if (spilling && emitter && coffeeEmitterPoint)
        emitter->transform()->SetPositionAndRotation(coffeeEmitterPoint->position(),
                                                     coffeeEmitterPoint->rotation());
}

void SpillDetector::Spill()
{
    spilling = true;
    if (coffeeLiquidMesh) coffeeLiquidMesh->gameObject()->SetActive(false);
    if (emitter)
    {
        // Placed before it is switched on, so the spill does not begin where the emitter was left.
        if (coffeeEmitterPoint)
            emitter->transform()->SetPositionAndRotation(coffeeEmitterPoint->position(),
                                                         coffeeEmitterPoint->rotation());
        emitter->SetActive(true);
    }
    StartCoroutine(WaitAndStopSpill());
}

engine::Routine SpillDetector::WaitAndStopSpill()
{
    co_yield engine::WaitForSeconds{timeToDisableEmitter};
    // Ends the pouring only; the liquid mesh stays hidden.
    if (emitter) emitter->SetActive(false);
    spilling = false;
}

engine::Transform* HoldCoffeePosController::PositionFor(int dishType) const
{
    switch (static_cast<TrackSystem::DishType>(dishType))
    {
    case TrackSystem::DishType::HotCup:
        return hotCupPos.Get();
    case TrackSystem::DishType::IceCup:
        return iceCupPos.Get();
    case TrackSystem::DishType::Bowl:
        return bowlPos.Get();
    case TrackSystem::DishType::Plate:
        return platePos.Get();
    }
    // Reached for a number outside the enum. The customer's grab then leaves the dish where it is.
    return nullptr;
}

void RandomlyColorSprinkles::AssignRandomMaterials()
{
    // With no materials there is no index to draw, and the children keep the ones they have.
    if (_materials.empty()) return;
    for (engine::Transform* child : transform()->children())
        if (auto* renderer = child->gameObject()->GetComponent<engine::Renderer>())
            renderer->SetSharedMaterial(
                _materials[CosmeticRandom().Range(0, static_cast<int>(_materials.size()))]);
}

void ShakeChildren::Start()
{
    initialPositions.clear();
    // Stored in child order, which Update relies on to match each child with its place.
    for (engine::Transform* child : transform()->children())
        initialPositions.push_back(child->localPosition());
}

void ShakeChildren::Update()
{
    const auto& children = transform()->children();
    // Stops at the shorter list, so children added after Start are left unshaken.
    for (std::size_t i = 0; i < children.size() && i < initialPositions.size(); ++i)
    {
        const engine::Vector3 offset(CosmeticRandom().Range(-1.f, 1.f), CosmeticRandom().Range(-1.f, 1.f),
                                     CosmeticRandom().Range(-1.f, 1.f));
        // Offsets start from the stored place each frame. With a shakeAmount of 0.1 a child strays
        // at most 0.1 along each axis.
        children[i]->SetLocalPosition(initialPositions[i] + offset * shakeAmount);
    }
}

const engine::Color* ChangeTextColorBasedOnCafeType::ColorFor(const std::string& cafeDescription) const
{
    // Compares the whole description, so these texts must match what LevelData returns, letter for
    // letter. The result points into this component and is valid only as long as it lives.
    if (cafeDescription == "Generic Cafe") return &lightColor;
    if (cafeDescription == "Summer Cafe" || cafeDescription == "Cozy Cafe" ||
        cafeDescription == "Minimalist Cafe")
        return &darkColor;
    return nullptr;
}

void ChangeTextColorBasedOnCafeType::Start()
{
    const GameManagerInGame* manager = GameManagerInGame::instance.Get();
    auto* text = gameObject()->GetComponent<engine::Text>();
    if (!manager || !text) return;
    const auto level = manager->GetCurrentLevelData();
    if (!level) return;
    if (const engine::Color* color = ColorFor(LevelData::GetDescriptionFromEnumCafe(level->_cafeType)))
        text->SetColor(*color);
}

} // namespace Tazzaroll
