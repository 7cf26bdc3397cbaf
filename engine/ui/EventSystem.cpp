/*
 * Turns touches and the mouse into pointer notifications for UI objects, and keeps the selected
 * object. Process handles each pointer in turn: it raycasts, takes the front hit as the object
 * under the pointer, then runs press, release, hover and drag steps against that pointer's stored
 * PointerEventData. The press step records which objects later receive the release, click and
 * drag, so those steps depend on it having run. Handlers are looked up from the hit object
 * upwards, and any of them may change the scene, which is why targets are held as references and
 * checked again before use.
 */
#include "engine/ui/EventSystem.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UISystem.h"

#include <algorithm>
#include <set>
#include <tuple>

namespace engine
{
namespace
{
// Handler interfaces are not derived from Component, so the component is reached by a cross cast
// and handed back for Engine::Guard. A component that is not a Behaviour has no enabled state and
// only needs to be alive.
template <typename H> bool IsLiveHandler(H* handler, Component*& component)
{
    component = dynamic_cast<Component*>(handler);
    if (!component || !component->IsAlive()) return false;
    auto* behaviour = dynamic_cast<Behaviour*>(component);
    return !behaviour || behaviour->isActiveAndEnabled();
}

template <typename H> bool CanHandle(GameObject* go)
{
    for (H* h : go->GetComponents<H>())
        if (Component* c = nullptr; IsLiveHandler(h, c)) return true;
    return false;
}

// Sends one notification to every live handler on `go`; answers whether there was one.
template <typename H>
bool Execute(GameObject* go, PointerEventData& data, void (H::*method)(PointerEventData&), const char* what)
{
    // Targets come from stored references and may be gone by now, so null is an ordinary input
    // here and counts as not handled.
    if (!go || !go->IsAlive()) return false;
    bool handled = false;
    for (H* h : go->GetComponents<H>())
    {
        Component* c = nullptr;
        // Checked just before each call, so a handler that an earlier one in this loop has
        // disabled is skipped.
        if (!IsLiveHandler(h, c)) continue;
        handled = true;
        Engine::Guard(c, what, [&] { (h->*method)(data); });
    }
    return handled;
}

// The nearest object at or above `go` that handles H.
template <typename H> GameObject* GetEventHandler(GameObject* go)
{
    if (!go || !go->IsAlive()) return nullptr;
    for (Transform* t = go->transform(); t; t = t->parent())
        if (CanHandle<H>(t->gameObject())) return t->gameObject();
    return nullptr;
}

// Only the nearest handling object is notified, not those above it. It is returned so that the
// press can be tied to it; null means nobody handled it.
template <typename H>
GameObject* ExecuteHierarchy(GameObject* go, PointerEventData& data, void (H::*method)(PointerEventData&),
                             const char* what)
{
    GameObject* handler = GetEventHandler<H>(go);
    if (handler) Execute<H>(handler, data, method, what);
    return handler;
}

// An object counts as its own ancestor: for a parent and its child the answer is the parent.
// Objects in separate hierarchies have none.
GameObject* CommonAncestor(GameObject* a, GameObject* b)
{
    if (!a || !b) return nullptr;
    for (Transform* ta = a->transform(); ta; ta = ta->parent())
        for (Transform* tb = b->transform(); tb; tb = tb->parent())
            if (ta == tb) return ta->gameObject();
    return nullptr;
}

// Draw order of an object: its root first, then sibling indices down to it. Written over `path`,
// whose storage is reused.
void HierarchyPath(const Transform* t, std::vector<int>& path)
{
    path.clear();
    for (; t->parent(); t = t->parent())
        path.push_back(t->GetSiblingIndex());
    // The instance ID stands for the root, which keeps the paths of different hierarchies apart.
    path.push_back(t->gameObject()->GetInstanceID());
    // The path was gathered from the bottom up. Under a root with ID 7, the first child of the
    // third child gets {7, 2, 0}, which compares greater than its parent's {7, 2}, so children lie
    // above their parents.
    std::reverse(path.begin(), path.end());
}
} // namespace

EventSystem* EventSystem::current()
{
    UISystem* ui = UISystem::Find();
    return ui ? ui->currentEventSystem() : nullptr;
}

void EventSystem::SetCurrent(EventSystem* system)
{
    Engine::Instance().System<UISystem>().SetCurrentEventSystem(system);
}

void EventSystem::OnEnable()
{
    Engine::Instance().System<UISystem>().AddEventSystem(this);
}

void EventSystem::OnDisable()
{
    if (UISystem* ui = UISystem::Find()) ui->RemoveEventSystem(this);
}

// Selecting the same object again sends nothing. A call made from inside OnDeselect or OnSelect is
// refused with an error, so selection callbacks cannot nest.
void EventSystem::SetSelectedGameObject(GameObject* selected)
{
    if (m_selecting)
    {
        Log::Error("EventSystem: SetSelectedGameObject called while already selecting '",
                   selected ? selected->name() : std::string("none"), "'");
        return;
    }
    GameObject* old = m_selected.Get();
    if (old == selected) return;
    m_selecting = true;
    // Stored before the callbacks run, so OnDeselect already sees the new selection.
    m_selected = selected;
    if (old)
        for (Selectable* s : old->GetComponents<Selectable>())
            Engine::Guard(s, "OnDeselect", [&] { s->OnDeselect(); });
    if (selected)
        for (Selectable* s : selected->GetComponents<Selectable>())
            Engine::Guard(s, "OnSelect", [&] { s->OnSelect(); });
    m_selecting = false;
}

int EventSystem::PrimaryPointerId()
{
    const auto& touches = Input::touches();
    return touches.empty() ? kMousePointerId : touches.front().fingerId;
}

bool EventSystem::IsPointerOverGameObject() const
{
    return IsPointerOverGameObject(PrimaryPointerId());
}

// Process rebuilds these answers on each run; a pointer it did not handle then counts as not over
// anything.
bool EventSystem::IsPointerOverGameObject(int pointerId) const
{
    auto it = m_overThisFrame.find(pointerId);
    return it != m_overThisFrame.end() && it->second;
}

bool EventSystem::PressStartedOverUI() const
{
    return PressStartedOverUI(PrimaryPointerId());
}

// Recorded at the press and not cleared by the release, so the answer still describes the last
// press after the pointer is up.
bool EventSystem::PressStartedOverUI(int pointerId) const
{
    auto it = m_pressOverUI.find(pointerId);
    return it != m_pressOverUI.end() && it->second;
}

// The result points into the stored entry. A touch's entry is erased when it is released, so the
// pointer must not be kept across frames.
const PointerEventData* EventSystem::GetPointerData(int pointerId) const
{
    auto it = m_pointers.find(pointerId);
    return it == m_pointers.end() ? nullptr : &it->second;
}

// Although const, this fills scratch members that every call reuses, so calls must not overlap.
std::vector<RaycastResult> EventSystem::RaycastAll(Vector2 screenPoint) const
{
    // Nothing a raycast reads changes during the pass, so the ancestors' answers are shared
    // by every graphic below them.
    m_raycastAncestry.Clear();
    // Hits are written over the ones of earlier calls, so their paths allocate only when deeper.
    size_t count = 0;
    if (UISystem* ui = UISystem::Find())
    {
        ui->RaycastTargets(m_raycastTargets);
        for (Graphic* graphic : m_raycastTargets)
        {
            if (!graphic->Raycast(screenPoint, m_raycastAncestry)) continue;
            const Canvas* canvas = graphic->canvas();
            const Canvas* root = canvas->rootCanvas();
            if (count == m_raycastHits.size()) m_raycastHits.emplace_back();
            RaycastHit& hit = m_raycastHits[count++];
            hit.sortingOrder = canvas->sortingCanvas()->sortingOrder();
            hit.overlay = root->renderMode() == RenderMode::ScreenSpaceOverlay ? 1 : 0;
            HierarchyPath(graphic->transform(), hit.path);
            hit.result.gameObject = graphic->gameObject();
            hit.result.sortingOrder = hit.sortingOrder;
            hit.result.screenPosition = screenPoint;
        }
    }
    // Overlay first, then higher sorting order, then later in the hierarchy.
    const auto hits = m_raycastHits.begin() + static_cast<std::ptrdiff_t>(count);
    std::stable_sort(m_raycastHits.begin(), hits,
                     [](const RaycastHit& a, const RaycastHit& b) {
                         // Compared with greater-than, so the topmost hit comes first: an overlay
                         // hit with order 0 precedes a camera hit with order 10.
                         return std::tie(a.overlay, a.sortingOrder, a.path) >
                                std::tie(b.overlay, b.sortingOrder, b.path);
                     });
    std::vector<RaycastResult> out;
    out.reserve(count);
    for (auto h = m_raycastHits.begin(); h != hits; ++h)
        out.push_back(std::move(h->result));
    m_raycastTargets.clear();
    return out;
}

bool EventSystem::IsPointerOverUI(Vector2 screenPoint) const
{
    return !RaycastAll(screenPoint).empty();
}

void EventSystem::Process()
{
    m_overThisFrame.clear();
    // A copy, so the loop does not depend on the input state staying unchanged while handlers run.
    const std::vector<Touch> touches = Input::touches();
    std::set<int> present;
    for (const Touch& t : touches)
    {
        present.insert(t.fingerId);
        const bool ended = t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
        ProcessPointer(t.fingerId, t.position, t.phase == TouchPhase::Began, ended,
                       t.phase == TouchPhase::Canceled, true);
    }
    // Fingers that ended while this system did not run (it was disabled) are let go.
    for (auto it = m_pointers.begin(); it != m_pointers.end();)
    {
        // The mouse entry is never in the touch list, yet it must survive frames with touches.
        if (it->first == kMousePointerId || present.contains(it->first))
        {
            ++it;
            continue;
        }
        // Released as canceled and over nothing: the pressed object gets its pointer up and a
        // running drag its end, but no click follows.
        ProcessRelease(it->second, nullptr, true);
        HandleEnterAndExit(it->second, nullptr);
        m_hovered.erase(it->first);
        it = m_pointers.erase(it);
    }
    // The mouse is read only in frames without touches, so the two do not act on the UI together.
    if (touches.empty() && Input::mousePresent())
    {
        const Vector3 mouse = Input::mousePosition();
        ProcessPointer(kMousePointerId, Vector2(mouse.x, mouse.y), Input::GetMouseButtonDown(0),
                       Input::GetMouseButtonUp(0), false, false);
    }
}

void EventSystem::ProcessPointer(int pointerId, Vector2 position, bool pressed, bool released, bool canceled,
                                 bool touch)
{
    auto [it, fresh] = m_pointers.try_emplace(pointerId);
    PointerEventData& data = it->second;
    if (fresh)
    {
        data.pointerId = pointerId;
        // Starting at the current position makes the first delta zero instead of a jump from the
        // default position.
        data.position = position;
    }
    data.delta = position - data.position;
    data.position = position;
    data.button = PointerEventData::InputButton::Left;

    const auto hits = RaycastAll(position);
    data.pointerCurrentRaycast = hits.empty() ? RaycastResult{} : hits.front();
    GameObject* over = data.pointerCurrentRaycast.gameObject.Get();
    m_overThisFrame[pointerId] = over != nullptr;

    // Press goes before release, so a pointer that goes down and up within one frame can still
    // click.
    if (pressed) ProcessPress(data, over);
    if (released) ProcessRelease(data, over, canceled);
    if (touch && released)
    {
        HandleEnterAndExit(data, nullptr);
        m_hovered.erase(pointerId);
        m_pointers.erase(pointerId);
        // Erasing the entry left data dangling, so nothing below may run for a released touch. The
        // mouse keeps its entry and goes on hovering.
        return;
    }
    HandleEnterAndExit(data, over);
    if (!released) ProcessDrag(data);
}

void EventSystem::ProcessPress(PointerEventData& data, GameObject* over)
{
    data.eligibleForClick = true;
    // A zero delta also makes ProcessDrag return early in the frame of the press.
    data.delta = Vector2::zero();
    data.dragging = false;
    data.useDragThreshold = true;
    data.pressPosition = data.position;
    data.pointerPressRaycast = data.pointerCurrentRaycast;
    m_pressOverUI[data.pointerId] = over != nullptr;

    // Clearing the old selection before the down handlers run lets one of them select its own
    // object and keep that selection.
    DeselectIfSelectionChanged(over);
    if (data.pointerEnter.Get() != over) HandleEnterAndExit(data, over);

    GameObject* pressed = ExecuteHierarchy<IPointerDownHandler>(
        over, data, &IPointerDownHandler::OnPointerDown, "OnPointerDown");
    // Without a down handler the nearest click handler becomes the pressed object, so that the
    // release has something to match.
    if (!pressed) pressed = GetEventHandler<IPointerClickHandler>(over);

    data.pointerPress = pressed;
    data.rawPointerPress = over;
    data.pointerDrag = GetEventHandler<IDragHandler>(over);
}

void EventSystem::ProcessRelease(PointerEventData& data, GameObject* over, bool canceled)
{
    GameObject* pressed = data.pointerPress.Get();
    // The up goes to the object that was pressed, even when the pointer has since moved off it.
    Execute<IPointerUpHandler>(pressed, data, &IPointerUpHandler::OnPointerUp, "OnPointerUp");
    GameObject* upHandler = GetEventHandler<IPointerClickHandler>(over);
    // Compares handlers, not the raw hits: pressing a button's label and releasing over its icon
    // both lead up to the button and still click it.
    if (!canceled && pressed && pressed == upHandler && data.eligibleForClick)
        Execute<IPointerClickHandler>(pressed, data, &IPointerClickHandler::OnPointerClick, "OnPointerClick");
    data.eligibleForClick = false;
    data.pointerPress = nullptr;
    data.rawPointerPress = nullptr;
    // An end is sent only if a begin was; a press that never passed the threshold leaves dragging
    // false.
    if (GameObject* drag = data.pointerDrag.Get(); drag && data.dragging)
        Execute<IEndDragHandler>(drag, data, &IEndDragHandler::OnEndDrag, "OnEndDrag");
    data.dragging = false;
    data.pointerDrag = nullptr;
}

void EventSystem::ProcessDrag(PointerEventData& data)
{
    GameObject* drag = data.pointerDrag.Get();
    if (!drag || data.delta.sqrMagnitude() <= 0.f) return;
    if (!data.dragging)
    {
        const float threshold = static_cast<float>(m_dragThreshold);
        // Squared lengths avoid a root: with a threshold of 10, a move of (6, 8) gives 100 against
        // 100 and starts the drag. A down handler can clear useDragThreshold to start at the first
        // movement.
        if (data.useDragThreshold &&
            (data.position - data.pressPosition).sqrMagnitude() < threshold * threshold)
            return;
        Execute<IBeginDragHandler>(drag, data, &IBeginDragHandler::OnBeginDrag, "OnBeginDrag");
        data.dragging = true;
    }
    // A drag that goes to another object than the press takes the press away: no click.
    if (GameObject* pressed = data.pointerPress.Get(); pressed != drag)
    {
        // The pressed object gets its up now, since the release will no longer find it. On later
        // frames the reference is null and this does nothing.
        Execute<IPointerUpHandler>(pressed, data, &IPointerUpHandler::OnPointerUp, "OnPointerUp");
        data.eligibleForClick = false;
        data.pointerPress = nullptr;
        data.rawPointerPress = nullptr;
    }
    Execute<IDragHandler>(drag, data, &IDragHandler::OnDrag, "OnDrag");
}

void EventSystem::HandleEnterAndExit(PointerEventData& data, GameObject* newEnter)
{
    auto& hovered = m_hovered[data.pointerId];
    GameObject* old = data.pointerEnter.Get();
    if (!newEnter || !old)
    {
        // The list is copied and cleared first, so exit handlers cannot disturb the loop. This
        // branch also runs when the entered object has been destroyed, letting the remaining
        // hovered ancestors get their exit before the new chain is entered.
        const auto leaving = hovered;
        hovered.clear();
        for (const Ref<GameObject>& h : leaving)
            Execute<IPointerExitHandler>(h.Get(), data, &IPointerExitHandler::OnPointerExit, "OnPointerExit");
        data.pointerEnter = nullptr;
        if (!newEnter) return;
        old = nullptr;
    }
    if (old == newEnter) return;
    // Ancestors shared by both objects stay hovered: moving from A/B/C to A/D exits C and B and
    // enters D, while A hears nothing. With no old object this is null, and the enter loop runs up
    // to the root.
    GameObject* common = CommonAncestor(old, newEnter);
    if (old)
        for (Transform* t = old->transform(); t && t->gameObject() != common; t = t->parent())
        {
            GameObject* go = t->gameObject();
            // Also drops references to objects destroyed while hovered.
            std::erase_if(hovered, [&](const Ref<GameObject>& h) { return !h || h == go; });
            Execute<IPointerExitHandler>(go, data, &IPointerExitHandler::OnPointerExit, "OnPointerExit");
        }
    data.pointerEnter = newEnter;
    for (Transform* t = newEnter->transform(); t && t->gameObject() != common; t = t->parent())
    {
        GameObject* go = t->gameObject();
        hovered.emplace_back(go);
        Execute<IPointerEnterHandler>(go, data, &IPointerEnterHandler::OnPointerEnter, "OnPointerEnter");
    }
}

// A press inside the selected object keeps the selection, because the lookup climbs to the nearest
// live Selectable. A press on empty space or on another control clears it; selecting the new one
// is left to its handlers.
void EventSystem::DeselectIfSelectionChanged(GameObject* over)
{
    if (GetEventHandler<Selectable>(over) != m_selected.Get()) SetSelectedGameObject(nullptr);
}

} // namespace engine
