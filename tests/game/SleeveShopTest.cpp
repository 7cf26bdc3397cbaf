/*
 * Drives the sleeve shop from its packaged price list to the cups on the belt. Sleeves are bought
 * with cash, claimed free by a tap or earned with reward videos, and the tests follow the result
 * through the buttons, the preferences and the shared selectedSleeveNo that the cups read.
 * SleeveShopTest supplies the common steps: Start brings up the café with videos that finish at
 * once, Open and Close show and hide the shop, and Sleeve finds a button by its id. Tests that
 * need a stored purchase or selection write it before the step that reads it.
 */
#include "CafeFixture.h"
#include "LadderAudioFixture.h"

#include "engine/core/Application.h"
#include "engine/rendering/Material.h"
#include "engine/rendering/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/progression/RVManager.h"
#include "game/simulation/SetSleeve.h"
#include "game/ui/CheckEnoughCashForSleeves.h"
#include "game/ui/SleevePurchaseButton.h"
#include "game/ui/SleevePurchaseManager.h"
#include "game/ui/SleeveShopValues.h"
#include "game/ui/UIManager.h"

#include <gtest/gtest.h>

#include <set>

namespace gametest
{
namespace
{
using Tazzaroll::CheckEnoughCashForSleeves;
using Tazzaroll::GameManagerInGame;
using Tazzaroll::SleevePurchaseButton;
using Tazzaroll::SleevePurchaseManager;
using Tazzaroll::UIManager;

// Sleeve ids of the packaged list.
constexpr int KRAFT = 1;
// Costs 500 and can also be claimed with two videos, so it serves as the ordinary sleeve in these
// tests.
constexpr int STRIPES = 2;
constexpr int GOLD_FOIL = 7;

class SleeveShopTest : public CafeTest
{
protected:
    // Starts the café past its intro with the network reported as reachable. The video callback is
    // replaced after the start, since RVManager::instance belongs to the running café, so a test
    // that restarts the engine has to call this again.
    GameManagerInGame& Start()
    {
        engine::Application::SetInternetReachability(
            engine::NetworkReachability::ReachableViaLocalAreaNetwork);
        auto& manager = StartCafePastIntro();
        // Every video ends watched.
        Tazzaroll::RVManager::instance->showRewardAd = [](const std::string&, auto finished)
        { finished(VTAds::VideoResult::Finished); };
        return manager;
    }

    static UIManager& UI() { return *UIManager::instance; }

    // Steps one frame after the call, so the buttons are updated before a test reads them. Close
    // does the same.
    void Open()
    {
        UI().OpenSleeveShop();
        Step(1, DT);
    }
    void Close()
    {
        UI().CloseSleeveShop();
        Step(1, DT);
    }

