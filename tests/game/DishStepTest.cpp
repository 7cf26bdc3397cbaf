/*
 * Checks single steps of dish making: what a machine does to a dish, when it does it and what it
 * adds to the price. The fixture's station never runs, so a test sets the speed itself, builds a
 * dish and passes it to a machine through Enter(), or calls the machine's controller directly.
 * Prices come from the fixture's table 1, 2, 4, 8, 16, so a sum tells which steps paid. Timings
 * are tested from both sides: a step a little short of the due time, then one just past it. Dishes
 * of one test share the station, so its speed must be set before the step it is to govern.
 */
#include "DishFixture.h"
#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/rendering/Mesh.h"
#include "engine/rendering/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/storage/PreferenceStore.h"
#include "game/simulation/HotCupDishes.h"
#include "game/simulation/Machine.h"
#include "game/simulation/MachineControllers.h"
#include "game/simulation/PlateDishes.h"
#include "game/simulation/TrackSystem.h"
#include "support/EngineTest.h"

#include <gtest/gtest.h>

#include <memory>

namespace gametest
{
namespace
{
using namespace Tazzaroll;
using engine::GameObject;
using engine::Vector3;

class DishStepTest : public DishFixture
{
};

TEST_F(DishStepTest, MachineLevelKeyAndStoredLevel)
{
    EXPECT_EQ(Machine::LevelKey(0, 0, Machine::MachineType::Blender),
              "Machine Level_Track 0_ Level 0_Blender");
    EXPECT_EQ(static_cast<int>(Machine::MachineType::OrangeJuice), 50);
    EXPECT_EQ(Machine::NameOf(Machine::MachineType::Toaster), "Toaster");
    const struct
    {
        std::optional<int> stored;
        int level;
    } cases[] = {{std::nullopt, 0}, {3, 3}};
    for (const auto& c : cases)
    {
        const std::string key = Machine::LevelKey(0, 0, Machine::MachineType::Blender);
        // The previous case may have left a level under the same key, so each case starts without
        // one.
        Engine().Prefs().DeleteKey(key);
        if (c.stored) Engine().Prefs().SetInt(key, *c.stored);
        GameObject* object = GameObject::Create("Blender");
        auto* machine = object->AddComponent<Machine>();
        // The type is set before the first frame, because the stored level is looked up then and
        // the key contains the type's name.
        machine->machineType = Machine::MachineType::Blender;
        Step();
        EXPECT_EQ(machine->currentMachineLevel, c.level);
        // Reading a level that is not stored gives 0 and must not create the key.
        EXPECT_EQ(Engine().Prefs().HasKey(key), c.stored.has_value());
    }
}

// A fill takes 2 s / speed, so speed 0.5 needs 4 s. Holding the belt halves it to 1 s at speed 1,
// and a boost cuts it to 0.2 s even while the belt is held.
TEST_F(DishStepTest, CoffeeFillLastsByBeltState)
{
    const struct
    {
        bool boosted;
        bool held;
        float speed;
        float seconds;
    } cases[] = {
        {false, false, 1.f, 2.f}, {false, true, 1.f, 1.f},   {true, true, 1.f, 0.2f},
        {false, false, 2.f, 1.f}, {false, false, 0.5f, 4.f},
    };
    for (const auto& c : cases)
    {
        track->rvSpeedBoosted = c.boosted;
        track->speedingTrackUp = c.held;
        track->currentTrackSpeed = c.speed;
        auto& cup = Coffee();
        Enter(cup, *MachineWith("FillWithCoffee"));
        // The price, entry 0 of the table, is paid on entry and does not wait for the fill.
        EXPECT_FLOAT_EQ(cup.price, 1.f);
        // The liquid starts at height 0.1 and grows to 1, so halfway through it must still be
        // short. The two extra frames below allow for rounding to whole frames.
        StepSeconds(c.seconds * 0.5f, DT);
        EXPECT_LT(cup.liquid->transform()->localScale().y, 0.99f) << c.seconds;
        StepSeconds(c.seconds * 0.5f + 2 * DT, DT);
        EXPECT_NEAR(cup.liquid->transform()->localScale().y, 1.f, 1e-4f) << c.seconds;
    }
}

TEST_F(DishStepTest, LidderFinishesAtEntryAndPricesLater)
{
    for (const float speed : {1.f, 2.f})
    {
        track->currentTrackSpeed = speed;
        auto& cup = Coffee();
        Enter(cup, *MachineWith("Lidder", 1));
        EXPECT_TRUE(cup.recipeDone);
        EXPECT_FLOAT_EQ(cup.price, 0.f);
        // The lid's price falls due 0.4 s / speed after entry, 0.2 s at speed 2. This stops two
        // frames early, and the next step reaches it.
        StepSeconds(0.4 / speed - 2 * DT, DT);
        EXPECT_FLOAT_EQ(cup.price, 0.f);
        StepSeconds(2 * DT, DT);
        // Entry 3 at machine level 1: 8 + 8 × 1.
        EXPECT_FLOAT_EQ(cup.price, 16.f);
        EXPECT_FALSE(cup.lid->activeSelf());
        // The lid itself appears 0.04 s / speed after the price, so the two must be checked apart.
        StepSeconds(0.04 / speed + DT, DT);
        EXPECT_TRUE(cup.lid->activeSelf());
    }
}

TEST_F(DishStepTest, CocoaDustsOnlyMilkFoam)
{
    for (const bool milk : {false, true})
    {
        auto& cup = Coffee();
        cup.cocoaOnFoam = nullptr;
        // The dust starts hidden, so finding it active later shows that the shaker turned it on.
        GameObject* dust = Part(*cup.gameObject(), "cocoaOnFoam", false);
        dust->AddComponent<engine::MeshRenderer>();
        cup.cocoaOnFoam = dust->GetComponent<engine::MeshRenderer>();
        // Milk has to come before the cocoa, since the shaker looks for milk foam already in the
        // cup. Without it the shaker still pays its 4 but leaves the dust hidden; with it the
        // price is 16 + 4 = 20.
        if (milk) Enter(cup, *MachineWith("Milker"));
        Enter(cup, *MachineWith("CocoaShaker"));
        StepSeconds(0.25, DT);
        EXPECT_EQ(dust->activeSelf(), milk);
        EXPECT_FLOAT_EQ(cup.price, milk ? 16.f + 4.f : 4.f);
    }
}

TEST_F(DishStepTest, ReusedCoffeeShowsNothingOfItsLastUse)
{
    auto& cup = Coffee();
    Enter(cup, *MachineWith("FillWithCoffee"));
    Enter(cup, *MachineWith("Milker"));
    Enter(cup, *MachineWith("Lidder"));
    // Long enough for the 2 s fill, the longest of the three steps here, so the cup is in its
    // finished state before it is reused.
    StepSeconds(3.0, DT);
    ASSERT_TRUE(cup.lid->activeSelf());
    // Turning the object off and on is what a reused dish goes through, and it has to bring back
    // the starting state: liquid at 0.1 and small foam at 0.2, the sizes Coffee() gave them.
    cup.gameObject()->SetActive(false);
    cup.gameObject()->SetActive(true);
    EXPECT_FALSE(cup.recipeDone);
    EXPECT_FALSE(cup.addedMilk);
    EXPECT_FALSE(cup.lid->activeSelf());
    EXPECT_FALSE(cup.foamSmall->activeSelf());
    EXPECT_FLOAT_EQ(cup.liquid->transform()->localScale().y, 0.1f);
    EXPECT_FLOAT_EQ(cup.foamSmall->transform()->localScale().x, 0.2f);
}

TEST_F(DishStepTest, HotChocolateIsDoneAfterItsFill)
{
    auto& cup = MakeDish<HotChocolateController>();
    cup.liquid = Part(*cup.gameObject(), "liquid");
    cup.steam = Part(*cup.gameObject(), "steam", false);
    cup.gameObject()->SetActive(true);
    // The milker pays entry 1 and leaves the drink unfinished. The fill pays entry 0 and finishes
    // it on entry, with no time stepped in between.
    Enter(cup, *MachineWith("IceCoffeeMilker"));
    EXPECT_FALSE(cup.recipeDone);
    Enter(cup, *MachineWith("FillWithCoffee"));
    EXPECT_TRUE(cup.recipeDone);
    EXPECT_TRUE(cup.steam->activeSelf());
    EXPECT_FLOAT_EQ(cup.price, 2.f + 1.f);
}

TEST_F(DishStepTest, PlateStepsRunOnceAndOnTime)
{
    track->currentTrackSpeed = 2.f;
    auto& bagel = MakeDish<Bagel_Controller>();
    bagel.gameObject()->SetActive(true);
    GameObject* cutter = MachineWith("BagelCutter");
    // The bagel enters the same cutter twice, and the second entry must neither add a price nor
    // restart the wait.
    Enter(bagel, *cutter);
    Enter(bagel, *cutter);
    // The cut prices 2 / speed later, once.
    StepSeconds(0.9, DT);
    // At speed 2 the cut is due at 1 s: nothing is paid at 0.9 s, and 1 is paid by 1.1 s.
    EXPECT_FLOAT_EQ(bagel.price, 0.f);
    StepSeconds(0.2, DT);
    EXPECT_FLOAT_EQ(bagel.price, 1.f);
    StepSeconds(2.0, DT);
    EXPECT_FLOAT_EQ(bagel.price, 1.f);
    // Cream cheese waits 0.3 s whatever the speed.
    Enter(bagel, *MachineWith("CreamCheeseCup"));
    StepSeconds(0.25, DT);
    EXPECT_FLOAT_EQ(bagel.price, 1.f);
    StepSeconds(0.1, DT);
    // The cut's 1 plus entry 2 of the table, 4.
    EXPECT_FLOAT_EQ(bagel.price, 5.f);

    auto& donut = MakeDish<DonutController>();
    donut.gameObject()->SetActive(true);
    Enter(donut, *MachineWith("CreamCheeseCup"));
    // Frosting waits 0.3 / speed.
    StepSeconds(0.14, DT);
    EXPECT_FLOAT_EQ(donut.price, 0.f);
    StepSeconds(0.03, DT);
    // At speed 2 the frosting is due at 0.15 s, between the two checks, and pays entry 1. The same
    // machine pays the bagel 4, so the price depends on the dish as well.
    EXPECT_FLOAT_EQ(donut.price, 2.f);
    Enter(donut, *MachineWith("CreamCheeseCup"));
    StepSeconds(0.5, DT);
    EXPECT_FLOAT_EQ(donut.price, 2.f);
}

TEST_F(DishStepTest, DonutIsDoneByTimeOnTheBelt)
{
    track->currentTrackSpeed = 2.f;
    auto& donut = MakeDish<DonutController>();
    donut.gameObject()->SetActive(true);
    // The wait runs from this call and no machine is entered. At speed 2 the donut is done between
    // 1.7 s and 1.77 s later.
    donut.TakeCup();
    StepSeconds(1.7, DT);
    EXPECT_FALSE(donut.recipeDone);
    StepSeconds(0.07, DT);
    EXPECT_TRUE(donut.recipeDone);
}

TEST_F(DishStepTest, CondimentsWrapAroundTheSpawnPoints)
{
    GameObject* machine = MachineWith("BubbleTeaBowl");
    auto* sprinkler = machine->AddComponent<SprinkleCondimentOnRecipeController>();
    for (int k = 0; k < 3; ++k)
    {
        GameObject* point = GameObject::Create("Point", machine->transform());
        point->transform()->SetPosition(Vector3(10.f + k, 5.f, 0.f));
        sprinkler->condimentSpawnPoints.emplace_back(point->transform());
    }
    auto& dish = MakeDish<Recipe>();
    dish.gameObject()->SetActive(true);
    ObjectList objects;
    // Five objects share three points: objects 0 to 4 start at x 10, 11, 12, 10 and 11.
    for (int j = 0; j < 5; ++j)
        objects.emplace_back(Part(*dish.gameObject(), "Boba", false));
    sprinkler->AddCondiment(&dish, objects);
    sprinkler->SendCondimentsToRecipe();
    // No time has passed since the hand-over, so the objects must be shown and placed at their
    // points within the call itself.
    for (int j = 0; j < 5; ++j)
    {
        EXPECT_TRUE(objects[j]->activeSelf());
        EXPECT_FLOAT_EQ(objects[j]->transform()->position().x, 10.f + j % 3) << j;
    }
    ASSERT_EQ(sprinkler->recipesInQueue.size(), 1u);
    StepSeconds(0.4, DT);
    // The dish leaves the queue when its first object lands.
    EXPECT_TRUE(sprinkler->recipesInQueue.empty());
    EXPECT_FLOAT_EQ(objects[3]->transform()->localPosition().x, 0.f);
}

// A dish none of whose condiments can land leaves the queue at once, so that the dish behind it
// is served by the next hand-over.
TEST_F(DishStepTest, ADishWhoseCondimentsCannotLandDoesNotHoldUpTheNext)
{
    struct Case
    {
        const char* label;
        int points;
        bool firstObjectGone;
        bool allObjectsGone;
    };
    // With no points nothing can fly. With the first object gone, the second one has to report the
    // landing; with both gone, nobody can.
    for (const Case& c : {Case{"no points", 0, false, false}, Case{"first object gone", 2, true, false},
                          Case{"every object gone", 2, true, true}})
    {
        SCOPED_TRACE(c.label);
        GameObject* machine = MachineWith("BubbleTeaBowl");
        auto* sprinkler = machine->AddComponent<SprinkleCondimentOnRecipeController>();
        for (int k = 0; k < c.points; ++k)
            sprinkler->condimentSpawnPoints.emplace_back(
                GameObject::Create("Point", machine->transform())->transform());
        auto& first = MakeDish<Recipe>();
        auto& second = MakeDish<Recipe>();
        ObjectList firstObjects{Part(*first.gameObject(), "Boba", false),
                                Part(*first.gameObject(), "Boba", false)};
        GameObject* served = Part(*second.gameObject(), "Boba", false);
        sprinkler->AddCondiment(&first, firstObjects);
        sprinkler->AddCondiment(&second, ObjectList{served});
        // The objects are destroyed while their dish is already queued, so the hand-over meets
        // references to things that no longer exist.
        if (c.firstObjectGone) engine::DestroyImmediate(firstObjects[0].Get());
        if (c.allObjectsGone) engine::DestroyImmediate(firstObjects[1].Get());
        sprinkler->SendCondimentsToRecipe();
        StepSeconds(0.4, DT);
        // One hand-over serves one dish: the first has left, and the second still waits for the
        // next call.
        ASSERT_EQ(sprinkler->recipesInQueue.size(), 1u);
        EXPECT_EQ(sprinkler->recipesInQueue.front().Get(), &second);
        sprinkler->SendCondimentsToRecipe();
        StepSeconds(0.4, DT);
        EXPECT_TRUE(sprinkler->recipesInQueue.empty());
        // Without points the second dish leaves the queue too, but its object is never shown.
        EXPECT_EQ(served->activeSelf(), c.points > 0);
    }
}

TEST_F(DishStepTest, MilkWhileShootingDoesNothing)
{
    for (const float speed : {2.f, 0.5f})
    {
        track->currentTrackSpeed = speed;
        GameObject* machine = MachineWith("Milker");
        auto* milker = machine->AddComponent<Milker>();
        milker->_trackSystem = track;
        milker->Milk();
        // The second call comes while the first shot runs and must not lengthen it. A shot lasts
        // 0.5 s / speed: 0.25 s at speed 2 and 1 s at speed 0.5.
        milker->Milk();
        EXPECT_TRUE(milker->milkShootCR);
        StepSeconds(0.5 / speed - 2 * DT, DT);
        EXPECT_TRUE(milker->milkShootCR);
        StepSeconds(3 * DT, DT);
        EXPECT_FALSE(milker->milkShootCR);
    }
}

TEST_F(DishStepTest, AvocadoEventForAnInactiveBagelDropsIt)
{
    GameObject* machine = MachineWith("AvocadoBasket");
    auto* basket = machine->AddComponent<AvocadoBasketController>();
    basket->avocadoSlicePositions.emplace_back(GameObject::Create("Slot", machine->transform())->transform());
    // MakeDish leaves the bagel inactive, and here it stays so: the slicing event must take it off
    // the basket's list without showing its slice.
    auto& bagel = MakeDish<Bagel_Controller>();
    GameObject* slice = Part(*bagel.gameObject(), "Slice", false);
    bagel.avocadoSlices.emplace_back(slice);
    basket->StartCutAvocado(&bagel);
    basket->SpawnAvocadoSlices();
    EXPECT_TRUE(basket->_bagelControllers.empty());
    EXPECT_FALSE(slice->activeSelf());
}

TEST_F(DishStepTest, SpoonHandOverUsesOnePointPerObject)
{
    PlaceList points;
    ObjectList objects;
    for (int j = 0; j < 4; ++j)
    {
        GameObject* point = GameObject::Create("Point");
        point->transform()->SetPosition(Vector3(0.f, 3.f, static_cast<float>(j)));
        points.emplace_back(point->transform());
        objects.emplace_back(GameObject::Create("Crumb"));
    }
    bool landed = false;
    // The callback writes to a local by reference, so that local must live until the objects have
    // landed.
    SpoonHandOver(objects, points, 2.f, [&] { landed = true; });
    // Object 3 starts at point 3 as soon as the call returns; a single shared point would put the
    // objects at the same z.
    EXPECT_FLOAT_EQ(objects[3]->transform()->position().z, 3.f);
    StepSeconds(0.05, DT);
    // The landing falls between 0.05 s and 0.12 s after the call.
    EXPECT_FALSE(landed);
    StepSeconds(0.07, DT);
    EXPECT_TRUE(landed);
}

// A spoon whose dish has nothing that can land is done at once; otherwise the first object that
// moves tells when.
TEST_F(DishStepTest, ASpoonWithNothingToLandIsDoneAtOnce)
{
    GameObject* point = GameObject::Create("Point");
    struct Case
    {
        const char* label;
        PlaceList points;
        bool firstGone;
        bool landsAtOnce;
    };
    // In the last case just the first object is destroyed. The second has no point, as there is
    // one point for two objects, so again nothing can move.
    const Case cases[] = {{"no points", {}, false, true},
                          {"first object gone", {point->transform(), point->transform()}, true, false},
                          {"every object gone", {point->transform()}, true, true}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.label);
        ObjectList objects{GameObject::Create("Crumb"), GameObject::Create("Crumb")};
        if (c.firstGone) engine::DestroyImmediate(objects[0].Get());
        int landed = 0;
        SpoonHandOver(objects, c.points, 2.f, [&] { ++landed; });
        // When nothing can land, the callback runs inside the call itself, before any time is
        // stepped.
        EXPECT_EQ(landed, c.landsAtOnce ? 1 : 0);
        StepSeconds(0.2, DT);
        // The count must end at exactly 1: a callback already made at once must not come again
        // after the flight time.
        EXPECT_EQ(landed, 1);
    }
}

} // namespace
} // namespace gametest

