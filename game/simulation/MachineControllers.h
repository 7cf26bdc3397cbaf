/*
 * Declares the scene components that move ingredients into dishes, in two main shapes. In the
 * first, an entry method takes the dish, and a public method without arguments, named like the
 * class's HAND_OVER_EVENT, does the hand-over later; since that call carries no dish, the dishes
 * still waiting are kept in a vector on the component. In the second, the entry method is paired
 * with a routine that receives what it needs as parameters. Queues, timers and speed factors are
 * therefore per machine and shared by all dishes it serves at once.
 */
#pragma once

#include "engine/core/Object.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"

#include <functional>
#include <memory>
#include <vector>

namespace engine
{
// Forward declarations are enough because this header uses these types only through pointers,
// references, engine::Ref or shared_ptr. A source file that calls into one of them has to include
// its full header. Color and Vector3 are held by value, which is why their headers are included
// above.
class Animator;
class GameObject;
class Material;
class Mesh;
class Renderer;
class ParticleSystem;
class Transform;
} // namespace engine

namespace Tazzaroll
{

class Bagel_Controller;
class BubbleTeaController;
class DonutController;
class HotChocolateController;
class Recipe;
class TrackSystem;

using ObjectList = std::vector<engine::Ref<engine::GameObject>>;
using PlaceList = std::vector<engine::Ref<engine::Transform>>;

// The machines that show an ingredient going into a dish. A dish calls the entry operation with
// itself and its ingredient objects; the machine fires its animation and hands the objects over,
// at an event of its animation or in a timed routine. Durations are constants divided by the
// station's speed factor, read when the step starts.

// Sprinkles a dish's objects on from its spawn points at its animation's hand-over event.
class SprinkleCondimentOnRecipeController : public engine::Behaviour
{
    ENGINE_COMPONENT(SprinkleCondimentOnRecipeController, "Tazzaroll.SprinkleCondimentOnRecipeController")
public:
    // The text must equal the event name stored in the animation. The compiler cannot check that,
    // so a rename has to be made in both places.
    static constexpr const char* HAND_OVER_EVENT = "SendCondimentsToRecipe";

    engine::Ref<TrackSystem> _trackSystem;
    PlaceList condimentSpawnPoints;
    engine::Ref<engine::Animator> anim;
    std::vector<engine::Ref<Recipe>> recipesInQueue;
    // Objects waiting for the hand-over, held apart from recipesInQueue. Nothing in the types ties
    // a list to its recipe, so code that adds to or removes from one vector has to keep the other
    // in step.
    std::vector<ObjectList> recipeCondimentLists;

    // Overload for a single object. Passing {} as the second argument selects this one with a null
    // pointer, not the list version with an empty list, so name the ObjectList type when an empty
    // list is meant.
    void AddCondiment(Recipe* recipe, engine::GameObject* condiment);
    void AddCondiment(Recipe* recipe, const ObjectList& condimentsInRecipeGOToMove);
    void SendCondimentsToRecipe();
    // A separate step from the hand-over; the other machines with a queue declare no such method.
    void RemoveFromQueue();

protected:
    void Awake() override;
};

// The spoon hand-over shared by the chive cup, the cookie crumbler and the marshmallow container:
// object j flies from the machine's point j (no wrap-around) back to its place.
void SpoonHandOver(const ObjectList& objects, const PlaceList& points, float speed,
                   std::function<void()> landed);

// Queues bagels between AddChives and the animation event. Only the bagel is stored, with no
// object list beside it, unlike in the cookie crumbler.
class ChiveCupController : public engine::Behaviour
{
    ENGINE_COMPONENT(ChiveCupController, "Tazzaroll.ChiveCupController")
public:
    static constexpr const char* HAND_OVER_EVENT = "SendChivesToBagel";

    // Point j serves object j, so five chives need points 0 to 4. Adding chives to a dish means
    // adding points here too.
    PlaceList chivesOnSpoonSpawnPositions;
    engine::Ref<engine::Animator> anim;
    engine::Ref<TrackSystem> _trackSystem;
    std::vector<engine::Ref<Bagel_Controller>> bagelsInQueue;