    // Uses the id as the position among the buttons below the shop, inactive ones included, so
    // hidden buttons do not shift the numbering. An id past the end throws from at(). The button
    // is looked up anew on each call, which keeps the helper usable after a restart.
    static SleevePurchaseButton& Sleeve(int id)
    {
        auto buttons = UI().sleeveShop->GetComponentsInChildren<SleevePurchaseButton>(true);
        return *buttons.at(static_cast<std::size_t>(id));
    }
    static SleevePurchaseManager& Shop()
    {
        return *UI().sleeveShop->GetComponentInChildren<SleevePurchaseManager>(true);
    }
    // Looks at the whole parent chain, so it is also false while the shop is closed. Open the shop
    // before expecting true.
    static bool VideoShown(int id) { return Sleeve(id).claimViaRV->activeInHierarchy(); }
};

TEST_F(SleeveShopTest, PackagedListHoldsTheNineSleeves)
{
    std::string error;
    const auto values = Tazzaroll::SleeveShopValues::Load(error);
    ASSERT_TRUE(values) << error;
    ASSERT_EQ(values->sleeves.size(), 9u);
    EXPECT_TRUE(values->sleeves[0].overridePurchase);
    EXPECT_TRUE(values->sleeves[KRAFT].free);
    EXPECT_EQ(values->sleeves[STRIPES].priceOfSleeve, 500);
    EXPECT_TRUE(values->sleeves[GOLD_FOIL].disableClaimRVButton);
    // Broken documents are refused with a reason.
    for (const char* broken : {"[]", "{\"sleeves\": []}",
                               "{\"sleeves\": [{\"name\": \"A\", \"priceOfSleeve\": -1, "
                               "\"overridePurchase\": true, \"free\": false, "
                               "\"disableClaimRVButton\": false, \"claimViaRVShown\": false, "
                               "\"totalRVsToClaim\": 2, \"color\": [1,1,1,1]}]}",
                               "{\"sleeves\": [{\"name\": \"A\", \"priceOfSleeve\": 0, \"overridePurchase\": "
                               "false, \"free\": false, "
                               "\"disableClaimRVButton\": false, \"claimViaRVShown\": false, "
                               "\"totalRVsToClaim\": 2, \"color\": [1,1,1,1]}]}",
                               "{\"sleeves\": [{\"name\": \"A\", \"priceOfSleeve\": 0, \"overridePurchase\": "
                               "true, \"free\": false, "
                               "\"disableClaimRVButton\": false, \"claimViaRVShown\": false, "
                               "\"totalRVsToClaim\": 0, \"color\": [1,1,1,1]}]}"})
    {
        // Emptied for each document, so a reason left by the previous one cannot satisfy the check
        // below. The documents are, in order, no object, an empty list, a negative price, a price
        // of 0 on a sleeve that is neither free nor overridden, and a claim that needs 0 videos.
        error.clear();
        EXPECT_FALSE(Tazzaroll::SleeveShopValues::Parse(broken, error)) << broken;
        EXPECT_FALSE(error.empty()) << broken;
    }
}

TEST_F(SleeveShopTest, PriceEqualToTheCashBuysAndLeavesNothing)
{
    auto& manager = Start();
    // Exactly the price of Stripes, the edge where a purchase must still go through: 500 - 500 =
    // 0.
    manager.money->SetValue(500.f);
    Open();
    Sleeve(STRIPES).ClickedButton();
    EXPECT_FLOAT_EQ(manager.money->Value(), 0.f);
    EXPECT_TRUE(Sleeve(STRIPES).owned);
    EXPECT_TRUE(Sleeve(STRIPES).selected);
    // Only one sleeve is worn at a time, so buying Stripes takes the selection away from sleeve 0.
    EXPECT_FALSE(Sleeve(0).selected);
    // The key ends in the sleeve id, here 2. Ownership and selection are stored under separate
    // keys.
    EXPECT_EQ(Prefs().GetInt("Purchased Sleeve2"), 1);
    EXPECT_EQ(Prefs().GetInt("Selected Sleeve"), STRIPES);
    EXPECT_EQ(manager.selectedSleeveNo->Value(), STRIPES);
    EXPECT_FALSE(VideoShown(STRIPES));
    // Without the cash a tap buys nothing.
    Sleeve(STRIPES + 1).ClickedButton();
    EXPECT_FALSE(Sleeve(STRIPES + 1).owned);
    // A refused purchase must not move the selection either.
    EXPECT_EQ(Prefs().GetInt("Selected Sleeve"), STRIPES);
}

TEST_F(SleeveShopTest, BadgeNeedsCashStrictlyAboveAPrice)
{
    auto& manager = Start();
    auto* badge = UI().sleeveShopButton->GetComponent<CheckEnoughCashForSleeves>();
    ASSERT_NE(badge, nullptr);
    // The free sleeve claimed, Stripes (500) is the cheapest one left.
    Prefs().SetInt("Purchased Sleeve1", 1);
    struct Row
    {
        float cash;
        bool shown;
    };
    // The badge is stricter than the shop: at 500 Stripes can be bought, yet the badge stays off
    // until the cash is 501.
    for (const Row row : {Row{499.f, false}, Row{500.f, false}, Row{501.f, true}})
    {
        // Setting the cash is enough to refresh the badge; no frame is stepped and no check is
        // called here.
        manager.money->SetValue(row.cash);
        EXPECT_EQ(badge->enoughCashIcon->activeSelf(), row.shown) << row.cash;
    }
    Prefs().SetInt("Purchased Sleeve2", 1);
    // A changed preference does not reach the badge by itself, so the check is called by hand.
    // With Stripes owned, 501 is not above the price of any sleeve left.
    badge->CheckSleevePurchaseButtons();
    EXPECT_FALSE(badge->enoughCashIcon->activeSelf());
}

TEST_F(SleeveShopTest, TwoVideosClaimASleeveAcrossARestart)
{
    Start();
    Open();
    EXPECT_TRUE(VideoShown(STRIPES));
    EXPECT_EQ(Sleeve(STRIPES).rvsLeftToClaimText->text(), "0/2");
    Sleeve(STRIPES).TryPurchaseViaRV();
    // The video finishes inside the call, so the count can be read at once. One of two is not
    // enough to own the sleeve.
    EXPECT_EQ(Sleeve(STRIPES).rvsLeftToClaimText->text(), "1/2");
    EXPECT_FALSE(Sleeve(STRIPES).owned);

    // Saved before the restart, because the count of watched videos has to be found again by the
    // new engine.
    Prefs().Save();
    RestartEngine();
    tazzaroll::app::RegisterCafe();
    // Also installs the finishing video again for the restarted café.
    Start();
    Open();
    EXPECT_EQ(Sleeve(STRIPES).rvsLeftToClaimText->text(), "1/2");
    Sleeve(STRIPES).TryPurchaseViaRV();
    EXPECT_TRUE(Sleeve(STRIPES).owned);
    EXPECT_TRUE(Sleeve(STRIPES).selected);
    EXPECT_FALSE(VideoShown(STRIPES));
    EXPECT_EQ(Prefs().GetInt("Purchased Sleeve2"), 1);
}

TEST_F(SleeveShopTest, AdPassesSwitchEveryVideoControlToThePassSprite)
{
    auto& manager = Start();
    // One pass is enough for a single claim, which lets the test see the controls both before and
    // after it is spent.
    manager.rvSkipIts->SetValue(1);
    Open();
    // Covers ids 2 to 6, the sleeves that can be claimed by video. Gold Foil, id 7, has its video
    // control disabled.
    for (int id = STRIPES; id < GOLD_FOIL; ++id)
    {
        EXPECT_EQ(Sleeve(id).m_rvIconImage->sprite(), Sleeve(id).m_skipRvSprite) << id;
        EXPECT_EQ(Sleeve(id).m_rvIconImage->color(), engine::Color::white()) << id;
    }
    // The claim spends the last pass: every control shows the video again at once.
    Sleeve(STRIPES + 1).TryPurchaseViaRV();
    EXPECT_EQ(manager.rvSkipIts->Value(), 0);
    // A pass counts as one watched video, so the sleeve still needs a second one.
    EXPECT_EQ(Sleeve(STRIPES + 1).rvsLeftToClaimText->text(), "1/2");
    // Checks the other buttons too, not just the tapped one, because the pass count is shared by
    // all of them.
    for (int id = STRIPES; id < GOLD_FOIL; ++id)
    {
        EXPECT_EQ(Sleeve(id).m_rvIconImage->sprite(), Sleeve(id).m_rvSprite) << id;
        EXPECT_EQ(Sleeve(id).m_rvIconImage->color(), Sleeve(id).m_rvIconColor) << id;
    }
}

TEST_F(SleeveShopTest, OwnedFreeAndVideoLessSleevesShowNoVideoControl)
{
    auto& manager = Start();
    manager.money->SetValue(500.f);
    Open();
    Sleeve(STRIPES).ClickedButton();
    // Opened a second time so that the purchase is also respected when the shop builds its state
    // again.
    Close();
    Open();
    for (const int id : {0, KRAFT, STRIPES, GOLD_FOIL, GOLD_FOIL + 1})
        EXPECT_FALSE(VideoShown(id)) << id;
    // The counterpart: a sleeve that is neither owned nor free and allows videos does show the
    // control.
    EXPECT_TRUE(VideoShown(STRIPES + 1));
    // The free sleeve is claimed by a tap and worn.
    Sleeve(KRAFT).ClickedButton();
    EXPECT_TRUE(Sleeve(KRAFT).owned);
    EXPECT_EQ(manager.selectedSleeveNo->Value(), KRAFT);
}

TEST_F(SleeveShopTest, StoredSelectionIsAppliedAgainWithOneSound)
{
    Prefs().SetInt("Purchased Sleeve2", 1);
    Prefs().SetInt("Selected Sleeve", STRIPES);
    Start();
    // Listens only after the café has started, and the clear drops earlier plays, so the count
    // belongs to the shop alone.
    InterfaceSounds sounds;
    InterfaceSounds::Clear();
    Open();
    EXPECT_EQ(InterfaceSounds::Plays("Select Sleeve"), 1);
    EXPECT_TRUE(Sleeve(STRIPES).selected);
    EXPECT_EQ(Shop().selectedSleeveSprite->sprite(), Sleeve(STRIPES).spriteImage->sprite());
    Close();
    Open();
    // Still 1 after the second opening: the selection is applied with its sound once, not at each
    // opening.
    EXPECT_EQ(InterfaceSounds::Plays("Select Sleeve"), 1);
}

TEST_F(SleeveShopTest, SelectionFromALongerListFallsBackToSleeveZero)
{
    // The list has nine sleeves with ids 0 to 8, so 40 matches none of them.
    Prefs().SetInt("Selected Sleeve", 40);
    auto& manager = Start();
    // The cups wear sleeve 0 before the shop first opens...
    engine::GameObject* cup = engine::GameObject::Create("Cup");
    // Kept inactive until its materials, shared number and renderer are set. The sleeve is applied
    // when the cup is activated, and that step needs all three.
    cup->SetActive(false);
    auto* renderer = cup->AddComponent<engine::MeshRenderer>();
    auto* skin = cup->AddComponent<Tazzaroll::SetSleeve>();
    skin->sleeveMaterials = {std::make_shared<engine::Material>("None"),
                             std::make_shared<engine::Material>("Kraft")};
    skin->sleeveNo = manager.selectedSleeveNo;
    skin->_meshRenderer = renderer;
    cup->SetActive(true);
    // Sleeve 0 is the bare cup: its band is not drawn, although its material is still put in the
    // last slot.
    EXPECT_FALSE(renderer->enabled());
    EXPECT_EQ(renderer->sharedMaterials().back(), skin->sleeveMaterials[0]);
    // ... and the shop selects it.
    Open();
    // Opening the shop also replaces the stored 40, so the next start reads a valid id.
    EXPECT_EQ(Prefs().GetInt("Selected Sleeve"), 0);
    EXPECT_EQ(manager.selectedSleeveNo->Value(), 0);
    EXPECT_TRUE(Sleeve(0).selected);
}

TEST_F(SleeveShopTest, CupsWearTheSelectedSleeve)
{
    auto& manager = Start();
    manager.money->SetValue(500.f);
    Open();
    // Cups already out keep their sleeve until they go back to their pool.
    std::set<const Tazzaroll::SetSleeve*> out;
    for (const auto* skin : engine::FindObjectsOfType<Tazzaroll::SetSleeve>())
        out.insert(skin);
    Sleeve(STRIPES).ClickedButton();
    Close();
    for (int i = 0; i < 5; ++i)
    {
        // Puts five cups on the belt, two seconds apart, so that some are taken from their pools
        // after the purchase.
        Track(0).MoveCupToBelt();
        StepSeconds(2.0, DT);
    }
    std::string error;
    const auto values = Tazzaroll::SleeveShopValues::Load(error);
    ASSERT_TRUE(values) << error;
    // Includes inactive cups, since those waiting in a pool must share the same number and
    // materials.
    const auto skins = engine::FindObjectsOfType<Tazzaroll::SetSleeve>(true);
    ASSERT_FALSE(skins.empty());
    int pooled = 0;
    for (auto* skin : skins)
    {
        // Every cup's band follows the shop's selection with one material per sleeve.
        EXPECT_EQ(skin->sleeveNo, manager.selectedSleeveNo);
        ASSERT_EQ(skin->sleeveMaterials.size(), 9u);
        EXPECT_EQ(skin->sleeveMaterials[STRIPES]->color(), values->sleeves[STRIPES].color);
        // The cups taken from their pools since wear Stripes.
        if (!skin->gameObject()->activeInHierarchy() || out.count(skin)) continue;
        ++pooled;
        EXPECT_TRUE(skin->_meshRenderer->enabled());
        EXPECT_EQ(skin->_meshRenderer->sharedMaterials().back(), skin->sleeveMaterials[STRIPES]);
    }
    // Guards the loop above: if each cup had been skipped, its checks on the worn sleeve would
    // have passed without testing anything.
    EXPECT_GT(pooled, 0);
}

} // namespace
} // namespace gametest