namespace gametest
{
namespace
{

TEST_F(DishStepTest, SwirlMeshGrowsThenKeepsItsShape)
{
    auto* generator = engine::GameObject::Create("Ice Cream")->AddComponent<Tazzaroll::IceCreamGenerator>();
    // The mesh is there after the component's first frame, so it is checked after this step.
    Step();
    ASSERT_NE(generator->mesh, nullptr);
    // 121 vertices form a grid of 11 × 11. Its 10 × 10 cells take two triangles of three indices
    // each, which makes 600.
    EXPECT_EQ(generator->mesh->vertexCount(), 121);
    EXPECT_EQ(generator->triangles.size(), 600u);
    // The first cell: 11 is the vertex one row on from 0, so the triangles 0, 11, 1 and 11, 12, 1
    // share the edge from 11 to 1.
    EXPECT_EQ(std::vector<int>(generator->triangles.begin(), generator->triangles.begin() + 6),
              (std::vector<int>{0, 11, 1, 11, 12, 1}));
    StepSeconds(2.5, DT);
    // A copy, not a reference, or the comparison after the next half second would compare the list
    // with itself.
    const auto last = generator->vertices;
    EXPECT_GE(generator->generateTimer, generator->generateTime);
    StepSeconds(0.5, DT);
    EXPECT_EQ(generator->vertices, last);
}

} // namespace
} // namespace gametest

