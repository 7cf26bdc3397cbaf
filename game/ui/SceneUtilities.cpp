/*
 * Three small scene behaviours: one switches its object off as soon as it is enabled, one destroys
 * its object when an event system sits on another, and one tells the game manager a scroll
 * happened.
 */
#include "game/ui/SceneUtilities.h"

#include "engine/core/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/EventSystem.h"
#include "game/simulation/GameManagerInGame.h"

namespace Tazzaroll
{

void CheckIfAndroidOrIOS::OnEnable()
{
    gameObject()->SetActive(false);
}

void DestroyIfDuplicate::Awake()
{
    for (engine::EventSystem* system : engine::FindObjectsOfType<engine::EventSystem>())
        if (system->gameObject() != gameObject())
        {
            engine::Destroy(gameObject());
            return;
        }
}

void ScrolledThisFrame::Scrolled()
{
    if (GameManagerInGame* manager = GameManagerInGame::instance.Get()) manager->tappingUIButtons = true;
}

} // namespace Tazzaroll
