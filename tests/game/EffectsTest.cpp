/*
 * Plays the reward and pop-up effects in a running café and checks both the copies drawn and the
 * money, coins or passes credited. Most cases start the café, build their own ParticleManager with
 * Effects(), call a Spawn method, step simulated time, then read the pool counts, the manager's
 * values and the saved preferences. The café has to be started before Effects(), which hangs its
 * objects under the café's root, and balances are read before the spawn they are compared with.
 * The last case uses the café's own ParticleManager instead, and the text case needs no café.
 */
#include "CafeFixture.h"

#include "engine/packages/pool/ObjectPool.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Text.h"
#include "game/ui/ParticleManager.h"

#include <gtest/gtest.h>

namespace gametest
{
namespace
{
using engine::GameObject;
using engine::ObjectPool;
using engine::Vector3;
using Tazzaroll::GameManagerInGame;
using Tazzaroll::ParticleManager;

class EffectsTest : public CafeTest
{
protected:
    // The effects manager on the café's root, as the scene holds it, with plain templates.
    ParticleManager& Effects()
    {
        // Hanging the holder under the root ties its life to the café's, which the cases that
        // reload the scene rely on. Without a root the holder stands on its own in the scene.
        GameObject* root = GameObject::Find(std::string(tazzaroll::app::kCafeScene) + "-Root");
        GameObject* holder = GameObject::Create("Effects Under Test", root ? root->transform() : nullptr);
        GameObject* templates = GameObject::Create("Templates", holder->transform());
        // The inactive parent hides the templates while their own active flags stay set, so a copy
        // spawned under another parent is not switched off with them.
        templates->SetActive(false);
        auto* effects = holder->AddComponent<ParticleManager>();
        const auto make = [&](const char* name, bool withText = false)
        {
            GameObject* prefab = GameObject::Create(name, templates->transform());
            // Scale 2 and position (7, 8, 0) differ from the defaults, so a test can tell a copy
            // that kept or regained its template's values from one that was merely reset.
            prefab->transform()->SetLocalScale(Vector3(2.f, 2.f, 2.f));
            prefab->transform()->SetLocalPosition(Vector3(7.f, 8.f, 0.f));
            if (withText) GameObject::Create("Label", prefab->transform())->AddComponent<engine::Text>();
            return prefab;
        };
        effects->cashUIFX = make("Cash Icon");
        effects->coffeeCoinUIFX = make("Coin Icon");
        effects->addPassUIFX = make("Ad Pass Icon");
        effects->plusCashEffect = make("Plus Cash", true);
        effects->m_goldenCashEffect = make("Golden Cash", true);
        effects->upgradeStationPriceIncreaseFX = make("Station Increase", true);
        effects->cashCircleRadius = 50.f;
        GameObject* canvas = GameObject::Create("Front Canvas", holder->transform());
        // Off the origin on purpose: the burst check measures from (100, 200, 0), and icons
        // scattered around zero would fail it.
        canvas->transform()->SetLocalPosition(Vector3(100.f, 200.f, 0.f));
        effects->inFrontCanvas = canvas->transform();
        GameObject* icon = GameObject::Create("Money Icon", canvas->transform());
        icon->transform()->SetPosition(Vector3(-300.f, 900.f, 0.f));
        effects->moneyIcon = icon;
        effects->adPassCounter = GameObject::Create("Ad Pass Counter", canvas->transform());
        return *effects;
    }