namespace gametest
{
namespace
{

TEST_F(DishStepTest, BlenderSendsItemsItHasNoPlaceForToItsFirst)
{
    GameObject* machine = MachineWith("Blender");
    auto* blender = machine->AddComponent<BlenderController>();
    blender->_trackSystem = track;
    for (int k = 0; k < 3; ++k)
    {
        GameObject* place = GameObject::Create("Place", machine->transform());
        place->transform()->SetPosition(Vector3(0.f, 2.f, static_cast<float>(k)));
        blender->blendItemInBlenderPositions.emplace_back(place->transform());
    }
    GameObject* dish = GameObject::Create("Dish");
    GameObject* cup = GameObject::Create("Cup", dish->transform());
    ObjectList items;
    // Four items for three places: item 3 has none of its own and flies to the first, at z 0,
    // while item 2 keeps the third, at z 2.
    for (int i = 0; i < 4; ++i)
        items.emplace_back(GameObject::Create("Fruit", dish->transform()));
    // The null arguments leave out the dish and the last three parts, so the blending has to run
    // through without them.
    blender->Blend(nullptr, items, cup->transform(), nullptr, nullptr, nullptr);
    // The cup rises for 0.3 s, then the items fly in for 0.3 s.
    StepSeconds(0.65, DT);
    EXPECT_NEAR(items[3]->transform()->position().z, 0.f, 1e-3f);
    EXPECT_NEAR(items[2]->transform()->position().z, 2.f, 1e-3f);
    // Enough for the whole blending. The items and the cup were moved out for it and must be
    // children of the dish again, or the dish would lose them when it moves on.
    StepSeconds(3.0, DT);
    // Blended: the items are back in the dish, hidden, and the cup is back in its place.
    EXPECT_FALSE(items[3]->activeSelf());
    EXPECT_EQ(items[3]->transform()->parent(), dish->transform());
    EXPECT_EQ(cup->transform()->parent(), dish->transform());
}

} // namespace
} // namespace gametest

