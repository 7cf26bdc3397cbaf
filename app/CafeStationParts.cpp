/*
 * Turns the café's data records into scene objects: machines around a belt loop with their buy
 * buttons, dish templates, customers, the customer line and small world labels. BuildMachines
 * places the machines and buttons along the spline, while BuildDish picks a Wire function by the
 * controller name in the data. Both rest on Parts, which builds the named child objects of a
 * record and lets the wiring code fetch them by name to fill controller fields. Building comes
 * before wiring, because the controllers receive pointers to objects, renderers and components
 * that must already exist. A part name the data lacks gives a null field or an empty list rather
 * than an error, so the strings here have to match the data exactly.
 */
#include "app/CafeStationParts.h"

#include "core/ui/PopupTemplateParts.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/math/Quaternion.h"
#include "engine/packages/shareddata/SharedValue.h"
#include "engine/packages/splines/Spline.h"
#include "engine/packages/splines/SplineMesh.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/rendering/Camera.h"
#include "engine/rendering/Material.h"
#include "engine/rendering/MeshFilter.h"
#include "engine/rendering/MeshRenderer.h"
#include "engine/rendering/PrimitiveMesh.h"
#include "engine/rendering/Sprite.h"
#include "engine/rendering/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/simulation/BlendedDrinkDishes.h"
#include "game/simulation/BowlDishes.h"
#include "game/simulation/BubbleTeaDishes.h"
#include "game/simulation/CafeContent.h"
#include "game/simulation/CoffeeCupSpawnPos.h"
#include "game/simulation/CustomerController.h"
#include "game/simulation/CustomerSystem.h"
#include "game/simulation/DishCosmetics.h"
#include "game/simulation/HotCupDishes.h"
#include "game/simulation/IcedCoffeeDishes.h"
#include "game/simulation/Machine.h"
#include "game/simulation/MachineControllers.h"
#include "game/simulation/PlateDishes.h"
#include "game/simulation/StartOnRandomFrame.h"
#include "game/simulation/TrackSystem.h"
#include "game/simulation/UnlockableMachineController.h"
#include "game/ui/SpriteButton.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <map>
#include <numbers>
#include <string>
#include <string_view>
#include <unordered_map>

namespace tazzaroll::app
{
namespace
{
using namespace Tazzaroll;
using engine::GameObject;
using engine::Transform;
using engine::Vector3;

// The object is parented first and positioned after, so the position is relative to the parent and
// follows its turn and scale. Without a position the child sits on the parent's origin.
GameObject* Child(const std::string& name, GameObject& parent, const Vector3& localPosition = {})
{
    GameObject* child = GameObject::Create(name, parent.transform());
    child->transform()->SetLocalPosition(localPosition);
    return child;
}

// The named parts of a template, built under `parent`.
class Parts
{
public:
    // Builds one child per record, and the lookups below only find what was made here. The map of
    // objects accepts repeated names, which is how a record list gives several cubes or slices
    // under one name.
    Parts(GameObject& parent, const std::vector<PartRecord>& records)
    {
        for (const PartRecord& record : records)
        {
            GameObject* part = Child(record.name, parent, record.position);
            part->transform()->SetLocalEulerAngles(record.euler);
            part->transform()->SetLocalScale(record.look.scale);
            // The look adds only mesh and colour, so the scale has to be set separately on the
            // line before.
            ApplyLook(*part, record.look);
            part->SetActive(record.active);
            m_parts.emplace(record.name, part);
            // A repeated name keeps the colour of its first record, because emplace on a map
            // leaves an existing entry alone. Two parts of one name, the first red and the second
            // blue, both report red here, though their own materials differ.
            m_colors.emplace(record.name, record.look.color);
        }
    }

    // The colour comes from the record and not from a renderer, so it is also known for a part
    // whose mesh name is empty and which therefore got no material. Swirl toppings are coloured
    // this way. An unknown name gives white.
    engine::Color ColorOf(const std::string& name) const
    {
        const auto found = m_colors.find(name);
        return found == m_colors.end() ? engine::Color::white() : found->second;
    }