    // Counts the copies of one template that are still in use; zero means every copy has gone back
    // to its pool.
    static int Out(const engine::Ref<GameObject>& prefab)
    {
        return ObjectPool::Instance().CountActive(prefab.Get());
    }
};

TEST_F(EffectsTest, CashFliesAHundredIconsAndCreditsTheWholeAmountAfterOneSecond)
{
    auto& manager = StartCafePastIntro();
    ParticleManager& effects = Effects();
    const float before = manager.money->Value();

    // The icon count is not the amount: 250 is drawn with 100 icons, yet credited in full.
    effects.SpawnCashUIFX(250);
    EXPECT_EQ(Out(effects.cashUIFX), 100);
    // The credit falls due at one second: at 0.9 s the balance is untouched, at 1.05 s the whole
    // 250 is there, with no part payments in between.
    StepSeconds(0.9, DT);
    EXPECT_FLOAT_EQ(manager.money->Value(), before);
    StepSeconds(0.15, DT);
    EXPECT_FLOAT_EQ(manager.money->Value(), before + 250.f);
    EXPECT_FLOAT_EQ(Prefs().GetFloat(GameManagerInGame::NORMAL_LEVEL_CURRENCY), before + 250.f);
    // Shrunk and flown, every icon is back in its pool by 1.3 s, at its own size again.
    StepSeconds(0.35, DT);
    EXPECT_EQ(Out(effects.cashUIFX), 0);
    // Spawns again after the pool has refilled; an icon reused at its shrunken size would show
    // here. The newest icon is the canvas's last child.
    effects.SpawnCashUIFX(1);
    const auto* icon = effects.inFrontCanvas->children().back()->gameObject();
    EXPECT_EQ(icon->transform()->localScale(), Vector3(2.f, 2.f, 2.f));

    // Nothing to show for no cash, but the credit runs all the same.
    effects.SpawnCashUIFX(0);
    effects.SpawnAdPassUIFX(0);
    EXPECT_EQ(Out(effects.addPassUIFX), 0);
}

TEST_F(EffectsTest, OneCoffeeCoinRestsThenFliesWhileTwoBurst)
{
    auto& manager = StartCafePastIntro();
    ParticleManager& effects = Effects();
    const int coins = manager.coffeeCoins->Value();

    effects.SpawnCoffeeCoinUIFX(1);
    ASSERT_EQ(Out(effects.coffeeCoinUIFX), 1);
    GameObject* single = effects.inFrontCanvas->children().back()->gameObject();
    // Still short of the one-second credit. At 1.1 s the coin is both credited and on its way, and
    // at 1.4 s it is back in the pool.
    StepSeconds(0.9, DT);
    // It waits where the template puts it.
    EXPECT_EQ(single->transform()->localPosition(), Vector3(7.f, 8.f, 0.f));
    StepSeconds(0.2, DT);
    EXPECT_EQ(manager.coffeeCoins->Value(), coins + 1);
    EXPECT_NE(single->transform()->localPosition(), Vector3(7.f, 8.f, 0.f));
    StepSeconds(0.3, DT);
    EXPECT_EQ(Out(effects.coffeeCoinUIFX), 0);

    effects.SpawnCoffeeCoinUIFX(2);
    EXPECT_EQ(Out(effects.coffeeCoinUIFX), 2);
    StepSeconds(0.5, DT);
    // Burst around the front canvas's own place, within the radius.
    int burst = 0;
    for (engine::Transform* child : effects.inFrontCanvas->children())
    {
        // The canvas also holds the money icon, the ad pass counter and possibly resting copies,
        // so only active coin copies are counted.
        if (!child->gameObject()->activeSelf() || child->gameObject()->name() != "Coin Icon(Clone)") continue;
        ++burst;
        // The 0.01 above the radius of 50 allows for float rounding.
        EXPECT_LE((child->localPosition() - Vector3(100.f, 200.f, 0.f)).magnitude(), 50.01f);
    }
    EXPECT_EQ(burst, 2);
    StepSeconds(0.6, DT);
    // One coin from the first spawn and two from the second make three.
    EXPECT_EQ(manager.coffeeCoins->Value(), coins + 3);
}

TEST_F(EffectsTest, TwoRewardsStartedTogetherCreditBoth)
{
    auto& manager = StartCafePastIntro();
    ParticleManager& effects = Effects();
    const int passes = manager.rvSkipIts->Value();
    effects.SpawnAdPassUIFX(3);
    effects.SpawnAdPassUIFX(4);
    // Pending credits are counted per call, not per pass: 3 and 4 passes make two entries, which
    // later pay 7 together.
    EXPECT_EQ(effects.PendingCredits(), 2);
    StepSeconds(1.1, DT);
    EXPECT_EQ(manager.rvSkipIts->Value(), passes + 7);
    EXPECT_EQ(effects.PendingCredits(), 0);
}

TEST_F(EffectsTest, ACafeMoveRightAfterAClaimKeepsTheCredit)
{
    auto& manager = StartCafePastIntro();
    ParticleManager& effects = Effects();
    const int coins = manager.coffeeCoins->Value();
    const float cash = manager.money->Value();
    effects.SpawnCoffeeCoinUIFX(5);
    effects.SpawnCashUIFX(300);
    // Half a second is less than the credit delay, so both rewards are still owed when the scene
    // changes.
    StepSeconds(0.5, DT);

    // The move unloads the café before the credits are due.
    engine::SceneManager::Get().LoadScene(tazzaroll::app::kCafeScene);
    Step(2, DT);
    // The saved values are read here because `manager` belongs to the café that was unloaded; from
    // this point on it must not be used. The new manager is fetched again through `instance`.
    EXPECT_EQ(Prefs().GetInt(GameManagerInGame::KEY_COFFEE_COINS), coins + 5);
    EXPECT_FLOAT_EQ(Prefs().GetFloat(GameManagerInGame::NORMAL_LEVEL_CURRENCY), cash + 300.f);
    ASSERT_TRUE(GameManagerInGame::instance);
    EXPECT_EQ(GameManagerInGame::instance->coffeeCoins->Value(), coins + 5);
}

TEST_F(EffectsTest, CashStillOwedWhenMovingToTheNextCafeLandsOnItsStartingCash)
{
    auto& manager = StartCafePastIntro();
    // A balance far from the reward makes a mix-up visible: carrying the old cash along would save
    // 4300 rather than 300.
    manager.money->SetValue(4000.f);
    ParticleManager& effects = Effects();
    effects.SpawnCashUIFX(300);
    StepSeconds(0.5, DT);
    // The level changes while the 300 is still owed and before the scene loads, so the credit has
    // to reach the new café's balance, not the one being left.
    manager.GoToLevelByNumber(1);
    engine::SceneManager::Get().LoadScene(tazzaroll::app::kCafeScene);
    Step(2, DT);
    // The old café's balance stays behind; the claimed cash comes along.
    EXPECT_FLOAT_EQ(Prefs().GetFloat(GameManagerInGame::NORMAL_LEVEL_CURRENCY), 300.f);
}

TEST_F(EffectsTest, PopUpTexts)
{
    // One increase and the two texts it gives: the station shows one plus the increase as a
    // factor, the machine the increase alone. `machine` holds just the leading part; the loop adds
    // the markup that follows it.
    struct Case
    {
        float increase;
        const char* station;
        const char* machine;
    };
    // At most two decimals, with trailing zeros dropped: 1 gives "2X", not "2.00X". 0.125 is exact
    // in binary and so a true tie, and the expected text takes the even digit, 1.12 rather than
    // 1.13.
    const Case cases[] = {
        {0.25f, "1.25X", "+0.25"}, {0.125f, "1.12X", "+0.12"}, {1.f, "2X", "+1"}, {0.2f, "1.2X", "+0.2"},
        {0.5f, "1.5X", "+0.5"},    {0.35f, "1.35X", "+0.35"},  {2.f, "3X", "+2"},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(ParticleManager::StationPriceIncreaseText(c.increase), c.station) << c.increase;
        EXPECT_EQ(ParticleManager::MachinePriceIncreaseText(c.increase),
                  std::string(c.machine) + "<br><size=70%>/order")
            << c.increase;
    }
    // Sale amounts, unlike the increases, keep both decimals: 3.1 reads "3.10".
    EXPECT_EQ(ParticleManager::SaleText(3.1f), "3.10");
    EXPECT_EQ(ParticleManager::SaleText(12.5f), "12.50");
}

TEST_F(EffectsTest, OneShotEffectsShowTheirTextAndGoBackToThePool)
{
    StartCafePastIntro();
    ParticleManager& effects = Effects();
    // The last argument picks the golden template over the plain one, which the two counts below
    // confirm.
    effects.SpawnCashFX(Vector3(1.f, 2.f, 3.f), 3.1f, true);
    effects.SpawnUpgradeStationPriceIncreaseFX(Vector3(0.f, 1.f, 0.f), 0.125f);
    ASSERT_EQ(Out(effects.m_goldenCashEffect), 1);
    EXPECT_EQ(Out(effects.plusCashEffect), 0);
    GameObject* sale = nullptr;
    GameObject* increase = nullptr;
    // These copies are looked for among the scene's roots, since they are placed in the world and
    // not under the front canvas like the flying icons.
    for (GameObject* root : engine::SceneManager::Get().GetActiveScene().GetRootGameObjects())
    {
        if (root->name() == "Golden Cash(Clone)") sale = root;
        if (root->name() == "Station Increase(Clone)") increase = root;
    }
    ASSERT_TRUE(sale && increase);
    EXPECT_EQ(sale->transform()->position(), Vector3(1.f, 2.f, 3.f));
    EXPECT_EQ(sale->GetComponentInChildren<engine::Text>()->text(), "3.10");
    // The text appears 0.1 above the point asked for: height 1 becomes 1.1.
    EXPECT_EQ(increase->transform()->position(), Vector3(0.f, 1.1f, 0.f));
    EXPECT_EQ(increase->GetComponentInChildren<engine::Text>()->text(), "1.12X");
    // The two effects last differently: at 3.1 s the sale text is gone and the station text
    // remains, and by 5.1 s that is back too.
    StepSeconds(3.1, DT);
    EXPECT_EQ(Out(effects.m_goldenCashEffect), 0);
    EXPECT_EQ(Out(effects.upgradeStationPriceIncreaseFX), 1);
    StepSeconds(2.0, DT);
    EXPECT_EQ(Out(effects.upgradeStationPriceIncreaseFX), 0);
}

} // namespace
} // namespace gametest

