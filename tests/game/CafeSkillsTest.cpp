/*
 * Plays through the skills interface as a player would: the HUD button opens the window, a row
 * opens the popup, and the popup's upgrade button spends coffee coins on a level. Taps go through
 * simulated input at a point where the control can be reached, so a test has to open things in
 * that order. Results are read back from the managers' singletons, the stored preferences and the
 * active state of the objects. The last test follows the same path while the tutorial's skill
 * steps lift one control after another.
 */
#include "game/CafeFixture.h"

#include "engine/animation/Animator.h"
#include "engine/input/InputSimulator.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/progression/SkillsController.h"
#include "game/progression/SkillsManager.h"
#include "game/settings/Skill.h"
#include "game/tutorial/FTUEController.h"
#include "game/ui/AspectRatioDetector.h"
#include "game/ui/SkillButtonController.h"
#include "game/ui/UIManager.h"
#include "support/ScriptedControls.h"

#include <memory>
#include <string>
#include <vector>

namespace
{
using Tazzaroll::FTUEController;
using Tazzaroll::SkillsController;
using Tazzaroll::UIManager;
using Type = FTUEController::FTUEType;

class CafeSkillsTest : public gametest::CafeTest
{
protected:
    void SetUp() override
    {
        // The base comes first because the preferences written below belong to the engine it sets
        // up. They have to be there before the café is started.
        CafeTest::SetUp();
        // Only the skill steps may come up here.
        for (int i = 0; i < FTUEController::FTUE_TYPE_COUNT; ++i)
        {
            const auto type = static_cast<Type>(i);
            if (type != Type::SkillFTUE && type != Type::SkillFTUE2 && type != Type::SkillFTUE3)
                Prefs().SetInt(FTUEController::ShownKey(type), 1);
        }
    }

    UIManager& UI() { return *UIManager::instance; }
    SkillsController& Skills() { return *UI()._skillsController; }
    engine::GameObject* HudButton() { return testsupport::FindDeep(UI().inGameUI.Get(), "Skills Button"); }
    // The popup is a child of the window, so the window is found as its parent. Hiding the window
    // therefore also takes the popup out of the active hierarchy.
    engine::GameObject* Window() { return Skills().skillUpgradePopup->transform()->parent()->gameObject(); }
    engine::GameObject* Row(const std::string& name)
    {
        // Rows are named after their skill with "Skill " in front, so renaming a skill changes the
        // name searched for.
        return testsupport::FindDeep(Window(), "Skill " + name);
    }
    engine::GameObject* UpgradeButton() { return Skills().purchaseSkillButton->gameObject(); }

    // A tap through the engine's input where the control shows uncovered.
    void Tap(engine::GameObject* control)
    {
        const auto at = testsupport::ReachablePressPoint(control);
        // A failure here ends the helper and not the test, which then carries on without the tap.
        ASSERT_TRUE(at) << (control ? control->name() : "missing control") << " cannot be pressed";
        m_input.Tap(*at);
        Step(3, DT);
    }

    // Climbs from the object's parent to the root, so an object does not count as inside itself. A
    // null object gives false.
    static bool Inside(const engine::GameObject* object, const engine::GameObject* holder)
    {
        for (const engine::Transform* t = object ? object->transform()->parent() : nullptr; t;
             t = t->parent())
            if (t->gameObject() == holder) return true;
        return false;
    }

    // Counts direct children by their own active flag; deeper objects are left out.
    static int ActiveChildren(const engine::Transform* parent)
    {
        int active = 0;
        for (int i = 0; i < parent->childCount(); ++i)
            active += parent->GetChild(i)->gameObject()->activeSelf() ? 1 : 0;
        return active;
    }

