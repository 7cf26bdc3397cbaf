#pragma once

#include "engine/core/Object.h"
#include "engine/scene/Component.h"

namespace engine
{
class Animator;
} // namespace engine

namespace Tazzaroll
{

// Tells an animated button whether the player's coffee coins cover its price.
class CheckEnoughCoffeeCoins : public engine::Behaviour
{
    ENGINE_COMPONENT(CheckEnoughCoffeeCoins, "Tazzaroll.CheckEnoughCoffeeCoins")
public:
    static constexpr const char* ENOUGH_COINS = "EnoughCoins";

    int price = 0;
    engine::Ref<engine::Animator> anim;

    void CheckEnoughCoins();

protected:
    void OnEnable() override;
};

} // namespace Tazzaroll
