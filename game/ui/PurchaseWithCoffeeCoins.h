#pragma once

#include "engine/core/Object.h"
#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "game/ui/UIManager.h"

namespace engine
{
class Image;
} // namespace engine

namespace Tazzaroll
{

// An offer of the shop paid with coffee coins. Only cash offers grant anything: an offer of
// another kind takes no coins.
class PurchaseWithCoffeeCoins : public engine::Behaviour
{
    ENGINE_COMPONENT(PurchaseWithCoffeeCoins, "Tazzaroll.PurchaseWithCoffeeCoins")
public:
    UIManager::RewardPopUpType _rewardPopUpType = UIManager::RewardPopUpType::Cash;
    int rewardAmount = 0;
    int price = 0;
    engine::Ref<engine::Image> baseButton;
    engine::Color canPurchaseColor = engine::Color::white();
    engine::Color cantPurchaseColor = engine::Color::gray();

    ~PurchaseWithCoffeeCoins() override;

    void CheckEnoughCoins();
    void TryPurchase();

protected:
    void OnEnable() override;
};

} // namespace Tazzaroll
