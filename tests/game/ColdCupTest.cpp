/*
 * Sends single cold cups, iced coffee, bubble tea and dalgona, into machines on a stopped station
 * and checks the price, drink level, colour and finished state each step leaves. Three builders
 * assemble a dish from stub parts, activate it and step once; a test then enters it into machines
 * by tag and advances time in small steps. Most waits end a little before and a little after the
 * expected moment, so a change in any delay shows. Track speed, machine level and the price table
 * are shared station state, which some tests alter after an entry to prove which values were read
 * at that entry.
 */
#include "DishFixture.h"
#include "engine/rendering/Material.h"
#include "engine/rendering/MeshRenderer.h"
#include "game/simulation/BubbleTeaDishes.h"
#include "game/simulation/IcedCoffeeDishes.h"
#include "game/simulation/MachineControllers.h"

#include <gtest/gtest.h>

namespace gametest
{
namespace
{

// The cold cups on a station that does not run. Each entry of the price table is a power of two,
// so a price tells which steps added.
class ColdCupTest : public SevenStepDishFixture
{
protected:
    // Gives each fill its own white material and a starting height of 0.1.
    // ReusedColdCupsShowNothingOfTheirLastUse expects exactly these two values back, so change
    // them together.
    engine::Renderer* Fill(GameObject& dish, const char* name)
    {
        GameObject* fill = Part(dish, name, false, {1.f, 0.1f, 1.f});
        auto* renderer = fill->AddComponent<engine::MeshRenderer>();
        auto material = std::make_shared<engine::Material>();
        material->SetColor(engine::Color::white());
        renderer->SetSharedMaterial(material);
        return renderer;
    }

    // A fill's level is its local y scale, which the tests compare with the value given to the
    // marker it should have reached: 0.5 for liquidHalfFull, for example.
    static float Height(engine::Renderer* fill) { return fill->transform()->localScale().y; }
    static engine::Color ColorNow(engine::Renderer* fill) { return fill->material()->color(); }

    // Serves both iced coffees, whose classes name these parts alike. The parts are assigned
    // before SetActive(true), because enabling a cup resets its fill and lid and needs them in
    // place.
    template <typename Cup> Cup& IcedCoffee()
    {
        auto& cup = MakeDish<Cup>();
        GameObject& o = *cup.gameObject();
        cup.coffeeFill = Fill(o, "coffeeFill");
        cup.liquidHalfFull = Marker(o, "liquidHalfFull", 0.5f);
        cup.liquidThreeQuarters = Marker(o, "liquidThreeQuarters", 0.75f);
        cup.liquidFull = Marker(o, "liquidFull", 1.f);
        cup.lid = Part(o, "lid", false);
        o.SetActive(true);
        Step();
        return cup;
    }

    // Unlike the iced coffees this cup has a quarter marker, the level the pearls bring it back
    // to. The syrup colour is plain red so that it can't be mistaken for the white the fill starts
    // with.
    BubbleTeaController& BubbleTea()
    {
        auto& tea = MakeDish<BubbleTeaController>();
        GameObject& o = *tea.gameObject();
        tea.teaFill = Fill(o, "teaFill");
        tea.liquidQuarterFull = Marker(o, "liquidQuarterFull", 0.25f);
        tea.liquidHalfFull = Marker(o, "liquidHalfFull", 0.5f);
        tea.liquidFull = Marker(o, "liquidFull", 1.f);
        tea.teaWithSyrupColor = engine::Color(1.f, 0.f, 0.f, 1.f);
        for (int i = 0; i < 3; ++i)
            tea.bobas.emplace_back(Part(o, "boba", false));
        tea.lid = Part(o, "lid", false);
        o.SetActive(true);
        Step();
        return tea;
    }