namespace gametest
{
namespace
{

// The first 0.1 s is the same at any speed; the later parts of 0.2, 0.3 and 0.2 s are divided by
// it. Done is therefore at 0.8 s at speed 1, 0.45 s at speed 2 and 1.5 s at speed 0.5.
TEST_F(DishStepTest, ToastingStartsAfterAFixedTenthOfASecond)
{
    const struct
    {
        float speed;
        double done;
    } cases[] = {{1.f, 0.1 + 0.2 + 0.3 + 0.2}, {2.f, 0.1 + 0.1 + 0.15 + 0.1}, {0.5f, 0.1 + 0.4 + 0.6 + 0.4}};
    for (const auto& c : cases)
    {
        track->currentTrackSpeed = c.speed;
        GameObject* machine = MachineWith("Toaster");
        auto* toaster = machine->AddComponent<ToasterController>();
        toaster->trackSystem = track;
        // Walks over the addresses of the four place fields, so that each one gets an object of
        // its own.
        for (auto* place : {&toaster->bagelTopPosInToaster, &toaster->bagelBottomPosInToaster,
                            &toaster->bagelTopAboveToasterPos, &toaster->bagelBottomAboveToasterPos})
            *place = GameObject::Create("Place", machine->transform())->transform();
        // Raised to y 1 while the other places stay at 0, so any rise of the bagel's top half
        // shows that it has left for the toaster.
        toaster->bagelTopAboveToasterPos->SetPosition(Vector3(0.f, 1.f, 0.f));
        auto& bagel = MakeDish<Bagel_Controller>();
        bagel.bagelTop = Part(*bagel.gameObject(), "Top")->transform();
        bagel.bagelBottom = Part(*bagel.gameObject(), "Bottom")->transform();
        bagel.gameObject()->SetActive(true);
        toaster->SendBagelToToaster(&bagel);
        StepSeconds(0.1 - 2 * DT, DT);
        EXPECT_FLOAT_EQ(bagel.bagelTop->position().y, 0.f) << c.speed;
        // Together with the step above this ends two frames before the bagel is due. The three
        // frames that follow end one frame past it.
        StepSeconds(c.done - 0.1, DT);
        EXPECT_FALSE(bagel.recipeDone) << c.speed;
        StepSeconds(3 * DT, DT);
        EXPECT_TRUE(bagel.recipeDone) << c.speed;
    }
}

} // namespace
} // namespace gametest
