#pragma once

#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

#include <array>
#include <cstdint>
#include <string>

namespace engine
{

class Canvas;
class RaycastAncestry;
class Transform;

// The rectangle of a UI element, kept beside its Transform: anchors in the parent's
// rectangle (0..1), a pivot in its own (0..1), the size beyond the anchors and the pivot's
// offset from the anchors. The element's local position is the Transform's, so moving the
// Transform directly moves the rectangle; rectangle changes write the Transform back, and
// changes of a parent's rectangle carry down to its children.
//
// Screen-space canvases are laid out in screen pixels (origin bottom left), so world
// coordinates of their elements are screen coordinates.
class RectTransform final : public Component
{
    ENGINE_COMPONENT(RectTransform, "RectTransform")
public:
    enum class Axis
    {
        Horizontal,
        Vertical,
    };
    enum class Edge
    {
        Left,
        Right,
        Top,
        Bottom,
    };

    RectTransform() = default;
    // A copy (Instantiate) keeps the original's anchored position under its new parent.
    RectTransform(const RectTransform& other);
    ~RectTransform() override;

    // A new game object with a rectangle, under `parent` when given.
    static RectTransform* Create(std::string name, Transform* parent = nullptr);
    // The rectangle of `go`, added when it has none yet.
    static RectTransform* Require(GameObject* go);

    Vector2 anchorMin() const { return m_anchorMin; }
    void SetAnchorMin(Vector2 v);
    Vector2 anchorMax() const { return m_anchorMax; }
    void SetAnchorMax(Vector2 v);
    Vector2 pivot() const { return m_pivot; }
    void SetPivot(Vector2 v);
    Vector2 sizeDelta() const { return m_sizeDelta; }
    void SetSizeDelta(Vector2 v);
    Vector2 anchoredPosition() const;
    void SetAnchoredPosition(Vector2 v);
    // Lower-left and upper-right corners relative to the anchors.
    Vector2 offsetMin() const;
    void SetOffsetMin(Vector2 v);
    Vector2 offsetMax() const;
    void SetOffsetMax(Vector2 v);

    // The rectangle in local space, relative to the pivot.
    Rect rect() const;
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    // Anchors both ends of one axis to `edge` of the parent, `inset` from it, with `size`.
    void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);
    // Both of SetInsetAndSizeFromParentEdge(Left, left, width) and (Top, top, height) in one
    // change, as a layout group places its children.
    void SetInsetsAndSizeFromParentTopLeft(float left, float top, float width, float height);

    // Corners in the order bottom-left, top-left, top-right, bottom-right.
    std::array<Vector3, 4> GetLocalCorners() const;
    std::array<Vector3, 4> GetWorldCorners() const;
    // Axis-aligned bounds of the world corners; screen pixels on a screen-space canvas.
    Rect worldRect() const;

    // Where the screen point falls on the rectangle's plane (viewed straight on, as a
    // screen-space canvas is); false when the plane is edge-on.
    bool ScreenPointToLocalPoint(Vector2 screenPoint, Vector2& localPoint) const;
    bool ScreenPointToWorldPoint(Vector2 screenPoint, Vector3& worldPoint) const;
    bool ContainsScreenPoint(Vector2 screenPoint) const;
    // The same within a raycast pass, which shares the ancestors' steps into local space.
    bool ContainsScreenPoint(Vector2 screenPoint, RaycastAncestry& ancestry) const;

    RectTransform* parentRect() const
    {
        LookUp();
        return m_parentRect;
    }

    // What a layout leaves of a rectangle it placed besides its size, read without taking in a
    // direct move: the anchored position last taken in or written, and whether the Transform still
    // stands where the rectangle wrote it (neither moved directly nor given another parent since).
    Vector2 writtenAnchoredPosition() const { return m_anchoredPosition; }
    bool StandsAsWritten() const
    {
        // The same test Reconcile makes, so that true means reading would take in nothing.
        const Transform* t = transform();
        if (!t) return false;
        const Vector3& local = t->localPosition();
        return local.x == m_written.x && local.y == m_written.y && t->parent() == m_writtenParent;
    }

    // Every rectangle is kept once worked out, until something it is made of may have
    // changed: any element's anchors, pivot or size, a parent, the screen, or a canvas's or
    // scaler's settings. Whatever changes one of these outside this class says so here.
    static void RectInputsChanged() { ++s_rectRevision; }
    static std::uint64_t rectInputsRevision() { return s_rectRevision; }

private:
    void OnAttached() override;
    void OnDestroy() override;

    // The canvas on this object and the parent's rectangle, looked up again only when the
    // hierarchy has moved since (a component attached or dead, another parent).
    void LookUp() const
    {
        if (m_lookedUp != detail::hierarchyRevision) LookUpAgain();
    }
    void LookUpAgain() const;
    Canvas* ownCanvas() const
    {
        LookUp();
        return m_canvas;
    }
    // The pivot's parent-space position for a zero anchored position.
    Vector2 AnchorReference() const;
    // ScreenPointToWorldPoint and ScreenPointToLocalPoint once rect() has brought a canvas root
    // up to date; the latter with the world-to-local step given.
    bool WorldPointOnPlane(Vector2 screenPoint, Vector3& worldPoint) const;
    template <typename ToLocal>
    bool LocalPointOnPlane(Vector2 screenPoint, Vector2& localPoint, ToLocal&& toLocal) const;
    template <typename ToLocal> bool Contains(Vector2 screenPoint, ToLocal&& toLocal) const;
    // Takes in a local position written to the Transform directly.
    void Reconcile() const;
    // Writes the local position implied by the rectangle to the Transform.
    void Apply();
    static void ReconcileTree(const RectTransform* node);
    static void ApplyTree(RectTransform* node);
    template <typename F> void ChangeLayout(F&& change);

    Vector2 m_anchorMin{0.5f, 0.5f};
    Vector2 m_anchorMax{0.5f, 0.5f};
    Vector2 m_pivot{0.5f, 0.5f};
    Vector2 m_sizeDelta{100.f, 100.f};
    mutable Vector2 m_anchoredPosition;
    mutable Vector3 m_written;
    mutable const Transform* m_writtenParent = nullptr;
    bool m_copy = false;

    static inline std::uint64_t s_rectRevision = 1;
    mutable Rect m_rect;
    mutable std::uint64_t m_rectRevision = 0; // s_rectRevision when m_rect was worked out
    mutable std::uint64_t m_rectParents = 0;  // Transform::parentRevision() then

    mutable std::uint64_t m_lookedUp = 0; // detail::hierarchyRevision at the last LookUp
    mutable Canvas* m_canvas = nullptr;
    mutable RectTransform* m_parentRect = nullptr;
};

} // namespace engine
