#pragma once

#include "engine/scene/SceneManager.h"

#include <string>
#include <vector>

namespace DEZarudiza
{

// Scene loading by name; names that cannot be loaded, or are not loaded, answer false quietly.
class SceneHelper
{
public:
    // The active scene again, replacing every loaded scene.
    static void ReloadScene();
    static bool LoadSceneByName(const std::string& m_name, engine::LoadSceneMode mode);
    static bool IsSceneValid(const std::string& m_name);
    // Starts the unloading and does not wait for it.
    static bool UnloadScene(const std::string& m_name);
    // Each name without folder or extension, in build order.
    static std::vector<std::string> GetAllSceneNamesInBuildIndex();
};

} // namespace DEZarudiza
