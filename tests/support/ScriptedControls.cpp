#include "support/ScriptedControls.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"

namespace testsupport
{

std::optional<engine::Vector2> PressPoint(const engine::GameObject* object)
{
    if (!object || !object->activeInHierarchy()) return std::nullopt;
    const auto* rect = object->GetComponent<engine::RectTransform>();
    const auto* button = object->GetComponent<engine::Button>();
    if (!rect || (button && !button->interactable())) return std::nullopt;
    const engine::Rect area = rect->worldRect();
    return engine::Vector2(area.x + area.width / 2.f, area.y + area.height / 2.f);
}

engine::GameObject* ChildAt(const engine::GameObject* root, std::string_view path)
{
    const engine::Transform* found = root ? root->transform()->Find(path) : nullptr;
    return found ? found->gameObject() : nullptr;
}

engine::GameObject* FindDeep(engine::GameObject* root, std::string_view name)
{
    if (!root) return nullptr;
    if (root->name() == name) return root;
    for (int i = 0; i < root->transform()->childCount(); ++i)
        if (auto* found = FindDeep(root->transform()->GetChild(i)->gameObject(), name)) return found;
    return nullptr;
}

} // namespace testsupport
