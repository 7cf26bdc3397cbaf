/*
 * Covers buy areas that are paid for over time, their stored progress, the manager that restores
 * cash and numbers the areas, a pointer to an off-screen hub and a delayed label. Objects are
 * mostly built inactive, given their fields and then activated, because activation and the
 * following Step read those fields. The buy area tests share one cash value and an event list, and
 * what must survive a restart goes through the preference store under a key ending in the area's
 * ID.
 */
#include "devtools/idlearcade/BackToHubPointer.h"
#include "devtools/idlearcade/IdleArcadeManager.h"
#include "devtools/idlearcade/TemplateToolkit.h"
#include "devtools/idlearcade/Unlock_Tile.h"
#include "engine/core/Screen.h"
#include "engine/rendering/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "support/EngineTest.h"

#include <gtest/gtest.h>

namespace
{
using engine::Vector3;
using Tundrabit::IdleArcadeTemplate::BackToHubPointer;
using Tundrabit::IdleArcadeTemplate::Unlock_Tile;

class IdleArcadeTest : public testsupport::EngineTest
{
protected:
    static engine::PreferenceStore& Prefs() { return engine::PreferenceStore::Current(); }

    // A buy area that is not yet started: set its fields, then Step() to start it.
    Unlock_Tile* Tile(const std::string& id, int price)
    {
        engine::GameObject* go = engine::GameObject::Create("Area" + id);
        // Keeps the tile from running while its fields are still being filled in. Activation comes
        // last, and callers may change more fields until the next Step.
        go->SetActive(false);
        auto* tile = go->AddComponent<Unlock_Tile>();
        tile->ID = id;
        tile->value = price;
        tile->cashCollected = cash;
        engine::GameObject* shown = engine::GameObject::Create("Unlocked" + id);
        shown->SetActive(false);
        tile->unlockObject = shown;
        tile->unlockCanvas = engine::GameObject::Create("Sign" + id);
        tile->valueText = engine::GameObject::Create("Label" + id)->AddComponent<engine::Text>();
        // The id is captured by value because the parameter is only a reference, while the handler
        // runs long after this call has returned.
        tile->eventOnUnlock.Add([this, id] { events.push_back("unlock " + id); });
        tile->eventOnOverrideUnlock.Add([this, id] { events.push_back("override " + id); });
        go->SetActive(true);
        return tile;
    }

