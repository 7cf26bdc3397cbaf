/*
 * Turns the packaged level lists into registered scenes and builds the game objects that run the
 * level flow. BuildLevelFlow loads the lists, hands them to the local level data and passes them
 * to RegisterPlaceholderScenes, which puts each scene name through RegisterScene. Waking comes
 * last, once the scenes are registered and the canvas is linked. If the lists cannot be loaded,
 * the four objects are still built and woken, but no lists are set and no scenes are registered.
 */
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
// Lists may share scene names: the first call registers the name, and later calls with it, or with
// an empty name, do nothing.
void RegisterScene(const std::string& name)
{
    if (name.empty() || engine::SceneManager::IsRegistered(name)) return;
    // The callback holds its own copy of name, since it can run after this function has returned.
    // A scene "Intro" gets the root object "Intro-Root".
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

GameManager* LevelScenes::BuildLevelFlow()
{
    // Each object is a root of its own (they outlive scene changes) and is built inactive, so
    // that every field is set before its singleton wakes.
    auto inactive = [](const char* name)
    {
        engine::GameObject* object = engine::GameObject::Create(name);
        object->SetActive(false);
        return object;
    };
    engine::GameObject* canvasObject = inactive("ScreenCanvas");
    auto* canvas = canvasObject->AddComponent<engine::Canvas>();
    engine::GameObject* orderObject = inactive("LevelOrder");
    auto* data = orderObject->AddComponent<LevelDataLocal>();
    if (auto lists = LevelListsDocument::LoadResource(LEVEL_LISTS_PATH))
    {
        data->SetLists(*lists);
        RegisterPlaceholderScenes(*lists);
    }
    orderObject->AddComponent<LevelOrderManager>();
    engine::GameObject* levelObject = inactive("LevelManager");
    levelObject->AddComponent<LevelManager>();
    engine::GameObject* gameObject = inactive("GameManager");
    auto* game = gameObject->AddComponent<GameManager>();
    game->m_canvas = canvas;
    // The order in this list is the wake order, so moving an entry changes which objects are
    // already awake when the later ones wake.
    for (engine::GameObject* object : {canvasObject, orderObject, levelObject, gameObject})
        object->SetActive(true);
    return game;
}

} // namespace VTGameCore
