/*
 * Wraps the engine's scene manager so that loading by name and unloading are checked first and a
 * refusal comes back as false. Loading needs a registered name, unloading a scene that is valid
 * and loaded.
 */
#include "toolkit/helpers/SceneHelper.h"

#include <filesystem>

namespace DEZarudiza
{

void SceneHelper::ReloadScene()
{
    engine::SceneManager& scenes = engine::SceneManager::Get();
    scenes.LoadScene(scenes.GetActiveScene().name(), engine::LoadSceneMode::Single);
}

bool SceneHelper::IsSceneValid(const std::string& m_name)
{
    return !m_name.empty() && engine::SceneManager::IsRegistered(m_name);
}

bool SceneHelper::LoadSceneByName(const std::string& m_name, engine::LoadSceneMode mode)
{
    if (!IsSceneValid(m_name)) return false;
    engine::SceneManager::Get().LoadScene(m_name, mode);
    return true;
}

bool SceneHelper::UnloadScene(const std::string& m_name)
{
    engine::SceneManager& scenes = engine::SceneManager::Get();
    const engine::Scene scene = scenes.GetSceneByName(m_name);
    if (!scene.IsValid() || !scene.isLoaded()) return false;
    // A null operation means that the unloading did not start, so true tells only that it has
    // begun.
    return scenes.UnloadSceneAsync(scene) != nullptr;
}

std::vector<std::string> SceneHelper::GetAllSceneNamesInBuildIndex()
{
    std::vector<std::string> names;
    // A name such as "Levels/Intro.scene" becomes "Intro"; equal names from different folders
    // appear once for each.
    for (const std::string& name : engine::SceneManager::RegisteredNames())
        names.push_back(std::filesystem::path(name).stem().string());
    return names;
}

} // namespace DEZarudiza