    // The two containers start visible, while foam and lid start hidden. The tests rely on this:
    // water hides the granules, and whisking and the lidder bring out the others.
    DalgonaCoffeeController& Dalgona()
    {
        auto& coffee = MakeDish<DalgonaCoffeeController>();
        GameObject& o = *coffee.gameObject();
        coffee.liquidMesh = Fill(o, "liquidMesh");
        coffee.liquidHalfFull = Marker(o, "liquidHalfFull", 0.5f);
        coffee.liquidThreeQuarters = Marker(o, "liquidThreeQuarters", 0.75f);
        coffee.instantCoffeeContainer = Part(o, "instantCoffeeContainer");
        coffee.sugarContainer = Part(o, "sugarContainer");
        coffee.foam = Part(o, "foam", false);
        coffee.lid = Part(o, "lid", false);
        o.SetActive(true);
        Step();
        return coffee;
    }
};

// The iced coffee is done only 0.4 / speed after the lidder: a dish still in the sale window
// then sells, one that has left it laps again.
TEST_F(ColdCupTest, IcedCoffeeIsDoneOnlyAfterItsLid)
{
    // At these speeds the lid is due after 0.4 s, 0.2 s and 0.8 s, so a delay that ignored the
    // belt would fail two of the three passes.
    for (const float speed : {1.f, 2.f, 0.5f})
    {
        track->currentTrackSpeed = speed;
        auto& cup = IcedCoffee<FrapController>();
        Enter(cup, *MachineWith("icedLid"));
        // Runs the sale check straight after the lidder entry, when the lid is still on its way,
        // to show that it does not finish the recipe early.
        cup.CheckSendOff();
        EXPECT_FALSE(cup.recipeDone);
        // Stops two steps short of the lid. The next wait of three steps ends one step past it,
        // which leaves room for rounding in the summed step times.
        StepSeconds(0.4 / speed - 2 * DT, DT);
        EXPECT_FALSE(cup.recipeDone) << speed;
        EXPECT_FALSE(cup.lid->activeSelf()) << speed;
        StepSeconds(3 * DT, DT);
        EXPECT_TRUE(cup.recipeDone) << speed;
        EXPECT_TRUE(cup.lid->activeSelf()) << speed;
        // Only the lidder was visited, so the price is the lid's entry alone.
        EXPECT_FLOAT_EQ(cup.price, 16.f) << speed;
    }
}

// The straw's price comes 0.5 / speed after the entry with the entry's value and machine level.
TEST_F(ColdCupTest, StrawPriceIsReadAtTheEntry)
{
    // At speed 2 the straw is due 0.5 / 2 = 0.25 s after the entry.
    track->currentTrackSpeed = 2.f;
    auto& cup = IcedCoffee<FrapController>();
    GameObject* dispenser = MachineWith("StrawDispenser", 1);
    Enter(cup, *dispenser);
    // From here on every input of the pending price changes: level, table and belt speed. Had the
    // cup read them when the straw lands, the price would come from the 100s, and at speed 1 it
    // would come after 0.5 s.
    dispenser->GetComponent<Machine>()->currentMachineLevel = 4;
    track->baseValueAddedPerMachine =
        std::make_shared<const std::vector<float>>(std::vector<float>{100.f, 100.f, 100.f});
    track->currentTrackSpeed = 1.f;
    StepSeconds(0.25 - 2 * DT, DT);
    EXPECT_FLOAT_EQ(cup.price, 0.f);
    StepSeconds(3 * DT, DT);
    // Entry 0 (1) at machine level 1: 1 + 1 × 1.
    EXPECT_FLOAT_EQ(cup.price, 2.f);
}

// The drink stands at the marker of the last fill: milk after ice lowers it to three quarters.
TEST_F(ColdCupTest, MilkAfterIceLowersTheDrink)
{
    // The pump leaves the drink at half and ice lifts it to full, so the later drop to 0.75 can
    // only come from the milk. Each wait lets the running level change end before the next
    // machine.
    auto& cup = IcedCoffee<FrapController>();
    Enter(cup, *MachineWith("IceCoffeePump"));
    StepSeconds(1.5, DT);
    EXPECT_NEAR(Height(cup.coffeeFill.Get()), 0.5f, 1e-4f);
    Enter(cup, *MachineWith("IceMachine"));
    StepSeconds(0.6, DT);
    EXPECT_NEAR(Height(cup.coffeeFill.Get()), 1.f, 1e-4f);
    Enter(cup, *MachineWith("IceCoffeeMilker"));
    StepSeconds(1.1, DT);
    EXPECT_NEAR(Height(cup.coffeeFill.Get()), 0.75f, 1e-4f);
    // A second milker does nothing to an iced coffee.
    Enter(cup, *MachineWith("IceCoffeeMilker"));
    // Pump, ice and milk once each make 14. A second payment for milk would raise the sum.
    EXPECT_FLOAT_EQ(cup.price, 2.f + 8.f + 4.f);
}

// An unsold lap: the iced coffee's steps add once per use, the latte's every time.
TEST_F(ColdCupTest, LatteRepeatsEveryStepOnEveryLap)
{
    // Both cups visit the same machines in the same order, so the difference in price comes only
    // from how each treats a step it has already had.
    auto& frap = IcedCoffee<FrapController>();
    auto& latte = IcedCoffee<IcedCaramelLatteController>();
    std::vector<GameObject*> machines;
    for (const char* tag : {"IceCoffeePump", "StrawDispenser", "IceCoffeeMilker", "IceMachine",
                            "WhippedCream", "ChocolateSyrup"})
        machines.push_back(MachineWith(tag));
    // The second after each lap lets delayed prices, such as the straw's, arrive before the next
    // lap enters the same machines.
    for (int lap = 0; lap < 2; ++lap)
    {
        for (GameObject* machine : machines)
        {
            Enter(frap, *machine);
            Enter(latte, *machine);
        }
        StepSeconds(1.0, DT);
    }
    // Every entry but the lid's (4): 1 + 2 + 4 + 8 + 32 + 64.
    EXPECT_FLOAT_EQ(frap.price, 111.f);
    // Twice the 111 of one lap, as the latte is paid again for each of the six steps.
    EXPECT_FLOAT_EQ(latte.price, 222.f);
}

// The pearls wait 0.5 s, then bring the tea back to a quarter over 1 s, and the syrup colours
// it over 1 s, whatever the belt's speed.
TEST_F(ColdCupTest, BubbleTeaPearlsAndSyrupRunInPlainSeconds)
{
    // The speed still matters for the ice before the pearls, which takes 0.5 / speed. The pearl
    // and syrup times after it must come out the same in all three passes.
    for (const float speed : {1.f, 2.f, 0.5f})
    {
        track->currentTrackSpeed = speed;
        auto& tea = BubbleTea();
        Enter(tea, *MachineWith("IceMachine"));
        StepSeconds(0.5 / speed + 2 * DT, DT);
        ASSERT_NEAR(Height(tea.teaFill.Get()), 1.f, 1e-4f) << speed;
        Enter(tea, *MachineWith("BubbleTeaBowl"));
        Enter(tea, *MachineWith("Syrup"));
        const float beforePearls = tea.price;
        // Ice (4) and syrup (8) pay at the entry. The bowl's 32 is still missing, because it comes
        // with the pearls after their wait.
        EXPECT_FLOAT_EQ(beforePearls, 4.f + 8.f) << speed;
        StepSeconds(0.5 - 2 * DT, DT);
        EXPECT_FLOAT_EQ(tea.price, beforePearls) << speed;
        EXPECT_NE(ColorNow(tea.teaFill.Get()), tea.teaWithSyrupColor) << speed;
        // Moves from two steps before the pearls' 0.5 s to two steps after it.
        StepSeconds(4 * DT, DT);
        EXPECT_FLOAT_EQ(tea.price, beforePearls + 32.f) << speed;
        // Now just over 1 s after both entries: the syrup's colour is complete, while the pearls
        // are only half-way through lowering the tea, so it still stands above 0.3.
        StepSeconds(0.5, DT);
        EXPECT_EQ(ColorNow(tea.teaFill.Get()), tea.teaWithSyrupColor) << speed;
        EXPECT_GT(Height(tea.teaFill.Get()), 0.3f) << speed;
        StepSeconds(0.5 + 2 * DT, DT);
        EXPECT_NEAR(Height(tea.teaFill.Get()), 0.25f, 1e-4f) << speed;
    }
}

// Milk and ice first finish the level tween that runs; the pearls still win in the end.
TEST_F(ColdCupTest, BubbleTeaLevelFollowsTheLastFill)
{
    // The 0.7 s wait ends while the pitcher's pour is still running, which gives the milk a tween
    // to finish.
    auto& tea = BubbleTea();
    Enter(tea, *MachineWith("IceTeaPitcher"));
    StepSeconds(0.2 + 0.5, DT);
    Enter(tea, *MachineWith("IceCoffeeMilker"));
    // The pour in progress jumped to its quarter; the milk starts from there.
    EXPECT_NEAR(Height(tea.teaFill.Get()), 0.25f, 1e-4f);
    Enter(tea, *MachineWith("BubbleTeaBowl"));
    // Only 0.2 s of the pearls' 0.5 s wait has gone, so the ice enters with the milk's rise
    // running and the pearls still pending. The milk's level jumps to its half marker.
    StepSeconds(0.2, DT);
    Enter(tea, *MachineWith("IceMachine"));
    EXPECT_NEAR(Height(tea.teaFill.Get()), 0.5f, 1e-4f);
    // Long enough for the remaining 0.3 s of the wait and the 1 s of lowering, so the pearls'
    // quarter replaces the level set by the ice.
    StepSeconds(2.0, DT);
    EXPECT_NEAR(Height(tea.teaFill.Get()), 0.25f, 1e-4f);
    EXPECT_FLOAT_EQ(tea.price, 16.f + 64.f + 32.f + 4.f);
    // Tea, milk, pearls and ice together do not complete the recipe; the lid does.
    EXPECT_FALSE(tea.recipeDone);
    Enter(tea, *MachineWith("icedLid"));
    StepSeconds(0.4 + 2 * DT, DT);
    EXPECT_TRUE(tea.recipeDone);
    EXPECT_TRUE(tea.lid->activeSelf());
}

// The whisk finishes the recipe within the entry itself, while the lidder takes 0.4 / speed.
// Either is enough without the other.
TEST_F(ColdCupTest, DalgonaIsDoneByTheWhiskOrTheLidWhicheverComesFirst)
{
    // A doneAfter of 0 means no step may pass before the recipe is done. For the lid it is 0.4 / 1
    // = 0.4 and 0.4 / 2 = 0.2.
    const struct
    {
        const char* first;
        float speed;
        double doneAfter;
    } cases[] = {{"Whisker", 1.f, 0.0}, {"Whisker", 2.f, 0.0}, {"icedLid", 1.f, 0.4}, {"icedLid", 2.f, 0.2}};
    for (const auto& c : cases)
    {
        track->currentTrackSpeed = c.speed;
        auto& coffee = Dalgona();
        Enter(coffee, *MachineWith(c.first));
        if (c.doneAfter > 0)
        {
            EXPECT_FALSE(coffee.recipeDone) << c.first;
            StepSeconds(c.doneAfter - 2 * DT, DT);
            EXPECT_FALSE(coffee.recipeDone) << c.first;
            StepSeconds(3 * DT, DT);
        }
        EXPECT_TRUE(coffee.recipeDone) << c.first << " " << c.speed;
        // The other one later changes nothing but its price.
        Enter(coffee, *MachineWith(c.doneAfter > 0 ? "Whisker" : "icedLid"));
        StepSeconds(1.0 / c.speed + 2 * DT, DT);
        EXPECT_TRUE(coffee.recipeDone);
        // Both prices are paid in either order, 20 in all, even though the recipe was already done
        // at the second machine.
        EXPECT_FLOAT_EQ(coffee.price, 4.f + 16.f) << c.first << " " << c.speed;
    }
}

// The heap of granules goes 0.2 / speed + 0.5 / speed after the water, the speed read at the
// entry; instant coffee after that shows it again for good.
TEST_F(ColdCupTest, DalgonaGranulesGoAfterTheWater)
{
    // The wait is 0.7 s at speed 1 and 0.35 s at speed 2. Slowing the belt to 0.5 after the entry
    // would stretch it to 1.4 s if the speed were read again.
    for (const float speed : {1.f, 2.f})
    {
        track->currentTrackSpeed = speed;
        auto& coffee = Dalgona();
        Enter(coffee, *MachineWith("IceTeaPitcher"));
        track->currentTrackSpeed = 0.5f;
        StepSeconds(0.7 / speed - 2 * DT, DT);
        EXPECT_TRUE(coffee.instantCoffeeContainer->activeSelf()) << speed;
        StepSeconds(3 * DT, DT);
        EXPECT_FALSE(coffee.instantCoffeeContainer->activeSelf()) << speed;
        Enter(coffee, *MachineWith("InstantCoffee"));
        // Outlasts any delay the water could still have pending, so the granules are shown to
        // stay.
        StepSeconds(2.0, DT);
        EXPECT_TRUE(coffee.instantCoffeeContainer->activeSelf()) << speed;
        EXPECT_FLOAT_EQ(coffee.price, 2.f + 1.f) << speed;
        track->currentTrackSpeed = speed;
    }
}

// Disabling and enabling a dish is how it is reused here. Every flag, part, level and colour from
// the previous use must be back at its start value afterwards.
TEST_F(ColdCupTest, ReusedColdCupsShowNothingOfTheirLastUse)
{
    auto& tea = BubbleTea();
    auto& coffee = Dalgona();
    auto& frap = IcedCoffee<FrapController>();
    // Blue milk differs from the white start, so a tint left over from the last use would be
    // noticed.
    frap.addedMilkColor = engine::Color(0.f, 0.f, 1.f, 1.f);
    for (const char* tag : {"IceCoffeePump", "IceCoffeeMilker", "icedLid"})
        Enter(frap, *MachineWith(tag));
    for (const char* tag : {"IceTeaPitcher", "IceMachine", "BubbleTeaBowl", "icedLid", "Syrup"})
        Enter(tea, *MachineWith(tag));
    for (const char* tag : {"IceTeaPitcher", "InstantCoffee", "Sugar Bowl", "Whisker", "icedLid"})
        Enter(coffee, *MachineWith(tag));
    StepSeconds(3.0, DT);
    // Makes sure the first use really left its marks; otherwise the checks below would also pass
    // on cups that never changed.
    ASSERT_TRUE(tea.lid->activeSelf() && coffee.foam->activeSelf());
    ASSERT_TRUE(frap.lid->activeSelf() && frap.coffeeFill->gameObject()->activeSelf());
    for (Recipe* dish :
         {static_cast<Recipe*>(&tea), static_cast<Recipe*>(&coffee), static_cast<Recipe*>(&frap)})
    {
        dish->gameObject()->SetActive(false);
        dish->gameObject()->SetActive(true);
    }
    EXPECT_FALSE(tea.teaFill->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(Height(tea.teaFill.Get()), 0.1f);
    EXPECT_EQ(ColorNow(tea.teaFill.Get()), engine::Color::white());
    EXPECT_FALSE(tea.lid->activeSelf());
    EXPECT_FALSE(tea.addedTea || tea.addedIce || tea.bobasAdded || tea.addedLid || tea.addedSyrup);
    EXPECT_FALSE(tea.recipeDone);
    EXPECT_FALSE(coffee.liquidMesh->gameObject()->activeSelf());
    EXPECT_FALSE(coffee.foam->activeSelf());
    // For the containers a reset means visible again, the opposite of foam and lid.
    EXPECT_TRUE(coffee.instantCoffeeContainer->activeSelf());
    EXPECT_TRUE(coffee.sugarContainer->activeSelf());
    EXPECT_FALSE(coffee.whisked || coffee.addedWater || coffee.addedSugar || coffee.addedInstantCoffee);
    EXPECT_FALSE(coffee.recipeDone);
    EXPECT_FALSE(frap.coffeeFill->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(Height(frap.coffeeFill.Get()), 0.1f);
    EXPECT_EQ(ColorNow(frap.coffeeFill.Get()), engine::Color::white());
    EXPECT_FALSE(frap.lid->activeSelf());
    EXPECT_FALSE(frap.addedCoffee || frap.addedMilk || frap.addedLid || frap.recipeDone);
}

// The bowl drops the pearls in at the speed of the dish's own station, read once.
TEST_F(ColdCupTest, BubbleTeaBowlDropsPearlsFromItsPoints)
{
    // Both the wait before the drop and the fall take 0.5 / speed, here 0.25 s each. The slower
    // belt set after AddBobas must not lengthen either.
    track->currentTrackSpeed = 2.f;
    GameObject* machine = MachineWith("BubbleTeaBowl");
    auto* bowl = machine->AddComponent<BubbleTeaBowlController>();
    GameObject* point = GameObject::Create("Bubble Point", machine->transform());
    // High above the cup, so that a pearl's height tells whether it has just left the point (above
    // 4) or has landed (local y near 0).
    point->transform()->SetPosition(Vector3(0.f, 5.f, 0.f));
    bowl->bubbleSpawnPoints.emplace_back(point->transform());
    auto& tea = BubbleTea();
    bowl->AddBobas(&tea);
    track->currentTrackSpeed = 0.5f;
    StepSeconds(0.25 - 2 * DT, DT);
    EXPECT_FALSE(tea.bobas[0]->activeSelf());
    StepSeconds(2 * DT, DT);
    for (const auto& boba : tea.bobas)
    {
        EXPECT_TRUE(boba->activeSelf());
        EXPECT_GT(boba->transform()->position().y, 4.f);
    }
    StepSeconds(0.25 + DT, DT);
    for (const auto& boba : tea.bobas)
        EXPECT_NEAR(boba->transform()->localPosition().y, 0.f, 1e-4f);
}

} // namespace
} // namespace gametest
