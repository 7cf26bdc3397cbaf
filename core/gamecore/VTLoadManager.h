#pragma once

#include "engine/core/Object.h"

#include <vector>

namespace engine
{
class GameObject;
} // namespace engine

namespace VTGameCore
{
class GameCoreInterface;

// The load barrier: owns the loading screen and removes it once every object that registered
// (the splash gate and the settings wait) has signed off. Objects are compared by identity.
// Main thread only.
class VTLoadManager
{
public:
    VTLoadManager() = default;
    VTLoadManager(const VTLoadManager&) = delete;
    VTLoadManager& operator=(const VTLoadManager&) = delete;

    // With the interface, its loading-screen template and the canvas object all present: a copy
    // of the template under the canvas, carrying the settings wait, kept across scene changes.
    // Without any of them there is no loading screen and no settings wait.
    void Initialise(const GameCoreInterface* gameCoreInterface, engine::GameObject* vantoroCanvas);
    // Adds the object unless it is already registered.
    void AddObject(const void* objectReference);
    // Removes the object when registered; checks the barrier in every case.
    void UnregisterObject(const void* objectReference);
    // With no object left: the loading screen goes (when still alive) and the closed event is
    // raised, as often as the check finds the list empty.
    void CheckIfAllObjectsDone();

    // The loading screen instance; null when there is none or once it is gone.
    engine::GameObject* loadScreen() const { return m_loadScreen.Get(); }
    const std::vector<const void*>& objectsRegistered() const { return m_objectsRegistered; }

private:
    std::vector<const void*> m_objectsRegistered;
    engine::Ref<engine::GameObject> m_loadScreen;
};

} // namespace VTGameCore
