/*
 * Declares five cold drinks built on ColdDrinkRecipe, each pairing a static table of steps with
 * private handlers that receive the machine as a GameObject. OnTriggerEnter is the public way in,
 * while Start and OnDisable are protected overrides around the life of one serving. The flags hold
 * the progress of that serving, and the original* members hold the starting look of the fill, so
 * progress and starting state live side by side in the same component. Work that has to wait is
 * declared as a Routine and takes its machine as a Ref instead of a reference.
 */
#pragma once

#include "engine/math/Vector2.h"
#include "game/simulation/ColdDrinkRecipe.h"
#include "game/simulation/MachineControllers.h"

#include <memory>

namespace engine
{
// Declarations are enough here because Material appears only inside shared_ptr and Renderer only
// inside Ref. Code that calls into either type needs its full header.
class Material;
class Renderer;
} // namespace engine

namespace Tazzaroll
{

// Named only as the target of a Ref in this header, so the full type is left to the code that
// drives the swirl.
class AnimateSwirlingSpline;

// A mango smoothie: juice, syrup, ice, blender, whipped cream, lid and straw. The blender or the
// lid finishes it, whichever comes first.
class MangoSmoothieController : public ColdDrinkRecipe
{
    ENGINE_COMPONENT(MangoSmoothieController, "Tazzaroll.MangoSmoothieController")
public:
    // The five drinks use 12, 18, 10, 13 and 14. Keep a new value distinct from these if its
    // sounds are to stay apart from theirs.
    static constexpr int SOUND_CHANNEL = 12;

    engine::Ref<engine::Renderer> liquidFill;
    engine::Ref<engine::Transform> liquidHalfFull;
    engine::Ref<engine::Transform> liquidFull;
    ObjectList iceCubes;
    engine::Ref<engine::GameObject> lid;
    engine::Ref<engine::GameObject> straw;
    ObjectList itemsToThrowInBlender;
    engine::Ref<engine::Transform> cupContainer;
    engine::Ref<engine::GameObject> pourLiquid;
    engine::Ref<AnimateSwirlingSpline> whippedCream;
    bool addedStraw = false;
    bool addedIce = false;
    bool addedLid = false;
    bool addedWhippedCream = false;
    bool addedJuice = false;
    // Kept apart from addedLid because either event may come first, and one flag could not tell
    // which of the two has happened.
    bool blendedAlready = false;
    // Reads as unit scale until something is stored, so it never stands for a fill squashed to
    // nothing.
    engine::Vector3 originalLiquidFillScale{1.f, 1.f, 1.f};
    // Only x and y: a reset fill stands at z = 0.
    engine::Vector2 originalPosition;
    // Shared ownership keeps the material alive for as long as this controller holds it, even
    // while the renderer shows a different one.
    std::shared_ptr<engine::Material> originalFillMat;

    // dishChannel is inherited, and a constructor cannot name an inherited member in its
    // initialiser list, so it is assigned in the body.
    MangoSmoothieController() { dishChannel = SOUND_CHANNEL; }

    void OnTriggerEnter(engine::Collider* other) override;

protected:
    void Start() override;
    // Among these drinks, only the two with an AnimateSwirlingSpline member, this one and the
    // milkshake, override OnEnable. A drink that gains a swirl probably needs the same hook.
    void OnEnable() override;
    void OnDisable() override;

private:
    // The length is part of the type: a new handler means raising 7 here and in the definition
    // together. Extra entries fail to compile, but missing ones compile as blank steps. Being a
    // member function lets the table take the addresses of the private handlers below.
    static const std::array<Step<MangoSmoothieController>, 7>& Steps();
    void SpawnStraw(engine::GameObject& machine);
    void AddIce(engine::GameObject& machine);
    void AddSyrup(engine::GameObject& machine);
    void AddLid(engine::GameObject& machine);
    void SendToBlender(engine::GameObject& machine);
    void AddWhippedCream(engine::GameObject& machine);
    void Juice(engine::GameObject& machine);
};

// An orange smoothie: juice, strawberries, ice, blender (which finishes it), orange slice, straw.
class OrangeSmoothieController : public ColdDrinkRecipe
{
    ENGINE_COMPONENT(OrangeSmoothieController, "Tazzaroll.OrangeSmoothieController")
public:
    static constexpr int SOUND_CHANNEL = 18;

