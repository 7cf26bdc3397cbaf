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

engine::RectTransform* Pin(engine::RectTransform* rect, engine::Vector2 anchor, engine::Vector2 offset)
{
    const engine::Vector2 size = rect->sizeDelta();
    rect->SetAnchorMin(anchor);
    rect->SetAnchorMax(anchor);
    rect->SetPivot(anchor);
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(offset);
    return rect;
}

engine::RectTransform* Band(engine::RectTransform* rect, bool top, float inset, float height)
{
    const float edge = top ? 1.f : 0.f;
    rect->SetAnchorMin(engine::Vector2(0.f, edge));
    rect->SetAnchorMax(engine::Vector2(1.f, edge));
    rect->SetPivot(engine::Vector2(0.5f, edge));
    rect->SetSizeDelta(engine::Vector2(0.f, height));
    rect->SetAnchoredPosition(engine::Vector2(0.f, top ? -inset : inset));
    return rect;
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
