#include "DishFixture.h"
#include "engine/rendering/Material.h"
#include "engine/rendering/MeshRenderer.h"
#include "game/simulation/BlendedDrinkDishes.h"

#include <gtest/gtest.h>

namespace gametest
{
namespace
{

// The blended drinks and the iced tea on a station that does not run; each price entry is a
// power of two, so a price tells which steps added.
class BlendedDrinkTest : public SevenStepDishFixture
{
protected:
    engine::Renderer* Fill(GameObject& dish)
    {
        GameObject* fill = Part(dish, "Fill", false, {1.f, 0.1f, 1.f});
        fill->transform()->SetLocalPosition(Vector3(0.1f, 0.2f, 0.3f));
        auto* renderer = fill->AddComponent<engine::MeshRenderer>();
        renderer->SetSharedMaterial(std::make_shared<engine::Material>());
        return renderer;
    }

    static float Height(const engine::Ref<engine::Renderer>& fill)
    {
        return fill->transform()->localScale().y;
    }

    template <typename Dish> Dish& Ready(Dish& dish)
    {
        dish.gameObject()->SetActive(true);
        Step();
        return dish;
    }
};

// The ice fills the peanut-butter smoothie to the brim only when the banana came first.
TEST_F(BlendedDrinkTest, PeanutButterIceFillsByTheBanana)
{
    for (const bool bananaFirst : {true, false})
    {
        auto& drink = MakeDish<PeanutButterSmoothieController>();
        GameObject& o = *drink.gameObject();
        drink.coffeeFill = Fill(o);
        drink.liquidThreeQuarters = Marker(o, "liquidThreeQuarters", 0.75f);
        drink.liquidFull = Marker(o, "liquidFull", 1.f);
        Ready(drink);
        if (bananaFirst) Enter(drink, *MachineWith("BananaStation"));
        Enter(drink, *MachineWith("IceMachine"));
        StepSeconds(0.6, DT);
        EXPECT_NEAR(Height(drink.coffeeFill), bananaFirst ? 1.f : 0.75f, 1e-4f) << bananaFirst;
        // The ice has no step flag: a second pass adds its price again.
        Enter(drink, *MachineWith("IceMachine"));
        EXPECT_FLOAT_EQ(drink.price, (bananaFirst ? 64.f : 0.f) + 2 * 32.f) << bananaFirst;
        // Only the lid finishes it; the blender does not.
        Enter(drink, *MachineWith("Blender"));
        EXPECT_FALSE(drink.recipeDone);
    }
}

// The fudge waits 0.3 s, or 0.15 s while the belt is held, and the straw's price 0.5 s, at any
// belt speed.
TEST_F(BlendedDrinkTest, MilkshakeFudgeAndStrawRunInPlainSeconds)
{
    const struct
    {
        bool held;
        float speed;
        double fudge;
    } cases[] = {{false, 1.f, 0.3}, {false, 2.f, 0.3}, {true, 2.f, 0.15}, {true, 0.5f, 0.15}};
    for (const auto& c : cases)
    {
        track->currentTrackSpeed = c.speed;
        track->speedingTrackUp = c.held;
        auto& drink = MakeDish<ChocolateMilkshakeController>();
        drink.coffeeFill = Fill(*drink.gameObject());
        Ready(drink);
        Enter(drink, *MachineWith("Hot Fudge", 1));
        Enter(drink, *MachineWith("StrawDispenser"));
        StepSeconds(c.fudge - 2 * DT, DT);
        EXPECT_FLOAT_EQ(drink.price, 0.f) << c.held << " " << c.speed;
        EXPECT_FALSE(drink.coffeeFill->gameObject()->activeSelf());
        StepSeconds(3 * DT, DT);
        // Entry 0 at the fudge warmer's level 1.
        EXPECT_FLOAT_EQ(drink.price, 2.f) << c.held << " " << c.speed;
        EXPECT_TRUE(drink.coffeeFill->gameObject()->activeSelf());
        StepSeconds(0.5 - c.fudge - 2 * DT, DT);
        EXPECT_FLOAT_EQ(drink.price, 2.f) << c.held << " " << c.speed;
        StepSeconds(3 * DT, DT);
        EXPECT_FLOAT_EQ(drink.price, 2.f + 4.f) << c.held << " " << c.speed;
    }
}

// The blender finishes a mango or orange smoothie at once; the iced tea is done at its pitcher.
TEST_F(BlendedDrinkTest, WhatFinishesEachDrink)
{
    auto& mango = Ready(MakeDish<MangoSmoothieController>());
    auto& orange = Ready(MakeDish<OrangeSmoothieController>());
    auto& milkshake = Ready(MakeDish<ChocolateMilkshakeController>());
    auto& tea = Ready(MakeDish<IcedPineappleTeaController>());
    GameObject* blender = MachineWith("Blender");
    for (Recipe* dish : std::initializer_list<Recipe*>{&mango, &orange, &milkshake})
    {
        Enter(*dish, *blender);
        EXPECT_TRUE(dish->recipeDone);
    }
    EXPECT_FLOAT_EQ(mango.price, 2.f);
    EXPECT_FLOAT_EQ(orange.price, 4.f);
    Enter(tea, *MachineWith("IceTeaPitcher"));
    EXPECT_TRUE(tea.recipeDone);
    // Its price comes with the tea, 0.2 / speed later.
    EXPECT_FLOAT_EQ(tea.price, 0.f);
    StepSeconds(0.2 + 2 * DT, DT);
    EXPECT_FLOAT_EQ(tea.price, 1.f);
}

// The unflagged steps repeat on every entry, price included; the flagged ones run once per use.
TEST_F(BlendedDrinkTest, UnflaggedStepsRepeat)
{
    auto& mango = Ready(MakeDish<MangoSmoothieController>());
    auto& orange = Ready(MakeDish<OrangeSmoothieController>());
    for (int lap = 0; lap < 2; ++lap)
    {
        Enter(mango, *MachineWith("Syrup"));
        Enter(mango, *MachineWith("IceMachine"));
        Enter(orange, *MachineWith("Juicer"));
        Enter(orange, *MachineWith("IceMachine"));
        StepSeconds(1.0, DT);
    }
    EXPECT_FLOAT_EQ(mango.price, 2 * 16.f + 8.f);
    EXPECT_FLOAT_EQ(orange.price, 2 * 1.f + 2.f);
}

// After a reset the mango and orange fills stand at z = 0; the others return to their full
// recorded position.
TEST_F(BlendedDrinkTest, ResetFillsAndToppings)
{
    auto& mango = MakeDish<MangoSmoothieController>();
    mango.liquidFill = Fill(*mango.gameObject());
    auto& orange = MakeDish<OrangeSmoothieController>();
    orange.liquidFill = Fill(*orange.gameObject());
    orange.orangeSlice = Part(*orange.gameObject(), "orangeSlice", false);
    orange.strawberries.emplace_back(Part(*orange.gameObject(), "strawberry", false));
    auto& shake = MakeDish<ChocolateMilkshakeController>();
    shake.coffeeFill = Fill(*shake.gameObject());
    shake.iceCreamScoop = Part(*shake.gameObject(), "iceCreamScoop", false);
    for (Recipe* dish : std::initializer_list<Recipe*>{&mango, &orange, &shake})
    {
        Ready(*dish);
        dish->gameObject()->SetActive(false);
    }
    for (auto* fill : {mango.liquidFill.Get(), orange.liquidFill.Get()})
    {
        EXPECT_FLOAT_EQ(fill->transform()->localPosition().z, 0.f);
        EXPECT_FLOAT_EQ(fill->transform()->localPosition().y, 0.2f);
    }
    EXPECT_FLOAT_EQ(shake.coffeeFill->transform()->localPosition().z, 0.3f);
    // Toppings the blender may leave shown are hidden too.
    orange.orangeSlice->SetActive(true);
    orange.strawberries[0]->SetActive(true);
    shake.iceCreamScoop->SetActive(true);
    orange.gameObject()->SetActive(true);
    shake.gameObject()->SetActive(true);
    orange.gameObject()->SetActive(false);
    shake.gameObject()->SetActive(false);
    EXPECT_FALSE(orange.orangeSlice->activeSelf());
    EXPECT_FALSE(orange.strawberries[0]->activeSelf());
    EXPECT_FALSE(shake.iceCreamScoop->activeSelf());
}

} // namespace
} // namespace gametest
