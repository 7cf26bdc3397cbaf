/*
 * Turns swipes into page changes: the listeners capture nothing and look the in-game manager up at
 * each stroke, so a stroke that comes while there is none does nothing.
 */
#include "app/CafeSwipe.h"

#include "engine/scene/GameObject.h"
#include "game/simulation/GameManagerInGame.h"
#include "services/swipe/SwipeDetector.h"

namespace tazzaroll::app
{

void BindCafeSwipes(engine::GameObject& managerObject)
{
    auto* swipes = managerObject.AddComponent<VTGameCore::SwipeDetector>();
    swipes->AddListenerSwipeRight(
        []
        {
            if (auto* manager = Tazzaroll::GameManagerInGame::instance.Get()) manager->SwipeRight();
        });
    swipes->AddListenerSwipeLeft(
        []
        {
            if (auto* manager = Tazzaroll::GameManagerInGame::instance.Get()) manager->SwipeLeft();
        });
}

} // namespace tazzaroll::app
