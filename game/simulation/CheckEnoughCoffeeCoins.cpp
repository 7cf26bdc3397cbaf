/*
 * Compares the coffee coins with the price at each enabling and hands the result to the animator;
 * a balance equal to the price is enough.
 */
#include "game/simulation/CheckEnoughCoffeeCoins.h"

#include "engine/animation/Animator.h"
#include "game/simulation/GameManagerInGame.h"

namespace Tazzaroll
{

void CheckEnoughCoffeeCoins::OnEnable()
{
    CheckEnoughCoins();
}

void CheckEnoughCoffeeCoins::CheckEnoughCoins()
{
    const GameManagerInGame* manager = GameManagerInGame::instance.Get();
    if (!manager || !manager->coffeeCoins || !anim) return;
    anim->SetBool(ENOUGH_COINS, manager->coffeeCoins->Value() >= price);
}

} // namespace Tazzaroll