    engine::InputSimulator m_input;
};

TEST_F(CafeSkillsTest, TheHudButtonTakesAPlaceOfItsOwnAndShowsTheBadgeWhileASkillIsAffordable)
{
    auto& manager = StartCafePastIntro();
    engine::GameObject* button = HudButton();
    ASSERT_NE(button, nullptr);
    const engine::Rect area = button->GetComponent<engine::RectTransform>()->worldRect();
    // Every other control of the HUD, shown or not yet, lies clear of it.
    for (auto* other : UI().inGameUI->GetComponentsInChildren<engine::Button>(true))
    {
        // The search includes inactive controls, so one that appears later in play is checked too.
        // The button itself is skipped, as it would overlap its own area.
        if (other->gameObject() == button) continue;
        EXPECT_FALSE(area.Overlaps(other->gameObject()->GetComponent<engine::RectTransform>()->worldRect()))
            << other->gameObject()->name();
    }
    // Nothing of the other canvases takes its press anywhere on it.
    for (const float x : {0.1f, 0.5f, 0.9f})
        for (const float y : {0.1f, 0.5f, 0.9f})
        {
            // Nine points, at 10, 50 and 90 percent of each side: a button 200 wide starting at x
            // = 40 is probed at x = 60, 140 and 220. Staying off the very edges avoids misses
            // through rounding.
            const auto hits = engine::EventSystem::current()->RaycastAll(
                {area.x + area.width * x, area.y + area.height * y});
            ASSERT_FALSE(hits.empty());
            const engine::GameObject* top = hits.front().gameObject.Get();
            // The first hit is the topmost. It may be a graphic inside the button, so a descendant
            // is as good as the button itself.
            EXPECT_TRUE(top == button || Inside(top, button)) << top->name();
        }

    engine::GameObject* badge = testsupport::ChildAt(button, "Badge");
    ASSERT_NE(badge, nullptr);
    const int price = Tazzaroll::SkillsManager::instance->beltSpeed->Price(
        Tazzaroll::SkillsManager::instance->priceAddedToUpgradeSkillPerLevel);
    // No frame is stepped between setting the coins and reading the badge, so the badge has to
    // follow the value's change at once. Coins equal to the price already count as affordable.
    manager.coffeeCoins->SetValue(0);
    EXPECT_FALSE(badge->activeSelf());
    manager.coffeeCoins->SetValue(price);
    EXPECT_TRUE(badge->activeSelf());
}

// Each opening of the HUD shows the button's look for the screen's shape; without a detector the
// look stays as it is.
TEST_F(CafeSkillsTest, TheHudButtonShowsTheLookOfTheScreensShape)
{
    StartCafePastIntro();
    using Ratio = Tazzaroll::AspectRatioDetector::AspectRatio;
    auto* looks = HudButton()->GetComponent<Tazzaroll::SkillButtonController>();
    ASSERT_NE(looks, nullptr);
    Tazzaroll::AspectRatioDetector* detector = Tazzaroll::AspectRatioDetector::instance.Get();
    ASSERT_NE(detector, nullptr);
    // The order is skinny, normal, tablet, and the expected lists below keep to it.
    const auto shown = [looks]
    {
        return std::vector<bool>{looks->skinnySkillButton->activeSelf(),
                                 looks->normalSkillButton->activeSelf(),
                                 looks->tabletSkillButton->activeSelf()};
    };
    // Normal stands last on purpose: the check without a detector further down expects the normal
    // look to be the one left over from this loop.
    const struct
    {
        Ratio ratio;
        std::vector<bool> shown;
    } cases[] = {{Ratio::Skinny, {true, false, false}},
                 {Ratio::Tablet, {false, false, true}},
                 {Ratio::Normal, {false, true, false}}};
    for (const auto& c : cases)
    {
        detector->currentAspectRatio = c.ratio;
        // Changing the ratio alone is not relied on to change the look; switching the button off
        // and on again makes it choose anew.
        HudButton()->SetActive(false);
        HudButton()->SetActive(true);
        EXPECT_EQ(shown(), c.shown) << static_cast<int>(c.ratio);
    }
    // Skinny is set before the detector is taken away, so a look still taken from it would turn
    // skinny. The normal look staying shows that the missing detector changed nothing.
    detector->currentAspectRatio = Ratio::Skinny;
    Tazzaroll::AspectRatioDetector::instance = nullptr;
    looks->CheckRatio();
    EXPECT_EQ(shown(), (std::vector<bool>{false, true, false}));
    // Put back because the café goes on running with this instance until the test's end.
    Tazzaroll::AspectRatioDetector::instance = detector;
}

TEST_F(CafeSkillsTest, TheWindowOpensFromItsButtonWithARowPerSkillAndARowOpensThePopup)
{
    auto& manager = StartCafePastIntro();
    Tap(HudButton());
    ASSERT_TRUE(Window()->activeInHierarchy());
    // The open window holds the café's controls, and closing it at the end of the test gives them
    // back.
    EXPECT_FALSE(manager.controlsActive);
    const auto& skills = Tazzaroll::SkillsManager::instance->skills;
    // Equal counts together with a row found for every skill name rule out both missing and
    // surplus rows.
    ASSERT_EQ(Skills()._skillUpgradeButtonControllers.size(), skills.size());
    for (const auto& skill : skills)
        EXPECT_NE(Row(skill->name), nullptr) << skill->name;

    const auto& belt = Tazzaroll::SkillsManager::instance->beltSpeed;
    Tap(Row(belt->name));
    ASSERT_TRUE(Skills().skillUpgradePopup->activeInHierarchy());
    // Compares the shared pointers, so the popup has to hold the manager's own skill and not a
    // copy with the same values.
    EXPECT_EQ(Skills().selectedSkill, belt);
    EXPECT_EQ(Skills().skillUpgradeNameText->text(), belt->name);
    // The expected text comes from the same formatting function the controller offers, so the test
    // checks which value is shown and not how it is written.
    EXPECT_EQ(Skills().currentLevelValue->text(),
              SkillsController::ValueText(*belt, belt->ShownCurrentValue()));

    // Closed from the inside out: the popup first, then the window around it.
    Tap(testsupport::ChildAt(Skills().skillUpgradePopup.Get(), "Panel/Close Button"));
    EXPECT_FALSE(Skills().skillUpgradePopup->activeInHierarchy());
    Tap(testsupport::ChildAt(Window(), "Panel/Close Button"));
    EXPECT_FALSE(Window()->activeInHierarchy());
    EXPECT_TRUE(manager.controlsActive);
}

TEST_F(CafeSkillsTest, TheUpgradeButtonBuysALevelOnlyWithEnoughCoffeeCoins)
{
    auto& manager = StartCafePastIntro();
    const auto& skills = *Tazzaroll::SkillsManager::instance;
    struct Case
    {
        std::shared_ptr<Tazzaroll::Skill> skill;
        int coinsAbovePrice;
        int levelsGained;
    };
    Tap(HudButton());
    // With a price of P, the first case holds P, gains a level and keeps 0; the second holds P + 5
    // and keeps 5; the third holds P - 1, gains nothing and still has P - 1 afterwards.
    for (const Case& c : {Case{skills.beltSpeed, 0, 1}, Case{skills.speedBoostDuration, 5, 1},
                          Case{skills.autoCupDuration, -1, 0}})
    {
        SCOPED_TRACE(c.skill->name);
        const int level = c.skill->currentLevel;
        // Level and price are read before the tap, since a purchase raises the level and the price
        // is worked out from the skill.
        const int price = c.skill->Price(skills.priceAddedToUpgradeSkillPerLevel);
        manager.coffeeCoins->SetValue(price + c.coinsAbovePrice);
        Tap(Row(c.skill->name));
        // Counted anew in each round and compared as a difference, because confetti from an
        // earlier purchase may still be active on this canvas.
        const int effects = ActiveChildren(UI().inFrontCanvas.Get());
        Tap(UpgradeButton());
        EXPECT_EQ(ActiveChildren(UI().inFrontCanvas.Get()), effects + c.levelsGained)
            << "the purchase's confetti";
        EXPECT_EQ(c.skill->currentLevel, level + c.levelsGained);
        // The level has to be stored under the skill's name as well as raised in memory.
        EXPECT_EQ(Prefs().GetInt(c.skill->name), level + c.levelsGained);
        EXPECT_EQ(manager.coffeeCoins->Value(),
                  c.levelsGained ? c.coinsAbovePrice : price + c.coinsAbovePrice);
        // Only the popup closes; the window stays open so that the next round can tap its row.
        Tap(testsupport::ChildAt(Skills().skillUpgradePopup.Get(), "Panel/Close Button"));
    }
}

// The skill steps on the café itself: each lifts the control it points at, the press of that
// control brings the next step, the purchase ends the chain, and every control is back in place.
TEST_F(CafeSkillsTest, TheSkillStepsLeadFromTheHudButtonThroughARowToThePurchase)
{
    auto& manager = StartCafePastIntro();
    FTUEController& tutorial = *FTUEController::instance;
    engine::GameObject* button = HudButton();
    engine::GameObject* belt = tutorial.baseBeltSpeedButtonFTUE.Get();
    engine::GameObject* upgrade = tutorial.purchaseSkillUpgradeWindowFTUE.Get();
    // The tutorial's references must be the very objects the player taps, otherwise the steps
    // would lift other controls than the ones pressed below.
    ASSERT_EQ(tutorial.skillScreenButtonForFTUE.Get(), button);
    ASSERT_EQ(belt, Row(Tazzaroll::SkillsManager::instance->beltSpeed->name));
    ASSERT_EQ(upgrade, UpgradeButton());
    // Where a control belongs before the tutorial lifts it: the parent to return to and the
    // anchored position under it.
    struct Place
    {
        engine::GameObject* control;
        engine::Transform* parent;
        engine::Vector2 position;
    };
    std::vector<Place> places;
    // Recorded before the first step comes up, as from then on a lifted control has another
    // parent.
    for (engine::GameObject* control : {button, belt, upgrade})
        places.push_back({control, control->transform()->parent(),
                          control->GetComponent<engine::RectTransform>()->anchoredPosition()});
    // Enough for one level of belt speed, so that the last press really buys and can end the
    // chain.
    manager.coffeeCoins->SetValue(100);

    // The first step alone is raised by hand; the second and third have to come from the presses.
    // Each wait of 0.3 s, nine frames, gives a step time to come up.
    tutorial.TryShowFTUE(Type::SkillFTUE);
    StepSeconds(0.3, DT);
    ASSERT_TRUE(tutorial.IsFTUEUp(Type::SkillFTUE));
    // Being lifted means hanging somewhere below the step's own screen object.
    EXPECT_TRUE(Inside(button, tutorial.skillScreenFTUE.Get()));

    Tap(button);
    EXPECT_FALSE(tutorial.IsFTUEUp(Type::SkillFTUE));
    EXPECT_TRUE(Window()->activeInHierarchy());
    StepSeconds(0.3, DT);
    ASSERT_TRUE(tutorial.IsFTUEUp(Type::SkillFTUE2));
    EXPECT_TRUE(Inside(belt, tutorial.purchaseSkillFTUEOne.Get()));
    for (const auto& other : Skills().skillButtons)
    {
        // While the step points at the belt row, the other rows are disabled, so the player cannot
        // open a different skill and leave the chain.
        if (other->gameObject() != belt)
        {
            EXPECT_FALSE(other->enabled()) << other->gameObject()->name();
        }
    }
    ASSERT_FALSE(tutorial.skillScreenButtonsToDisableFTUE.empty());
    EXPECT_FALSE(tutorial.skillScreenButtonsToDisableFTUE.front()->enabled()) << "the window stays open";

    Tap(belt);
    EXPECT_FALSE(tutorial.IsFTUEUp(Type::SkillFTUE2));
    EXPECT_TRUE(Skills().skillUpgradePopup->activeInHierarchy());
    StepSeconds(0.3, DT);
    ASSERT_TRUE(tutorial.IsFTUEUp(Type::SkillFTUE3));
    EXPECT_TRUE(Inside(upgrade, tutorial.purchaseSkillFTUETwo.Get()));

    // Read just before the press, so the comparison holds whatever level the skill starts from.
    const int level = Tazzaroll::SkillsManager::instance->beltSpeed->currentLevel;
    Tap(upgrade);
    EXPECT_EQ(Tazzaroll::SkillsManager::instance->beltSpeed->currentLevel, level + 1);
    EXPECT_FALSE(tutorial.IsFTUEUp(Type::SkillFTUE3));
    StepSeconds(0.3, DT);
    for (const Place& place : places)
    {
        // The parent is checked as well as the position, because an anchored position means the
        // same place only under the same parent.
        EXPECT_EQ(place.control->transform()->parent(), place.parent) << place.control->name();
        const auto position = place.control->GetComponent<engine::RectTransform>()->anchoredPosition();
        EXPECT_FLOAT_EQ(position.x, place.position.x) << place.control->name();
        EXPECT_FLOAT_EQ(position.y, place.position.y) << place.control->name();
    }
    // The second step disabled the other rows and the close control; with the chain over, all of
    // them must take presses again.
    for (const auto& other : Skills().skillButtons)
        EXPECT_TRUE(other->enabled()) << other->gameObject()->name();
    EXPECT_TRUE(tutorial.skillScreenButtonsToDisableFTUE.front()->enabled());
}

} // namespace
