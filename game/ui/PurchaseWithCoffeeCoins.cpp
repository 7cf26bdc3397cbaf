/*
 * Sells cash for coffee coins and tints the offer by whether the balance covers its price. The
 * tint is worked out on enable and after a purchase, so a balance that changes in between needs
 * another call to CheckEnoughCoins. TryPurchase tests the balance itself and does not rely on the
 * tint.
 */
#include "game/ui/PurchaseWithCoffeeCoins.h"

#include "engine/core/Log.h"
#include "engine/packages/shareddata/SharedValue.h"
#include "engine/ui/Image.h"
#include "game/simulation/GameManagerInGame.h"

namespace Tazzaroll
{

PurchaseWithCoffeeCoins::~PurchaseWithCoffeeCoins() = default;

void PurchaseWithCoffeeCoins::OnEnable()
{
    CheckEnoughCoins();
}

void PurchaseWithCoffeeCoins::CheckEnoughCoins()
{
    const GameManagerInGame* manager = GameManagerInGame::instance.Get();
    if (!manager || !manager->coffeeCoins || !baseButton) return;
    // A balance equal to the price is enough: at a price of 50, 50 coins show canPurchaseColor and
    // 49 show cantPurchaseColor.
    baseButton->SetColor(manager->coffeeCoins->Value() < price ? cantPurchaseColor : canPurchaseColor);
}

void PurchaseWithCoffeeCoins::TryPurchase()
{
    const GameManagerInGame* manager = GameManagerInGame::instance.Get();
    if (!manager || !manager->coffeeCoins || manager->coffeeCoins->Value() < price) return;
    if (_rewardPopUpType != UIManager::RewardPopUpType::Cash)
    {
        // Only cash is granted here; taking the coins for anything else would pay nothing back.
        engine::Log::Warning("The coffee-coin offer on '", name(), "' grants ",
                             UIManager::RewardPopUpTypeName(_rewardPopUpType),
                             ", which it cannot pay: no coins taken");
        return;
    }
    manager->coffeeCoins->ApplyChange(-price);
    if (UIManager* ui = UIManager::instance.Get())
        ui->ShowRewardPopUp(rewardAmount, UIManager::RewardPopUpType::Cash, {});
    CheckEnoughCoins();
}

} // namespace Tazzaroll
