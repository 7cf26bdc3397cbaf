/*
 * Turns scene objects into screen points that a scripted press can land on, and finds those
 * objects by path or name. The press functions build on each other: a geometric middle, then
 * raycasts across the control, then a memory of covered controls that lasts between calls. Lookups
 * answer a miss with null, which the two point functions accept, so their calls can be nested;
 * Covered needs a real object.
 */
#include "support/ScriptedControls.h"

#include "core/ui/PopUpInfo.h"
#include "engine/core/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace testsupport
{

std::optional<engine::Vector2> PressPoint(const engine::GameObject* object)
{
    if (!object || !object->activeInHierarchy()) return std::nullopt;
    const auto* rect = object->GetComponent<engine::RectTransform>();
    const auto* button = object->GetComponent<engine::Button>();
    // A control without a Button still gets a point; only a Button that is present and not
    // interactable refuses it.
    if (!rect || (button && !button->interactable())) return std::nullopt;
    const engine::Rect area = rect->worldRect();
    return engine::Vector2(area.x + area.width / 2.f, area.y + area.height / 2.f);
}

std::optional<engine::Vector2> ReachablePressPoint(const engine::GameObject* object)
{
    const auto centre = PressPoint(object);
    const engine::EventSystem* events = engine::EventSystem::current();
    if (!centre || !events) return centre;
    const engine::Rect area = object->GetComponent<engine::RectTransform>()->worldRect();
    // The middle first, then points across the control, as a thumb moves off what covers it.
    for (const float across : {0.5f, 0.25f, 0.75f, 0.1f, 0.9f})
    {
        // With x 100 and width 200 the tries are at x 200, 150, 250, 120 and 280, all at middle
        // height.
        const engine::Vector2 at(area.x + area.width * across, centre->y);
        const auto hits = events->RaycastAll(at);
        if (hits.empty()) continue;
        // The topmost hit may be a child of the control, such as its label, so the walk goes up
        // through the parents.
        for (const engine::Transform* t = hits.front().gameObject->transform(); t; t = t->parent())
            if (t->gameObject() == object) return at;
    }
    return std::nullopt;
}

namespace
{
std::vector<engine::Ref<engine::GameObject>> g_covered;
} // namespace

bool Covered(engine::GameObject* control)
{
    std::erase_if(g_covered, [](const auto& ref) { return !ref; });
    const auto marked = std::find_if(g_covered.begin(), g_covered.end(),
                                     [control](const auto& ref) { return ref.Get() == control; });
    // A hidden control cannot be raycast, so the last finding stands; one never found covered
    // counts as uncovered.
    if (!control->activeInHierarchy()) return marked != g_covered.end();
    const bool covered = !ReachablePressPoint(control);
    if (covered && marked == g_covered.end()) g_covered.emplace_back(control);
    // Adding and erasing exclude each other, so `marked` is not used after emplace_back may have
    // invalidated it.
    if (!covered && marked != g_covered.end()) g_covered.erase(marked);
    return covered;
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
    // Depth first: the whole subtree of one child is searched before the next child, inactive
    // objects included.
    for (int i = 0; i < root->transform()->childCount(); ++i)
        if (auto* found = FindDeep(root->transform()->GetChild(i)->gameObject(), name)) return found;
    return nullptr;
}

engine::GameObject* ShownInfoPopUp()
{
    if (!VTCore::PopUpBase::IsTherePopupActive()) return nullptr;
    // The search is kept while no object, component or activity changed anywhere since.
    static struct
    {
        const engine::Engine* engine = nullptr;
        std::uint64_t hierarchy = 0;
        std::uint64_t activity = 0;
        engine::GameObject* found = nullptr;
    } kept;
    const engine::Engine* engine = &engine::Engine::Instance();
    // A null result is kept too. The engine is compared as well, since revisions alone do not tell
    // one engine from another.
    if (kept.engine != engine || kept.hierarchy != engine::detail::hierarchyRevision ||
        kept.activity != engine::detail::activityRevision)
    {
        auto* info = engine::FindObjectOfType<VTCore::PopUpInfo>();
        kept = {engine, engine::detail::hierarchyRevision, engine::detail::activityRevision,
                info ? info->gameObject() : nullptr};
    }
    return kept.found;
}

} // namespace testsupport
