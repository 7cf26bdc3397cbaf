/*
 * Opens and closes the shop window and hands out the contents of each pack. Most packs pay through
 * reward pop-ups of the UI manager, and a pack with several rewards chains them: the claim
 * callback of one pop-up opens the next. The sale events are sent at purchase and do not wait for
 * a claim. Closing the shop leaves a flag that the next opening's animator routine turns into the
 * fade-in.
 */
#include "game/ui/ShopController.h"

#include "engine/animation/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "game/ads/InterstitialManager.h"
#include "game/events/GameEventManager.h"
#include "game/settings/GameSettingsManager.h"
#include "game/simulation/GameManagerInGame.h"
#include "game/simulation/Tutorial.h"
#include "game/ui/ParticleManager.h"
#include "game/ui/PurchasePackPanelController.h"
#include "game/ui/ShopReachability.h"
#include "game/ui/UIManager.h"

namespace Tazzaroll
{

namespace
{
using Kind = UIManager::RewardPopUpType;

constexpr int SMALL_DRINK_CASH = 500;
constexpr int MEDIUM_DRINK_CASH = 5000;
constexpr int MEDIUM_DRINK_COINS = 2;
constexpr int LARGE_DRINK_CASH = 10000;
constexpr int LARGE_DRINK_COINS = 3;
constexpr int XLARGE_DRINK_CASH = 30000;
constexpr int XLARGE_DRINK_COINS = 5;
constexpr int BEGINNER_CASH = 1000;
constexpr int CAFE_OWNER_CASH = 10000;
constexpr int CAFE_OWNER_COINS = 10;
constexpr int BARISTA_CASH = 10000;
constexpr int BARISTA_COINS = 10;
// A booster pop-up announces the booster; its amount credits nothing.
constexpr int BOOSTER_AMOUNT = 1;

int CoinsOf(ShopController::CoffeeCoinPackSize size)
{
    switch (size)
    {
    case ShopController::CoffeeCoinPackSize::mini:
        return 2;
    case ShopController::CoffeeCoinPackSize::small:
        return 10;
    case ShopController::CoffeeCoinPackSize::standard:
        return 25;
    case ShopController::CoffeeCoinPackSize::deluxe:
        return 50;
    case ShopController::CoffeeCoinPackSize::mega:
        return 150;
    }
    // Reached only by a size that has no case; a new pack size needs one here and in DollarsOf, or
    // it pays 0 coins and reports a price of 0.
    return 0;
}

// The store price in dollars reported for a coin pack; the mini pack comes from a video.
float DollarsOf(ShopController::CoffeeCoinPackSize size)
{
    switch (size)
    {
    case ShopController::CoffeeCoinPackSize::mini:
        return 0.f;
    case ShopController::CoffeeCoinPackSize::small:
        return 4.99f;
    case ShopController::CoffeeCoinPackSize::standard:
        return 9.99f;
    case ShopController::CoffeeCoinPackSize::deluxe:
        return 19.99f;
    case ShopController::CoffeeCoinPackSize::mega:
        return 49.99f;
    }
    return 0.f;
}

void CatalogueEvent(float costInDollars, const char* productID)
{
    // Without an event manager the sale goes unreported, but the caller still gives its rewards.
    if (Events::GameEventManager* events = Events::GameEventManager::instance.Get())
        events->SendPurchasedCatalogItemEvent(costInDollars, productID);
}

void Reward(int amount, Kind kind, std::function<void()> claimed = {})
{
    // The claim callback lives only in the pop-up, so without a UI manager it is never called and
    // a chain ends at this step.
    if (UIManager* ui = UIManager::instance.Get()) ui->ShowRewardPopUp(amount, kind, std::move(claimed));
}

// The claim of a booster pop-up: the next step of its pack, or, at the end of the pack, the
// controls back.
std::function<void()> AfterBoosterClaim(std::function<void()> actionAfter)
{
    return [actionAfter = std::move(actionAfter)]
    {
        // A next step takes over the controls question, so they are given back here only when the
        // chain has nothing left to show.
        if (actionAfter)
            actionAfter();
        else if (GameManagerInGame* manager = GameManagerInGame::instance.Get())
            manager->controlsActive = true;
    };
}
} // namespace

ShopController::~ShopController() = default;

void ShopController::Start()
{
    CheckGameSettings();
    // The engine's animator drops its state whenever it is disabled, which the opening relies on.
}

bool ShopController::IsOpen() const
{
    // Opening sets both flags and closing clears both; the alpha plays no part in the answer, and
    // a shop without a canvas group counts as closed.
    return _canvasGroup && _canvasGroup->interactable() && _canvasGroup->blocksRaycasts();
}

void ShopController::OpenShop()
{
    // A missing connection brings up its pop-up but does not stop the shop from opening.
    if (!ShopReachability::InternetReachable()) ShopReachability::ShowNoConnectionPopUp();
    // Checked again at every opening, since the switches may have changed after Start.
    CheckGameSettings();
    if (_canvasGroup)
    {
        _canvasGroup->SetInteractable(true);
        _canvasGroup->SetBlocksRaycasts(true);
    }
    StartCoroutine(ResetAnimator());
    if (_scrollRect) _scrollRect->SetVerticalNormalizedPosition(1.f);
}

// The animator is off until the end of the frame and then on again, which makes it start from a
// dropped state each time the shop opens.
engine::Routine ShopController::ResetAnimator()
{
    if (anim) anim->SetEnabled(false);
    co_yield engine::WaitForEndOfFrame{};
    // The animator may have been destroyed during the wait, so the test before it does not cover
    // the lines below.
    if (!anim) co_return;
    anim->SetEnabled(true);
    // The state asked for while the window was closed starts now that the animator runs again.
    if (m_fadeInOnEnable)
    {
        // Cleared on use, so opening again without a close in between resets the animator but does
        // not ask for the fade a second time.
        m_fadeInOnEnable = false;
        anim->Play(ANIM_FTUE_FADE_IN, 0, 0.f);
    }
}

// Play is not called here because the animator is being switched off; the flag carries the request
// over to ResetAnimator.
void ShopController::CloseShop()
{
    if (_canvasGroup) _canvasGroup->SetAlpha(0.f);
    if (anim) anim->SetEnabled(false);
    if (_canvasGroup)
    {
        _canvasGroup->SetInteractable(false);
        _canvasGroup->SetBlocksRaycasts(false);
    }
    m_fadeInOnEnable = true;
    if (UIManager* ui = UIManager::instance.Get()) ui->CloseShop();
}

void ShopController::CheckGameSettings()
{
    const auto* settings = GameSettingsManager::GameSettingsManager::instance.Get();
    // Without the settings manager every switch counts as on.
    if (!settings) return;
    // These lines only ever hide an offer. One that was hidden stays so even if its switch is on
    // at a later check, because nothing here activates it again.
    if (!settings->ClaimShopDrinkPackRewardActive() && mediumDrinkRV) mediumDrinkRV->SetActive(false);
    if (!settings->ClaimShopCoinRVActive() && miniCoinPackRV) miniCoinPackRV->SetActive(false);
    if (!settings->ClaimCashRVActive() && beginnerCashPackRV) beginnerCashPackRV->SetActive(false);
}

// ---- drink packs ------------------------------------------------------------------------------

void ShopController::PurchaseDrinkPackSmall()
{
    Reward(SMALL_DRINK_CASH, Kind::Cash);
}

void ShopController::PurchaseDrinkPackMedium()
{
    // The callback holds a reference and not the bare pointer, because the claim comes later and
    // the controller may be gone by then; the test inside ends the chain in that case. The other
    // chained packs follow the same pattern.
    engine::Ref<ShopController> self = this;
    Reward(MEDIUM_DRINK_CASH, Kind::Cash,
           [self]
           {
               if (self) self->AddCoinsAfterCashMediumDrink();
           });
}

void ShopController::AddCoinsAfterCashMediumDrink()
{
    Reward(MEDIUM_DRINK_COINS, Kind::CoffeeCoin);
}

void ShopController::PurchaseDrinkPackLarge()
{
    // The whole pack runs 10000 cash, 3 coins, automatic cups, fast belt, with each step opened by
    // the claim before it.
    CatalogueEvent(0.99f, "tazzaroll_tall_01");
    engine::Ref<ShopController> self = this;
    Reward(LARGE_DRINK_CASH, Kind::Cash,
           [self]
           {
               if (self) self->AddCoinsAfterCashLargeDrink();
           });
}

void ShopController::PurchaseDrinkPackXLarge()
{
    // The same chain as the large pack, with 30000 cash and 5 coins.
    CatalogueEvent(2.99f, "tazzaroll_x_tall_01");
    engine::Ref<ShopController> self = this;
    Reward(XLARGE_DRINK_CASH, Kind::Cash,
           [self]
           {
               if (self) self->AddCoinsAfterCashXLargeDrink();
           });
}

void ShopController::AddCoinsAfterCashLargeDrink()
{
    AddCoinsThenBoosters(LARGE_DRINK_COINS);
}

void ShopController::AddCoinsAfterCashXLargeDrink()
{
    AddCoinsThenBoosters(XLARGE_DRINK_COINS);
}

// Both larger drink packs end here. The cups booster receives the belt booster as its next step,
// and the belt booster receives an empty one, so claiming the last pop-up gives the controls back.
void ShopController::AddCoinsThenBoosters(int coins)
{
    engine::Ref<ShopController> self = this;
    Reward(coins, Kind::CoffeeCoin,
           [self]
           {
               if (!self) return;
               self->AddAutoCupsBoost(
                   [self]
                   {
                       if (self) self->AddFastBeltBoost({});
                   });
           });
}

// ---- boosters ---------------------------------------------------------------------------------

// The boosters run from their pop-up's appearance, not from its claim. Each starts just before
// its pop-up opens, in the same frame, so that the pop-up holds the controls a booster's start
// may give back (the infinite cups close the restock menus).

void ShopController::AddAutoCupsBoost(std::function<void()> actionAfter)
{
    if (GameManagerInGame* manager = GameManagerInGame::instance.Get()) manager->ApplyTempAutoCupsBoost();
    Reward(BOOSTER_AMOUNT, Kind::AutoCups, AfterBoosterClaim(std::move(actionAfter)));
}

void ShopController::AddFastBeltBoost(std::function<void()> actionAfter)
{
    if (GameManagerInGame* manager = GameManagerInGame::instance.Get()) manager->ApplyTempFastBeltBoost();
    Reward(BOOSTER_AMOUNT, Kind::FastBelt, AfterBoosterClaim(std::move(actionAfter)));
}

void ShopController::AddInfiniteCupBoost(std::function<void()> actionAfter)
{
    // Started as a video reward is.
    if (GameManagerInGame* manager = GameManagerInGame::instance.Get()) manager->ApplyInfiniteCupBoost(true);
    Reward(BOOSTER_AMOUNT, Kind::InfiniteCups, AfterBoosterClaim(std::move(actionAfter)));
}

// ---- coin, cash and ad-pass packs -------------------------------------------------------------

void ShopController::PurchaseCoffeeCoinPackMini()
{
    // Goes straight to the pop-up, as this pack has no sale to report.
    Reward(CoinsOf(CoffeeCoinPackSize::mini), Kind::CoffeeCoin);
}

void ShopController::PurchaseCoffeeCoinPackSmall()
{
    PuchaseCoinPack(CoffeeCoinPackSize::small);
}

void ShopController::PurchaseCoffeeCoinPackStandard()
{
    PuchaseCoinPack(CoffeeCoinPackSize::standard);
}

void ShopController::PurchaseCoffeeCoinPackDeluxe()
{
    PuchaseCoinPack(CoffeeCoinPackSize::deluxe);
}

void ShopController::PurchaseCoffeeCoinPackMega()
{
    PuchaseCoinPack(CoffeeCoinPackSize::mega);
}

// The standard pack, for example, reports 9.99 dollars and 25 coins and then shows a pop-up for
// 25. Both amounts come from the same size, so the report and the reward agree on the coins.
void ShopController::PuchaseCoinPack(CoffeeCoinPackSize coinPackSize)
{
    if (Events::GameEventManager* events = Events::GameEventManager::instance.Get();
        events && coinPackSize != CoffeeCoinPackSize::mini)
        events->SendPurchasedPremiumCurrencyEvent(DollarsOf(coinPackSize), CoinsOf(coinPackSize));
    Reward(CoinsOf(coinPackSize), Kind::CoffeeCoin);
}

// Three video types pay out shop packs; any other type is ignored here, so a new shop video needs
// its own case.
void ShopController::RVRewarded(RVManager::RVType type)
{
    switch (type)
    {
    case RVManager::RVType::DailyMediumDrinkRV:
        PurchaseDrinkPackMedium();
        break;
    case RVManager::RVType::ClaimBeginnerCashPackRV:
        PurchaseBeginnerCashPack();
        break;
    case RVManager::RVType::ClaimMiniCoinPack:
        PurchaseCoffeeCoinPackMini();
        break;
    default:
        break;
    }
}

void ShopController::PurchaseBeginnerCashPack()
{
    Reward(BEGINNER_CASH, Kind::Cash);
}

void ShopController::PurchaseSkipItPack(int amount)
{
    // The purchase is remembered before the pop-up shows, so the mark, the counter check and the
    // closing of the tutorial step do not depend on the claim.
    engine::Engine::Instance().Prefs().SetInt(KEY_PURCHASE_AD_PASSES_BEFORE, 1);
    if (UIManager* ui = UIManager::instance.Get()) ui->CheckHideAdPassCounter();
    if (ITutorial* tutorial = ITutorial::Current()) tutorial->TryCloseFTUE(FTUEType::AdPassFTUE);
    Reward(amount, Kind::AdPass);
}

// ---- one-time packs ---------------------------------------------------------------------------

void ShopController::WaitPurchaseCafeOwnerPack()
{
    // Every step of this pack tests its own manager or panel, so one that is absent does not hold
    // up those after it.
    SetNoAds();
    // No pop-up: the effects fly and credit at once.
    if (ParticleManager* effects = ParticleManager::instance.Get())
    {
        effects->SpawnCashUIFX(CAFE_OWNER_CASH);
        effects->SpawnCoffeeCoinUIFX(CAFE_OWNER_COINS);
    }
    if (cafeOwnerPanelPackController) cafeOwnerPanelPackController->SetPurchased();
    CatalogueEvent(1.99f, "tazzaroll_cafe_owner_pack01");
}

void ShopController::WaitPurchaseBaristaPack()
{
    SetNoAds();
    engine::Ref<ShopController> self = this;
    // Starts a chain of four pop-ups: 10000 cash, 10 coins, fast belt, automatic cups. The rest of
    // this method runs at once, without waiting for any claim.
    Reward(BARISTA_CASH, Kind::Cash,
           [self]
           {
               if (self) self->BaristaPackReward2Coins();
           });
    if (baristaPanelPackController) baristaPanelPackController->SetPurchased();
    // Both upgrades are unlocked at purchase, so they do not depend on the player getting through
    // to the last two pop-ups.
    if (GameManagerInGame* manager = GameManagerInGame::instance.Get())
    {
        manager->UnlockFastBeltPermanentUpgrade();
        manager->UnlockAutoCupsPermanentUpgrade();
    }
    CatalogueEvent(4.99f, "tazzaroll_barista_pack_01");
}

void ShopController::BaristaPackReward2Coins()
{
    engine::Ref<ShopController> self = this;
    Reward(BARISTA_COINS, Kind::CoffeeCoin,
           [self]
           {
               if (self) self->BaristaPackReward3FastBelt();
           });
}

void ShopController::BaristaPackReward3FastBelt()
{
    engine::Ref<ShopController> self = this;
    // Shows the pop-up directly and does not go through AddFastBeltBoost, which would also start
    // the temporary booster on top of the permanent upgrade already unlocked.
    Reward(BOOSTER_AMOUNT, Kind::FastBelt,
           [self]
           {
               if (self) self->BaristaPackReward4AutoCups();
           });
}

void ShopController::BaristaPackReward4AutoCups()
{
    // The last step of the chain, so it passes no claim callback; like the belt step, it announces
    // the upgrade without starting a temporary booster.
    Reward(BOOSTER_AMOUNT, Kind::AutoCups);
}

// Both one-time packs call this first, before any reward is shown; without an interstitial manager
// it has no effect.
void ShopController::SetNoAds()
{
    // Interstitials stop for this run and banners go off.
    if (InterstitialManager* gate = InterstitialManager::instance.Get()) gate->DisableAds();
}

} // namespace Tazzaroll
