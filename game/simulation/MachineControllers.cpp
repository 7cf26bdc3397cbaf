/*
 * Plays the machine side of the dish steps: a machine fires an animator trigger, places pieces of
 * the dish at its own points and tweens them to the pose they had in the dish. Some machines queue
 * the dish and serve the front entry when their animation raises the hand-over event; others run a
 * coroutine on fixed waits. Most of the step times are divided by a station's track speed, so the
 * steps keep pace with it. A dish can disappear during a wait, so the coroutines hold it by
 * reference and test it again. The last part builds an animated swirl mesh.
 */
#include "game/simulation/MachineControllers.h"

#include "engine/animation/AnimationEvents.h"
#include "engine/animation/Animator.h"
#include "engine/core/Time.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Random.h"
#include "engine/packages/pool/ObjectPool.h"
#include "engine/packages/tweening/Tweens.h"
#include "engine/rendering/Material.h"
#include "engine/rendering/Mesh.h"
#include "engine/rendering/MeshFilter.h"
#include "engine/rendering/ParticleSystem.h"
#include "engine/rendering/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/simulation/BubbleTeaDishes.h"
#include "game/simulation/DishCosmetics.h"
#include "game/simulation/GameManagerInGame.h"
#include "game/simulation/HotCupDishes.h"
#include "game/simulation/PlateDishes.h"
#include "game/simulation/TrackSystem.h"

#include <algorithm>
#include <cmath>

