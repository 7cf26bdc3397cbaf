/*
 * Creates the loading screen and keeps the list of objects that hold it open. Each sign-off checks
 * the list, and an empty list removes the screen and raises the closed event.
 */
#include "core/gamecore/VTLoadManager.h"

#include "core/gamecore/VTLoadEvents.h"
#include "core/gamecore/VTLoadGameSettings.h"
#include "core/progress/GameCoreInterface.h"
#include "engine/core/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

#include <algorithm>

namespace VTGameCore
{

void VTLoadManager::Initialise(const GameCoreInterface* gameCoreInterface, engine::GameObject* vantoroCanvas)
{
    engine::GameObject* loadingScreenTemplate =
        gameCoreInterface ? gameCoreInterface->LoadingScreenTemplate() : nullptr;
    if (!loadingScreenTemplate || !vantoroCanvas) return;
    engine::GameObject* instance = engine::Instantiate(loadingScreenTemplate, vantoroCanvas->transform());
    if (!instance) return;
    // The component joins the barrier in its own Start, not here.
    instance->AddComponent<LoadGame::VTLoadGameSettings>();
    // Only a root survives scene changes: the screen goes with the canvas's root.
    engine::DontDestroyOnLoad(instance->transform()->root()->gameObject());
    m_loadScreen = instance;
}

void VTLoadManager::AddObject(const void* objectReference)
{
    // An object registered twice is held once, so a single sign-off releases it.
    if (std::find(m_objectsRegistered.begin(), m_objectsRegistered.end(), objectReference) ==
        m_objectsRegistered.end())
        m_objectsRegistered.push_back(objectReference);
}

void VTLoadManager::UnregisterObject(const void* objectReference)
{
    std::erase(m_objectsRegistered, objectReference);
    CheckIfAllObjectsDone();
}

void VTLoadManager::CheckIfAllObjectsDone()
{
    if (!m_objectsRegistered.empty()) return;
    if (engine::GameObject* screen = m_loadScreen.Get()) engine::Destroy(screen);
    // Cleared before the event is raised, so handlers see no loading screen and a repeated check
    // does not destroy it again.
    m_loadScreen = nullptr;
    Events::VTLoadEvents::SendLoadScreenClosedEvent();
}

} // namespace VTGameCore