    void AddChives(Bagel_Controller* bagelController);
    void SendChivesToBagel();

protected:
    void Awake() override;

private:
    // The bagel comes as an engine::Ref by value because the routine goes on after its caller has
    // returned; a reference parameter could outlive the variable it was bound to.
    engine::Routine WaitAndLiftBagel(engine::Ref<Bagel_Controller> bagel);
};

class CookieCrumblerController : public engine::Behaviour
{
    ENGINE_COMPONENT(CookieCrumblerController, "Tazzaroll.CookieCrumblerController")
public:
    static constexpr const char* HAND_OVER_EVENT = "SendCrumblesToHotChocolate";

    // Keeps a recipe and its crumbles in one queue entry, so erasing the entry removes both and
    // they cannot drift apart.
    struct RecipeAndItsCookieCrumbles
    {
        engine::Ref<Recipe> recipe;
        ObjectList cookieCrumbles;
    };

    engine::Ref<TrackSystem> _trackSystem;
    PlaceList cookieCrumbleSpawnPoints;
    engine::Ref<engine::Animator> anim;
    std::vector<RecipeAndItsCookieCrumbles> recipesInQueue;

    void AddCookieCrumbles(Recipe* recipe, const ObjectList& cookieCrumbles);
    void SendCrumblesToHotChocolate();

protected:
    void Awake() override;
};

// Follows the chive cup's pattern with hot chocolates: the queue holds the dish alone, and object
// j needs a spawn point j.
class MarshmallowContainerController : public engine::Behaviour
{
    ENGINE_COMPONENT(MarshmallowContainerController, "Tazzaroll.MarshmallowContainerController")
public:
    static constexpr const char* HAND_OVER_EVENT = "SendMarshmallowsToHotChocolate";

    PlaceList marshMallowsSpawnPoints;
    engine::Ref<TrackSystem> _trackSystem;
    std::vector<engine::Ref<HotChocolateController>> hotChocolatesInQueue;
    engine::Ref<engine::Animator> anim;

    void AddMarshmallows(HotChocolateController* hotChocolateController);
    void SendMarshmallowsToHotChocolate();

protected:
    void Awake() override;
};

// Drops a bubble tea's pearls in from random points of the bowl, at the speed of the dish's own
// station.
class BubbleTeaBowlController : public engine::Behaviour
{
    ENGINE_COMPONENT(BubbleTeaBowlController, "Tazzaroll.BubbleTeaBowlController")
public:
    PlaceList bubbleSpawnPoints;
    engine::Ref<engine::GameObject> boba;
    engine::Ref<engine::Animator> anim;
    engine::Ref<TrackSystem> trackSystem;

    void AddBobas(BubbleTeaController* bubbleTeaController);

private:
    engine::Routine AddBobasCR(engine::Ref<BubbleTeaController> bubbleTea);
};

// Combines both shapes: bagels wait in a queue for the cutting animation's event, and a routine
// then takes one bagel as its parameter to move the slices.
class AvocadoBasketController : public engine::Behaviour
{
    ENGINE_COMPONENT(AvocadoBasketController, "Tazzaroll.AvocadoBasketController")
public:
    static constexpr const char* HAND_OVER_EVENT = "SpawnAvocadoSlices";

    PlaceList avocadoSlicePositions;
    engine::Ref<engine::Animator> anim;
    std::vector<engine::Ref<Bagel_Controller>> _bagelControllers;
    engine::Ref<TrackSystem> trackSystem;

    void StartCutAvocado(Bagel_Controller* bagelController);
    void SpawnAvocadoSlices();

protected:
    void Awake() override;

private:
    engine::Routine MoveAvocadosIntoPosition(engine::Ref<Bagel_Controller> bagel);
};

// Takes no dish, so it needs no queue: the event only has to release the dust, and the timed part
// runs in ShootDustCR.
class CocoaShaker : public engine::Behaviour
{
    ENGINE_COMPONENT(CocoaShaker, "Tazzaroll.CocoaShaker")
public:
    static constexpr const char* HAND_OVER_EVENT = "ShootDust";

    engine::Ref<TrackSystem> _trackSystem;
    engine::Ref<engine::ParticleSystem> cocoaDust;
    engine::Ref<engine::Animator> anim;