    // Meant for names that occur once: with repeats, find may return any of the parts that share
    // the name. A missing name gives null, which callers store as it is.
    GameObject* One(const std::string& name) const
    {
        const auto found = m_parts.find(name);
        return found == m_parts.end() ? nullptr : found->second;
    }
    // For parts used as positions, such as fill levels or end points, where only the transform
    // matters. Null when there is no such part.
    Transform* Place(const std::string& name) const
    {
        GameObject* part = One(name);
        return part ? part->transform() : nullptr;
    }
    // A part exists even when its mesh name is empty or unknown, but ApplyLook then gives it no
    // renderer, so a found part alone does not promise a renderer.
    engine::Renderer* RendererOf(const std::string& name) const
    {
        GameObject* part = One(name);
        return part ? part->GetComponent<engine::Renderer>() : nullptr;
    }
    // A multimap keeps entries of equal key in the order they were inserted, so the list follows
    // the order of the records in the data. A missing name gives an empty list.
    ObjectList All(const std::string& name) const
    {
        ObjectList list;
        const auto [from, to] = m_parts.equal_range(name);
        for (auto it = from; it != to; ++it)
            list.emplace_back(it->second);
        return list;
    }
    // Same order as All, but with transforms: the n-th spawn point in the data is the n-th place
    // in the controller's list.
    PlaceList Places(const std::string& name) const
    {
        PlaceList list;
        const auto [from, to] = m_parts.equal_range(name);
        for (auto it = from; it != to; ++it)
            list.emplace_back(it->second->transform());
        return list;
    }

private:
    // Plain pointers for use during building. Parts objects here are locals that are gone once the
    // wiring returns, so controllers copy out what they need and never hold the Parts itself.
    std::multimap<std::string, GameObject*> m_parts;
    std::map<std::string, engine::Color> m_colors;
};

// A topping drawn along a small spiral in the part's colour: its spline, mesh and reveal on the
// part's object.
AnimateSwirlingSpline* Swirl(GameObject* part, const SwirlShape& shape, const engine::Color& color)
{
    // A dish without this topping in its data gets a null reveal, which the controller's field
    // then holds. Code that reads through the result has to check it first, as WireIcedCoffee
    // does.
    if (!part) return nullptr;
    std::vector<engine::SplinePoint> points;
    for (int i = 0; i < shape.points; ++i)
    {
        // Runs from 0 at the first point to exactly 1 at the last. With 5 points the steps are 0,
        // 0.25, 0.5, 0.75 and 1. The shape needs at least two points, since one point would make
        // the divisor zero.
        const float t = static_cast<float>(i) / static_cast<float>(shape.points - 1);
        // The number of turns is spread evenly over the points: with 2 turns, t = 0.5 gives 2 pi,
        // one full circle. Few points with many turns make a coarse curve, as the spline only sees
        // these samples.
        const float angle = t * shape.turns * 2.f * std::numbers::pi_v<float>;
        // The radius shrinks from 0.5 at the bottom to 0.5 * (1 - taper) at the top. A taper of
        // 0.8 ends at 0.1, a taper of 1 ends in a point and a taper of 0 keeps the width.
        const float radius = 0.5f * (1.f - shape.taper * t);
        // The height is t itself, so the spiral is one unit high and at most one unit wide
        // whatever its number of points or turns.
        points.emplace_back(Vector3(std::cos(angle) * radius, t, std::sin(angle) * radius));
    }
    auto* spline = part->AddComponent<engine::Spline>();
    spline->SetType(engine::SplineType::CatmullRom);
    spline->SetPoints(points);
    auto* mesh = part->AddComponent<engine::SplineMesh>();
    mesh->SetSpline(spline);
    mesh->SetSize(shape.thickness);
    // The mesh starts clipped to nothing. The reveal component below is given this same mesh, so a
    // topping is not drawn before it is put on the dish.
    mesh->SetClipTo(0);
    // A material of its own for this swirl, so colouring it changes no other object.
    auto material = std::make_shared<engine::Material>();
    material->SetColor(color);
    part->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(material);
    auto* reveal = part->AddComponent<AnimateSwirlingSpline>();
    // The two names are easy to swap: splineComputer takes the curve, while spline takes the mesh
    // drawn along it.
    reveal->splineComputer = spline;
    reveal->spline = mesh;
    return reveal;
}

// Reads the dish's named material colours, a table apart from the part colours in Parts. They are
// the colours a dish changes to, such as coffee once syrup is in it. An unlisted name gives white.
engine::Color MaterialColor(const DishTemplateRecord& dish, const std::string& name)
{
    const auto found = dish.materials.find(name);
    return found == dish.materials.end() ? engine::Color::white() : found->second;
}

// A hot cup's body and its spill, which only the capture's physics mode switches on.
void WireSpill(HotCupController& cup, GameObject& dish, const Parts& p)
{
    // The rigidbody is the one BuildDish put on the dish, which is why the wiring must run after
    // it was added.
    cup.rb = dish.GetComponent<engine::Rigidbody>();
    auto* spill = dish.AddComponent<SpillDetector>();
    // Mesh and emitter point both come from the part named liquid, so renaming that part in the
    // data takes away both.
    spill->coffeeLiquidMesh = p.RendererOf("liquid");
    spill->coffeeEmitterPoint = p.Place("liquid");
    spill->SetEnabled(false);
    cup._spillDetector = spill;
}

// The liquid part is passed as an object and again as a renderer, while liquidFilled and
// liquidWithSyrup are only transforms that mark how the liquid should sit. The controller is
// returned as its Recipe base, which is all BuildDish's callers see.
Recipe* WireCoffeeCup(GameObject& dish, const Parts& p, const DishTemplateRecord& record)
{
    auto* cup = dish.AddComponent<CoffeeCupController>();
    WireSpill(*cup, dish, p);
    cup->liquid = p.One("liquid");
    cup->liquidFilled = p.Place("liquidFilled");
    cup->liquidWithSyrup = p.Place("liquidWithSyrup");
    cup->coffeeRenderer = p.RendererOf("liquid");
    cup->coffeeWithSyrupColor = MaterialColor(record, "coffeeWithSyrup");
    cup->foam = p.RendererOf("foam");
    cup->foamSmall = p.One("foamSmall");
    cup->foamBig = p.Place("foamBig");
    cup->cocoaOnFoam = p.RendererOf("cocoaOnFoam");
    cup->lid = p.One("lid");
    return cup;
}

// Like the coffee cup, it starts with WireSpill, but it also takes lists of toppings and a swirl.
// The marshmallows and crumbles keep their data order through All.
Recipe* WireHotChocolate(GameObject& dish, const Parts& p, const SwirlShape& swirl)
{
    auto* cup = dish.AddComponent<HotChocolateController>();
    WireSpill(*cup, dish, p);
    cup->liquid = p.One("liquid");
    cup->liquidFilled = p.Place("liquidFilled");
    cup->coffeeRenderer = p.RendererOf("liquid");
    cup->steam = p.One("steam");
    cup->foamSmall = p.One("foamSmall");
    cup->foamBig = p.Place("foamBig");
    cup->marshmallows = p.All("marshmallows");
    cup->cookieCrumbles = p.All("cookieCrumbles");
    // The swirl's components are added onto the part that already exists. It therefore keeps the
    // position, turn, scale and active state its record gave it.
    cup->chocolate = Swirl(p.One("chocolate"), swirl, p.ColorOf("chocolate"));
    cup->lid = p.One("lid");
    return cup;
}

// The bagel is wired as two halves with a transform for where each one ends on the plate. Its
// toasting needs two materials ready from the start, so that the controller can swap them on both
// renderers.
Recipe* WireBagel(GameObject& dish, const Parts& p, const DishTemplateRecord& record, const SwirlShape& swirl)
{
    auto* bagel = dish.AddComponent<Bagel_Controller>();
    bagel->bagelTop = p.Place("bagelTop");
    bagel->bagelBottom = p.Place("bagelBottom");
    bagel->bagelTopOnPlateEndPos = p.Place("bagelTopOnPlateEndPos");
    bagel->bagelBottomOnPlateEndPos = p.Place("bagelBottomOnPlateEndPos");
    // Made once per dish and shared by the two halves of that dish only, so a bagel's materials
    // are not tied to another bagel's.
    bagel->plainBagelMat = std::make_shared<engine::Material>();
    bagel->plainBagelMat->SetColor(MaterialColor(record, "plain"));
    bagel->toastedBagelMat = std::make_shared<engine::Material>();
    bagel->toastedBagelMat->SetColor(MaterialColor(record, "toasted"));
    bagel->bagelTopMesh = p.RendererOf("bagelTop");
    bagel->bagelBottomMesh = p.RendererOf("bagelBottom");
    // Replaces the material ApplyLook gave the halves, so that both start in the plain colour of
    // the dish's material table and not in their part colours. A half without a renderer is
    // skipped.
    for (auto* renderer : {bagel->bagelTopMesh.Get(), bagel->bagelBottomMesh.Get()})
        if (renderer) renderer->SetSharedMaterial(bagel->plainBagelMat);
    bagel->bagelTopUpPos = p.Place("bagelTopUpPos");
    bagel->creamCheese = Swirl(p.One("creamCheese"), swirl, p.ColorOf("creamCheese"));
    bagel->chives = p.All("chives");
    bagel->avocadoSlices = p.All("avocadoSlices");
    bagel->avocadoSlicesContainer = p.Place("avocadoSlicesContainer");
    return bagel;
}

// The ice of a cold cup, each cube with its bobbing, which the ice machine switches on.
ObjectList IceCubes(const Parts& p)
{
    // Each call adds a bobbing component to the cubes it finds, so a wiring function must call
    // this once per dish and reuse the returned list.
    ObjectList cubes = p.All("iceCubes");
    for (auto& cube : cubes)
        cube->AddComponent<IceBobUpAndDown>()->SetEnabled(false);
    return cubes;
}

// The three liquid places are the fill levels, and teaFill is the one renderer whose colour goes
// with the two material colours. The ice goes through IceCubes and not All, so that the cubes get
// their bobbing.
Recipe* WireBubbleTea(GameObject& dish, const Parts& p, const DishTemplateRecord& record)
{
    auto* tea = dish.AddComponent<BubbleTeaController>();
    tea->teaFill = p.RendererOf("teaFill");
    tea->liquidQuarterFull = p.Place("liquidQuarterFull");
    tea->liquidHalfFull = p.Place("liquidHalfFull");
    tea->liquidFull = p.Place("liquidFull");
    tea->addedMilkColor = MaterialColor(record, "addedMilk");
    tea->teaWithSyrupColor = MaterialColor(record, "teaWithSyrup");
    tea->bobas = p.All("bobas");
    tea->iceCubes = IceCubes(p);
    tea->lid = p.One("lid");
    tea->straw = p.One("straw");
    return tea;
}

// Watch the kinds here: foam is an object, while foamSmall and foamBig are transforms. The drink
// takes neither ice nor a swirl, so it needs the dish record only for its colours.
Recipe* WireDalgona(GameObject& dish, const Parts& p, const DishTemplateRecord& record)
{
    auto* coffee = dish.AddComponent<DalgonaCoffeeController>();
    coffee->liquidMesh = p.RendererOf("liquidMesh");
    coffee->liquidHalfFull = p.Place("liquidHalfFull");
    coffee->liquidThreeQuarters = p.Place("liquidThreeQuarters");
    coffee->addedInstantCoffeeToWaterColor = MaterialColor(record, "addedInstantCoffeeToWater");
    coffee->whiskedColor = MaterialColor(record, "whisked");
    coffee->originalLiquidColor = MaterialColor(record, "originalLiquid");
    coffee->instantCoffeeContainer = p.One("instantCoffeeContainer");
    coffee->sugarContainer = p.One("sugarContainer");
    coffee->coffeeFlakes = p.All("coffeeFlakes");
    coffee->sugarCubes = p.All("sugarCubes");
    coffee->foam = p.One("foam");
    coffee->foamSmall = p.Place("foamSmall");
    coffee->foamBig = p.Place("foamBig");
    coffee->whiskParticles = p.One("whiskParticles");
    coffee->lid = p.One("lid");
    coffee->straw = p.One("straw");
    return coffee;
}

// Takes a controller already added to its dish, because two drinks share this base: BuildDish adds
// the FrapController or the IcedCaramelLatteController and passes it in. Fields that exist in only
// one of them cannot be set here.
Recipe* WireIcedCoffee(IcedCoffeeCupController& cup, const Parts& p, const DishTemplateRecord& record,
                       const SwirlShape& swirl)
{
    cup.coffeeFill = p.RendererOf("coffeeFill");
    cup.liquidHalfFull = p.Place("liquidHalfFull");
    cup.liquidThreeQuarters = p.Place("liquidThreeQuarters");
    cup.liquidFull = p.Place("liquidFull");
    cup.addedMilkColor = MaterialColor(record, "addedMilk");
    cup.iceCubes = IceCubes(p);
    cup.lid = p.One("lid");
    cup.straw = p.One("straw");
    cup.animateSwirlingWhippedCream = Swirl(p.One("whippedCream"), swirl, p.ColorOf("whippedCream"));
    cup.animateSwirlingChocolateSauce = Swirl(p.One("chocolateSauce"), swirl, p.ColorOf("chocolateSauce"));
    // The reveal's spline field holds the swirl's mesh, as set in Swirl. The check is needed
    // because Swirl returns null when the dish has no such part.
    if (cup.animateSwirlingWhippedCream) cup.whippedCream = cup.animateSwirlingWhippedCream->spline;
    if (cup.animateSwirlingChocolateSauce) cup.chocolateSauce = cup.animateSwirlingChocolateSauce->spline;
    return &cup;
}

// The fruit thrown into the blender has a part name of its own in the data, whereas the other
// blended drinks build that list from parts they already wired.
Recipe* WireMango(GameObject& dish, const Parts& p, const SwirlShape& swirl)
{
    auto* drink = dish.AddComponent<MangoSmoothieController>();
    drink->liquidFill = p.RendererOf("liquidFill");
    drink->liquidHalfFull = p.Place("liquidHalfFull");
    drink->liquidFull = p.Place("liquidFull");
    drink->iceCubes = IceCubes(p);
    drink->lid = p.One("lid");
    drink->straw = p.One("straw");
    drink->itemsToThrowInBlender = p.All("itemsToThrowInBlender");
    drink->cupContainer = p.Place("cupContainer");
    drink->pourLiquid = p.One("pourLiquid");
    drink->whippedCream = Swirl(p.One("whippedCream"), swirl, p.ColorOf("whippedCream"));
    return drink;
}

// No lid and no swirl are wired for this drink; its garnish is the orange slice.
Recipe* WireOrange(GameObject& dish, const Parts& p)
{
    auto* drink = dish.AddComponent<OrangeSmoothieController>();
    drink->liquidFill = p.RendererOf("liquidFill");
    drink->liquidHalfFull = p.Place("liquidHalfFull");
    drink->liquidFull = p.Place("liquidFull");
    drink->iceCubes = IceCubes(p);
    drink->straw = p.One("straw");
    drink->cupContainer = p.Place("cupContainer");
    drink->pourLiquid = p.One("pourLiquid");
    drink->strawberries = p.All("strawberries");
    drink->orangeSlice = p.One("orangeSlice");
    // The strawberries go on before the blender, which takes them in.
    drink->itemsToThrowInBlender = drink->strawberries;
    return drink;
}

// Wires two renders of the drink's state: fill levels as places, and the fill's own material,
// which is remembered below.
Recipe* WirePeanutButter(GameObject& dish, const Parts& p)
{
    auto* drink = dish.AddComponent<PeanutButterSmoothieController>();
    drink->coffeeFill = p.RendererOf("coffeeFill");
    drink->liquidHalfFull = p.Place("liquidHalfFull");
    drink->liquidThreeQuarters = p.Place("liquidThreeQuarters");
    drink->liquidFull = p.Place("liquidFull");
    drink->iceCubes = IceCubes(p);
    drink->lid = p.One("lid");
    drink->straw = p.One("straw");
    drink->cupContainer = p.Place("cupContainer");
    drink->pourLiquid = p.One("pourLiquid");
    drink->peanutButterChunk = p.One("peanutButterChunk");
    drink->bananaSlices = p.All("bananaSlices");
    // Remembers the material that ApplyLook set when the parts were built. Reading it later, after
    // the fill had been given another material, would remember the wrong one.
    if (drink->coffeeFill) drink->originalFillMat = drink->coffeeFill->sharedMaterial();
    // A list of exactly one item. If the data has no such part, the list still has one entry, and
    // that entry is empty.
    drink->itemsToThrowInBlender = {drink->peanutButterChunk};
    return drink;
}

// Only a quarter and a full level are wired here, with no place between them. The ice cream scoop
// is kept as a field and is also the single item for the blender, so both refer to the same
// object.
Recipe* WireMilkshake(GameObject& dish, const Parts& p, const SwirlShape& swirl)
{
    auto* drink = dish.AddComponent<ChocolateMilkshakeController>();
    drink->coffeeFill = p.RendererOf("coffeeFill");
    drink->liquidQuarterFull = p.Place("liquidQuarterFull");
    drink->liquidFull = p.Place("liquidFull");
    drink->iceCubes = IceCubes(p);
    drink->lid = p.One("lid");
    drink->straw = p.One("straw");
    drink->cupContainer = p.Place("cupContainer");
    drink->pourLiquid = p.One("pourLiquid");
    drink->iceCreamScoop = p.One("iceCreamScoop");
    drink->cookieCrumbles = p.All("cookieCrumbles");
    drink->chocolateSyrup = Swirl(p.One("chocolateSyrup"), swirl, p.ColorOf("chocolateSyrup"));
    drink->itemsToThrowInBlender = {drink->iceCreamScoop};
    return drink;
}

// Has the same three fill levels as the bubble tea, but no colour changes, so it needs no dish
// record. Its two fruit slices are single objects, not lists.
Recipe* WireIcedPineappleTea(GameObject& dish, const Parts& p)
{
    auto* drink = dish.AddComponent<IcedPineappleTeaController>();
    drink->teaFill = p.RendererOf("teaFill");
    drink->liquidQuarterFull = p.Place("liquidQuarterFull");
    drink->liquidHalfFull = p.Place("liquidHalfFull");
    drink->liquidFull = p.Place("liquidFull");
    drink->iceCubes = IceCubes(p);
    drink->lid = p.One("lid");
    drink->straw = p.One("straw");
    drink->pineappleSlice = p.One("pineappleSlice");
    drink->limeSlice = p.One("limeSlice");
    return drink;
}

// The puree is one object with two transforms beside it, for where it starts and where it is when
// full. The fruit comes in lists, one entry per record of that name.
Recipe* WireSmoothieBowl(GameObject& dish, const Parts& p, const SwirlShape& swirl)
{
    auto* bowl = dish.AddComponent<SmoothieBowlController>();
    bowl->berryPuree = p.One("berryPuree");
    bowl->berryStartingPos = p.Place("berryStartingPos");
    bowl->berryPureeFull = p.Place("berryPureeFull");
    bowl->strawberries = p.All("strawberries");
    bowl->blueberries = p.All("blueberries");
    bowl->almonds = p.All("almonds");
    bowl->bananaSlices = p.All("bananaSlices");
    bowl->honey = Swirl(p.One("honey"), swirl, p.ColorOf("honey"));
    bowl->spoon = p.One("spoon");
    return bowl;
}

// Sprinkles and cherry exist twice, because they sit at a different height with and without
// whipped cream. The data has to supply both versions as separate parts.
Recipe* WireSundae(GameObject& dish, const Parts& p, const SwirlShape& swirl)
{
    auto* sundae = dish.AddComponent<IcedCreamSundaeController>();
    sundae->vanillaIceCreamScoop = p.One("vanillaIceCreamScoop");
    sundae->chocolateIceCreamScoop = p.One("chocolateIceCreamScoop");
    sundae->chocolateSyrup = Swirl(p.One("chocolateSyrup"), swirl, p.ColorOf("chocolateSyrup"));
    sundae->whippedCream = Swirl(p.One("whippedCream"), swirl, p.ColorOf("whippedCream"));
    sundae->sprinkles = p.One("sprinkles");
    sundae->sprinklesNoWhip = p.One("sprinklesNoWhip");
    sundae->cherry = p.One("cherry");
    sundae->cherryNoWhip = p.One("cherryNoWhip");
    sundae->spoon = p.One("spoon");
    return sundae;
}

// Syrup, almonds and crumbles are wired in two sets, one for a brownie with ice cream and one
// without, since the toppings lie differently on each.
Recipe* WireBrownie(GameObject& dish, const Parts& p, const DishTemplateRecord& record,
                    const SwirlShape& swirl)
{
    auto* brownie = dish.AddComponent<BrownieController>();
    // This is the renderer of a part named brownie and not of the dish's body, which BuildDish
    // adds as a separate Model child.
    brownie->_meshRenderer = p.RendererOf("brownie");
    brownie->originalMaterial = std::make_shared<engine::Material>();
    brownie->originalMaterial->SetColor(MaterialColor(record, "original"));
    brownie->powderedSugarMaterial = std::make_shared<engine::Material>();
    brownie->powderedSugarMaterial->SetColor(MaterialColor(record, "powderedSugar"));
    // Starts the brownie in the original colour from the dish's material table, replacing the
    // material its part was built with. The powdered sugar material stays aside until the
    // controller uses it.
    if (brownie->_meshRenderer) brownie->_meshRenderer->SetSharedMaterial(brownie->originalMaterial);
    brownie->iceCreamScoop = p.One("iceCreamScoop");
    brownie->spoon = p.One("spoon");
    brownie->chocolateSyrup = Swirl(p.One("chocolateSyrup"), swirl, p.ColorOf("chocolateSyrup"));
    brownie->chocolateSyrupNoIceCream =
        Swirl(p.One("chocolateSyrupNoIceCream"), swirl, p.ColorOf("chocolateSyrupNoIceCream"));
    brownie->almonds = p.All("almonds");
    brownie->almondsNoIceCream = p.All("almondsNoIceCream");
    brownie->cookieCrumbles = p.All("cookieCrumbles");
    brownie->cookieCrumblesNoIceCream = p.All("cookieCrumblesNoIceCream");
    return brownie;
}

// donutTransform is the part that moves and donutOriginalPos is a separate marker. The marker has
// to stay a part of its own, or it would move along with the donut and lose the place.
Recipe* WireDonut(GameObject& dish, const Parts& p, const SwirlShape& swirl)
{
    auto* donut = dish.AddComponent<DonutController>();
    donut->glazeBottom = p.One("glazeBottom");
    donut->glazeTop = p.One("glazeTop");
    donut->donutTransform = p.Place("donutTransform");
    donut->donutOriginalPos = p.Place("donutOriginalPos");
    donut->frosting = Swirl(p.One("frosting"), swirl, p.ColorOf("frosting"));
    donut->sprinkles = p.One("sprinkles");
    return donut;
}

// Builds a small state graph from the data: Idle, plus one state per clip, entered by the clip's
// trigger and left for Idle at its end. With clips A and B this gives three states, two triggers
// and four transitions.
std::shared_ptr<engine::AnimatorController> MachineAnimations(const MachineKindRecord& kind,
                                                              const MachineValues& values)
{
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->AddState("Idle", values.clipSeconds, true);
    for (const MachineAnimationRecord& clip : kind.animations)
    {
        // The trigger's name does three jobs: parameter, state name and condition. Two clips of
        // one kind therefore need different triggers, and none may be called Idle.
        controller->AddParameter(clip.trigger, engine::AnimatorControllerParameterType::Trigger);
        // The reference is used only up to the next AddState call, so nothing here depends on how
        // the controller stores its states.
        engine::AnimatorState& state = controller->AddState(clip.trigger, values.clipSeconds);
        if (!clip.event.empty())
        {
            // The named function is called part of the way through the clip. With clipSeconds at 1
            // and handOverSeconds at 0.4 that is 0.4 seconds in; a hand-over time beyond the
            // clip's length would not be reached.
            engine::AnimationEvent event;
            event.functionName = clip.event;
            event.time = values.handOverSeconds;
            state.events.push_back(event);
        }
        // No condition, only an exit time of 1, which is the end of the clip in normalized time.
        // The clip plays through whole before the machine is idle again.
        auto& back = controller->AddTransition(clip.trigger, "Idle");
        back.hasExitTime = true;
        back.exitTime = 1.f;
        // The source name is left empty instead of naming Idle, and the clip's own trigger is the
        // one condition.
        controller->AddTransition("", clip.trigger)
            .conditions.push_back({engine::AnimatorConditionMode::If, clip.trigger});
    }
    return controller;
}

// What a machine controller is wired from: the machine, its station, its animator (none for a
// machine without clips) and its places from the data.
struct MachineWiring
{
    // Holds references, so it is valid only during the wiring call that AddMachineController
    // makes. A controller must take the pointers out of it and not keep the struct.
    GameObject& machine;
    TrackSystem& track;
    engine::Animator* animator;
    const Parts& p;
};

using MachineWire = void (*)(const MachineWiring&);

// A machine controller that runs with its station's belt and plays the machine's clips.
template <typename Controller> Controller* OnBelt(const MachineWiring& w)
{
    // Works for controllers whose fields are called _trackSystem and anim; a class with other
    // field names fails to compile here and is wired by hand in the table. The pointer is returned
    // so that an entry can go on to set its places.
    auto* controller = w.machine.AddComponent<Controller>();
    controller->_trackSystem = &w.track;
    controller->anim = w.animator;
    return controller;
}

// The controllers a machine kind may name in the data, each with its wiring.
const std::unordered_map<std::string_view, MachineWire>& MachineControllers()
{
    // Built on the first call and kept from then on. The keys are views of string literals, which
    // last for the whole program, and the lambdas capture nothing, which lets them convert to
    // plain function pointers. A new machine controller needs an entry here under the exact name
    // used in the data.
    static const std::unordered_map<std::string_view, MachineWire> table{
        {"CocoaShaker",
         [](const MachineWiring& w) { w.machine.AddComponent<CocoaShaker>()->anim = w.animator; }},
        {"Milker", [](const MachineWiring& w) { w.machine.AddComponent<Milker>(); }},
        {"CookieCrumblerController",
         [](const MachineWiring& w) {
             OnBelt<CookieCrumblerController>(w)->cookieCrumbleSpawnPoints =
                 w.p.Places("cookieCrumbleSpawnPoints");
         }},
        {"SprinkleCondimentOnRecipeController",
         [](const MachineWiring& w)
         {
             OnBelt<SprinkleCondimentOnRecipeController>(w)->condimentSpawnPoints =
                 w.p.Places("condimentSpawnPoints");
         }},
        {"ChiveCupController",
         [](const MachineWiring& w) {
             OnBelt<ChiveCupController>(w)->chivesOnSpoonSpawnPositions =
                 w.p.Places("chivesOnSpoonSpawnPositions");
         }},
        {"AvocadoBasketController",
         [](const MachineWiring& w)
         {
             // Wired by hand because its belt field is called trackSystem, without the underscore
             // that OnBelt expects.
             auto* c = w.machine.AddComponent<AvocadoBasketController>();
             c->trackSystem = &w.track;
             c->anim = w.animator;
             c->avocadoSlicePositions = w.p.Places("avocadoSlicePositions");
         }},
        {"ToasterController",
         [](const MachineWiring& w)
         {
             // Takes the belt but no animator. Its movement is described by places: in the toaster
             // and above it for each half, and the low position for the handle.
             auto* c = w.machine.AddComponent<ToasterController>();
             c->trackSystem = &w.track;
             c->bagelTopPosInToaster = w.p.Place("bagelTopPosInToaster");
             c->bagelBottomPosInToaster = w.p.Place("bagelBottomPosInToaster");
             c->bagelTopAboveToasterPos = w.p.Place("bagelTopAboveToasterPos");
             c->bagelBottomAboveToasterPos = w.p.Place("bagelBottomAboveToasterPos");
             c->handle = w.p.Place("handle");
             c->handleBottomPos = w.p.Place("handleBottomPos");
         }},
        {"GlazeBowlController",
         [](const MachineWiring& w)
         {
             // Gets the belt but no animator, so OnBelt, which sets both, is not used.
             auto* c = w.machine.AddComponent<GlazeBowlController>();
             c->_trackSystem = &w.track;
             c->donutTopPos1 = w.p.Place("donutTopPos1");
             c->donutTopPos2 = w.p.Place("donutTopPos2");
             c->donutInBowlPos1 = w.p.Place("donutInBowlPos1");
             c->donutInBowlPos2 = w.p.Place("donutInBowlPos2");
         }},
        {"IceMachineController",
         [](const MachineWiring& w)
         {
             // Not tied to the belt, and the machine's animator goes into doorAnimator.
             auto* c = w.machine.AddComponent<IceMachineController>();
             c->doorAnimator = w.animator;
             c->iceSpawnPoints = w.p.Places("iceSpawnPoints");
         }},
        {"IceTeaPitcherController", [](const MachineWiring& w)
         { w.machine.AddComponent<IceTeaPitcherController>()->_animator = w.animator; }},
        {"StrawDispenserController", [](const MachineWiring& w)
         { OnBelt<StrawDispenserController>(w)->strawSpawnPoint = w.p.One("strawSpawnPoint"); }},
        {"IceCoffeePumpController", [](const MachineWiring& w) { OnBelt<IceCoffeePumpController>(w); }},
        {"BlenderController",
         [](const MachineWiring& w)
         {
             // Gets its belt and animator from OnBelt, then the places for the items inside the
             // blender and the two heights of the cup.
             auto* c = OnBelt<BlenderController>(w);
             c->blendItemInBlenderPositions = w.p.Places("blendItemInBlenderPositions");
             c->cupUpPos = w.p.Place("cupUpPos");
             c->cupDownToFillPos = w.p.Place("cupDownToFillPos");
         }},
        {"CutterMachine", [](const MachineWiring& w) { w.machine.AddComponent<CutterMachine>(); }},
        {"iceCoffeeMilker", [](const MachineWiring& w) { w.machine.AddComponent<iceCoffeeMilker>(); }},
        {"SwirlingSplineMeshController",
         [](const MachineWiring& w)
         {
             // The animated object is passed as an object and its original position as a
             // transform, so these are two separate parts in the data.
             auto* c = w.machine.AddComponent<SwirlingSplineMeshController>();
             c->trackSystem = &w.track;
             c->animatedObjectContainer = w.p.One("animatedObjectContainer");
             c->originalPos = w.p.Place("originalPos");
         }},
    };
    return table;
}

// Adds the controller named `component` to a machine, with its places from the data (built even
// for a name without a wiring, which adds no controller).
void AddMachineController(const std::string& component, GameObject& machine, TrackSystem& track,
                          engine::Animator* animator, const CafeContent& content)
{
    // An empty list that outlives the call, so the conditional below can pick one of two lasting
    // lists by reference, without a copy or a special case for a component that has no parts.
    static const std::vector<PartRecord> none;
    const auto found = content.machines.parts.find(component);
    // The parts are looked up by the component's name, so a machine with several components gets a
    // set for each one.
    const Parts p(machine, found == content.machines.parts.end() ? none : found->second);
    if (const auto wire = MachineControllers().find(component); wire != MachineControllers().end())
        wire->second({machine, track, animator, p});
}

// Returns the machine switched off. BuildMachines switches it on when it comes without a buy
// button; otherwise it stays off and is handed to the button as the thing to unlock.
GameObject* BuildMachine(GameObject& parent, const MachineSlotRecord& record, TrackSystem& track,
                         const CafeContent& content)
{
    GameObject* machine = Child(record.machineType, parent);
    // Switched off before any component is added, so the machine is not active while only half
    // wired.
    machine->SetActive(false);
    machine->SetTag(record.tag);
    const Vector3& trigger = content.station.machineTrigger; // along, across, high
    auto* box = machine->AddComponent<engine::BoxCollider>();
    box->SetIsTrigger(true);
    // The data gives the trigger as along, across and high, while the box wants x across, y up and
    // z along the belt. A trigger of (2, 1, 3) becomes a size of (1, 3, 2), and the centre at half
    // the height, 1.5, puts its bottom at the machine's origin.
    box->SetSize(Vector3(trigger.y, trigger.z, trigger.x));
    box->SetCenter(Vector3(0.f, trigger.z / 2.f, 0.f));
    // A copy, so that a colour for this tag does not change the look shared by the other machines.
    LookRecord look = content.machines.look;
    if (const auto color = content.machines.colorsByTag.find(record.tag);
        color != content.machines.colorsByTag.end())
        look.color = color->second;
    // The model stands on the negative x side and the buy button on the positive one, with the
    // belt between them. With a button distance of 1, the model is at -0.7 and the button at 1.
    // The trigger box stays centred on the belt.
    Model(*machine, look, Vector3(-content.machines.buyButton.distanceFromBelt * 0.7f, 0.25f, 0.f));
    auto* identity = machine->AddComponent<Machine>();
    // A name the enum does not know becomes AlmondBowl, while the object's own name still shows
    // what the data said.
    identity->machineType =
        Machine::MachineTypeFromName(record.machineType).value_or(Machine::MachineType::AlmondBowl);
    identity->machineID = record.machineID;
    // Added whether or not the machine is unlocked yet, so this list also holds machines that are
    // switched off.
    track.stationMachines.emplace_back(identity);
    // Kinds are found by tag and not by machine type, so machines with the same tag share clips
    // and controllers. A tag without a kind leaves a machine with a model and trigger but no
    // controller.
    const auto kind = content.machines.kinds.find(record.tag);
    engine::Animator* animator = nullptr;
    if (kind != content.machines.kinds.end())
    {
        // The animator has to exist before the components are added, as their wiring copies the
        // pointer. Without clips it stays null and the controllers receive null.
        if (!kind->second.animations.empty())
        {
            animator = machine->AddComponent<engine::Animator>();
            animator->SetController(MachineAnimations(kind->second, content.machines));
            track.animsToSpeedUp.emplace_back(animator);
        }
        for (const std::string& component : kind->second.components)
            AddMachineController(component, *machine, track, animator, content);
    }
    return machine;
}

// Builds one buy button for either a machine or a cup spawner; cupSpawn tells the component which.
// The component sits on the holder and not on the object it unlocks, which is switched off until
// then. The money is one shared value, so the buttons that were passed the same pointer see the
// same balance.
UnlockableMachineController* BuildButton(GameObject& holder, GameObject* unlocks, const Vector3& at,
                                         bool cupSpawn, int machineID, const CafeContent& content,
                                         const std::shared_ptr<engine::SharedFloat>& money)
{
    const BuyButtonValues& values = content.machines.buyButton;
    auto* button = holder.AddComponent<UnlockableMachineController>();
    button->machineToUnlock = unlocks;
    button->money = money;
    button->isCupSpawn = cupSpawn;
    button->machineID = machineID;
    button->buttonWithCashColor = values.withCashColor;
    button->buttonNotEnoughCashColor = values.notEnoughCashColor;
    GameObject* buttonGO = Child("Button", holder, at);
    // Button and price popup are the same object, so switching one off also hides the other,
    // together with the pad and the label below it.
    button->buttonGO = buttonGO;
    button->pricePopUp = buttonGO;
    GameObject* pad = Child("Pad", *buttonGO);
    // The scale is put on the pad and not on the button object, so that it does not stretch the
    // cost label, which is a sibling of the pad.
    pad->transform()->SetLocalScale(values.look.scale);
    ApplyLook(*pad, values.look);
    button->m_unlockButtonCollider = pad->AddComponent<engine::BoxCollider>();
    // The face on the pad's top shows the button's colour (with or without the cash for it).
    GameObject* face = Child("Face", *pad, Vector3(0.f, 0.51f, 0.f));
    // A quarter turn about x lays the upright sprite flat on the pad. Its height of 0.51 is in the
    // pad's scaled space, a hair above the top of a mesh one unit high, so the two surfaces do not
    // flicker into each other.
    face->transform()->SetLocalEulerAngles(Vector3(90.f, 0.f, 0.f));
    face->transform()->SetLocalScale(Vector3(0.8f, 0.8f, 1.f));
    auto* image = face->AddComponent<engine::SpriteRenderer>();
    // One plain sprite without a texture, made on first use and shared by the buttons; the colour
    // is set on the renderer of each.
    static const std::shared_ptr<engine::Sprite> square =
        engine::Sprite::Create(nullptr, engine::Rect(0.f, 0.f, 100.f, 100.f));
    image->SetSprite(square);
    button->buttonImage = image;
    auto* tap = pad->AddComponent<SpriteButton>();
    tap->m_onClickCallback.Add(
        [button = engine::Ref(button)]
        {
            // The callback holds a Ref and not a bare pointer, and tests it at the tap, so a tap
            // that arrives after the button is gone does nothing.
            if (button) button->TryPurchaseMachine();
        });
    button->costText = WorldLabel(*buttonGO, "Cost", Vector3(0.f, 0.3f, 0.f));
    return button;
}
// An empty object that marks a place and a facing, both relative to the parent.
engine::Transform* CustomerPlace(const std::string& name, GameObject& parent,
                                 const CustomerPlaceRecord& place)
{
    GameObject* object = Child(name, parent, place.position);
    object->transform()->SetLocalEulerAngles(place.euler);
    return object->transform();
}

} // namespace

void FaceTheCamera::LateUpdate()
{
    // Without a main camera the label keeps the rotation it last had.
    const engine::Camera* camera = engine::Camera::main();
    if (!camera) return;
    // Bit for bit: a rotation that only compares equal could still turn the label a little.
    const auto same = [](const engine::Quaternion& a, const engine::Quaternion& b)
    { return std::memcmp(&a, &b, sizeof a) == 0; };
    engine::Transform* self = transform();
    const engine::Transform* parent = self->parent();
    const engine::Quaternion target = camera->transform()->rotation();
    // A label without a parent is compared against identity, so that the same test serves both
    // cases.
    const engine::Quaternion parentRotation = parent ? parent->rotation() : engine::Quaternion::identity();
    // Skips the work only if nothing that decides the result has changed: the parent itself, its
    // rotation, the camera's rotation and the label's own. The last one catches a turn made from
    // elsewhere, and m_turned keeps the first run from matching fields that were never filled.
    if (m_turned && parent == m_parent && same(target, m_cameraRotation) &&
        same(parentRotation, m_parentRotation) && same(self->localRotation(), m_localRotation))
        return;
    self->SetRotation(target);
    m_turned = true;
    m_parent = parent;
    m_cameraRotation = target;
    m_parentRotation = parentRotation;
    // Read back after the rotation was set and not computed here, since the transform derives the
    // local value itself. A value worked out separately could differ in its last bit, and the test
    // above would then fail in every frame.
    m_localRotation = self->localRotation();
}

// Adds a mesh, a renderer and a material of the object's own. The look's scale is left to the
// caller, because some callers put it on a child. An empty or unknown mesh name adds nothing and
// returns null.
engine::Renderer* ApplyLook(GameObject& object, const LookRecord& look)
{
    if (look.mesh.empty()) return nullptr;
    const auto type = engine::PrimitiveMesh::FromName(look.mesh);
    if (!type) return nullptr;
    object.AddComponent<engine::MeshFilter>()->SetMesh(engine::PrimitiveMesh::Create(*type));
    auto* renderer = object.AddComponent<engine::MeshRenderer>();
    auto material = std::make_shared<engine::Material>();
    material->SetColor(look.color);
    renderer->SetSharedMaterial(material);
    return renderer;
}

// Puts the look on a child so that its scale does not reach the object's collider or its other
// children. An empty mesh name makes no child at all, but an unknown one leaves a child without a
// renderer and returns null.
engine::Renderer* Model(GameObject& object, const LookRecord& look, const Vector3& at)
{
    if (look.mesh.empty()) return nullptr;
    GameObject* model = Child("Model", object, at);
    model->transform()->SetLocalScale(look.scale);
    return ApplyLook(*model, look);
}

// Builds the same objects as Parts but keeps no lookup, for decoration that no controller needs to
// find again.
void StaticParts(GameObject& parent, const std::vector<PartRecord>& parts)
{
    for (const PartRecord& record : parts)
    {
        GameObject* part = Child(record.name, parent, record.position);
        part->transform()->SetLocalEulerAngles(record.euler);
        part->transform()->SetLocalScale(record.look.scale);
        ApplyLook(*part, record.look);
        part->SetActive(record.active);
    }
}

engine::Text* WorldLabel(GameObject& parent, const std::string& name, const Vector3& at)
{
    // 160 x 60 canvas units at 200 per world unit: 0.8 x 0.3 in the world.
    constexpr float kUnitsPerWorldUnit = 200.f;
    // Holder and text get the same size, so the text box fills the canvas.
    const engine::Vector2 size(160.f, 60.f);
    GameObject* holder = Child(name, parent, at);
    // The rect transform is asked for before the size, scale and canvas are set, and the holder's
    // transform is fetched again afterwards instead of being kept from before.
    engine::RectTransform* area = engine::RectTransform::Require(holder);
    area->SetSizeDelta(size);
    // A scale of 1 / 200 = 0.005 turns canvas units into world units. It multiplies with the
    // parent's scale, so a label under a scaled object comes out larger or smaller than the size
    // above.
    holder->transform()->SetLocalScale(Vector3::one() / kUnitsPerWorldUnit);
    holder->AddComponent<engine::Canvas>()->SetRenderMode(engine::RenderMode::WorldSpace);
    holder->AddComponent<FaceTheCamera>();
    engine::RectTransform* rect = engine::RectTransform::Create("Text", holder->transform());
    rect->SetSizeDelta(size);
    auto* text = rect->gameObject()->AddComponent<engine::Text>();
    text->SetFontSize(44);
    text->SetAlignment(engine::TextAnchor::MiddleCenter);
    // Comes last, when the box size, font size and alignment it works with are already set.
    VTCore::PopupTemplateParts::FitToBox(*text);
    return text;
}

// Returns the line switched off, so that it does not run while its places are still missing. The
// caller has to enable it.
CustomerSystem* BuildCustomerLine(GameObject& root, const CustomerLineValues& values)
{
    auto* line = root.AddComponent<CustomerSystem>();
    line->SetEnabled(false);
    line->customerSpawnPos = CustomerPlace("Customer Spawn Pos", root, values.spawn);
    line->customerCornerPos = CustomerPlace("Customer Corner Pos", root, values.corner);
    // The order in the data is the order of the queue: index 0 is the first entry in the list and
    // is named Customer Line Pos 0.
    for (std::size_t i = 0; i < values.linePlaces.size(); ++i)
        line->customerLinePositions.emplace_back(
            CustomerPlace("Customer Line Pos " + std::to_string(i), root, values.linePlaces[i]));
    // Two different places: leavePos comes from the record's leavePos, and customerLeaveShopPos
    // from its exit.
    line->leavePos = CustomerPlace("Customer Leave Pos", root, values.leavePos);
    line->customerLeaveShopPos = CustomerPlace("Customer Leave Shop Pos", root, values.exit);
    return line;
}

GameObject* CustomerTemplate(GameObject& holder, const CustomerTemplateRecord& record)
{
    GameObject* customer = Child(record.name, holder);
    // Raising the body by its y scale sets its feet on the ground, which holds for a mesh two
    // units high. With a body scale of 0.6 the centre is at 0.6 and the top at 1.2; a head one
    // unit high and scaled to 0.4 then sits at 1.2 + 0.2 = 1.4.
    Model(*customer, record.body, Vector3(0.f, record.body.scale.y, 0.f));
    Model(*customer, record.head, Vector3(0.f, 2.f * record.body.scale.y + record.head.scale.y / 2.f, 0.f));
    auto* hands = customer->AddComponent<HoldCoffeePosController>();
    // One place per kind of dish, as children of the customer, so a dish held there moves along
    // with the walk.
    hands->hotCupPos = Child("Hot Cup Pos", *customer, record.hotCupPos)->transform();
    hands->iceCupPos = Child("Ice Cup Pos", *customer, record.iceCupPos)->transform();
    hands->bowlPos = Child("Bowl Pos", *customer, record.bowlPos)->transform();
    hands->platePos = Child("Plate Pos", *customer, record.platePos)->transform();
    auto animations = std::make_shared<engine::AnimatorController>();
    // The parameters carry the names CustomerController uses, so it can set them even though Idle
    // is the only state here. A walk or grab state added later can use them as they are.
    animations->AddParameter(CustomerController::WALKING, engine::AnimatorControllerParameterType::Bool);
    animations->AddParameter(CustomerController::GRAB, engine::AnimatorControllerParameterType::Trigger);
    animations->AddState("Idle", 1.f, true);
    auto* animator = customer->AddComponent<engine::Animator>();
    animator->SetController(animations);
    auto* controller = customer->AddComponent<CustomerController>();
    controller->holdCoffeePos = hands;
    controller->anim = animator;
    // Customers side by side idle out of step.
    customer->AddComponent<StartOnRandomFrame>();
    return customer;
}

// Gives a dish its body, collider, rigidbody, parts and controller, in that order, and returns the
// controller. A controller name without a template in the content yields a bare Recipe with none
// of the rest.
Recipe* BuildDish(GameObject& dish, const CafeContent& content, const StationTypeRecord& type)
{
    const auto found = content.dishes.find(type.dishController);
    if (found == content.dishes.end()) return dish.AddComponent<Recipe>();
    const DishTemplateRecord& record = found->second;
    // Raised by its y scale, as with a customer's body, so the dish's origin is at its foot. The
    // collider below is centred at half its height for the same reason: 1.2 high puts the centre
    // at 0.6.
    Model(dish, record.body, Vector3(0.f, record.body.scale.y, 0.f));
    auto* box = dish.AddComponent<engine::BoxCollider>();
    box->SetSize(record.collider);
    box->SetCenter(Vector3(0.f, record.collider.y / 2.f, 0.f));
    auto* body = dish.AddComponent<engine::Rigidbody>();
    // Kinematic and without gravity, so the dish goes where code moves it and does not fall off
    // the belt. The body must be added before the wiring, because WireSpill looks it up on the
    // dish.
    body->SetIsKinematic(true);
    body->SetUseGravity(false);
    const Parts parts(dish, record.parts);
    // The name picks the controller by exact match. A new dish needs both a template in the data
    // and a branch here; with the template alone it gets its look and parts but ends as the plain
    // Recipe at the bottom.
    if (type.dishController == "CoffeeCupController") return WireCoffeeCup(dish, parts, record);
    if (type.dishController == "HotChocolateController") return WireHotChocolate(dish, parts, content.swirl);
    if (type.dishController == "Bagel_Controller") return WireBagel(dish, parts, record, content.swirl);
    if (type.dishController == "DonutController") return WireDonut(dish, parts, content.swirl);
    // The two iced coffees add their own controller here and share one wiring function through
    // their common base.
    if (type.dishController == "FrapController")
        return WireIcedCoffee(*dish.AddComponent<FrapController>(), parts, record, content.swirl);
    if (type.dishController == "IcedCaramelLatteController")
        return WireIcedCoffee(*dish.AddComponent<IcedCaramelLatteController>(), parts, record, content.swirl);
    if (type.dishController == "MangoSmoothieController") return WireMango(dish, parts, content.swirl);
    if (type.dishController == "OrangeSmoothieController") return WireOrange(dish, parts);
    if (type.dishController == "PeanutButterSmoothieController") return WirePeanutButter(dish, parts);
    if (type.dishController == "ChocolateMilkshakeController")
        return WireMilkshake(dish, parts, content.swirl);
    if (type.dishController == "IcedPineappleTeaController") return WireIcedPineappleTea(dish, parts);
    if (type.dishController == "SmoothieBowlController") return WireSmoothieBowl(dish, parts, content.swirl);
    if (type.dishController == "IcedCreamSundaeController") return WireSundae(dish, parts, content.swirl);
    if (type.dishController == "BrownieController") return WireBrownie(dish, parts, record, content.swirl);
    if (type.dishController == "BubbleTeaController") return WireBubbleTea(dish, parts, record);
    if (type.dishController == "DalgonaCoffeeController") return WireDalgona(dish, parts, record);
    return dish.AddComponent<Recipe>();
}

// Places the station's machines along the loop, collects their buy buttons in order and then adds
// buttons for locked cup spawners. The spawners must already be in the HUD's list, with their
// active state set, before this is called.
void BuildMachines(GameObject& root, TrackSystem& track, TrackSystemInWorldHUD& hud, engine::Spline& loop,
                   const CafeContent& content, const StationTypeRecord& type,
                   const std::shared_ptr<engine::SharedFloat>& money)
{
    const float buttonDistance = content.machines.buyButton.distanceFromBelt;
    // Collected first with their order number, since the records may come in any order. The sort
    // looks only at that number, so two buttons with the same one have no fixed order between
    // them.
    std::vector<std::pair<int, UnlockableMachineController*>> buttons;
    for (const MachineSlotRecord& record : type.machines)
    {
        const double percent = content.station.slots.at(record.slot);
        const Vector3 position = loop.EvaluatePosition(percent);
        // Looking along the tangent puts z along the belt and x across it. The trigger box, the
        // model's offset and the button's distance all rely on these axes.
        const engine::Quaternion facing = engine::Quaternion::LookRotation(loop.EvaluateTangent(percent));
        // A record without a button number is a machine the station has from the start. It stands
        // directly under the root and is switched on once it is in place.
        if (!record.button)
        {
            GameObject* machine = BuildMachine(root, record, track, content);
            machine->transform()->SetLocalPosition(position);
            machine->transform()->SetLocalRotation(facing);
            machine->SetActive(true);
            continue;
        }
        // The holder carries place and facing, and the machine sits at its origin. It stays active
        // while the machine is off, so that the button can show and be tapped.
        GameObject* holder = Child("Unlock " + record.machineType, root, position);
        holder->transform()->SetLocalRotation(facing);
        GameObject* machine = BuildMachine(*holder, record, track, content);
        auto* button = BuildButton(*holder, machine, Vector3(buttonDistance, 0.05f, 0.f), false,
                                   record.machineID, content, money);
        // The number is read only here, past the check above that skips records without one.
        buttons.emplace_back(*record.button, button);
    }
    // Buttons are offered in the order the data numbers them.
    std::sort(buttons.begin(), buttons.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    // Runs after the sort, so the position in stationMachineUnlocks is the order in which the
    // buttons are offered.
    for (const auto& [order, button] : buttons)
        track.stationMachineUnlocks.emplace_back(button);

    // Starts at 1, so the first spawner never gets a button. An empty list is fine too, as the
    // loop then does not run.
    for (std::size_t i = 1; i < hud.cupSpawners.size(); ++i)
    {
        CoffeeCupSpawnPos* spawner = hud.cupSpawners[i].Get();
        // An active spawner is already in use and needs no button. Its state is read here, once,
        // so switching spawners on or off later does not change which ones have buttons.
        if (!spawner || spawner->gameObject()->activeSelf()) continue;
        // Takes the spawner's local position under the root, which matches the spawner's real
        // place when its parent shares the root's frame.
        GameObject* holder =
            Child("Unlock Cup Spawner " + std::to_string(i), root, spawner->transform()->localPosition());
        // The ID is the list's size before this button joins it, so IDs run without gaps over the
        // spawners offered, not over all spawners. Starting from an empty list, if spawner 1 is
        // active and 2 and 3 are not, they get IDs 0 and 1, while their holders are still named
        // after 2 and 3.
        hud.cupSpawnUnlocks.emplace_back(
            BuildButton(*holder, spawner->gameObject(), content.machines.buyButton.spawnerOffset, true,
                        static_cast<int>(hud.cupSpawnUnlocks.size()), content, money));
    }
}

} // namespace tazzaroll::app
