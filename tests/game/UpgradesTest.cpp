/*
 * Tests the café's upgrade panels through their real components: the station lines with their
 * prices, the machine bars, the tabs and some small UI helpers. Most tests start the café past its
 * intro, choose a page, set cash, discount or price tables directly, refresh the line or bar, and
 * then compare price, label, level, saved key and animator state. Lines act on the station of the
 * current page, while a bar stays linked to one station, so the page has to be chosen before a
 * line is read. Settings given as JSON are applied before the café starts. The helper tests near
 * the end build their own objects and do not start the café.
 */
#include "CafeFixture.h"

#include "app/CafeStationParts.h"
#include "engine/core/Time.h"
#include "engine/packages/shareddata/SharedValue.h"
#include "engine/rendering/Camera.h"
#include "engine/rendering/Material.h"
#include "engine/rendering/Sprite.h"
#include "engine/rendering/Texture2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/glue/GameplayEvents.h"
#include "game/progression/CupUpgradePanelController.h"
#include "game/progression/MachineUpgradeButtonController.h"
#include "game/progression/SkillsManager.h"
#include "game/progression/StationProgressBar.h"
#include "game/progression/UpgradeButton.h"
#include "game/progression/UpgradeMachinePanelController.h"
#include "game/settings/Skill.h"
#include "game/simulation/Machine.h"
#include "game/simulation/UnlockableMachineController.h"
#include "game/ui/TabController.h"
#include "game/ui/UIManager.h"
#include "game/ui/UIUtilityComponents.h"
#include "services/animation/AnimatorHelper.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace
{
using namespace Tazzaroll;
using Tazzaroll::UI::Upgrades::CheckUpgradeAvailable;
using Tazzaroll::UI::Upgrades::UpgradeButton;

// The helpers below read the panels from the UI manager's instance, so a test calls Start before
// it uses them.
class UpgradesTest : public gametest::CafeTest
{
protected:
    // Opens the scrollable UI that holds the panels and lets one frame run, so the panels are up
    // before a test reads them.
    GameManagerInGame& Start()
    {
        auto& manager = StartCafePastIntro();
        UIManager::instance->ToggleScrollableUI(true);
        Step(1, DT);
        return manager;
    }

    // The machine tab in front, where the bars show their looks.
    void ShowMachines()
    {
        UIManager::instance->m_tabController->OnClickTab(1);
        Step(1, DT);
    }

    UpgradeMachinePanelController& Panel() { return *UIManager::instance->m_machineUpgradePanelController; }
    CupUpgradePanelController& Row() { return *Panel().m_cupUpgradePanelController; }

    // Looks a line up by its base key name, which is the same on every page. An unknown name
    // throws with that name in the message, so a mistyped test stops there and not at a null
    // reference.
    UpgradeButton& Line(const std::string& name)
    {
        for (const auto& line : Row().m_upgradeButtons)
            if (line->baseKeyName == name) return *line;
        throw std::runtime_error("no line " + name);
    }

    void SetCash(float cash) { GameManagerInGame::instance->money->SetValue(cash); }
    float Cash() const { return GameManagerInGame::instance->money->Value(); }

    // The look the line's animator plays after a frame.
    std::string Look(VTGameCore::AnimatorHelper* helper)
    {
        // The animator takes up a requested state when it is updated, so a frame has to pass
        // before the state's name is read.
        Step(1, DT);
        return helper ? helper->GetCurrentStateName() : std::string();
    }

    // Sets the discount skill directly. Level 1 gives nothing: level 3 at 0.05 per level takes 2 ×
    // 0.05 = 10 % off. Prices already worked out do not change until a line is refreshed.
    void Discount(int level, float perLevel)
    {
        Skill& skill = *SkillsManager::instance->upgradeDiscounts;
        skill.currentLevel = level;
        skill.amountAddedPerLevel = perLevel;
    }

    void SelectPage(int page)
    {
        // The page number is set before the swipe is sent, so a listener that asks the manager for
        // the page during the event gets the new one.
        GameManagerInGame::instance->SetPageNo(page);
        GameplayEvents::SendRightSwipe(page);
    }

    // Every machine of the station bought, and the panel told so.
    void UnlockMachines(int station)
    {
        // Empty entries and machines already bought are passed over, so the helper can be called
        // whatever state the station is in.
        for (const auto& button : Track(station).stationMachineUnlocks)
            if (button && !button->isUnlocked) button->UnlockMachine();
        Panel().UpdatePanel();
    }

    // Collects the bars linked to one station, in panel order. The pointers are borrowed from the
    // panel and are not owned by the caller.
    std::vector<MachineUpgradeButtonController*> Bars(int station)
    {
        std::vector<MachineUpgradeButtonController*> bars;
        for (const auto& bar : Panel()._machineUpgradeBarControllers)
            if (bar && bar->LinkedTrackIndex() == station) bars.push_back(bar.Get());
        return bars;
    }

    // Round numbers that make prices easy to follow: a base cost of 50, both multipliers 1 and a
    // cap of 5 levels, in place of the café data's 250 and 10.
    static constexpr const char* MACHINE_SETTINGS =
        R"({"gameplaySettings":{"economy":{"machineUpgrades":{"baseUpCost":50,"multiplierMachineLevel":1,)"
        R"("multiplierStationID":1,"maxLevel":5}},"infinityCafeSettings":{"machineUpgradeCostMultiplier":2.0}}})";
};

// ---- station upgrade lines ----------------------------------------------------------------

TEST_F(UpgradesTest, NewCafeStartsEveryLineAtTheFirstLevelOnEveryPage)
{
    auto& manager = Start();
    // Valid station pages run from 0 to LevelStationCount - 1. The page equal to the count belongs
    // to the next café and shows no lines.
    for (int page = 0; page < manager.LevelStationCount; ++page)
    {
        SelectPage(page);
        for (const auto& line : Row().m_upgradeButtons)
        {
            // The stored level counts from 0 while the label counts from 1, so level 0 reads
            // "Lv1".
            EXPECT_EQ(line->currentLevel, 0) << line->baseKeyName << " page " << page;
            EXPECT_EQ(line->levelText->text(), "Lv1") << line->baseKeyName << " page " << page;
        }
    }
}

TEST_F(UpgradesTest, LinePricesFollowTheTableTheDiscountAndTheFirstPurchase)
{
    Start();
    struct Case
    {
        // Which line, on which page, under which discount and table price, followed by the price
        // to pay and the text that shows it.
        const char* line;
        int page;
        int discountLevel;
        float perLevel;
        int tablePrice;
        float price;
        const char* shown;
    };
    // The discounted price is table × (1 - (level - 1) × perLevel). 150 at level 2 with 0.25 gives
    // 150 × 0.75 = 112.5. In the last row 2 × 0.6 = 1.2 would give -20, which is held at 0.
    const Case cases[] = {
        {"New Cup Speed", 0, 1, 0.05f, 100, 100.f, "100"},
        {"New Cup Speed", 0, 3, 0.05f, 100, 90.f, "90"},
        {"New Cup Speed", 1, 2, 0.25f, 150, 112.5f, "112.5"},
        // Whatever its table says, the first income level of the first café costs 5 ...
        {"Income", 0, 1, 0.f, 600, 5.f, "5"},
        {"Income", 0, 3, 0.05f, 1000, 5.f, "5"},
        // ... and only on the first station.
        {"Income", 1, 1, 0.f, 600, 600.f, "600"},
        // A discount of the whole price or more is free, never a payment.
        {"New Cup Speed", 0, 3, 0.5f, 100, 0.f, "0"},
        {"New Cup Speed", 0, 3, 0.6f, 100, 0.f, "0"},
    };
    for (const Case& c : cases)
    {
        // Page and discount come first, and the table price is written just before the refresh, so
        // nothing done by the swipe or left by an earlier case decides the result.
        SelectPage(c.page);
        Discount(c.discountLevel, c.perLevel);
        UpgradeButton& line = Line(c.line);
        // Index 0 holds the price of the first purchase, the one that counts here because the
        // lines have not been upgraded yet.
        line.pricePerLevel[0] = c.tablePrice;
        line.SetUpgradeButtonData();
        EXPECT_FLOAT_EQ(line.price, c.price) << c.line << " page " << c.page << " table " << c.tablePrice;
        EXPECT_EQ(line.priceText->text(), c.shown) << c.line << " page " << c.page;
    }
}

TEST_F(UpgradesTest, AFreeLevelTakesNoCash)
{
    Start();
    // Level 3 at 0.6 makes a discount of 120 %. If the price were not held at zero, the purchase
    // below would add cash.
    Discount(3, 0.6f);
    UpgradeButton& line = Line("New Cup Speed");
    line.SetUpgradeButtonData();
    SetCash(50.f);
    line.TryToUpgrade();
    // A price of zero still counts as a purchase: the level rises and the 50 in cash is untouched.
    EXPECT_EQ(line.currentLevel, 1);
    EXPECT_FLOAT_EQ(Cash(), 50.f);
}

TEST_F(UpgradesTest, LookAndBadgeCompareTheTablePriceWhileTheTapPaysTheDiscountedOne)
{
    Start();
    SelectPage(1);
    // The second station starts locked, and a locked line refuses to upgrade whatever the cash, so
    // the station is bought first.
    GameManagerInGame::instance->PurchaseTrack(1);
    Discount(2, 0.1f);
    UpgradeButton& line = Line("New Cup Speed");
    // A table price of 110 with 10 % off gives 99. Cash of 100 lies between the two, which is the
    // one range where the look and the tap disagree.
    line.pricePerLevel[0] = 110;
    line.SetCanPurchase();
    line.SetUpgradeButtonData();
    ASSERT_FLOAT_EQ(line.price, 99.f);
    SetCash(100.f);
    line.CheckHasEnoughMoney();
    EXPECT_EQ(Look(line.m_animator.Get()), UpgradeButton::ANIM_DISABLED);
    auto* badgeObject = engine::GameObject::Create("Badge");
    // A badge made by hand that watches this one line. It goes by the table price like the line's
    // look, so with 100 in cash against 110 its icon stays off.
    auto* badge = badgeObject->AddComponent<CheckUpgradeAvailable>();
    badge->_upgradeButtons.push_back(&line);
    badge->enoughCashIcon = engine::GameObject::Create("Icon");
    badge->CheckUpgradesAvailable();
    EXPECT_FALSE(badge->enoughCashIcon->activeSelf());
    // The tap goes by the discounted price: 100 - 99 leaves 1, although the look said that the
    // line could not be bought.
    line.TryToUpgrade();
    EXPECT_EQ(line.currentLevel, 1);
    EXPECT_FLOAT_EQ(Cash(), 1.f);
}

TEST_F(UpgradesTest, TheLastLevelMaxesTheLineAndGrantsOneCoffeeCoin)
{
    auto& manager = Start();
    SelectPage(1);
    manager.PurchaseTrack(1);
    Step(1, DT);
    UpgradeButton& line = Line("New Cup Speed");
    // The length of the table sets the number of levels, so three entries make the third purchase
    // the last.
    line.pricePerLevel = {10, 20, 30};
    line.SetCanPurchase();
    line.SetUpgradeButtonData();
    const int coins = manager.coffeeCoins->Value();
    SetCash(1000.f);
    for (int i = 0; i < 3; ++i)
        line.TryToUpgrade();
    // Time for the coffee coin to arrive; the balance is read only after these two seconds.
    StepSeconds(2.0, DT);
    EXPECT_EQ(line.currentLevel, 3);
    EXPECT_TRUE(line.maxedOut);
    EXPECT_EQ(Look(line.m_animator.Get()), UpgradeButton::ANIM_MAXED);
    // 10 + 20 + 30 = 60 was paid out of 1000. The line is at its normal price because no discount
    // was set.
    EXPECT_FLOAT_EQ(Cash(), 940.f);
    EXPECT_EQ(manager.coffeeCoins->Value(), coins + 1);
    // The saved key is made of the base name, the page, " Level " and the café number, here page 1
    // in café 0.
    EXPECT_EQ(Prefs().GetInt("New Cup Speed1 Level 0"), 3);
    // One tap more on a maxed line must change nothing. Without this check a second coin for the
    // same line could go unnoticed.
    line.TryToUpgrade();
    StepSeconds(2.0, DT);
    EXPECT_EQ(line.currentLevel, 3);
    EXPECT_FLOAT_EQ(Cash(), 940.f);
    EXPECT_EQ(manager.coffeeCoins->Value(), coins + 1);
}

TEST_F(UpgradesTest, IncomeLineRaisesTheStationLevelAndTheEventCafeKeepsItsOwnLevels)
{
    auto& manager = Start();
    UpgradeButton& line = Line("Income");
    // The first income level of the first station costs 5 whatever its table says, hence 95 left
    // after the tap.
    SetCash(100.f);
    const int before = Track(0).stationLevel;
    line.TryToUpgrade();
    EXPECT_FLOAT_EQ(Cash(), 95.f);
    EXPECT_EQ(Track(0).stationLevel, before + 1);
    EXPECT_EQ(Prefs().GetInt("Income0 Level 0"), 1);
    // The café number is part of the key, so with the event café's number, 1000, the line reads
    // another entry. The level bought under "Income0 Level 0" stays saved, while the event café
    // starts at 0.
    manager.levelNo = GameManagerInGame::EVENT_LEVEL_NUMBER;
    line.SetUpgradeButtonData();
    EXPECT_EQ(line.fullKey, "Income0 Level 1000");
    EXPECT_EQ(line.currentLevel, 0);
    EXPECT_EQ(line.levelText->text(), "Lv1");
}

TEST_F(UpgradesTest, LockedStationLocksTheLinesAndIgnoresTabsUntilASwipe)
{
    Start();
    SelectPage(1);
    ASSERT_TRUE(Track(1).isLocked);
    for (const auto& line : Row().m_upgradeButtons)
    {
        EXPECT_TRUE(line->m_isLockedForCurrentTrack);
        EXPECT_FALSE(line->m_button->interactable());
        EXPECT_FALSE(line->CheckCanPurchase());
    }
    // More cash than the line could need, so that the lock alone can be the reason the tap is
    // refused.
    SetCash(100000.f);
    Line("Income").TryToUpgrade();
    EXPECT_EQ(Line("Income").currentLevel, 0);
    TabController& tabs = *UIManager::instance->m_tabController;
    // On a locked station the click on the machine tab is ignored and the first panel stays in
    // front.
    tabs.OnClickTab(1);
    EXPECT_TRUE(tabs.m_panels[0]->activeSelf());
    EXPECT_FALSE(tabs.m_panels[1]->activeSelf());
    // The swipe to the open first station lifts the block, so the same click as before now changes
    // the panel.
    SelectPage(0);
    tabs.OnClickTab(1);
    EXPECT_TRUE(tabs.m_panels[1]->activeSelf());
    // A swipe also resets the tabs: it brings the first panel back even though the page is the
    // same one, and the tab colours follow.
    GameplayEvents::SendLeftSwipe(0);
    EXPECT_TRUE(tabs.m_panels[0]->activeSelf());
    EXPECT_FALSE(tabs.m_panels[1]->activeSelf());
    EXPECT_EQ(tabs.m_tabTransforms[0]->color(), tabs.m_activeTabColor);
    EXPECT_EQ(tabs.m_tabTransforms[1]->color(), tabs.m_defaultTabColor);
}

TEST_F(UpgradesTest, NextCafePageHidesTheRowAndASwipeBackShowsItRefreshed)
{
    auto& manager = Start();
    // The page one past the last station stands for the next café, which has no station to
    // upgrade, so both the lines and the bars are hidden.
    SelectPage(manager.LevelStationCount);
    for (const auto& line : Row().m_upgradeButtons)
        EXPECT_FALSE(line->gameObject()->activeSelf());
    for (const auto& bar : Panel()._machineUpgradeBarControllers)
        EXPECT_FALSE(bar->gameObject()->activeSelf());
    SelectPage(0);
    for (const auto& line : Row().m_upgradeButtons)
    {
        EXPECT_TRUE(line->gameObject()->activeSelf());
        // Checking the key shows that the lines were refreshed for page 0 and not merely made
        // visible again.
        EXPECT_EQ(line->fullKey, line->baseKeyName + "0 Level 0");
    }
}

TEST_F(UpgradesTest, SpawnCaptionAndIconNameTheStationsDish)
{
    Start();
    CupUpgradePanelController& row = Row();
    // The icon is a pointer to a member of the row, so the table can name a field of the panel and
    // the check can read that field's current sprite.
    struct Case
    {
        TrackSystem::DishType dish;
        const char* caption;
        std::shared_ptr<const engine::Sprite> CupUpgradePanelController::*icon;
    };
    // The four sprites look alike but are separate objects. The check compares pointers, so it can
    // tell which field the icon was taken from.
    row.cupIcon = engine::Sprite::Create(std::make_shared<engine::Texture2D>(1, 1), engine::Rect(0, 0, 1, 1));
    row.icedCupIcon =
        engine::Sprite::Create(std::make_shared<engine::Texture2D>(1, 1), engine::Rect(0, 0, 1, 1));
    row.plateIcon =
        engine::Sprite::Create(std::make_shared<engine::Texture2D>(1, 1), engine::Rect(0, 0, 1, 1));
    row.bowlIcon =
        engine::Sprite::Create(std::make_shared<engine::Texture2D>(1, 1), engine::Rect(0, 0, 1, 1));
    auto* iconObject = engine::RectTransform::Create("Dish Icon", row.transform())->gameObject();
    row.dishIconCupSpawnTime = iconObject->AddComponent<engine::Image>();
    auto* caption = engine::RectTransform::Create("Caption", row.transform())->gameObject();
    // A second component writes the same caption into a text of its own. It is tested beside the
    // row so that the two wordings cannot drift apart.
    auto* glue = caption->AddComponent<SetTextSpawnUpgradePanel>();
    glue->cupSpawnTimeText = caption->AddComponent<engine::Text>();
    const Case cases[] = {
        {TrackSystem::DishType::HotCup, "Cup Spawn Time", &CupUpgradePanelController::cupIcon},
        {TrackSystem::DishType::IceCup, "Cup Spawn Time", &CupUpgradePanelController::icedCupIcon},
        {TrackSystem::DishType::Plate, "Plate Spawn Time", &CupUpgradePanelController::plateIcon},
        {TrackSystem::DishType::Bowl, "Bowl Spawn Time", &CupUpgradePanelController::bowlIcon},
    };
    for (const Case& c : cases)
    {
        Track(0).dishType = c.dish;
        // The dish was changed on the station directly and no event tells the row, so the refresh
        // is called by hand as a swipe to page 0 would do.
        row.RefreshButtonDataOnSwipe(0);
        EXPECT_EQ(row.cupSpawnTimeText->text(), c.caption);
        // Both cup kinds share one caption but have different icons, which makes this the check
        // that separates a hot cup from an iced one.
        EXPECT_EQ(row.dishIconCupSpawnTime->sprite(), row.*c.icon);
        glue->UpdateText();
        EXPECT_EQ(glue->cupSpawnTimeText->text(), c.caption);
    }
}

TEST_F(UpgradesTest, RowStartsFromThePageShownNotTheFirst)
{
    auto& manager = Start();
    // The page is set without sending a swipe, and before the row exists. The new row therefore
    // has to ask the manager for the page when it starts.
    manager.SetPageNo(2);
    engine::GameObject* object = engine::GameObject::Create("Row");
    auto* row = object->AddComponent<CupUpgradePanelController>();
    // The row picks up its page in its first frame, so it cannot be checked before this step.
    Step(1, DT);
    EXPECT_EQ(row->m_currentTrackIndex, 2);
    EXPECT_EQ(row->GetTrackSystem(), &Track(2));
}

TEST_F(UpgradesTest, ProgressBarShowsTheRoundedShare)
{
    // The bar works without the café: it needs a text to write to and two numbers.
    engine::GameObject* object = engine::GameObject::Create("Progress");
    auto* bar = object->AddComponent<StationProgressBar>();
    bar->m_fillPercentage = engine::GameObject::Create("Text")->AddComponent<engine::Text>();
    struct Case
    {
        float max, progress;
        const char* shown;
    };
    // Halves go to the even neighbour: 1 of 8 is 12.5 and shows 12, while 3 of 8 is 37.5 and shows
    // 38. A maximum of 0 counts as complete, which also avoids a division by zero.
    const Case cases[] = {
        {12, 7, "58 %"}, {8, 1, "12 %"}, {8, 3, "38 %"}, {20, 20, "100 %"}, {0, 5, "100 %"}};
    for (const Case& c : cases)
    {
        bar->SetStationProgress(c.max, c.progress);
        EXPECT_EQ(bar->m_fillPercentage->text(), c.shown) << c.progress << " of " << c.max;
    }
}

// ---- machine upgrades -------------------------------------------------------------------------

TEST_F(UpgradesTest, WithoutTheRemoteSectionTheCafeDataPricesTheMachines)
{
    Start();
    // No settings are given to this test, so these values come from the café data. The first price
    // of the first station's machine is then the plain base cost.
    const MachineUpgradeValues values = UpgradeMachinePanelController::UpgradeSettings();
    EXPECT_EQ(values.baseUpCost, 250);
    EXPECT_EQ(values.multiplierMachineLevel, 1);
    EXPECT_EQ(values.multiplierStationID, 1);
    EXPECT_EQ(values.maxLevel, 10);
    UnlockMachines(0);
    ShowMachines();
    const auto bars = Bars(0);
    ASSERT_FALSE(bars.empty());
    EXPECT_FLOAT_EQ(bars[0]->nextUpgradePrice, 250.f);
    EXPECT_FALSE(bars[0]->maxedOut);
}

TEST_F(UpgradesTest, MachinePricesGrowWithLevelAndStation)
{
    // The settings have to be in place before the café starts, so that the bars work out their
    // first prices from them.
    UseSettings(MACHINE_SETTINGS);
    Start();
    UnlockMachines(0);
    ShowMachines();
    const auto bars = Bars(0);
    ASSERT_FALSE(bars.empty());
    MachineUpgradeButtonController& bar = *bars[0];
    EXPECT_FLOAT_EQ(bar.nextUpgradePrice, 50.f);
    EXPECT_EQ(bar.levelText[0]->text(), "Lvl. 1");
    // Exactly the price, to show that equal cash is enough. The purchase then leaves 0, which
    // serves for the refusal further down.
    SetCash(50.f);
    EXPECT_TRUE(bar.CanUpgrade());
    EXPECT_EQ(Look(bar.m_buttonAnimator.Get()), MachineUpgradeButtonController::ANIM_UPGRADE_CANBUY);
    bar.TryPurchaseUpgrade();
    EXPECT_FLOAT_EQ(Cash(), 0.f);
    // The machine's level counts from 0 and the label from 1: one purchase gives level 1 and the
    // text "Lvl. 2". The next price is 50 × 2 = 100.
    EXPECT_EQ(bar.machineToUpgrade->currentMachineLevel, 1);
    EXPECT_EQ(Prefs().GetInt(bar.machineToUpgrade->playerPrefsName), 1);
    EXPECT_EQ(bar.levelText[0]->text(), "Lvl. 2");
    EXPECT_FLOAT_EQ(bar.nextUpgradePrice, 100.f);
    EXPECT_EQ(bar.priceText[0]->text(), "100");
    EXPECT_FALSE(bar.CanUpgrade());
    EXPECT_EQ(Look(bar.m_buttonAnimator.Get()), MachineUpgradeButtonController::ANIM_UPGRADE_CANNOTBUY);
    // With no cash left the tap is refused and the level stays where it was.
    bar.TryPurchaseUpgrade();
    EXPECT_EQ(bar.machineToUpgrade->currentMachineLevel, 1);
    const auto third = Bars(2);
    ASSERT_FALSE(third.empty());
    // The third station's machines were not unlocked by this test, so its bar is asked for its
    // price directly. At level 0 on station index 2 it is 50 × 3 = 150.
    third[0]->SetPrice();
    EXPECT_FLOAT_EQ(third[0]->nextUpgradePrice, 150.f);
}

TEST_F(UpgradesTest, TheCapMaxesABarAndAFullStationShowsAHundredPercent)
{
    UseSettings(MACHINE_SETTINGS);
    Start();
    UnlockMachines(0);
    ShowMachines();
    const auto bars = Bars(0);
    ASSERT_FALSE(bars.empty());
    MachineUpgradeButtonController& bar = *bars[0];
    SetCash(100000.f);
    // Six taps against a cap of five: the sixth has to be refused, and the cash check below proves
    // that it was not paid for either.
    for (int i = 0; i < 6; ++i)
        bar.TryPurchaseUpgrade();
    EXPECT_EQ(bar.machineToUpgrade->currentMachineLevel, 5);
    EXPECT_TRUE(bar.maxedOut);
    EXPECT_FALSE(bar.CanUpgrade());
    EXPECT_EQ(Look(bar.m_buttonAnimator.Get()), MachineUpgradeButtonController::ANIM_UPGRADE_MAX);
    // The five levels cost 50, 100, 150, 200 and 250, together 750, which leaves 99250 for the
    // other bars.
    EXPECT_FLOAT_EQ(Cash(), 100000.f - 50.f * (1 + 2 + 3 + 4 + 5));
    // Brings the remaining bars of the station to the cap. The first bar is among them and simply
    // refuses, being full already.
    for (auto* other : bars)
        for (int i = 0; i < 5; ++i)
            other->TryPurchaseUpgrade();
    for (auto* other : bars)
        EXPECT_EQ(other->machineToUpgrade->currentMachineLevel, 5)
            << Machine::NameOf(other->machineToUpgrade->machineType);
    // The share is worked out again on request, after the last purchase, and must reach the full
    // hundred and not stop just short of it.
    Panel().SetStationProgress();
    EXPECT_EQ(Panel().m_stationProgressBar->m_fillPercentage->text(), "100 %");
}

TEST_F(UpgradesTest, AmountPerOrderFollowsTheCafeAndTheEventCafe)
{
    UseSettings(MACHINE_SETTINGS);
    auto& manager = Start();
    UnlockMachines(0);
    ShowMachines();
    MachineUpgradeButtonController& bar = *Bars(0)[0];
    Machine& machine = *bar.machineToUpgrade;
    // Every machine gets the same base value of 0.5, so the result does not depend on which
    // machine the first bar belongs to.
    Track(0).baseValueAddedPerMachine = std::make_shared<const std::vector<float>>(8, 0.5f);
    // Station level and machine level are set to 0 so that they add nothing, and only the café's
    // part of the sum is left to vary.
    Track(0).stationLevel = 0;
    machine.currentMachineLevel = 0;
    manager.valueAddedMuliplierByLevel = 1.1f;
    EXPECT_FLOAT_EQ(bar.GetAmountAddedPerMachine(), 0.5f);
    bar.UpdateText();
    EXPECT_EQ(bar.amountAddedPerOrderText[0]->text(), "+0.50 / order");
    manager.levelNo = 2;
    // The result equals 0.5 × (1 + 2 × 1.1) = 1.6. In café 0 the added part vanishes and the bare
    // 0.5 remains, as checked above.
    EXPECT_FLOAT_EQ(bar.GetAmountAddedPerMachine(), 1.6f);
    // The event café multiplies with its own factor, 2, whatever its level number.
    manager.levelNo = GameManagerInGame::EVENT_LEVEL_NUMBER;
    manager.IsEventLevelLoaded = true;
    // The same 1.6 as in café 2. Had the event café's number of 1000 gone into the sum, the amount
    // would be hundreds of times larger.
    EXPECT_FLOAT_EQ(bar.GetAmountAddedPerMachine(), 1.6f);
    bar.m_eventCurrencySprite =
        engine::Sprite::Create(std::make_shared<engine::Texture2D>(1, 1), engine::Rect(0, 0, 1, 1));
    // The icon is changed by this call and not by the level flag alone, so the flag has to be set
    // before it.
    bar.SetCurrencyIconBasedOnLevelType();
    for (const auto& icon : bar.m_cashIcon)
        EXPECT_EQ(icon->sprite(), bar.m_eventCurrencySprite);
    // The flag is put back so that the café is taken down as the ordinary café it was started as.
    manager.IsEventLevelLoaded = false;
}

TEST_F(UpgradesTest, AFreeBarUpgradesOnceWithoutPaying)
{
    UseSettings(MACHINE_SETTINGS);
    Start();
    UnlockMachines(0);
    ShowMachines();
    MachineUpgradeButtonController& bar = *Bars(0)[0];
    // A one-time gift: the purchase uses the flag up. With no cash at all, the first tap can
    // succeed only because of it, and the second has to fail.
    bar.setFree = true;
    SetCash(0.f);
    bar.TryPurchaseUpgrade();
    EXPECT_EQ(bar.machineToUpgrade->currentMachineLevel, 1);
    EXPECT_FALSE(bar.setFree);
    EXPECT_FLOAT_EQ(Cash(), 0.f);
    bar.TryPurchaseUpgrade();
    EXPECT_EQ(bar.machineToUpgrade->currentMachineLevel, 1);
}

TEST_F(UpgradesTest, OnlyTheShownStationsBarsShowAndLockedOnesComeLast)
{
    UseSettings(MACHINE_SETTINGS);
    auto& manager = Start();
    ASSERT_FALSE(Panel()._machineUpgradeBarControllers.empty());
    // Bars exist for the machines of all stations at once. A change of page shows and hides them
    // and does not build new ones.
    for (const auto& bar : Panel()._machineUpgradeBarControllers)
        EXPECT_EQ(bar->gameObject()->activeSelf(), bar->LinkedTrackIndex() == 0);
    // Locked bars sit after the unlocked ones among the container's children.
    bool seenLocked = false;
    engine::Transform* container = Panel().machineUpgradeContainer.Get();
    for (int i = 0; i < container->childCount(); ++i)
    {
        const auto* bar =
            container->GetChild(i)->gameObject()->GetComponent<MachineUpgradeButtonController>();
        // Once a locked bar has been met, an unlocked one further along breaks the order. The walk
        // goes through the container's children because that is the order in which the bars
        // appear.
        if (bar->locked) seenLocked = true;
        EXPECT_FALSE(seenLocked && !bar->locked) << "an unlocked bar after a locked one";
    }
    SelectPage(1);
    for (const auto& bar : Panel()._machineUpgradeBarControllers)
        EXPECT_EQ(bar->gameObject()->activeSelf(), bar->LinkedTrackIndex() == 1);
    // The second station has not been bought yet, so the prompt to unlock it shows together with
    // its bars.
    EXPECT_TRUE(Panel().m_unlockPrompt->activeSelf());
    SelectPage(manager.LevelStationCount);
    for (const auto& bar : Panel()._machineUpgradeBarControllers)
        EXPECT_FALSE(bar->gameObject()->activeSelf());
}

TEST_F(UpgradesTest, PurchasesAndUnlocksRefreshThePanels)
{
    UseSettings(MACHINE_SETTINGS);
    auto& manager = Start();
    // A machine bought on its buy pad unlocks its bar without any other call.
    UnlockableMachineController* pad = nullptr;
    // Looks for a pad that is not bought yet and that really unlocks a machine, since a pad may
    // stand for something else. Passing true includes inactive children, as the machine may be
    // hidden until it is bought.
    for (const auto& button : Track(0).stationMachineUnlocks)
        if (button && !button->isUnlocked && button->machineToUnlock &&
            button->machineToUnlock->GetComponentInChildren<Machine>(true))
            pad = button.Get();
    ASSERT_NE(pad, nullptr);
    const Machine* machine = pad->machineToUnlock->GetComponentInChildren<Machine>(true);
    MachineUpgradeButtonController* bar = nullptr;
    // The bar is found by comparing machine pointers, so it is certain to belong to the pad chosen
    // above.
    for (auto* candidate : Bars(0))
        if (candidate->machineToUpgrade.Get() == machine) bar = candidate;
    ASSERT_NE(bar, nullptr);
    EXPECT_TRUE(bar->locked);
    pad->UnlockMachine();
    EXPECT_FALSE(bar->locked);
    // The price was worked out as part of the unlocking; the test makes no call to refresh the
    // panel.
    EXPECT_FLOAT_EQ(bar->nextUpgradePrice, 50.f);
    // A station bought on its own page frees its lines.
    SelectPage(1);
    EXPECT_TRUE(Line("Income").m_isLockedForCurrentTrack);
    // Buying the station frees the lines and takes the prompt away without another swipe, although
    // the page was already showing.
    manager.PurchaseTrack(1);
    EXPECT_FALSE(Line("Income").m_isLockedForCurrentTrack);
    EXPECT_FALSE(Panel().m_unlockPrompt->activeSelf());
    // A new discount reaches every line, the hidden ones included.
    Discount(3, 0.05f);
    // Changing the skill does not touch prices worked out before; this call passes the new
    // discount on to the lines.
    manager.UpdateAllPricesForUpgrades();
    auto* hidden = Panel().m_cupsSpawnDurationUpgradeButton->GetComponent<UpgradeButton>();
    ASSERT_NE(hidden, nullptr);
    EXPECT_FALSE(hidden->gameObject()->activeInHierarchy());
    // Level 3 at 0.05 gives 10 % off, hence 0.9 of the table price, and it must reach a line that
    // is not active in the scene.
    EXPECT_FLOAT_EQ(hidden->price, hidden->pricePerLevel[0] * 0.9f);
    EXPECT_FLOAT_EQ(Line("New Cup Speed").price, Line("New Cup Speed").pricePerLevel[0] * 0.9f);
}

TEST_F(UpgradesTest, MachineNamesGetABlankBeforeEveryWord)
{
    // A blank goes before every capital letter, the first one included, so the result starts with
    // a blank. Text shown from it carries that blank along.
    EXPECT_EQ(MachineUpgradeButtonController::ToFormattedText(Machine::MachineType::IceMachine),
              " Ice Machine");
    EXPECT_EQ(MachineUpgradeButtonController::ToFormattedText(Machine::MachineType::Toaster), " Toaster");
}

// ---- utilities --------------------------------------------------------------------------------

TEST_F(UpgradesTest, WaitToEnableButtonIsHiddenAndUnusableJustAfterEachAppearance)
{
    engine::GameObject* object = engine::GameObject::Create("Button");
    // The object is inactive while its parts are added, so that the waiting component is first
    // enabled with hideWhenInactive already set.
    object->SetActive(false);
    auto* button = object->AddComponent<engine::Button>();
    auto* wait = object->AddComponent<WaitToEnableButton>();
    wait->hideWhenInactive = true;
    object->SetActive(true);
    for (int appearance = 0; appearance < 2; ++appearance)
    {
        // Brackets the waiting time: still blocked and invisible after 0.4 s, usable and fully
        // visible after 0.6 s. The second round shows that the wait starts afresh at the next
        // appearance.
        StepSeconds(0.4, 0.05f);
        EXPECT_FALSE(button->interactable()) << appearance;
        EXPECT_FLOAT_EQ(wait->_canvasGroup->alpha(), 0.f) << appearance;
        StepSeconds(0.2, 0.05f);
        EXPECT_TRUE(button->interactable()) << appearance;
        EXPECT_FLOAT_EQ(wait->_canvasGroup->alpha(), 1.f) << appearance;
        object->SetActive(false);
        // Hiding the object blocks the button at once, with no frame in between, so it cannot come
        // back already usable.
        EXPECT_FALSE(button->interactable());
        object->SetActive(true);
    }
}

TEST_F(UpgradesTest, WorldLabelScalesWithItsDistance)
{
    engine::GameObject* camera = engine::GameObject::Create("Camera");
    camera->AddComponent<engine::Camera>();
    // The label finds its camera by the main camera tag, so the tag is set before a label is made.
    camera->SetTag(engine::Camera::kMainCameraTag);
    for (const float distance : {100.f, 50.f})
    {
        engine::GameObject* label = engine::RectTransform::Create("Label", nullptr)->gameObject();
        label->AddComponent<WorldSpaceCanvasSizer>();
        label->transform()->SetPosition(engine::Vector3(0.f, 0.f, distance));
        Step(2, DT);
        // The scale is distance / 100, so 100 units away gives 1 and 50 gives 0.5. That keeps the
        // label about the same size on screen, while the depth scale stays at 1.
        EXPECT_NEAR(label->transform()->localScale().x, distance / 100.f, 1e-5f);
        EXPECT_NEAR(label->transform()->localScale().y, distance / 100.f, 1e-5f);
        EXPECT_FLOAT_EQ(label->transform()->localScale().z, 1.f);
    }
}

TEST_F(UpgradesTest, WorldLabelFollowsTheCameraAndItsCarrierTurning)
{
    engine::GameObject* camera = engine::GameObject::Create("Camera");
    camera->AddComponent<engine::Camera>();
    camera->SetTag(engine::Camera::kMainCameraTag);
    camera->transform()->SetRotation(engine::Quaternion::Euler(30.f, 10.f, 0.f));
    engine::GameObject* carrier = engine::GameObject::Create("Carrier");
    engine::GameObject* label = engine::GameObject::Create("Label");
    label->transform()->SetParent(carrier->transform(), false);
    label->AddComponent<tazzaroll::app::FaceTheCamera>();
    // The angle in degrees between label and camera, taken from their world rotations, so a turn
    // of the carrier counts as well.
    const auto facing = [&]
    { return engine::Quaternion::Angle(label->transform()->rotation(), camera->transform()->rotation()); };
    Step(2, DT);
    EXPECT_LT(facing(), 0.1f);
    // Each change after a still frame is followed: the carrier, the camera, the label itself.
    carrier->transform()->SetRotation(engine::Quaternion::Euler(0.f, 90.f, 0.f));
    Step(1, DT);
    EXPECT_LT(facing(), 0.1f);
    camera->transform()->SetRotation(engine::Quaternion::Euler(45.f, -20.f, 0.f));
    Step(1, DT);
    EXPECT_LT(facing(), 0.1f);
    // Turns the label itself away while camera and carrier stand still. An update that watched
    // only those two would not notice this.
    label->transform()->SetLocalRotation(engine::Quaternion::identity());
    Step(1, DT);
    EXPECT_LT(facing(), 0.1f);
    engine::GameObject* other = engine::GameObject::Create("Other Carrier");
    other->transform()->SetRotation(engine::Quaternion::Euler(0.f, -60.f, 15.f));
    // With false the label keeps its local rotation, so under the new carrier its world rotation
    // changes although nobody has turned the label.
    label->transform()->SetParent(other->transform(), false);
    Step(1, DT);
    EXPECT_LT(facing(), 0.1f);
}

TEST_F(UpgradesTest, SwapButtonRaisesTheOtherPanelsEvent)
{
    engine::GameObject* object = engine::GameObject::Create("Swap");
    auto* swap = object->AddComponent<SwapToOtherPanelButton>();
    swap->openMachineUpgradePanelEvent = std::make_shared<engine::SharedEvent<>>("Machines");
    swap->openUpgradePanelEvent = std::make_shared<engine::SharedEvent<>>("Upgrades");
    int machines = 0, upgrades = 0;
    swap->openMachineUpgradePanelEvent->AddListener([&] { ++machines; });
    swap->openUpgradePanelEvent->AddListener([&] { ++upgrades; });
    // The button leads to the panel that is not in front: while the machines are shown, a press
    // has to raise the event for the upgrades, and the other way round.
    swap->SetToMachinesPanel();
    swap->ToggleButton();
    EXPECT_EQ(upgrades, 1);
    EXPECT_EQ(machines, 0);
    swap->SetToUpgradePanel();
    swap->ToggleButton();
    // The counters run on over both presses, so the unchanged upgrade count shows that the second
    // press raised one event and not both.
    EXPECT_EQ(machines, 1);
    EXPECT_EQ(upgrades, 1);
}

TEST_F(UpgradesTest, ScrollingTextureOffsetWrapsWithinOne)
{
    engine::GameObject* object = engine::RectTransform::Create("Background", nullptr)->gameObject();
    auto* image = object->AddComponent<engine::Image>();
    object->AddComponent<ScrollingTexture>();
    // Three seconds take the offset past one full turn, which is needed to see it wrap; after a
    // shorter run it would stay below 1 anyway.
    StepSeconds(3.0, 0.1f);
    const engine::Vector2 offset = image->material()->mainTextureOffset();
    EXPECT_GE(offset.x, 0.f);
    EXPECT_LT(offset.x, 1.f);
    // 0.5 per second for about 3 s: one and a half turns, so about half way round.
    EXPECT_NEAR(offset.x, 0.5f, 0.06f);
    // Both axes move at the same speed and wrap together, so the texture drifts along the
    // diagonal.
    EXPECT_NEAR(offset.y, offset.x, 1e-6f);
}

} // namespace