    void RotateAndShootDust();
    void ShootDust();

protected:
    void Awake() override;

private:
    engine::Routine ShootDustCR();
};

// The bagel cutter: the cut is the bagel's own step.
class CutterMachine : public engine::Behaviour
{
    // Adds nothing beyond the macro, so a change to how the cut looks or how long it takes belongs
    // in the bagel's code.
    ENGINE_COMPONENT(CutterMachine, "Tazzaroll.CutterMachine")
};

// The cold milk frother: the dishes' milk steps act on it themselves.
class iceCoffeeMilker : public engine::Behaviour
{
    ENGINE_COMPONENT(iceCoffeeMilker, "Tazzaroll.iceCoffeeMilker")
};

class GlazeBowlController : public engine::Behaviour
{
    ENGINE_COMPONENT(GlazeBowlController, "Tazzaroll.GlazeBowlController")
public:
    // Divided by the speed factor like the other durations: 0.25 seconds at a factor of 2 becomes
    // 0.125.
    static constexpr float VISIT_SECONDS = 0.25f;

    engine::Ref<TrackSystem> _trackSystem;
    engine::Ref<engine::Transform> donutTopPos1;
    engine::Ref<engine::Transform> donutTopPos2;
    engine::Ref<engine::Transform> donutInBowlPos1;
    engine::Ref<engine::Transform> donutInBowlPos2;
    // Used as a divisor, so it must stay above zero; 1 leaves durations unchanged. With a cap of
    // 2, a station speed of 3 is stored as 2. There is one value per bowl, so setting it for one
    // donut also affects later reads made for another.
    float speedMultiplier = 1.f;

    void GlazeDonutInBowl(DonutController* donut);
    // The donut's station speed, capped by the café's fastest animation.
    void SetSpeedMultiplier(const DonutController& donut);

private:
    engine::Routine GlazeDonutCR(engine::Ref<DonutController> donut);
};

class IceCoffeePumpController : public engine::Behaviour
{
    ENGINE_COMPONENT(IceCoffeePumpController, "Tazzaroll.IceCoffeePumpController")
public:
    engine::Ref<TrackSystem> _trackSystem;
    engine::Ref<engine::Animator> anim;
    engine::Ref<engine::ParticleSystem> coffeeParticles;

    void PumpCoffee();

private:
    engine::Routine WaitAndStopCoffeeFlow();
};

// Holds an animator but no queue, hand-over event or routine, so nothing declared here tells a
// dish when the pour has ended.
class IceTeaPitcherController : public engine::Behaviour
{
    ENGINE_COMPONENT(IceTeaPitcherController, "Tazzaroll.IceTeaPitcherController")
public:
    engine::Ref<engine::Animator> _animator;

    void AddTea();
};

class Milker : public engine::Behaviour
{
    ENGINE_COMPONENT(Milker, "Tazzaroll.Milker")
public:
    std::vector<engine::Ref<engine::ParticleSystem>> milkDrip;
    // Lives on the component and not inside the routine, so its value lasts between calls to Milk
    // and can be read from outside.
    bool milkShootCR = false;
    engine::Ref<TrackSystem> _trackSystem;

    void Milk();

protected:
    void Awake() override;

private:
    engine::Routine ShootMilk();
};

// Has no TrackSystem field, unlike most machines here, so no station speed is at hand to shorten
// SYRUP_SECONDS.
class SpawnSyrup : public engine::Behaviour
{
    ENGINE_COMPONENT(SpawnSyrup, "Tazzaroll.SpawnSyrup")
public:
    static constexpr float SYRUP_SECONDS = 3.f;

    engine::Ref<engine::Transform> syrupSpawnPos;
    engine::Ref<engine::GameObject> syrup;

    void ShootSyrup();
};

class StrawDispenserController : public engine::Behaviour
{
    ENGINE_COMPONENT(StrawDispenserController, "Tazzaroll.StrawDispenserController")
public:
    engine::Ref<engine::GameObject> strawSpawnPoint;
    engine::Ref<engine::GameObject> strawToSpawn;
    engine::Ref<engine::Animator> anim;
    // Rotation as three components, not a quaternion. Like localPos it is relative to a parent, so
    // the same numbers give another pose under a different parent.
    engine::Vector3 localRot;
    engine::Vector3 localPos;
    engine::Ref<TrackSystem> _trackSystem;

    void SpawnStraw(engine::GameObject* straw);

private:
    engine::Routine WaitAndSpawnStraw(engine::Ref<engine::GameObject> straw);
};

// Handles the two bagel halves separately, each with one point above the toaster and one inside
// it. FIRST_WAIT_SECONDS is exempt from the speed factor: it stays 0.1 seconds even at double
// speed, while scaled waits halve.
class ToasterController : public engine::Behaviour
{
    ENGINE_COMPONENT(ToasterController, "Tazzaroll.ToasterController")
public:
    // The first wait of the toasting runs in plain seconds.
    static constexpr float FIRST_WAIT_SECONDS = 0.1f;

