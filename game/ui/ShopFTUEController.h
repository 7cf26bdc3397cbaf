#pragma once

#include "engine/core/Object.h"
#include "engine/scene/Component.h"

namespace engine
{
class GameObject;
} // namespace engine

namespace Tazzaroll
{

// The shop's first-visit hint, shown once ever.
class ShopFTUEController : public engine::Behaviour
{
    ENGINE_COMPONENT(ShopFTUEController, "Tazzaroll.ShopFTUEController")
public:
    static constexpr const char* KEY_FINISHED_SHOP_FTUE = "Finished Shop FTUE";

    engine::Ref<engine::GameObject> purchasedSleeveFTUE;

    ~ShopFTUEController() override;

    void PurchasedASleeve();

protected:
    void Start() override;
};

} // namespace Tazzaroll
