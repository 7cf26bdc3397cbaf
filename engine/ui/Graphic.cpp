#include "engine/ui/Graphic.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"

namespace engine
{

void Graphic::SetColor(const Color& color)
{
    if (color == m_color) return;
    m_color = color;
    SetVerticesDirty();
}

void Graphic::SetAllDirty()
{
    SetVerticesDirty();
    SetMaterialDirty();
}

RectTransform* Graphic::rectTransform() const
{
    return RectTransform::Require(gameObject());
}

Canvas* Graphic::canvas() const
{
    return gameObject() ? gameObject()->GetComponentInParent<Canvas>(true) : nullptr;
}

void Graphic::Awake()
{
    RectTransform::Require(gameObject());
}

void Graphic::OnEnable()
{
    Engine::Instance().System<UISystem>().AddGraphic(this);
    SetAllDirty();
}

void Graphic::OnDisable()
{
    if (UISystem* ui = UISystem::Find()) ui->RemoveGraphic(this);
}

bool Graphic::Raycast(Vector2 screenPoint) const
{
    if (!m_raycastTarget || !isActiveAndEnabled()) return false;
    // Every canvas above must draw (a disabled one hides what it holds), and the root
    // must lie in screen space. Asked of every graphic for every pointer each frame: the
    // components are read in place.
    Canvas* root = nullptr;
    for (const Transform* t = transform(); t; t = t->parent())
        for (const auto& component : t->gameObject()->components())
        {
            Canvas* c = detail::ComponentAs<Canvas>(component.get());
            if (!c || !c->IsAlive()) continue;
            if (!c->enabled()) return false;
            root = c;
        }
    if (!root || root->renderMode() == RenderMode::WorldSpace) return false;
    if (!CanvasGroup::AllowsRaycasts(transform())) return false;
    return rectTransform()->ContainsScreenPoint(screenPoint);
}

} // namespace engine