    engine::Ref<engine::Transform> bagelTopPosInToaster;
    engine::Ref<engine::Transform> bagelBottomPosInToaster;
    engine::Ref<engine::Transform> bagelTopAboveToasterPos;
    engine::Ref<engine::Transform> bagelBottomAboveToasterPos;
    engine::Ref<engine::Transform> handle;
    engine::Ref<engine::Transform> handleBottomPos;
    // A stored position, not a Transform, because the handle itself moves; reading the handle
    // later would give its current place and lose the one to return to.
    engine::Vector3 handleOriginalPos;
    engine::Ref<TrackSystem> trackSystem;
    std::vector<engine::Ref<engine::ParticleSystem>> _particleSystems;

    void SendBagelToToaster(Bagel_Controller* bagelController);
    void PuffSmoke();

protected:
    void Awake() override;

private:
    engine::Routine DoBagelInToasterAnimation(engine::Ref<Bagel_Controller> bagel);
};

class IceMachineController : public engine::Behaviour
{
    ENGINE_COMPONENT(IceMachineController, "Tazzaroll.IceMachineController")
public:
    engine::Ref<engine::GameObject> iceToSpawn;
    PlaceList iceSpawnPoints;
    engine::Ref<engine::Animator> doorAnimator;
    engine::Ref<TrackSystem> _trackSystem;

    void AddIce(const ObjectList& iceCubes);

protected:
    void Start() override;

private:
    // Takes the list by value, while AddIce takes a const reference. The routine needs its own
    // copy, since the caller's vector may change or be gone before the last cube drops.
    engine::Routine DropIceCR(ObjectList iceCubes);
};

// Throws a dish's items into the blender, blends them and pours the smoothie back into the cup.
class BlenderController : public engine::Behaviour
{
    ENGINE_COMPONENT(BlenderController, "Tazzaroll.BlenderController")
public:
    static constexpr float FINAL_FILL = 0.55f;

    engine::Ref<TrackSystem> _trackSystem;
    engine::Ref<engine::Animator> anim;
    PlaceList blendItemInBlenderPositions;
    engine::Ref<engine::Transform> cupUpPos;
    engine::Ref<engine::GameObject> particleEffect;
    engine::Ref<engine::Renderer> liquidMesh;
    std::vector<engine::Color> liquidColorsNotBlended;
    std::vector<engine::Color> liquidColorsBlended;
    engine::Ref<engine::Transform> cupDownToFillPos;
    // Shared ownership: a change made to this material shows wherever the same pointer is in use.
    std::shared_ptr<engine::Material> smoothieMat;

    void Blend(Recipe* recipe, const ObjectList& items, engine::Transform* cup,
               engine::Renderer* cupLiquidMesh, engine::GameObject* pourLiquid,
               engine::Transform* finalFillSize);
    // Repeats Blend's parameters with the raw pointers turned into Refs and the list copied, so
    // that they remain usable across the routine's waits. It is public, while the other machines
    // keep their routines private.
    engine::Routine BlendItems(engine::Ref<Recipe> recipe, ObjectList items,
                               engine::Ref<engine::Transform> cup,
                               engine::Ref<engine::Renderer> cupLiquidMesh,
                               engine::Ref<engine::GameObject> pourLiquid,
                               engine::Ref<engine::Transform> finalFillSize);
};

// A sheet whose ripple grows for `generateTime` seconds after its first frame, then stays.
class IceCreamGenerator : public engine::Behaviour
{
    ENGINE_COMPONENT(IceCreamGenerator, "Tazzaroll.IceCreamGenerator")
public:
    int resolution = 10;
    float radius = 1.f;
    float swirlSize = 0.1f;
    float generateTime = 2.f;
    std::shared_ptr<engine::Mesh> mesh;
    // Runs parallel to normals by index, so both need the same length. The triangles list refers
    // to these positions by index, three entries per triangle, and has to be rebuilt when the
    // vertex count changes.
    std::vector<engine::Vector3> vertices;
    std::vector<engine::Vector3> normals;
    std::vector<int> triangles;
    // Seconds of growth so far, compared with generateTime: at 1.0 of the default 2.0 the ripple
    // is still growing, and past 2.0 it keeps its shape.
    float generateTimer = 0.f;

    void GenerateIceCream();

protected:
    void Start() override;
    void Update() override;
};

} // namespace Tazzaroll