    std::shared_ptr<engine::SharedValue<int>> cash = std::make_shared<engine::SharedValue<int>>("Cash", 0);
    std::vector<std::string> events;
};

TEST(UnlockTileStepTest, TheStepGrowsWithTheSquareOfThePayingTime)
{
    struct Case
    {
        float from, to;
        int step;
    };
    // The expected steps match half the square of the time, rounded to the nearest whole number
    // with ties going to the even one. 2.3 gives 2.645 and so 3, while 3.0 gives 4.5 and so 4. The
    // small allowance on the upper end keeps the last value in spite of rounding from adding 0.1.
    for (const Case& c : {Case{1.0f, 1.0f, 0},
                          {1.1f, 1.7f, 1},
                          {1.8f, 2.2f, 2},
                          {2.3f, 2.3f, 3},
                          {3.0f, 3.0f, 4},
                          {10.0f, 10.0f, 50}})
        for (float t = c.from; t <= c.to + 1e-4f; t += 0.1f)
            EXPECT_EQ(Unlock_Tile::PaymentStep(t), c.step) << t;
}

TEST_F(IdleArcadeTest, AFreeAreaUnlocksAtTheFirstTickWithOneCash)
{
    cash->SetValue(1);
    Unlock_Tile* tile = Tile("0", 0);
    Step();
    // Starting to pay does not buy anything by itself, not even a free area. The purchase comes
    // from a tick in the frames that follow.
    tile->StartPaying();
    EXPECT_FALSE(tile->alreadyPurchased);
    StepSeconds(0.1, 0.05f);
    EXPECT_TRUE(tile->alreadyPurchased);
    // Nothing is charged for a price of 0, so the one cash is still there.
    EXPECT_EQ(cash->Value(), 1);
    EXPECT_EQ(events, std::vector<std::string>{"unlock 0"});
    EXPECT_EQ(Prefs().GetString("Buy_Area_Purchased0"), "true");
    EXPECT_TRUE(tile->unlockObject->activeSelf());
    EXPECT_FALSE(tile->unlockCanvas->activeSelf());
    EXPECT_EQ(tile->valueText->text(), "0");
}

TEST_F(IdleArcadeTest, TheLastTickPaysWhatCashIsLeftAndRefundsTheOverpay)
{
    struct Case
    {
        int price, cash;
        int valueAfter, cashAfter;
        bool unlocked;
    };
    // At t = 3.2 the step is 5.
    for (const Case& c :
         {Case{2, 3, 0, 1, true}, {10, 3, 7, 0, false}, {10, 8, 5, 3, false}, {5, 8, 0, 3, true}})
    {
        cash->SetValue(c.cash);
        // The ID is built from price and cash to be unique, since a purchase stored by an earlier
        // case would otherwise unlock this tile at its start.
        Unlock_Tile* tile = Tile(std::to_string(c.price) + "-" + std::to_string(c.cash), c.price);
        Step();
        // The payment is the smaller of the step and the cash. Price 10 with 3 cash pays 3 and
        // leaves 7. Price 2 with 3 cash also pays 3, then gets 1 back because the price cannot
        // fall below 0.
        const bool last = tile->PayTick(3.2f);
        EXPECT_EQ(tile->value, c.valueAfter) << c.price << " with " << c.cash;
        EXPECT_EQ(cash->Value(), c.cashAfter) << c.price << " with " << c.cash;
        EXPECT_EQ(tile->alreadyPurchased, c.unlocked);
        // The result tells whether paying is over: the area is bought, or the cash did not exceed
        // the step of 5. Only price 10 with 8 cash goes on.
        EXPECT_EQ(last, c.unlocked || c.cash <= 5);
    }
}

TEST_F(IdleArcadeTest, StoredOrOverriddenPurchasesStartUnlocked)
{
    // The stored text is read without regard to this capital letter, although a purchase writes
    // "true" in lower case.
    Prefs().SetString("Buy_Area_PurchasedA", "True");
    Prefs().SetString("Buy_Area_PurchasedB", "false");
    engine::GameObject* hidden = engine::GameObject::Create("Fence");
    Unlock_Tile* a = Tile("A", 50);
    // Still in time, because the tile reads its lists when it starts in the Step below.
    a->deactivateOnUnlock.push_back(hidden);
    Unlock_Tile* b = Tile("B", 50);
    Unlock_Tile* c = Tile("C", 50);
    c->overrideUnlock = true;
    c->overrideUnlockValue = true;
    Prefs().SetString("Buy_Area_PurchasedD", "true");
    Unlock_Tile* d = Tile("D", 50);
    d->overrideUnlock = true; // the override ignores the stored state
    Step();
    EXPECT_TRUE(a->alreadyPurchased);
    EXPECT_FALSE(hidden->activeSelf());
    EXPECT_TRUE(a->unlockObject->activeSelf());
    EXPECT_FALSE(b->alreadyPurchased);
    EXPECT_TRUE(c->alreadyPurchased);
    EXPECT_FALSE(d->alreadyPurchased);
    // An area that starts out unlocked raises the override event, whether through stored state or
    // an override, and never the ordinary unlock event.
    EXPECT_EQ(events, (std::vector<std::string>{"override A", "override C"}));

    a->StartPaying(); // nothing to pay once bought
    cash->SetValue(100);
    StepSeconds(1.0);
    EXPECT_EQ(cash->Value(), 100);
}

TEST_F(IdleArcadeTest, TheRemainingPriceIsRestoredAfterARestart)
{
    cash->SetValue(1000);
    Unlock_Tile* tile = Tile("7", 100);
    Step();
    tile->StartPaying();
    StepSeconds(1.0, 0.05f);
    tile->StopPaying();
    // Copied to a plain number because it is needed after the engine restart, when the old tile
    // must no longer be used.
    const int remaining = tile->value;
    // The price must be partly paid, or the restored value could not be told from a new or a
    // finished area.
    ASSERT_LT(remaining, 100);
    ASSERT_GT(remaining, 0);
    StepSeconds(0.5, 0.05f);
    EXPECT_EQ(tile->value, remaining); // stopped
    Prefs().Save();

    RestartEngine();
    cash = std::make_shared<engine::SharedValue<int>>("Cash", 0);
    Unlock_Tile* again = Tile("7", 100);
    // The full price is noted on activation, while the stored remainder replaces value only when
    // the tile starts in the next Step.
    EXPECT_EQ(again->originalValue, 100);
    Step();
    EXPECT_EQ(again->value, remaining);
    EXPECT_EQ(again->valueText->text(), std::to_string(remaining));
}

TEST_F(IdleArcadeTest, TheManagerRestoresCashAndNumbersEveryArea)
{
    // Stored before the manager is activated, because activation alone loads the cash, with no
    // Step in between.
    Prefs().SetInt("Cash", 42);
    engine::GameObject* go = engine::GameObject::Create("Manager");
    go->SetActive(false);
    auto* manager = go->AddComponent<Tundrabit::IdleArcadeTemplate::IdleArcadeManager>();
    manager->cashCollected = cash;
    go->SetActive(true);
    EXPECT_EQ(cash->Value(), 42);

    Unlock_Tile* first = Tile("x", 1);
    Unlock_Tile* second = Tile("y", 1);
    // An inactive area must be numbered too, or it would keep its old ID.
    second->gameObject()->SetActive(false);
    manager->AddIdentifiersToAllBuySections();
    std::vector<std::string> ids = {first->ID, second->ID};
    // Which area gets which number is left open, so the IDs are sorted before comparing.
    std::sort(ids.begin(), ids.end());
    EXPECT_EQ(ids, (std::vector<std::string>{"0", "1"}));
}

TEST_F(IdleArcadeTest, TheHubPointerShowsOnlyWhileTheHubIsOffScreen)
{
    engine::Screen::SetResolution(1000, 1000);
    engine::GameObject* eye = engine::GameObject::Create("Eye");
    eye->SetTag(engine::Camera::kMainCameraTag);
    eye->AddComponent<engine::Camera>()->SetAspect(1.f);
    // The pointer looks its target up by name, so the hub has to exist before the pointer is
    // activated.
    engine::GameObject* hub = engine::GameObject::Create("Hub");

    engine::GameObject* go = engine::GameObject::Create("Pointer");
    go->SetActive(false);
    auto* pointer = go->AddComponent<BackToHubPointer>();
    pointer->getTargetByName = true;
    pointer->targetName = "Hub";
    engine::GameObject* marker = engine::GameObject::Create("Marker");
    pointer->pointerRectTransform = marker->AddComponent<engine::RectTransform>();
    pointer->arrow = engine::GameObject::Create("Arrow")->AddComponent<engine::RectTransform>();
    pointer->arrowImage = engine::GameObject::Create("ArrowImage")->AddComponent<engine::Image>();
    pointer->homeImage = engine::GameObject::Create("HomeImage")->AddComponent<engine::Image>();
    auto inHub = std::make_shared<engine::SharedValue<bool>>("InHub", false);
    pointer->inHubArea = inHub;
    go->SetActive(true);

    struct Case
    {
        Vector3 hub;
        bool inHubArea, doesntMatter;
        bool shown;
        float x; // the marker's clamped screen x when shown
    };
    // The camera sits at the origin and looks along +z. On the 1000 px wide screen the marker
    // keeps 100 px from either side, so a hub far to the side gives x = 100 or 900.
    const Case cases[] = {
        {{0, 0, 10}, false, false, false, 0},    // straight ahead
        {{100, 0, 10}, false, false, true, 900}, // far right, clamped to the margin
        {{-100, 0, 10}, false, false, true, 100},
        {{60, 0, -10}, false, false, true, 900}, // behind: pushed just in front, so far right
        {{100, 0, 10}, true, false, false, 0},   // the player stands in the hub
        {{100, 0, 10}, true, true, true, 900},
    };
    for (const Case& c : cases)
    {
        hub->transform()->SetPosition(c.hub);
        inHub->SetValue(c.inHubArea);
        // With this flag set, standing in the hub no longer hides the pointer, as the last two
        // rows show for the same position.
        pointer->doesntMatterIfInHub = c.doesntMatter;
        Step();
        EXPECT_EQ(pointer->arrowEnabled, c.shown) << c.hub;
        EXPECT_EQ(pointer->arrowImage->enabled(), c.shown) << c.hub;
        EXPECT_EQ(pointer->homeImage->enabled(), c.shown);
        if (c.shown)
        {
            EXPECT_NEAR(marker->transform()->position().x, c.x, 0.5f) << c.hub;
        }
    }
    hub->transform()->SetPosition(Vector3(100, 0, 10));
    Step();
    ASSERT_TRUE(pointer->arrowEnabled);
    // Zero degrees points right, towards the hub placed there.
    EXPECT_NEAR(pointer->arrow->transform()->localEulerAngles().z, 0.f, 1e-3f);
    pointer->SetEnabled(false);
    // No Step comes before this check: disabling the component must clear the flag at once.
    EXPECT_FALSE(pointer->arrowEnabled);

    // Angles run counterclockwise from the right and are kept from going negative, so straight
    // down is 270 and not -90.
    EXPECT_FLOAT_EQ(BackToHubPointer::GetAngleFromVectorFloat(Vector3(0, -1, 0)), 270.f);
    EXPECT_FLOAT_EQ(BackToHubPointer::GetAngleFromVectorFloat(Vector3(-1, 0, 0)), 180.f);
}

TEST_F(IdleArcadeTest, SharedFloatTextWaitsForItsDelay)
{
    engine::GameObject* go = engine::GameObject::Create("Label");
    go->SetActive(false);
    auto* label = go->AddComponent<Tundrabit::UpdateTextBasedOnScriptableData>();
    label->text = go->AddComponent<engine::Text>();
    label->data = std::make_shared<engine::SharedValue<float>>("Speed", 3.14159f);
    label->addDelay = true;
    label->delayAmount = 0.5f;
    go->SetActive(true);
    // One frame is shorter than the 0.5 s delay, so the label must still be empty. The half second
    // stepped afterwards passes it, and the value appears with two decimals.
    Step();
    EXPECT_EQ(label->text->text(), "");
    StepSeconds(0.5);
    EXPECT_EQ(label->text->text(), "3.14");
}

} // namespace
