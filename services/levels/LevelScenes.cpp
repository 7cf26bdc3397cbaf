#include "services/levels/LevelScenes.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "services/levels/GameManager.h"
#include "services/levels/LevelDataLocal.h"
#include "services/levels/LevelManager.h"
#include "services/levels/LevelOrderManager.h"
#include "services/levels/SceneRoot.h"

namespace VTGameCore
{

namespace
{
void RegisterScene(const std::string& name)
{
    if (name.empty() || engine::SceneManager::IsRegistered(name)) return;
    engine::SceneManager::Register(
        name,
        [name](engine::Scene) { engine::GameObject::Create(name + "-Root")->AddComponent<SceneRoot>(); });
}
} // namespace

void LevelScenes::RegisterPlaceholderScenes(const LevelListsDocument& lists)
{
    if (lists.simple)
    {
        RegisterScene(lists.simple->startScene.GetName());
        RegisterScene(lists.simple->finalScene.GetName());
        for (const auto& level : lists.simple->levels)
            RegisterScene(level.scene.GetName());
    }
    if (lists.multi)
    {
        RegisterScene(lists.multi->startScene.GetName());
        RegisterScene(lists.multi->inbetweenScene.GetName());
        RegisterScene(lists.multi->finalScene.GetName());
        for (const auto& level : lists.multi->levels)
            for (const auto& scene : level.scenes)
                RegisterScene(scene.GetName());
    }
    if (lists.multiData)
    {
        RegisterScene(lists.multiData->startScene.GetName());
        RegisterScene(lists.multiData->inbetweenScene.GetName());
        RegisterScene(lists.multiData->finalScene.GetName());
    }
}

engine::GameObject* LevelScenes::BuildLevelFlow(engine::Transform* parent)
{
    // Built inactive so that every field is set before the singletons wake.
    engine::GameObject* root = engine::GameObject::Create("LevelFlow", parent);
    root->SetActive(false);
    engine::GameObject* canvasObject = engine::GameObject::Create("ScreenCanvas", root->transform());
    auto* canvas = canvasObject->AddComponent<engine::Canvas>();

    engine::GameObject* orderObject = engine::GameObject::Create("LevelOrder", root->transform());
    auto* data = orderObject->AddComponent<LevelDataLocal>();
    if (auto lists = LevelListsDocument::LoadResource(LEVEL_LISTS_PATH))
    {
        data->SetLists(*lists);
        RegisterPlaceholderScenes(*lists);
    }
    orderObject->AddComponent<LevelOrderManager>();
    engine::GameObject::Create("LevelManager", root->transform())->AddComponent<LevelManager>();
    auto* game = engine::GameObject::Create("GameManager", root->transform())->AddComponent<GameManager>();
    game->m_canvas = canvas;
    root->SetActive(true);
    return root;
}

} // namespace VTGameCore
