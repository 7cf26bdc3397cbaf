#pragma once

#include "engine/math/Matrix4x4.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace engine
{

// Placement of a game object and its place in the hierarchy. Every game object has one.
class Transform : public Component
{
    ENGINE_COMPONENT(Transform, "Transform")
public:
    Transform() = default;
    Transform(const Transform& other);

    Transform* parent() const { return m_parent; }
    // Counts every change of any transform's parent, so that caches built on the hierarchy
    // (rectangles of UI elements) can tell they are still good.
    static std::uint64_t parentRevision() { return s_parentRevision; }
    // Keeps the world placement when `worldPositionStays`, otherwise the local one.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    Transform* root();
    const std::vector<Transform*>& children() const { return m_children; }
    int childCount() const { return static_cast<int>(m_children.size()); }
    Transform* GetChild(int index) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    bool IsChildOf(const Transform* ancestor) const;
    // A descendant by name or by path ("Child/Grandchild"); inactive ones included.
    Transform* Find(std::string_view path) const;

    const Vector3& localPosition() const { return m_localPosition; }
    void SetLocalPosition(const Vector3& p);
    const Quaternion& localRotation() const { return m_localRotation; }
    void SetLocalRotation(const Quaternion& q);
    const Vector3& localScale() const { return m_localScale; }
    void SetLocalScale(const Vector3& s);
    Vector3 localEulerAngles() const { return m_localRotation.eulerAngles(); }
    void SetLocalEulerAngles(const Vector3& e) { SetLocalRotation(Quaternion::Euler(e)); }

    Vector3 position() const;
    void SetPosition(const Vector3& p);
    Quaternion rotation() const;
    void SetRotation(const Quaternion& q);
    Vector3 eulerAngles() const { return rotation().eulerAngles(); }
    void SetEulerAngles(const Vector3& e) { SetRotation(Quaternion::Euler(e)); }
    Vector3 lossyScale() const;
    void SetPositionAndRotation(const Vector3& p, const Quaternion& q);

    Vector3 forward() const { return rotation() * Vector3::forward(); }
    Vector3 right() const { return rotation() * Vector3::right(); }
    Vector3 up() const { return rotation() * Vector3::up(); }

    // Moves on whenever the world placement (position, rotation, scale, matrices) may have changed:
    // a change of this transform's local placement, of an ancestor's or of the parent. Caches of
    // values worked out from the world placement keep the revision they were built at. No two
    // transforms share a value. Inline: every recorded frame asks it of every renderer.
    std::uint64_t worldRevision() const
    {
        // Marked, so that the next change of this transform or an ancestor reaches it.
        if (!(m_cached & kWatchedRevision)) NoteCached(kWatchedRevision);
        return m_worldRevision;
    }

    // The kept matrix, good until the next change of the placement.
    const Matrix4x4& localToWorldMatrix() const;
    Matrix4x4 worldToLocalMatrix() const;
    Vector3 TransformPoint(const Vector3& p) const;
    Vector3 InverseTransformPoint(const Vector3& p) const;
    // The last step of InverseTransformPoint: a point in the parent's space into this one's.
    Vector3 InverseTransformPointFromParent(const Vector3& p) const;
    Vector3 TransformDirection(const Vector3& d) const { return rotation() * d; }
    Vector3 InverseTransformDirection(const Vector3& d) const { return Quaternion::Inverse(rotation()) * d; }

    void Translate(const Vector3& delta, bool relativeToSelf = true);
    void Rotate(const Vector3& eulerDegrees, bool relativeToSelf = true);
    void Rotate(const Quaternion& rotation, bool relativeToSelf = true);
    void LookAt(const Vector3& target, const Vector3& worldUp = Vector3::up());

private:
    friend class GameObject;
    friend class Engine;
    void DetachFromParent();

    // World placement is read far more often than it changes. Each world value is still worked
    // out by walking up the chain, exactly as without a cache, and then kept until this transform
    // or one of its ancestors changes its local placement or parent.
    enum CachedValue : std::uint8_t
    {
        kCachedPosition = 1,
        kCachedRotation = 2,
        kCachedLossyScale = 4,
        kCachedLocalToWorld = 8,
        // Someone keeps a value built at worldRevision().
        kWatchedRevision = 16,
    };
    // Own placement or parent changed: forget what this subtree keeps.
    void PlacementChanged();
    // Own placement changed: the local matrix as well.
    void LocalPlacementChanged();
    void NoteCached(CachedValue value) const;
    // TRS of the local placement; every world matrix below this transform multiplies it in.
    const Matrix4x4& localMatrix() const;

    static inline std::uint64_t s_parentRevision = 0;
    static inline std::uint64_t s_worldRevisions = 0; // the last world revision handed out
    Transform* m_parent = nullptr;
    std::vector<Transform*> m_children;
    Vector3 m_localPosition = Vector3::zero();
    Quaternion m_localRotation = Quaternion::identity();
    Vector3 m_localScale = Vector3::one();

    mutable std::uint8_t m_cached = 0; // CachedValue bits
    // No transform of this subtree keeps a value, so forgetting can stop here. A transform that
    // keeps one clears this on itself and every ancestor.
    mutable bool m_subtreeForgotten = true;
    mutable Vector3 m_worldPosition;
    mutable Quaternion m_worldRotation;
    mutable Vector3 m_lossyScale;
    mutable Matrix4x4 m_localToWorld;
    std::uint64_t m_worldRevision = ++s_worldRevisions;
    // Depends on the local placement only, so an ancestor's change leaves it.
    mutable bool m_localMatrixKept = false;
    mutable Matrix4x4 m_localMatrix;
    // The inverses of the local rotation and scale that InverseTransformPoint applies at this
    // level, worked out as it would and kept with the local matrix.
    mutable bool m_localInverseKept = false;
    mutable Quaternion m_inverseLocalRotation;
    mutable Vector3 m_inverseLocalScale;
};

} // namespace engine
