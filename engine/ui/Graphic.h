#pragma once

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace engine
{

class Canvas;
class Material;
class RectTransform;
class Transform;

// What the canvases and canvas groups at and above a node answer for pointer hits, kept
// for one pass over the graphics: siblings share their ancestors, so each ancestor's
// components are read once per pass instead of once per graphic below it. Valid only while
// no canvas, canvas group or parent changes; clear it before each pass.
//
// It also keeps, across passes, whether a rectangle held a screen point: that answer depends on
// the point, the rectangle and the world placement of its transform alone, so it stands while the
// placement's revision (Transform::worldRevision) and the rectangle are what they were. A pointer
// held still, or pressed where it was pressed before, finds most answers kept.
class RaycastAncestry
{
public:
    // Starts a pass; the kept hit answers stay.
    void Clear();
    // The topmost canvas at or above `node` while every canvas there is enabled; else null.
    // Pointers reach the node only through a root in screen space.
    const Canvas* EnabledRoot(const Transform* node);
    // Whether the canvas groups at and above `node` let graphics there catch pointers.
    bool GroupsAllow(const Transform* node);
    // node->InverseTransformPoint(world), step by step from the root down as the transform takes
    // it; the steps of ancestors already taken for the same world point in this pass are reused.
    Vector3 InverseTransformPoint(const Transform* node, const Vector3& world);

    // The answer kept for a rectangle `area` whose transform is at world revision `placement`
    // and the point `screenPoint` (both compared bit for bit); null when none is kept.
    const bool* KeptHit(std::uint64_t placement, Vector2 screenPoint, const Rect& area) const;
    void KeepHit(std::uint64_t placement, Vector2 screenPoint, const Rect& area, bool hit);

private:
    struct CanvasState
    {
        bool blocked = false;         // an alive, disabled canvas at or above
        const Canvas* root = nullptr; // the topmost alive canvas
    };
    // A small table indexed by the node's address: a slot another node took is only a miss,
    // and a pass number makes clearing free.
    template <typename V> struct Slot
    {
        const Transform* node = nullptr;
        unsigned pass = 0;
        V value{};
    };
    static constexpr size_t kSlots = 512;
    static size_t SlotOf(const Transform* node);
    template <typename V> const V* Find(const std::vector<Slot<V>>& table, const Transform* node) const;
    template <typename V> void Remember(std::vector<Slot<V>>& table, const Transform* node, V value);
    CanvasState CanvasStateOf(const Transform* node);
    struct PointState
    {
        Vector3 world; // the point asked for, compared bit for bit
        Vector3 local; // it in the node's space
    };

    struct HitState
    {
        std::uint64_t placement = 0; // no transform has revision 0
        Vector2 point;
        Rect area;
        bool hit = false;
    };
    // Several points per rectangle are kept (a pass for each control the pointer may press), so
    // the table is larger and indexed by placement and point together.
    static constexpr size_t kHitSlots = 4096;
    static size_t HitSlotOf(std::uint64_t placement, Vector2 point);

    unsigned m_pass = 1;
    std::vector<HitState> m_hits;
    std::vector<Slot<CanvasState>> m_canvases;
    std::vector<Slot<bool>> m_groups;
    std::vector<Slot<PointState>> m_points;
    std::vector<const Transform*> m_chain;
};

// Something a canvas draws, and the thing pointer input hits: a pointer over an active,
// enabled graphic that is a raycast target, inside its rectangle, on an enabled canvas and
// not switched off by a canvas group, is over the UI.
class Graphic : public Behaviour
{
    ENGINE_COMPONENT(Graphic, "UI.Graphic")
public:
    const Color& color() const { return m_color; }
    void SetColor(const Color& color);
    bool raycastTarget() const { return m_raycastTarget; }
    void SetRaycastTarget(bool value)
    {
        if (value == m_raycastTarget) return;
        m_raycastTarget = value;
        ++s_raycastTargetRevision;
    }
    // Goes up whenever any graphic's raycastTarget changes.
    static std::uint64_t raycastTargetRevision() { return s_raycastTargetRevision; }

    // The material the graphic is drawn with; none draws with the canvas's default.
    const std::shared_ptr<Material>& material() const { return m_material; }
    void SetMaterial(std::shared_ptr<Material> material)
    {
        m_material = std::move(material);
        SetMaterialDirty();
    }

    RectTransform* rectTransform() const;
    // The nearest canvas at or above this graphic; null outside any canvas.
    Canvas* canvas() const;

    // Whether a pointer at `screenPoint` hits this graphic (ignoring what lies above it).
    bool Raycast(Vector2 screenPoint) const;
    // The same, reading the answers of the ancestors through `ancestry` (one pass).
    virtual bool Raycast(Vector2 screenPoint, RaycastAncestry& ancestry) const;

    // Change marks for the front end, which redraws marked graphics and clears the marks.
    virtual void SetVerticesDirty() { m_verticesDirty = true; }
    virtual void SetMaterialDirty() { m_materialDirty = true; }
    void SetAllDirty();
    bool verticesDirty() const { return m_verticesDirty; }
    bool materialDirty() const { return m_materialDirty; }
    void ClearDirty() { m_verticesDirty = m_materialDirty = false; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    // What the canvases and canvas groups above answered at the last raycast, kept while the
    // chain of parents stands (no parent anywhere changed, or this transform's world placement,
    // which every change of parent above moves, did not) and no canvas or group came, went, was
    // switched or changed its say over raycasts. Those pass through callbacks only while their
    // object is active, as they are above an active graphic; a graphic that was inactive forgets
    // its gate when it is enabled again (a copy too), as what lies above may have changed unseen.
    struct RaycastGate
    {
        bool kept = false;
        std::uint64_t parents = 0;
        std::uint64_t placement = 0;
        std::uint64_t canvases = 0;
        std::uint64_t groups = 0;
        const Canvas* root = nullptr; // EnabledRoot
        bool groupsAllow = false;
    };
    const RaycastGate& Gate(RaycastAncestry& ancestry) const;
    bool InsideScrollViewports(Vector2 screenPoint) const;
    mutable RaycastGate m_gate;
    // Where the graphic sits in its UI system's list while it is listed there, so enabling and
    // disabling need not search the list; kNotListed otherwise.
    friend class UISystem;
    static constexpr size_t kNotListed = static_cast<size_t>(-1);
    size_t m_listedAt = kNotListed;
    inline static std::uint64_t s_raycastTargetRevision = 1;
    // The graphic's rectangle, kept while no component anywhere came or went (nor was the
    // object given another parent): detail::hierarchyRevision at the look-up.
    mutable RectTransform* m_rect = nullptr;
    mutable std::uint64_t m_rectHierarchy = 0;
    std::shared_ptr<Material> m_material;
    Color m_color = Color::white();
    bool m_raycastTarget = true;
    bool m_verticesDirty = true;
    bool m_materialDirty = true;
};

} // namespace engine
