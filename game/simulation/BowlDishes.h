/*
 * Declares three dishes, a smoothie bowl, a sundae and a brownie, that gather their toppings as
 * they meet machines. Contact comes in through OnTriggerEnter, and a class-wide Steps table links
 * machines to the private Add methods, which take the machine that was met. References to scene
 * objects stand beside flags that record what has been added, and some toppings come in two
 * variants picked by what lies beneath them. Toppings that need a delay run as routines.
 */
#pragma once

#include "game/simulation/MachineControllers.h"
#include "game/simulation/Recipe.h"

#include <memory>

namespace engine
{
class Material;
class Renderer;
} // namespace engine

namespace Tazzaroll
{

// Members here hold only a Ref to this type, so a declaration is enough; a source file that calls
// into it must include the full definition.
class AnimateSwirlingSpline;

// A smoothie bowl: berry purée, fruit, almonds, honey and the spoon that finishes it.
class SmoothieBowlController : public Recipe
{
    ENGINE_COMPONENT(SmoothieBowlController, "Tazzaroll.SmoothieBowlController")
public:
    // The constructor copies this into the inherited dishChannel. The three dishes here use 16, 15
    // and 19, so no two of them share a channel.
    static constexpr int SOUND_CHANNEL = 16;

    engine::Ref<engine::GameObject> berryPuree;
    engine::Ref<engine::Transform> berryStartingPos;
    engine::Ref<engine::Transform> berryPureeFull;
    ObjectList strawberries;
    ObjectList blueberries;
    ObjectList almonds;
    ObjectList bananaSlices;
    engine::Ref<AnimateSwirlingSpline> honey;
    engine::Ref<engine::GameObject> spoon;
    // Seven flags stand against the seven entries of Steps, one per topping.
    bool addedBerryPuree = false;
    bool addedStrawberries = false;
    bool addedBlueberries = false;
    bool addedBananas = false;
    bool addedAlmonds = false;
    bool addedHoney = false;
    bool addedSpoon = false;

    SmoothieBowlController() { dishChannel = SOUND_CHANNEL; }

    void OnTriggerEnter(engine::Collider* other) override;

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    // The length is part of the type, so a new step means changing it here and at the definition.
    // CafeContent.cpp lists 6 as the highest price entry these steps read, so the machine-add
    // table needs at least seven values.
    static const std::array<Step<SmoothieBowlController>, 7>& Steps();
    void AddBerryPuree(engine::GameObject& machine);
    void AddStrawberries(engine::GameObject& machine);
    void AddBlueberries(engine::GameObject& machine);
    void AddBananas(engine::GameObject& machine);
    void AddAlmonds(engine::GameObject& machine);
    void AddHoney(engine::GameObject& machine);
    void AddSpoon(engine::GameObject& machine);
    // Takes a Ref because the routine goes on after the call that started it has returned.
    engine::Routine WaitAndAddPuree(engine::Ref<engine::GameObject> machine);
};

// An ice-cream sundae: scoops, syrup, whipped cream, sprinkles, a cherry and the spoon that
// finishes it. Sprinkles and cherry lie on the cream when it came first.
class IcedCreamSundaeController : public Recipe
{
    ENGINE_COMPONENT(IcedCreamSundaeController, "Tazzaroll.IcedCreamSundaeController")
public:
    static constexpr int SOUND_CHANNEL = 15;

    engine::Ref<engine::GameObject> vanillaIceCreamScoop;
    engine::Ref<engine::GameObject> chocolateIceCreamScoop;
    engine::Ref<AnimateSwirlingSpline> chocolateSyrup;
    engine::Ref<AnimateSwirlingSpline> whippedCream;
    engine::Ref<engine::GameObject> sprinkles;
    // Counterpart of sprinkles for a sundae without cream, as cherryNoWhip is for cherry.
    engine::Ref<engine::GameObject> sprinklesNoWhip;
    engine::Ref<engine::GameObject> cherry;
    engine::Ref<engine::GameObject> cherryNoWhip;
    engine::Ref<engine::GameObject> spoon;
    // The two scoops and the syrup have no flag in this class.
    bool addedSprinkles = false;
    bool addedCherry = false;
    bool addedSpoon = false;
    // Set by the whipped cream, which runs on every pass; read by the sprinkles and the cherry.
    bool addedWhippedCream = false;

    IcedCreamSundaeController() { dishChannel = SOUND_CHANNEL; }

    void OnTriggerEnter(engine::Collider* other) override;

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    // CafeContent.cpp gives 6 as the highest price entry for this dish too; keep its figure in
    // step with the prices read here.
    static const std::array<Step<IcedCreamSundaeController>, 7>& Steps();
    void AddVanillaIceCream(engine::GameObject& machine);
    void AddChocolateIceCream(engine::GameObject& machine);
    void AddChocolateSyrup(engine::GameObject& machine);
    void AddWhippedCream(engine::GameObject& machine);
    void AddSprinkles(engine::GameObject& machine);
    void AddSpoon(engine::GameObject& machine);
    void AddCherry(engine::GameObject& machine);
    engine::Routine AddSprinklesCR(engine::Ref<engine::GameObject> machine);
};

// A brownie: powdered sugar, ice cream, syrup, almonds, crumbs and the spoon that finishes it.
// The toppings lie over the ice cream when it came first.
class BrownieController : public Recipe
{
    ENGINE_COMPONENT(BrownieController, "Tazzaroll.BrownieController")
public:
    static constexpr int SOUND_CHANNEL = 19;

    engine::Ref<engine::Renderer> _meshRenderer;
    // Both materials are held by shared_ptr, so each stays alive while the other one is on the
    // renderer.
    std::shared_ptr<engine::Material> originalMaterial;
    std::shared_ptr<engine::Material> powderedSugarMaterial;
    engine::Ref<engine::GameObject> iceCreamScoop;
    engine::Ref<engine::GameObject> spoon;
    engine::Ref<AnimateSwirlingSpline> chocolateSyrup;
    engine::Ref<AnimateSwirlingSpline> chocolateSyrupNoIceCream;
    ObjectList almonds;
    ObjectList almondsNoIceCream;
    // CafeContent.cpp checks the crumbling machine's points against this list and the next
    // separately, so the longer of the two decides how many points that machine needs.
    ObjectList cookieCrumbles;
    ObjectList cookieCrumblesNoIceCream;
    // Powdered sugar and crumbs have no flag in this class.
    bool addedSpoon = false;
    bool addedChocolateSyrup = false;
    bool addedAlmonds = false;
    bool addedIceCream = false;

    BrownieController() { dishChannel = SOUND_CHANNEL; }

    void OnTriggerEnter(engine::Collider* other) override;

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    // Six steps, with 5 as the highest price entry listed in CafeContent.cpp.
    static const std::array<Step<BrownieController>, 6>& Steps();
    void AddPowderedSugar(engine::GameObject& machine);
    void AddIceCream(engine::GameObject& machine);
    void AddSpoon(engine::GameObject& machine);
    void AddChocolateSyrup(engine::GameObject& machine);
    void AddAlmonds(engine::GameObject& machine);
    void AddCookieCrumbles(engine::GameObject& machine);
    engine::Routine WaitAndAddPowderedSugar();
};

} // namespace Tazzaroll
