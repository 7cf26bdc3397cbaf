#include "app/SceneUi.h"

#include "core/ui/PopupTemplateParts.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/simulation/GameManagerInGame.h"
#include "game/ui/UIManager.h"

namespace tazzaroll::app::SceneUi
{

engine::Image* Panel(const char* name, engine::Transform* parent, engine::Vector2 size,
                     engine::Vector2 position, engine::Color colour)
{
    engine::Image* image = VTCore::PopupTemplateParts::Box(name, parent, size, position)
                               ->gameObject()
                               ->AddComponent<engine::Image>();
    image->SetColor(colour);
    return image;
}

void TapsUI()
{
    if (auto* manager = Tazzaroll::GameManagerInGame::instance.Get()) manager->TappedUIButtonsThisFrame();
}

std::function<void()> OnUI(void (Tazzaroll::UIManager::*operation)())
{
    return [operation]
    {
        if (Tazzaroll::UIManager* ui = Tazzaroll::UIManager::instance.Get()) (ui->*operation)();
    };
}

} // namespace tazzaroll::app::SceneUi