namespace Tazzaroll
{

namespace
{
// The result serves as a divisor, so a station's speed has to be above zero. A missing station
// counts as speed 1, which leaves the base times unchanged; at speed 2 a move of 0.5 seconds takes
// 0.25.
float SpeedOf(const TrackSystem* track)
{
    return track ? track->currentTrackSpeed : 1.f;
}

// A missing animator is skipped, so the rest of the step still runs. Where the step waits for an
// animation event, however, that event has to come from an animator.
void Fire(engine::Animator* animator, std::string_view trigger)
{
    if (animator) animator->SetTrigger(trigger);
}

void Show(engine::GameObject* object, bool shown)
{
    if (object) object->SetActive(shown);
}

// The times in this group are seconds at speed 1. Condiment pieces draw a random time between
// these two, so they land one after another although they start together.
constexpr float CONDIMENT_MIN_SECONDS = 0.05f;
constexpr float CONDIMENT_MAX_SECONDS = 0.35f;
constexpr float SPOON_SECONDS = 0.2f;
constexpr float AVOCADO_SECONDS = 0.2f;
constexpr float AVOCADO_GAP_SECONDS = 0.01f;
constexpr float CHIVE_LIFT_SECONDS = 0.3f;
constexpr float BOBA_WAIT_SECONDS = 0.5f;
constexpr float BOBA_MOVE_SECONDS = 0.5f;
constexpr float DUST_SECONDS = 1.f;
constexpr float PUMP_FIRST_SECONDS = 0.2f;
constexpr float PUMP_FLOW_SECONDS = 0.5f;
constexpr float MILK_SECONDS = 0.5f;
constexpr float STRAW_WAIT_SECONDS = 0.25f;
constexpr float STRAW_JUMP_POWER = 0.5f;
constexpr float STRAW_JUMP_SECONDS = 0.5f;
constexpr float ICE_FIRST_SECONDS = 0.1f;
constexpr float ICE_MOVE_SECONDS = 0.6f;
constexpr float ICE_GAP_SECONDS = 0.05f;
constexpr float TOAST_MOVE_SECONDS = 0.2f;
constexpr float TOAST_HOLD_SECONDS = 0.3f;
constexpr float TOAST_JUMP_SECONDS = 0.3f;
constexpr float TOAST_JUMP_POWER = 0.5f;
constexpr float BLEND_MOVE_SECONDS = 0.3f;
constexpr float BLEND_SECONDS = 0.5f;
constexpr float BLEND_SETTLE_SECONDS = 0.1f;
} // namespace

// Condiments ---------------------------------------------------------------------------------

void SprinkleCondimentOnRecipeController::Awake()
{
    // The delivery hangs on the animation event and not on AddCondiment, so the pieces leave when
    // the animation reaches that point.
    engine::AnimationEvents::Register(this, HAND_OVER_EVENT, [this] { SendCondimentsToRecipe(); });
}

void SprinkleCondimentOnRecipeController::AddCondiment(Recipe* recipe, engine::GameObject* condiment)
{
    AddCondiment(recipe, ObjectList{condiment});
}

void SprinkleCondimentOnRecipeController::AddCondiment(Recipe* recipe,
                                                       const ObjectList& condimentsInRecipeGOToMove)
{
    Fire(anim.Get(), "AddCondiment");
    // The two lists run in parallel: entry i of both belongs to the same dish. They must grow and
    // shrink together, or a dish would be paired with another one's pieces.
    recipesInQueue.emplace_back(recipe);
    recipeCondimentLists.push_back(condimentsInRecipeGOToMove);
}

void SprinkleCondimentOnRecipeController::SendCondimentsToRecipe()
{
    // An event that comes with nothing queued is ignored, since front() needs at least one entry.
    if (recipeCondimentLists.empty()) return;
    // Without a point nothing can land: the dish leaves the queue, so that the next one is served.
    if (condimentSpawnPoints.empty())
    {
        RemoveFromQueue();
        return;
    }
    const float speed = SpeedOf(_trackSystem.Get());
    // A copy, so the loop does not depend on the queue entry staying in place.
    const ObjectList objects = recipeCondimentLists.front();
    bool landing = false;
    for (std::size_t j = 0; j < objects.size(); ++j)
    {
        engine::GameObject* object = objects[j].Get();
        if (!object) continue;
        engine::Transform* t = object->transform();
        // The pose the piece has now is its target, so it must be read before the piece is moved
        // to the machine.
        const engine::Vector3 position = t->localPosition();
        const engine::Vector3 euler = t->localEulerAngles();
        const engine::Vector3 scale = t->localScale();
        engine::Transform* parent = t->parent();
        // More objects than points start again at the first point.
        const std::size_t k = j < condimentSpawnPoints.size() ? j : j % condimentSpawnPoints.size();
        // With 3 points, pieces 0 to 4 use points 0, 1, 2, 0 and 1. A null point leaves the piece
        // where it is: it is shown and tweened to the pose it already has.
        engine::Transform* point = condimentSpawnPoints[k].Get();
        if (point)
        {
            // The piece joins the point's parent while its pose is set, because the point's local
            // scale is meant in that frame. It then returns to its own parent, the frame in which
            // the saved target pose was read.
            t->SetParent(point->parent(), true);
            t->SetPosition(point->position());
            t->SetLocalRotation(point->rotation());
            t->SetLocalScale(point->localScale());
            t->SetParent(parent, true);
        }
        object->SetActive(true);
        const float seconds = engine::Random::Range(CONDIMENT_MIN_SECONDS, CONDIMENT_MAX_SECONDS) / speed;
        auto move = engine::Tweens::LocalPosition(t, position, seconds);
        engine::Tweens::LocalRotation(t, euler, seconds);
        engine::Tweens::LocalScale(t, scale, seconds);
        // The dish leaves the queue when the first of its objects lands.
        if (!landing)
            move.OnComplete(
                [self = engine::Ref(this)]
                {
                    if (self) self->RemoveFromQueue();
                });
        landing = true;
    }
    // When all pieces were null, no tween carries the removal, so it is done here; otherwise this
    // dish would stay at the front and block the ones behind it.
    if (!landing) RemoveFromQueue();
}

// Drops whichever dish is at the front at the time of the call, from both lists, and does nothing
// when they are empty.
void SprinkleCondimentOnRecipeController::RemoveFromQueue()
{
    if (!recipesInQueue.empty()) recipesInQueue.erase(recipesInQueue.begin());
    if (!recipeCondimentLists.empty()) recipeCondimentLists.erase(recipeCondimentLists.begin());
}

// The shared hand-over of the chive, crumble and marshmallow spoons. Pieces and points are paired
// by index and the surplus on either side is left alone: with 5 pieces and 3 points, pieces 3 and
// 4 are neither moved nor shown. The parent is not changed, so the saved local pose stays valid as
// the target. The landing callback may be empty.
void SpoonHandOver(const ObjectList& objects, const PlaceList& points, float speed,
                   std::function<void()> landed)
{
    const float seconds = SPOON_SECONDS / speed;
    bool landing = false;
    for (std::size_t j = 0; j < objects.size() && j < points.size(); ++j)
    {
        engine::GameObject* object = objects[j].Get();
        engine::Transform* point = points[j].Get();
        if (!object || !point) continue;
        engine::Transform* t = object->transform();
        const engine::Vector3 position = t->localPosition();
        const engine::Vector3 euler = t->localEulerAngles();
        t->SetPosition(point->position());
        t->SetLocalRotation(point->rotation());
        object->SetActive(true);
        auto move = engine::Tweens::LocalPosition(t, position, seconds);
        engine::Tweens::LocalRotation(t, euler, seconds);
        // The first object that moves carries the landing; when none can, the dish is done now,
        // so that it does not hold up every later one.
        if (!landing && landed) move.OnComplete(landed);
        landing = true;
    }
    if (!landing && landed) landed();
}

void ChiveCupController::Awake()
{
    engine::AnimationEvents::Register(this, HAND_OVER_EVENT, [this] { SendChivesToBagel(); });
}

// Two timings run side by side: the animation, whose event later sends the chives, and a coroutine
// that lifts the top of the bagel after 0.3 seconds at speed 1.
void ChiveCupController::AddChives(Bagel_Controller* bagelController)
{
    Fire(anim.Get(), "SpoonChives");
    bagelsInQueue.emplace_back(bagelController);
    StartCoroutine(WaitAndLiftBagel(bagelController));
}

engine::Routine ChiveCupController::WaitAndLiftBagel(engine::Ref<Bagel_Controller> bagel)
{
    co_yield engine::WaitForSeconds{CHIVE_LIFT_SECONDS / SpeedOf(_trackSystem.Get())};
    // The bagel may be gone after the wait, so the reference is tested before use.
    if (bagel) bagel->LiftBagelTop();
}

void ChiveCupController::SendChivesToBagel()
{
    if (bagelsInQueue.empty()) return;
    Bagel_Controller* bagel = bagelsInQueue.front().Get();
    if (!bagel)
    {
        // A bagel that no longer exists uses up this event. The next one in the queue is served by
        // the next event.
        bagelsInQueue.erase(bagelsInQueue.begin());
        return;
    }
    // The bagel stays at the front until its first chive lands. The callback holds a reference to
    // the machine, as the machine may be gone by then, and checks the queue before it erases.
    SpoonHandOver(bagel->chives, chivesOnSpoonSpawnPositions, SpeedOf(_trackSystem.Get()),
                  [self = engine::Ref(this)]
                  {
                      if (self && !self->bagelsInQueue.empty())
                          self->bagelsInQueue.erase(self->bagelsInQueue.begin());
                  });
}

void CookieCrumblerController::Awake()
{
    engine::AnimationEvents::Register(this, HAND_OVER_EVENT, [this] { SendCrumblesToHotChocolate(); });
}

void CookieCrumblerController::AddCookieCrumbles(Recipe* recipe, const ObjectList& cookieCrumbles)
{
    Fire(anim.Get(), "GrindCookie");
    // The pieces are stored with the recipe, so the hand-over does not read the recipe. If the
    // pieces are gone by then, they show up as null and the entry is released at once.
    recipesInQueue.push_back({recipe, cookieCrumbles});
}

void CookieCrumblerController::SendCrumblesToHotChocolate()
{
    if (recipesInQueue.empty()) return;
    // The pieces are passed by reference out of the entry that the callback erases. When nothing
    // can move, SpoonHandOver calls the callback itself, which is safe for the list because that
    // call is its last step.
    SpoonHandOver(recipesInQueue.front().cookieCrumbles, cookieCrumbleSpawnPoints,
                  SpeedOf(_trackSystem.Get()),
                  [self = engine::Ref(this)]
                  {
                      if (self && !self->recipesInQueue.empty())
                          self->recipesInQueue.erase(self->recipesInQueue.begin());
                  });
}

void MarshmallowContainerController::Awake()
{
    engine::AnimationEvents::Register(this, HAND_OVER_EVENT, [this] { SendMarshmallowsToHotChocolate(); });
}

void MarshmallowContainerController::AddMarshmallows(HotChocolateController* hotChocolateController)
{
    Fire(anim.Get(), "AddMarshmallows");
    hotChocolatesInQueue.emplace_back(hotChocolateController);
}

void MarshmallowContainerController::SendMarshmallowsToHotChocolate()
{
    if (hotChocolatesInQueue.empty()) return;
    // The marshmallows are read from the dish at the hand-over and not when it was queued, so the
    // dish itself has to exist still.
    HotChocolateController* dish = hotChocolatesInQueue.front().Get();
    if (!dish)
    {
        hotChocolatesInQueue.erase(hotChocolatesInQueue.begin());
        return;
    }
    SpoonHandOver(dish->marshmallows, marshMallowsSpawnPoints, SpeedOf(_trackSystem.Get()),
                  [self = engine::Ref(this)]
                  {
                      if (self && !self->hotChocolatesInQueue.empty())
                          self->hotChocolatesInQueue.erase(self->hotChocolatesInQueue.begin());
                  });
}

// Bubble tea bowl ----------------------------------------------------------------------------

void BubbleTeaBowlController::AddBobas(BubbleTeaController* bubbleTeaController)
{
    // There is no queue here: each dish gets its own coroutine, so several dishes can be served at
    // the same time.
    Fire(anim.Get(), "AddCondiment");
    if (bubbleTeaController) StartCoroutine(AddBobasCR(bubbleTeaController));
}

engine::Routine BubbleTeaBowlController::AddBobasCR(engine::Ref<BubbleTeaController> bubbleTea)
{
    if (!bubbleTea) co_return;
    // Read once, from the dish's own station.
    const float speed = SpeedOf(bubbleTea->trackSystem.Get());
    co_yield engine::WaitForSeconds{BOBA_WAIT_SECONDS / speed};
    // An empty list must end the routine, because the random pick below needs at least one point.
    if (!bubbleTea || bubbleSpawnPoints.empty()) co_return;
    // There is no wait inside this loop, so all pearls start in the same frame and the dish needs
    // no further test.
    for (auto& boba : bubbleTea->bobas)
    {
        if (!boba) continue;
        engine::Transform* t = boba->transform();
        const engine::Vector3 rest = t->localPosition();
        // The points are drawn with repetition, so pearls may share one. The index relies on Range
        // leaving out its upper bound: with 4 points it gives 0 to 3.
        const auto& point =
            bubbleSpawnPoints[engine::Random::Range(0, static_cast<int>(bubbleSpawnPoints.size()))];
        if (point) t->SetPosition(point->position());
        boba->SetActive(true);
        engine::Tweens::LocalPosition(t, rest, BOBA_MOVE_SECONDS / speed);
    }
}

// Avocado ------------------------------------------------------------------------------------

void AvocadoBasketController::Awake()
{
    engine::AnimationEvents::Register(this, HAND_OVER_EVENT, [this] { SpawnAvocadoSlices(); });
}

void AvocadoBasketController::StartCutAvocado(Bagel_Controller* bagelController)
{
    _bagelControllers.emplace_back(bagelController);
    Fire(anim.Get(), "CutAvocado");
}

void AvocadoBasketController::SpawnAvocadoSlices()
{
    if (_bagelControllers.empty()) return;
    // The entry is taken out before the move begins, unlike in the spoon queues, so the next event
    // can serve the next bagel while these slices are still on their way.
    engine::Ref<Bagel_Controller> head = _bagelControllers.front();
    _bagelControllers.erase(_bagelControllers.begin());
    // A bagel back in its pool gets nothing.
    if (head && head->gameObject()->activeInHierarchy()) StartCoroutine(MoveAvocadosIntoPosition(head));
}

// Works in two passes. The first puts the slices at the basket's places and shows them; the second
// sends them to the bagel one by one with a short gap.
engine::Routine AvocadoBasketController::MoveAvocadosIntoPosition(engine::Ref<Bagel_Controller> bagel)
{
    if (!bagel) co_return;
    bagel->LiftBagelTop();
    struct Pose
    {
        engine::Vector3 position, euler, scale;
    };
    std::vector<Pose> poses;
    // A copy of the list, since the bagel can disappear during the gaps of the second pass.
    const ObjectList slices = bagel->avocadoSlices;
    for (std::size_t j = 0; j < slices.size(); ++j)
    {
        engine::GameObject* slice = slices[j].Get();
        if (!slice || j >= avocadoSlicePositions.size() || !avocadoSlicePositions[j])
        {
            // An empty entry keeps the poses in step with the slices: if slice 1 is missing, entry
            // 2 still belongs to slice 2.
            poses.push_back({});
            continue;
        }
        engine::Transform* t = slice->transform();
        poses.push_back({t->localPosition(), t->localEulerAngles(), t->localScale()});
        engine::Transform* place = avocadoSlicePositions[j].Get();
        // Under the place's parent, the place's local scale gives the slice the same size as the
        // place.
        t->SetParent(place->parent(), true);
        t->SetPositionAndRotation(place->position(), place->rotation());
        t->SetLocalScale(place->localScale());
        slice->SetActive(true);
    }
    for (std::size_t i = 0; i < slices.size(); ++i)
    {
        if (!bagel) co_return;
        engine::GameObject* slice = slices[i].Get();
        if (!slice || i >= avocadoSlicePositions.size()) continue;
        const float speed = SpeedOf(trackSystem.Get());
        engine::Transform* t = slice->transform();
        // The slice goes to the bagel's container before the tween starts, because the target is a
        // local pose and is applied in that frame.
        t->SetParent(bagel->avocadoSlicesContainer.Get(), true);
        const float seconds = AVOCADO_SECONDS / speed;
        engine::Tweens::LocalPosition(t, poses[i].position, seconds);
        engine::Tweens::LocalRotation(t, poses[i].euler, seconds);
        engine::Tweens::LocalScale(t, poses[i].scale, seconds);
        // The gap is much shorter than the move, so the flights overlap: at speed 1 slice 3 starts
        // about 0.03 seconds after slice 0, which itself takes 0.2.
        co_yield engine::WaitForSeconds{AVOCADO_GAP_SECONDS / speed};
    }
}

// Shaker, pump, pitcher, milker, syrup -------------------------------------------------------

void CocoaShaker::Awake()
{
    _trackSystem = gameObject()->GetComponentInParent<TrackSystem>(true);
    engine::AnimationEvents::Register(this, HAND_OVER_EVENT, [this] { ShootDust(); });
}

void CocoaShaker::RotateAndShootDust()
{
    // Starts the animation only; the dust follows when the animation event calls ShootDust.
    Fire(anim.Get(), "Shake");
}

void CocoaShaker::ShootDust()
{
    if (cocoaDust) cocoaDust->Play();
    StartCoroutine(ShootDustCR());
}

engine::Routine CocoaShaker::ShootDustCR()
{
    // The dust plays for one second at speed 1 and is then stopped, if the particle system still
    // exists.
    co_yield engine::WaitForSeconds{DUST_SECONDS / SpeedOf(_trackSystem.Get())};
    if (cocoaDust) cocoaDust->Stop();
}

void IceCoffeePumpController::PumpCoffee()
{
    Fire(anim.Get(), "Pump");
    StartCoroutine(WaitAndStopCoffeeFlow());
}

engine::Routine IceCoffeePumpController::WaitAndStopCoffeeFlow()
{
    // Read once, so both waits use the same speed. The coffee flows from 0.2 to 0.7 seconds after
    // the trigger at speed 1, and from 0.1 to 0.35 at speed 2.
    const float speed = SpeedOf(_trackSystem.Get());
    co_yield engine::WaitForSeconds{PUMP_FIRST_SECONDS / speed};
    if (coffeeParticles) coffeeParticles->Play();
    co_yield engine::WaitForSeconds{PUMP_FLOW_SECONDS / speed};
    if (coffeeParticles) coffeeParticles->Stop();
}

void IceTeaPitcherController::AddTea()
{
    Fire(_animator.Get(), "Pour");
}

void Milker::Awake()
{
    _trackSystem = gameObject()->GetComponentInParent<TrackSystem>(true);
}

void Milker::Milk()
{
    // An inactive milker could not run the routine that clears the flag.
    if (milkShootCR || !isActiveAndEnabled()) return;
    // Set before the routine starts, so a second call while the milk flows is ignored and does not
    // restart the drips.
    milkShootCR = true;
    StartCoroutine(ShootMilk());
}

engine::Routine Milker::ShootMilk()
{
    for (auto& drip : milkDrip)
        if (drip) drip->Play();
    co_yield engine::WaitForSeconds{MILK_SECONDS / SpeedOf(_trackSystem.Get())};
    for (auto& drip : milkDrip)
        if (drip) drip->Stop();
    // This is where the milker becomes ready again, so it comes after the drips have been stopped.
    milkShootCR = false;
}

void SpawnSyrup::ShootSyrup()
{
    if (!syrup || !syrupSpawnPos) return;
    engine::GameObject* effect = engine::ObjectPool::Spawn(syrup.Get(), syrupSpawnPos->position(),
                                                           syrupSpawnPos->rotation(), transform());
    // The effect goes back to the pool after SYRUP_SECONDS, a time that does not depend on the
    // track speed.
    if (effect) engine::ObjectPool::Despawn(effect, SYRUP_SECONDS);
}

void StrawDispenserController::SpawnStraw(engine::GameObject* straw)
{
    Fire(anim.Get(), "SpawnStraw");
    if (!straw) return;
    engine::Transform* t = straw->transform();
    // The pose must be read before the straw is moved to the dispenser, because the jump takes
    // localPos as its landing place.
    localRot = t->localEulerAngles();
    localPos = t->localPosition();
    if (strawSpawnPoint)
        t->SetPositionAndRotation(strawSpawnPoint->transform()->position(),
                                  strawSpawnPoint->transform()->rotation());
    StartCoroutine(WaitAndSpawnStraw(straw));
}

engine::Routine StrawDispenserController::WaitAndSpawnStraw(engine::Ref<engine::GameObject> straw)
{
    const float speed = SpeedOf(_trackSystem.Get());
    co_yield engine::WaitForSeconds{STRAW_WAIT_SECONDS / speed};
    if (!straw) co_return;
    // The straw is shown after the wait, in the same frame in which its jump of 0.5 seconds at
    // speed 1 begins.
    straw->SetActive(true);
    // One landing place for every straw in flight: the latest one's.
    engine::Tweens::Jump(straw->transform(), localPos, STRAW_JUMP_POWER, 1, STRAW_JUMP_SECONDS / speed, true);
}

// Glaze --------------------------------------------------------------------------------------

void GlazeBowlController::SetSpeedMultiplier(const DonutController& donut)
{
    const GameManagerInGame* manager = GameManagerInGame::instance.Get();
    const float speed = SpeedOf(donut.trackSystem.Get());
    // The station's speed is capped by the manager: speed 3 with a maximum of 2 gives 2. Without a
    // manager the speed is used as it is.
    speedMultiplier = manager ? std::min(speed, manager->maxAnimationSpeed) : speed;
    // A maximum of zero or less would make the divisor unusable, so it counts as no maximum.
    if (speedMultiplier <= 0.f) speedMultiplier = speed;
}

void GlazeBowlController::GlazeDonutInBowl(DonutController* donut)
{
    if (donut) StartCoroutine(GlazeDonutCR(donut));
}

engine::Routine GlazeBowlController::GlazeDonutCR(engine::Ref<DonutController> donut)
{
    if (!donut || !donut->donutTransform) co_return;
    engine::Transform* body = donut->donutTransform.Get();
    // The body leaves its dish for the bowl, so its tweens run in the bowl's frame and not in that
    // of the dish.
    body->SetParent(transform(), true);
    // Five visits to four places: above the bowl, in it, above, in it again and above. The second
    // upper place is used twice.
    const engine::Ref<engine::Transform> visits[] = {donutTopPos1, donutInBowlPos1, donutTopPos2,
                                                     donutInBowlPos2, donutTopPos2};
    for (int step = 0; step < 5; ++step)
    {
        if (!donut) co_return;
        // A step starts after the previous visit has ended, so the bottom glaze appears as the
        // donut leaves the bowl the first time and the top glaze as it leaves the second time.
        if (step == 2) Show(donut->glazeBottom.Get(), true);
        if (step == 4) Show(donut->glazeTop.Get(), true);
        // The multiplier is a member shared by all donuts in the bowl. Each routine sets it from
        // its own donut right before use, with no wait in between, so overlapping donuts do not
        // mix their speeds.
        SetSpeedMultiplier(*donut);
        const float seconds = VISIT_SECONDS / speedMultiplier;
        if (engine::Transform* place = visits[step].Get())
        {
            engine::Tweens::Position(body, place->position(), seconds);
            engine::Tweens::LocalRotation(body, place->localEulerAngles(), seconds);
        }
        // The wait also runs when a place is missing, so the glaze keeps its timing.
        co_yield engine::WaitForSeconds{seconds};
    }
    if (!donut || !donut->donutTransform) co_return;
    SetSpeedMultiplier(*donut);
    // Back under the dish before the last tweens, whose targets are local poses of the dish.
    body->SetParent(donut->transform(), true);
    if (engine::Transform* rest = donut->donutOriginalPos.Get())
    {
        const float seconds = VISIT_SECONDS / speedMultiplier;
        engine::Tweens::LocalPosition(body, rest->localPosition(), seconds);
        engine::Tweens::LocalRotation(body, rest->localEulerAngles(), seconds);
    }
}

// Toaster ------------------------------------------------------------------------------------

void ToasterController::Awake()
{
    // A world position, read once. The handle returns to it after each toasting, so it relies on
    // the toaster standing still.
    if (handle) handleOriginalPos = handle->position();
}

void ToasterController::SendBagelToToaster(Bagel_Controller* bagelController)
{
    if (bagelController) StartCoroutine(DoBagelInToasterAnimation(bagelController));
}

void ToasterController::PuffSmoke()
{
    for (auto& smoke : _particleSystems)
        if (smoke) smoke->Play();
}

engine::Routine ToasterController::DoBagelInToasterAnimation(engine::Ref<Bagel_Controller> bagel)
{
    // All six transforms are needed. If one is missing, the routine ends here and the bagel is
    // neither toasted nor reported ready.
    if (!bagel || !bagel->bagelTop || !bagel->bagelBottom || !bagelTopPosInToaster ||
        !bagelBottomPosInToaster || !bagelTopAboveToasterPos || !bagelBottomAboveToasterPos)
        co_return;
    engine::Transform* top = bagel->bagelTop.Get();
    engine::Transform* bottom = bagel->bagelBottom.Get();
    // Read before the halves change parent: keeping the world size under another parent can alter
    // the local scale. The last stage tweens back to these values.
    const engine::Vector3 topScale = top->localScale();
    const engine::Vector3 bottomScale = bottom->localScale();
    top->SetParent(bagelTopPosInToaster.Get(), true);
    bottom->SetParent(bagelBottomPosInToaster.Get(), true);
    // This wait is not divided by the track speed.
    co_yield engine::WaitForSeconds{FIRST_WAIT_SECONDS};

    // The duration is worked out anew for each stage, so a change of the track speed takes effect
    // from the next stage on. This first stage turns the halves and brings them above the slots.
    float d = TOAST_MOVE_SECONDS / SpeedOf(trackSystem.Get());
    engine::Tweens::Rotation(top, bagelTopPosInToaster->eulerAngles(), d);
    engine::Tweens::Rotation(bottom, bagelBottomPosInToaster->eulerAngles(), d);
    engine::Tweens::Position(top, bagelTopAboveToasterPos->position(), d);
    engine::Tweens::Position(bottom, bagelBottomAboveToasterPos->position(), d);
    co_yield engine::WaitForSeconds{d};

    d = TOAST_MOVE_SECONDS / SpeedOf(trackSystem.Get());
    engine::Tweens::Position(top, bagelTopPosInToaster->position(), d);
    engine::Tweens::Position(bottom, bagelBottomPosInToaster->position(), d);
    if (handle && handleBottomPos) engine::Tweens::Position(handle.Get(), handleBottomPos->position(), d);
    // The hold is counted from the start of the descent. At speed 1 the halves travel for 0.2 of
    // the 0.3 seconds and rest in the toaster for the remaining 0.1.
    co_yield engine::WaitForSeconds{TOAST_HOLD_SECONDS / SpeedOf(trackSystem.Get())};

    PuffSmoke();
    // The materials change while the halves are down, before they start to rise.
    if (bagel) bagel->ChangeToToastedMats();
    d = TOAST_MOVE_SECONDS / SpeedOf(trackSystem.Get());
    if (handle) engine::Tweens::Position(handle.Get(), handleOriginalPos, d);
    engine::Tweens::Position(top, bagelTopAboveToasterPos->position(), d).SetEase(engine::Ease::Linear);
    engine::Tweens::Position(bottom, bagelBottomAboveToasterPos->position(), d).SetEase(engine::Ease::Linear);
    co_yield engine::WaitForSeconds{d};

    if (!bagel) co_return;
    // The halves return to the bagel first, because the end places are read as local poses in its
    // frame.
    top->SetParent(bagel->transform(), true);
    bottom->SetParent(bagel->transform(), true);
    d = TOAST_JUMP_SECONDS / SpeedOf(trackSystem.Get());
    if (engine::Transform* end = bagel->bagelTopOnPlateEndPos.Get())
    {
        engine::Tweens::Jump(top, end->localPosition(), TOAST_JUMP_POWER, 1, d, true);
        engine::Tweens::LocalRotation(top, end->localEulerAngles(), d);
    }
    if (engine::Transform* end = bagel->bagelBottomOnPlateEndPos.Get())
    {
        engine::Tweens::Jump(bottom, end->localPosition(), TOAST_JUMP_POWER, 1, d, true);
        engine::Tweens::LocalRotation(bottom, end->localEulerAngles(), d);
    }
    engine::Tweens::LocalScale(top, topScale, d);
    engine::Tweens::LocalScale(bottom, bottomScale, d);
    // Called when the jump starts and not when it ends: at speed 1 the halves are still in the air
    // for 0.3 seconds.
    bagel->SetBagelReady();
}

// Ice ----------------------------------------------------------------------------------------

void IceMachineController::Start()
{
    _trackSystem = gameObject()->GetComponentInParent<TrackSystem>(true);
}

void IceMachineController::AddIce(const ObjectList& iceCubes)
{
    Fire(doorAnimator.Get(), "DropIce");
    StartCoroutine(DropIceCR(iceCubes));
}

// The list is taken by value because the coroutine outlives the call to AddIce; a reference could
// point to a list that is gone after the first wait.
engine::Routine IceMachineController::DropIceCR(ObjectList iceCubes)
{
    const float speed = SpeedOf(_trackSystem.Get());
    co_yield engine::WaitForSeconds{ICE_FIRST_SECONDS / speed};
    for (auto& cube : iceCubes)
    {
        if (cube && !iceSpawnPoints.empty())
        {
            engine::Transform* t = cube->transform();
            const engine::Vector3 rest = t->localPosition();
            const auto& point =
                iceSpawnPoints[engine::Random::Range(0, static_cast<int>(iceSpawnPoints.size()))];
            if (point) t->SetPosition(point->position());
            // The cube's own rotation is not saved or restored, so it comes to rest at a random
            // angle.
            t->SetRotation(engine::Random::rotation());
            cube->SetActive(true);
            engine::Tweens::LocalPosition(t, rest, ICE_MOVE_SECONDS / speed)
                .OnComplete(
                    [cube]
                    {
                        if (!cube) return;
                        // The bobbing is switched on after landing, so it does not compete with
                        // the tween for the cube's position.
                        if (auto* bob = cube->GetComponent<IceBobUpAndDown>()) bob->SetEnabled(true);
                    });
        }
        // The gap also passes for a null cube. At speed 1, cube 3 starts at 0.1 + 3 x 0.05 = 0.25
        // seconds and lands 0.6 seconds later.
        co_yield engine::WaitForSeconds{ICE_GAP_SECONDS / speed};
    }
}

// Blender ------------------------------------------------------------------------------------

void BlenderController::Blend(Recipe* recipe, const ObjectList& items, engine::Transform* cup,
                              engine::Renderer* cupLiquidMesh, engine::GameObject* pourLiquid,
                              engine::Transform* finalFillSize)
{
    StartCoroutine(BlendItems(recipe, items, cup, cupLiquidMesh, pourLiquid, finalFillSize));
}

// Runs one blend from start to end: the cup rises, the items go into the blender, the liquid
// changes colour and is poured, and the cup returns. At a constant speed of 1 the waits add up to
// 0.3 + 0.5 + 0.5 + 0.5 + 0.1 = 1.9 seconds, and the cup needs another 0.3 to get home. The speed
// is read again between stages.
engine::Routine BlenderController::BlendItems(engine::Ref<Recipe>, ObjectList items,
                                              engine::Ref<engine::Transform> cup,
                                              engine::Ref<engine::Renderer> cupLiquidMesh,
                                              engine::Ref<engine::GameObject> pourLiquid,
                                              engine::Ref<engine::Transform> finalFillSize)
{
    if (!cup) co_return;
    // The cup's home is kept here, as the next steps detach it and move it in world space.
    engine::Transform* cupParent = cup->parent();
    const engine::Vector3 cupPosition = cup->localPosition();
    const engine::Vector3 cupEuler = cup->localEulerAngles();
    float speed = SpeedOf(_trackSystem.Get());
    float d = BLEND_MOVE_SECONDS / speed;
    cup->SetParent(nullptr, true);
    if (cupUpPos)
    {
        engine::Tweens::Position(cup.Get(), cupUpPos->position(), d);
        engine::Tweens::Rotation(cup.Get(), cupUpPos->rotation(), d);
    }
    Fire(anim.Get(), "Blend");
    Show(pourLiquid.Get(), true);
    co_yield engine::WaitForSeconds{d};

    Show(pourLiquid.Get(), false);
    speed = SpeedOf(_trackSystem.Get());
    d = BLEND_MOVE_SECONDS / speed;
    if (cupLiquidMesh)
        if (auto material = cupLiquidMesh->material())
            engine::Tweens::MaterialFloat(material, 0.f, "_Fill", d);
    // Entry 0 is the top colour and entry 1 the side colour. They are set on each run because the
    // previous blend left the blended colours in this material.
    if (liquidMesh && liquidColorsNotBlended.size() >= 2)
        if (auto material = liquidMesh->material())
        {
            material->SetColor("_TopColor", liquidColorsNotBlended[0]);
            material->SetColor("_SideColor", liquidColorsNotBlended[1]);
        }
    struct Pose
    {
        engine::Transform* parent;
        engine::Vector3 position;
        engine::Quaternion rotation;
    };
    std::vector<Pose> poses;
    for (std::size_t i = 0; i < items.size(); ++i)
    {
        engine::GameObject* item = items[i].Get();
        if (!item)
        {
            // A placeholder for a missing item, so that the index of a pose stays the index of its
            // item.
            poses.push_back({});
            continue;
        }
        engine::Transform* t = item->transform();
        poses.push_back({t->parent(), t->localPosition(), t->localRotation()});
        t->SetParent(transform(), true);
        // Items past the blender's places go to its first.
        const std::size_t k = i < blendItemInBlenderPositions.size() ? i : 0;
        // The size is checked again for a blender without places, where index 0 does not exist
        // either.
        if (k < blendItemInBlenderPositions.size() && blendItemInBlenderPositions[k])
        {
            engine::Tweens::Position(t, blendItemInBlenderPositions[k]->position(), d);
            engine::Tweens::Rotation(t, blendItemInBlenderPositions[k]->rotation(), d);
        }
    }
    Show(particleEffect.Get(), true);
    co_yield engine::WaitForSeconds{BLEND_SECONDS / speed};

    d = BLEND_MOVE_SECONDS / speed;
    // The liquid in the cup stays hidden until the pouring is over, when it comes back with the
    // smoothie's look.
    if (cupLiquidMesh) cupLiquidMesh->gameObject()->SetActive(false);
    if (cup && cupDownToFillPos)
    {
        engine::Tweens::Position(cup.Get(), cupDownToFillPos->position(), d);
        engine::Tweens::Rotation(cup.Get(), cupDownToFillPos->rotation(), d);
    }
    for (std::size_t i = 0; i < items.size(); ++i)
        if (engine::GameObject* item = items[i].Get())
        {
            // Hidden first, so the jump back into the dish is not seen. The parent comes before
            // the pose, because the saved pose is local to that parent.
            item->SetActive(false);
            item->transform()->SetParent(poses[i].parent, true);
            item->transform()->SetLocalPosition(poses[i].position);
            item->transform()->SetLocalRotation(poses[i].rotation);
        }
    speed = SpeedOf(_trackSystem.Get());
    d = BLEND_SECONDS / speed;
    if (liquidMesh && liquidColorsBlended.size() >= 2)
        if (auto material = liquidMesh->material())
        {
            engine::Tweens::MaterialColor(material, liquidColorsBlended[0], "_TopColor", d);
            engine::Tweens::MaterialColor(material, liquidColorsBlended[1], "_SideColor", d);
        }
    co_yield engine::WaitForSeconds{d};

    Fire(anim.Get(), "Pour");
    // The pour lasts as long as the colour change before it, 0.5 seconds at speed 1.
    co_yield engine::WaitForSeconds{d};

    Show(particleEffect.Get(), false);
    if (cupLiquidMesh)
    {
        cupLiquidMesh->gameObject()->SetActive(true);
        if (smoothieMat)
        {
            cupLiquidMesh->SetSharedMaterial(smoothieMat);
            engine::Tweens::MaterialFloat(smoothieMat, FINAL_FILL, "_Fill", d);
        }
        if (finalFillSize)
        {
            // The liquid takes the scale and the place of finalFillSize while its fill value rises
            // over the same time.
            engine::Tweens::LocalScale(cupLiquidMesh->transform(), finalFillSize->localScale(), d);
            engine::Tweens::LocalPosition(cupLiquidMesh->transform(), finalFillSize->localPosition(), d);
        }
    }
    speed = SpeedOf(_trackSystem.Get());
    // This wait is shorter than the fill. At speed 1 the cup leaves after 0.1 seconds and is home
    // at 0.4, while the liquid rises until 0.5.
    co_yield engine::WaitForSeconds{BLEND_SETTLE_SECONDS / speed};

    if (!cup) co_return;
    d = BLEND_MOVE_SECONDS / speed;
    // The saved pose is local to the old parent, so the cup has to be attached again before it is
    // tweened back.
    cup->SetParent(cupParent, true);
    engine::Tweens::LocalPosition(cup.Get(), cupPosition, d);
    engine::Tweens::LocalRotation(cup.Get(), cupEuler, d);
}

// Swirl mesh ---------------------------------------------------------------------------------

void IceCreamGenerator::Start()
{
    mesh = std::make_shared<engine::Mesh>();
    // An existing mesh filter is used and one is added if there is none. Its mesh is replaced by
    // this component's own, which Update then fills.
    auto* filter = gameObject()->GetComponent<engine::MeshFilter>();
    if (!filter) filter = gameObject()->AddComponent<engine::MeshFilter>();
    filter->SetMesh(mesh);
    generateTimer = 0.f;
}

void IceCreamGenerator::Update()
{
    // Once the time is used up the mesh is left as it is. The timer advances before the rebuild,
    // so the last one can go slightly past the end: 0.99 + 0.02 with a time of 1 gives a factor of
    // 1.01.
    if (generateTimer >= generateTime) return;
    generateTimer += engine::Time::deltaTime();
    GenerateIceCream();
}

void IceCreamGenerator::GenerateIceCream()
{
    // At least one cell per side, so the divisions by n are defined even for a resolution of zero
    // or less.
    const int n = std::max(1, resolution);
    const int w = n + 1;
    // The share of the time that has passed, which scales the height of the wave. A time of zero
    // or less counts as complete and avoids the division.
    const float a = generateTime > 0.f ? generateTimer / generateTime : 1.f;
    const float t = engine::Time::time();
    // A grid of n cells needs n + 1 points per side: resolution 2 gives 9 vertices and 6 x 2 x 2 =
    // 24 indices.
    vertices.assign(static_cast<std::size_t>(w * w), engine::Vector3());
    normals.assign(vertices.size(), engine::Vector3::up());
    std::vector<engine::Vector2> uv(vertices.size());
    for (int i = 0; i <= n; ++i)
        for (int j = 0; j <= n; ++j)
        {
            // Centred on the origin, so the sheet runs from minus half of radius to plus half. The
            // height is a sine along x that shifts with the game time.
            const float x = (static_cast<float>(j) / n - 0.5f) * radius;
            const float y = (static_cast<float>(i) / n - 0.5f) * radius;
            vertices[i * w + j] = engine::Vector3(x, y, a * swirlSize * std::sin(t + 2.f * x));
            uv[i * w + j] = engine::Vector2(static_cast<float>(j) / n, static_cast<float>(i) / n);
        }
    triangles.clear();
    triangles.reserve(static_cast<std::size_t>(6 * n * n));
    // Two triangles per cell with the same winding. For resolution 2, where a row has 3 points,
    // the first cell gives 0, 3, 1 and 3, 4, 1.
    for (int r = 0; r < n; ++r)
        for (int k = 0; k < n; ++k)
            for (const int index : {k + w * r, k + w * (r + 1), k + w * r + 1, k + w * (r + 1),
                                    k + w * (r + 1) + 1, k + w * r + 1})
                triangles.push_back(index);
    if (!mesh) return;
    // Cleared before the new data goes in, so old triangles do not point past a vertex list that
    // has become smaller.
    mesh->Clear();
    mesh->SetVertices(vertices);
    mesh->SetNormals(normals);
    mesh->SetUV(std::move(uv));
    mesh->SetTriangles(triangles);
}

} // namespace Tazzaroll