    engine::Ref<engine::Renderer> liquidFill;
    engine::Ref<engine::Transform> liquidHalfFull;
    engine::Ref<engine::Transform> liquidFull;
    ObjectList iceCubes;
    engine::Ref<engine::GameObject> straw;
    ObjectList itemsToThrowInBlender;
    engine::Ref<engine::Transform> cupContainer;
    engine::Ref<engine::GameObject> pourLiquid;
    ObjectList strawberries;
    engine::Ref<engine::GameObject> orangeSlice;
    // Straw, ice, strawberries, orange slice and blending are remembered here. Juice has no flag
    // of its own, so no member tells whether it has been poured.
    bool addedStraw = false;
    bool addedIce = false;
    bool addedStrawberries = false;
    bool addedOrangeSlice = false;
    bool blendedAlready = false;
    engine::Vector3 originalLiquidFillScale{1.f, 1.f, 1.f};
    // Two components only, so the z of a starting position is not kept, as in the mango smoothie.
    // The three drinks below use a Vector3 and can keep it.
    engine::Vector2 originalPosition;
    std::shared_ptr<engine::Material> originalFillMat;

    OrangeSmoothieController() { dishChannel = SOUND_CHANNEL; }

    void OnTriggerEnter(engine::Collider* other) override;

protected:
    void Start() override;
    void OnDisable() override;

private:
    // Six entries for six handlers, one fewer than the other drinks, as there is no lid step.
    static const std::array<Step<OrangeSmoothieController>, 6>& Steps();
    void SpawnStraw(engine::GameObject& machine);
    void AddIce(engine::GameObject& machine);
    void SendToBlender(engine::GameObject& machine);
    void Juice(engine::GameObject& machine);
    void AddStrawberries(engine::GameObject& machine);
    void AddOrangeSlice(engine::GameObject& machine);
};

// A peanut-butter smoothie: milk, peanut butter, banana, blender, ice, straw and a lid that
// finishes it.
class PeanutButterSmoothieController : public ColdDrinkRecipe
{
    ENGINE_COMPONENT(PeanutButterSmoothieController, "Tazzaroll.PeanutButterSmoothieController")
public:
    static constexpr int SOUND_CHANNEL = 10;

    engine::Ref<engine::Renderer> coffeeFill;
    engine::Ref<engine::Transform> liquidHalfFull;
    engine::Ref<engine::Transform> liquidThreeQuarters;
    engine::Ref<engine::Transform> liquidFull;
    ObjectList iceCubes;
    engine::Ref<engine::GameObject> lid;
    engine::Ref<engine::GameObject> straw;
    ObjectList itemsToThrowInBlender;
    engine::Ref<engine::Transform> cupContainer;
    engine::Ref<engine::GameObject> pourLiquid;
    engine::Ref<engine::GameObject> peanutButterChunk;
    ObjectList bananaSlices;
    std::shared_ptr<engine::Material> originalFillMat;
    // Milk, straw, blending and banana have flags. Peanut butter, ice and the lid have none, so
    // code that needs to know about them cannot read it from these members.
    bool addedMilk = false;
    bool addedStraw = false;
    bool blendedAlready = false;
    bool addedBananaAlready = false;
    engine::Vector3 originalCoffeeFillScale{1.f, 1.f, 1.f};
    // Holds z as well, unlike the position of the two smoothies above, so code copied between the
    // classes has to allow for the different type.
    engine::Vector3 originalPosition;

    PeanutButterSmoothieController() { dishChannel = SOUND_CHANNEL; }

    void OnTriggerEnter(engine::Collider* other) override;

protected:
    void Start() override;
    void OnDisable() override;

private:
    // Returned by reference so that callers share one table and no copy is made for each trigger.
    static const std::array<Step<PeanutButterSmoothieController>, 7>& Steps();
    void AddPeanutButterChunk(engine::GameObject& machine);
    void SpawnStraw(engine::GameObject& machine);
    void AddMilk(engine::GameObject& machine);
    void AddIce(engine::GameObject& machine);
    void AddLid(engine::GameObject& machine);
    void SendToBlender(engine::GameObject& machine);
    void AddBanana(engine::GameObject& machine);
};

// A chocolate milkshake: hot fudge, ice cream, syrup, blender, crumbs, lid and straw. The blender
// or the lid finishes it, whichever comes first.
class ChocolateMilkshakeController : public ColdDrinkRecipe
{
    ENGINE_COMPONENT(ChocolateMilkshakeController, "Tazzaroll.ChocolateMilkshakeController")
public:
    static constexpr int SOUND_CHANNEL = 13;
    // The fudge and the straw wait in plain seconds, shorter while the belt is held.
    static constexpr float FUDGE_WAIT_SECONDS = 0.3f;
    // Half of 0.3, so a held belt brings the wait down to 0.15 seconds.
    static constexpr float FUDGE_WAIT_HELD_SECONDS = 0.15f;

