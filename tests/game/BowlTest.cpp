#include "DishFixture.h"
#include "engine/packages/splines/SplineMesh.h"
#include "game/simulation/BowlDishes.h"
#include "game/simulation/DishCosmetics.h"
#include "game/simulation/MachineControllers.h"

#include <gtest/gtest.h>

namespace gametest
{
namespace
{

// The bowls and desserts on a station that does not run; each price entry is a power of two.
class BowlTest : public SevenStepDishFixture
{
protected:
    template <typename Dish> Dish& Ready(Dish& dish)
    {
        dish.gameObject()->SetActive(true);
        Step();
        return dish;
    }

    GameObject* Sprinkler(const char* tag)
    {
        GameObject* machine = MachineWith(tag);
        machine->AddComponent<SprinkleCondimentOnRecipeController>();
        return machine;
    }

    // The objects the condiment machine was handed last.
    static const ObjectList& Handed(GameObject& machine)
    {
        return machine.GetComponent<SprinkleCondimentOnRecipeController>()->recipeCondimentLists.back();
    }

    AnimateSwirlingSpline* Reveal(GameObject& dish, const char* name)
    {
        GameObject* object = Part(dish, name, false);
        auto* reveal = object->AddComponent<AnimateSwirlingSpline>();
        reveal->spline = object->AddComponent<engine::SplineMesh>();
        return reveal;
    }
};

// Sprinkles and cherry lie on the cream when it came first. The sprinkles choose at the end of
// their wait, so cream added meanwhile counts; the cherry chooses at its entry.
TEST_F(BowlTest, SundaeToppingsFollowTheWhippedCream)
{
    const struct
    {
        bool creamFirst;
        bool creamDuringSprinkles;
        bool creamySprinkles;
        bool creamyCherry;
    } cases[] = {{true, false, true, true}, {false, false, false, false}, {false, true, true, false}};
    for (const auto& c : cases)
    {
        auto& sundae = MakeDish<IcedCreamSundaeController>();
        GameObject& o = *sundae.gameObject();
        for (auto* field : {&sundae.sprinkles, &sundae.sprinklesNoWhip, &sundae.cherry, &sundae.cherryNoWhip})
            *field = Part(o, "topping", false);
        Ready(sundae);
        GameObject* cream = MachineWith("WhippedCream");
        GameObject* cherries = Sprinkler("BubbleTeaBowl");
        if (c.creamFirst) Enter(sundae, *cream);
        Enter(sundae, *MachineWith("CocoaShaker"));
        Enter(sundae, *cherries);
        if (c.creamDuringSprinkles) Enter(sundae, *cream);
        StepSeconds(0.7 + 2 * DT, DT);
        EXPECT_EQ(sundae.sprinkles->activeSelf(), c.creamySprinkles);
        EXPECT_EQ(sundae.sprinklesNoWhip->activeSelf(), !c.creamySprinkles);
        EXPECT_EQ(Handed(*cherries).front().Get(),
                  c.creamyCherry ? sundae.cherry.Get() : sundae.cherryNoWhip.Get());
        EXPECT_FALSE(sundae.recipeDone);
    }
}

// A brownie that got its ice cream first takes the syrup, almonds and crumbs over it.
TEST_F(BowlTest, BrownieToppingsFollowTheIceCream)
{
    for (const bool iceCreamFirst : {true, false})
    {
        auto& brownie = MakeDish<BrownieController>();
        GameObject& o = *brownie.gameObject();
        brownie.chocolateSyrup = Reveal(o, "chocolateSyrup");
        brownie.chocolateSyrupNoIceCream = Reveal(o, "chocolateSyrupNoIceCream");
        brownie.almonds = {Part(o, "almond", false)};
        brownie.almondsNoIceCream = {Part(o, "almond", false)};
        brownie.cookieCrumbles = {Part(o, "crumb", false)};
        brownie.cookieCrumblesNoIceCream = {Part(o, "crumb", false)};
        Ready(brownie);
        if (iceCreamFirst) Enter(brownie, *Sprinkler("IcedCream"));
        GameObject* syrup = MachineWith("ChocolateSyrup");
        auto* pour = syrup->AddComponent<SwirlingSplineMeshController>();
        Enter(brownie, *syrup);
        GameObject* almonds = Sprinkler("BubbleTeaBowl");
        Enter(brownie, *almonds);
        GameObject* crumbler = MachineWith("CookieCrumbler");
        auto* crumbs = crumbler->AddComponent<CookieCrumblerController>();
        Enter(brownie, *crumbler);
        EXPECT_EQ(pour->splineMeshToMoveTo.Get(), iceCreamFirst
                                                      ? brownie.chocolateSyrup->spline.Get()
                                                      : brownie.chocolateSyrupNoIceCream->spline.Get());
        EXPECT_EQ(Handed(*almonds).front().Get(),
                  iceCreamFirst ? brownie.almonds[0].Get() : brownie.almondsNoIceCream[0].Get());
        EXPECT_EQ(crumbs->recipesInQueue.back().cookieCrumbles.front().Get(),
                  iceCreamFirst ? brownie.cookieCrumbles[0].Get()
                                : brownie.cookieCrumblesNoIceCream[0].Get());
        EXPECT_FLOAT_EQ(brownie.price, (iceCreamFirst ? 4.f : 0.f) + 8.f + 32.f + 16.f);
    }
}

// The purée shows, and prices, 0.5 / speed after the juicer, then grows in 0.7 / speed, or in
// 0.35 / speed when the belt is held as it starts to grow.
TEST_F(BowlTest, SmoothieBowlPureeGrowsByTheBelt)
{
    const struct
    {
        float speed;
        bool held;
        double grow;
    } cases[] = {{1.f, false, 0.7}, {2.f, false, 0.35}, {1.f, true, 0.35}, {2.f, true, 0.175}};
    for (const auto& c : cases)
    {
        track->currentTrackSpeed = c.speed;
        track->speedingTrackUp = false;
        auto& bowl = MakeDish<SmoothieBowlController>();
        GameObject& o = *bowl.gameObject();
        bowl.berryPuree = Part(o, "berryPuree", false, {1.f, 0.1f, 1.f});
        bowl.berryPureeFull = Part(o, "berryPureeFull", true, {1.f, 1.f, 1.f})->transform();
        Ready(bowl);
        Enter(bowl, *MachineWith("Juicer"));
        StepSeconds(0.5 / c.speed - 2 * DT, DT);
        track->speedingTrackUp = c.held;
        EXPECT_FALSE(bowl.berryPuree->activeSelf());
        StepSeconds(3 * DT, DT);
        EXPECT_TRUE(bowl.berryPuree->activeSelf());
        EXPECT_FLOAT_EQ(bowl.price, 1.f);
        StepSeconds(c.grow / 2 - DT, DT);
        EXPECT_LT(bowl.berryPuree->transform()->localScale().y, 0.95f) << c.speed << " " << c.held;
        StepSeconds(c.grow / 2 + DT, DT);
        EXPECT_NEAR(bowl.berryPuree->transform()->localScale().y, 1.f, 1e-4f) << c.speed << " " << c.held;
    }
}

// Only the spoon finishes a bowl or a dessert; the unflagged steps add their price on every lap.
TEST_F(BowlTest, OnlyTheSpoonFinishes)
{
    auto& bowl = Ready(MakeDish<SmoothieBowlController>());
    auto& sundae = Ready(MakeDish<IcedCreamSundaeController>());
    auto& brownie = Ready(MakeDish<BrownieController>());
    const std::vector<const char*> tags{
        "Juicer",    "Strawberries",   "Blueberries", "BananaStation",     "BubbleTeaBowl", "WhippedCream",
        "IcedCream", "ChocolateSyrup", "CocoaShaker", "ChocolateIceCream", "CookieCrumbler"};
    for (int lap = 0; lap < 2; ++lap)
        for (const char* tag : tags)
        {
            GameObject* machine = MachineWith(tag);
            for (Recipe* dish : std::initializer_list<Recipe*>{&bowl, &sundae, &brownie})
                Enter(*dish, *machine);
            StepSeconds(1.0, DT);
        }
    for (Recipe* dish : std::initializer_list<Recipe*>{&bowl, &sundae, &brownie})
        EXPECT_FALSE(dish->recipeDone);
    // Bowl: every step once but the spoon's [1]. Sundae: scoops, syrup and cream twice, sprinkles
    // and cherry once. Brownie: sugar and crumbs twice, the rest once.
    EXPECT_FLOAT_EQ(bowl.price, 1.f + 4.f + 8.f + 16.f + 32.f + 64.f);
    EXPECT_FLOAT_EQ(sundae.price, 2 * (1.f + 8.f + 2.f + 64.f) + 32.f + 16.f);
    EXPECT_FLOAT_EQ(brownie.price, 2 * (1.f + 16.f) + 4.f + 8.f + 32.f);
    GameObject* spoons = MachineWith("SpoonDispenser");
    for (Recipe* dish : std::initializer_list<Recipe*>{&bowl, &sundae, &brownie})
    {
        Enter(*dish, *spoons);
        EXPECT_TRUE(dish->recipeDone);
    }
}

} // namespace
} // namespace gametest