namespace gametest
{
namespace
{

// The café's own effects: the sale, the station purchase and the station upgrade show theirs.
TEST_F(EffectsTest, SalePurchaseAndUpgradePlayTheirEffects)
{
    auto& manager = StartCafePastIntro();
    // The café's own manager and templates are under test here, hence the different copy name,
    // "Station Price Increase(Clone)".
    ParticleManager* effects = ParticleManager::instance.Get();
    ASSERT_TRUE(effects);

    auto& track = Track(0);
    track.MoveCupToBelt();
    const int sold = manager.totalRecipesCompletedEver;
    // Steps until the sale count moves, for at most 20 simulated seconds. Stopping at the very
    // frame of the sale catches its effect while it is still out.
    for (double t = 0; t < 20.0 && manager.totalRecipesCompletedEver == sold; t += DT)
        Step(1, DT);
    ASSERT_EQ(Out(effects->plusCashEffect), 1);
    GameObject* sale = nullptr;
    for (GameObject* root : engine::SceneManager::Get().GetActiveScene().GetRootGameObjects())
        if (root->activeSelf() && root->name() == "Plus Cash(Clone)") sale = root;
    ASSERT_TRUE(sale);
    EXPECT_EQ(sale->GetComponentInChildren<engine::Text>()->text(), "5.00");

    manager.PurchaseTrack(1);
    EXPECT_EQ(Out(effects->spawnTrackFX), 1);
    // Worked out before the upgrade, because it uses the current level plus one; a level read
    // after the call could already be the new one.
    const float increase =
        track.stationLevelIncrementalPriceFactor * static_cast<float>(track.stationLevel + 1);
    track.UpgradeStationLevel();
    // No time passes between purchase and upgrade, so the purchase's effect is still out and the
    // upgrade's copy of the same template makes two.
    EXPECT_EQ(Out(effects->spawnTrackFX), 2);
    ASSERT_EQ(Out(effects->upgradeStationPriceIncreaseFX), 1);
    GameObject* shown = nullptr;
    for (GameObject* root : engine::SceneManager::Get().GetActiveScene().GetRootGameObjects())
        if (root->activeSelf() && root->name() == "Station Price Increase(Clone)") shown = root;
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->GetComponentInChildren<engine::Text>()->text(),
              ParticleManager::StationPriceIncreaseText(increase));
}

} // namespace
} // namespace gametest