    engine::Ref<engine::Renderer> coffeeFill;
    engine::Ref<engine::Transform> liquidQuarterFull;
    engine::Ref<engine::Transform> liquidFull;
    ObjectList iceCubes;
    engine::Ref<engine::GameObject> lid;
    engine::Ref<engine::GameObject> straw;
    ObjectList itemsToThrowInBlender;
    engine::Ref<engine::Transform> cupContainer;
    engine::Ref<engine::GameObject> pourLiquid;
    engine::Ref<engine::GameObject> iceCreamScoop;
    ObjectList cookieCrumbles;
    engine::Ref<AnimateSwirlingSpline> chocolateSyrup;
    // Straw, blending, crumbs and lid have flags; fudge, ice cream and syrup do not.
    bool addedStraw = false;
    bool blendedAlready = false;
    bool addedCookieCrumbs = false;
    bool addedLid = false;
    engine::Vector3 originalCoffeeFillScale{1.f, 1.f, 1.f};
    engine::Vector3 originalPosition;
    std::shared_ptr<engine::Material> originalFillMat;

    ChocolateMilkshakeController() { dishChannel = SOUND_CHANNEL; }

    void OnTriggerEnter(engine::Collider* other) override;

protected:
    void Start() override;
    // Present because of the chocolateSyrup swirl, for the same reason as in the mango smoothie.
    void OnEnable() override;
    void OnDisable() override;

private:
    static const std::array<Step<ChocolateMilkshakeController>, 7>& Steps();
    void AddHotFudge(engine::GameObject& machine);
    void AddIceCream(engine::GameObject& machine);
    void SpawnStraw(engine::GameObject& machine);
    void AddCookieCrumbles(engine::GameObject& machine);
    void AddLid(engine::GameObject& machine);
    void SendToBlender(engine::GameObject& machine);
    void AddChocolateSyrup(engine::GameObject& machine);
    // Parameters are taken by value because a coroutine outlives the call that starts it: the
    // copies live in its frame, whereas a GameObject& would be only a borrowed address.
    // machineLevel is therefore the level at the moment of starting, even if the machine changes
    // during the wait.
    engine::Routine WaitAndAddFudge(engine::Ref<engine::GameObject> machine, int machineLevel);
    // Needs no arguments, but the coroutine still keeps the this pointer, so the controller must
    // exist for as long as the routine runs.
    engine::Routine WaitAndDeactivateSyrup();
};

// An iced pineapple tea: tea (which finishes it), pineapple, syrup, lime, ice, lid and straw.
class IcedPineappleTeaController : public ColdDrinkRecipe
{
    ENGINE_COMPONENT(IcedPineappleTeaController, "Tazzaroll.IcedPineappleTeaController")
public:
    static constexpr int SOUND_CHANNEL = 14;

    engine::Ref<engine::Renderer> teaFill;
    engine::Ref<engine::Transform> liquidQuarterFull;
    engine::Ref<engine::Transform> liquidHalfFull;
    engine::Ref<engine::Transform> liquidFull;
    ObjectList iceCubes;
    engine::Ref<engine::GameObject> lid;
    engine::Ref<engine::GameObject> straw;
    engine::Ref<engine::GameObject> pineappleSlice;
    engine::Ref<engine::GameObject> limeSlice;
    // Each of the seven handlers has a matching flag here, which is not so for the other drinks in
    // this header.
    bool addedIce = false;
    bool addedLid = false;
    bool addedTea = false;
    bool addedStraw = false;
    bool addedSyrup = false;
    bool addedPineapple = false;
    bool addedLime = false;
    engine::Vector3 originalFillScale{1.f, 1.f, 1.f};
    engine::Vector3 originalPosition;

    IcedPineappleTeaController() { dishChannel = SOUND_CHANNEL; }

    void OnTriggerEnter(engine::Collider* other) override;

protected:
    void Start() override;
    void OnDisable() override;

private:
    static const std::array<Step<IcedPineappleTeaController>, 7>& Steps();
    void AddTea(engine::GameObject& machine);
    void AddPineapple(engine::GameObject& machine);
    void SpawnStraw(engine::GameObject& machine);
    void AddIce(engine::GameObject& machine);
    void AddLid(engine::GameObject& machine);
    void AddSyrup(engine::GameObject& machine);
    void AddLime(engine::GameObject& machine);
    void FillTea(float speed);
    engine::Routine WaitAndFillTea(engine::Ref<engine::GameObject> machine, int machineLevel);
    // Takes no machineLevel, unlike WaitAndFillTea, so a level read before the wait cannot be
    // handed over.
    engine::Routine WaitAndFillTeaToHalf(engine::Ref<engine::GameObject> machine);
};

} // namespace Tazzaroll
