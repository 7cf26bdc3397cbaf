#pragma once

#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "game/progression/RVManager.h"

#include <functional>

namespace engine
{
class Animator;
class CanvasGroup;
class GameObject;
class ScrollRect;
} // namespace engine

namespace Tazzaroll
{

class PurchasePackPanelController;

// The shop window and the grant handlers of its packs. Every pack pays out through the reward
// pop-up: one pop-up per reward, each opened by the claim of the one before, so the controls
// stay off until the last is claimed. The first handler of a pack is bound to its store
// button's purchase or called by the rewarded-video manager; the later ones are pop-up callbacks.
class ShopController : public engine::Behaviour, public RVManager::IRewardReceiver
{
    ENGINE_COMPONENT(ShopController, "Tazzaroll.ShopController")
public:
    enum class CoffeeCoinPackSize
    {
        mini = 0,
        small = 1,
        standard = 2,
        deluxe = 3,
        mega = 4,
    };

    static constexpr const char* KEY_PURCHASE_AD_PASSES_BEFORE = "Purchase Ad Passes Before";
    static constexpr const char* ANIM_FTUE_FADE_IN = "FTUEFadeIn";

    engine::Ref<PurchasePackPanelController> cafeOwnerPanelPackController;
    engine::Ref<PurchasePackPanelController> baristaPanelPackController;
    engine::Ref<engine::GameObject> mediumDrinkRV;
    engine::Ref<engine::GameObject> miniCoinPackRV;
    engine::Ref<engine::GameObject> beginnerCashPackRV;
    engine::Ref<engine::Animator> anim;
    engine::Ref<engine::CanvasGroup> _canvasGroup;
    engine::Ref<engine::ScrollRect> _scrollRect;

    ShopController() = default;
    ShopController(const ShopController&) = delete;
    ~ShopController() override;

    void OpenShop();
    void CloseShop();
    // Hides, never shows, the video offers whose remote switch is off.
    void CheckGameSettings();
    // Whether the window is open: shown, interactable and taking touches.
    bool IsOpen() const;

    // Grant handlers.
    void PurchaseDrinkPackSmall();
    void PurchaseDrinkPackMedium();
    void PurchaseDrinkPackLarge();
    void PurchaseDrinkPackXLarge();
    void AddCoinsAfterCashMediumDrink();
    void AddCoinsAfterCashLargeDrink();
    void AddCoinsAfterCashXLargeDrink();
    void AddAutoCupsBoost(std::function<void()> actionAfter);
    void AddFastBeltBoost(std::function<void()> actionAfter);
    void AddInfiniteCupBoost(std::function<void()> actionAfter);
    void PurchaseCoffeeCoinPackMini();
    void PurchaseCoffeeCoinPackSmall();
    void PurchaseCoffeeCoinPackStandard();
    void PurchaseCoffeeCoinPackDeluxe();
    void PurchaseCoffeeCoinPackMega();
    void PuchaseCoinPack(CoffeeCoinPackSize coinPackSize);
    void PurchaseBeginnerCashPack();
    // The three packs a video pays for.
    void RVRewarded(RVManager::RVType type) override;
    void PurchaseSkipItPack(int amount);
    void WaitPurchaseCafeOwnerPack();
    void WaitPurchaseBaristaPack();
    void BaristaPackReward2Coins();
    void BaristaPackReward3FastBelt();
    void BaristaPackReward4AutoCups();
    void SetNoAds();

protected:
    void Start() override;

private:
    engine::Routine ResetAnimator();
    // The coffee-coin pop-up of a large drink pack, followed by its two boosters.
    void AddCoinsThenBoosters(int coins);

    bool m_fadeInOnEnable = false;
};

} // namespace Tazzaroll
