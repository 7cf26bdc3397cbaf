/*
 * Keeps each object's placement relative to its parent and works out world values on demand. A
 * world read walks up the parent chain, stores its result and has NoteCached mark it; placement
 * setters and parent changes go through PlacementChanged, which drops what the subtree has stored.
 * World setters convert into the parent's space and end in the local setters. SetParent and
 * DetachFromParent keep the parent and child links in step and move the shared revision counters
 * on.
 */
#include "engine/scene/Transform.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"

#include <algorithm>
#include <cstring>

namespace engine
{
namespace
{
// A scale of 0 gives 0 instead of infinity, so a flattened axis comes out as 0 when scales are
// undone. A scale of 4 gives 0.25.
float SafeInverse(float s)
{
    return s == 0.f ? 0.f : 1.f / s;
}

// Bit for bit, so that a value that only compares equal (0 and -0) still counts as a change.
template <typename T> bool SameBits(const T& a, const T& b)
{
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}
} // namespace

// Walks down the subtree but stops at a branch that keeps nothing, so several moves without a read
// between them cost one walk. The stop relies on NoteCached: a value kept anywhere below has
// cleared the flag here too.
void Transform::PlacementChanged()
{
    if (m_subtreeForgotten) return;
    // Only a transform whose values someone keeps needs a new revision; one that is forgotten is
    // read again, and so watched again, before its revision can matter.
    if (m_cached & kWatchedRevision) m_worldRevision = ++s_worldRevisions;
    // The watch bit goes together with the value bits, so a further change hands out a new
    // revision only after worldRevision() has been asked again.
    m_cached = 0;
    m_subtreeForgotten = true;
    for (Transform* child : m_children)
        child->PlacementChanged();
}

void Transform::LocalPlacementChanged()
{
    m_localMatrixKept = false;
    m_localInverseKept = false;
    PlacementChanged();
}

const Matrix4x4& Transform::localMatrix() const
{
    if (!m_localMatrixKept)
    {
        m_localMatrix = Matrix4x4::TRS(m_localPosition, m_localRotation, m_localScale);
        m_localMatrixKept = true;
    }
    return m_localMatrix;
}

void Transform::NoteCached(CachedValue value) const
{
    m_cached |= value;
    // A transform that keeps nothing has no descendant that keeps anything, so the walk up stops
    // at the first one already marked.
    for (const Transform* t = this; t && t->m_subtreeForgotten; t = t->m_parent)
        t->m_subtreeForgotten = false;
}

void Transform::SetLocalPosition(const Vector3& p)
{
    if (SameBits(p, m_localPosition)) return;
    m_localPosition = p;
    LocalPlacementChanged();
}

void Transform::SetLocalRotation(const Quaternion& q)
{
    if (SameBits(q, m_localRotation)) return;
    m_localRotation = q;
    LocalPlacementChanged();
}

void Transform::SetLocalScale(const Vector3& s)
{
    if (SameBits(s, m_localScale)) return;
    m_localScale = s;
    LocalPlacementChanged();
}

// Of this class's own members only the local placement is copied. Parent, children and kept values
// start from their defaults, so the copy is a root with its own world revision until it is
// attached.
Transform::Transform(const Transform& other)
    : Component(other), m_localPosition(other.m_localPosition), m_localRotation(other.m_localRotation),
      m_localScale(other.m_localScale)
{
}

Transform* Transform::root()
{
    Transform* t = this;
    while (t->m_parent)
        t = t->m_parent;
    return t;
}

Transform* Transform::GetChild(int index) const
{
    if (index < 0 || index >= childCount())
    {
        Log::Error("Transform child out of bounds: ", index, " of ", childCount());
        return nullptr;
    }
    return m_children[static_cast<size_t>(index)];
}

int Transform::GetSiblingIndex() const
{
    if (!m_parent)
    {
        // Roots have no sibling list, so the index is the number of roots of the same scene that
        // the engine visits before this one. This walks every game object.
        int index = 0;
        int result = 0;
        const int scene = gameObject()->sceneHandle();
        Engine::Instance().ForEachGameObject(
            [&](GameObject* go)
            {
                if (go->transform()->m_parent || go->sceneHandle() != scene) return;
                if (go == gameObject()) result = index;
                ++index;
            });
        return result;
    }
    auto it = std::find(m_parent->m_children.begin(), m_parent->m_children.end(), this);
    return static_cast<int>(it - m_parent->m_children.begin());
}

void Transform::SetSiblingIndex(int index)
{
    if (!m_parent) return;
    auto& siblings = m_parent->m_children;
    siblings.erase(std::find(siblings.begin(), siblings.end(), this));
    // Clamped after the removal, so the index counts places among the other siblings. With three
    // children SetAsLastSibling passes 3, two remain, and the clamp to 2 inserts at the end.
    index = std::clamp(index, 0, static_cast<int>(siblings.size()));
    siblings.insert(siblings.begin() + index, this);
}

void Transform::SetAsLastSibling()
{
    if (m_parent) SetSiblingIndex(static_cast<int>(m_parent->m_children.size()));
}

// Starts at the transform itself, so it is true for its own pointer; SetParent relies on that to
// refuse an object as its own parent.
bool Transform::IsChildOf(const Transform* ancestor) const
{
    for (const Transform* t = this; t; t = t->m_parent)
        if (t == ancestor) return true;
    return false;
}

Transform* Transform::Find(std::string_view path) const
{
    const Transform* current = this;
    while (!path.empty() && current)
    {
        const auto slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        // The first living child of that name is taken and the search never returns for a
        // namesake: in "A/B" only the first A is searched for B.
        const Transform* next = nullptr;
        for (Transform* child : current->m_children)
            if (child->IsAlive() && child->gameObject()->name() == part)
            {
                next = child;
                break;
            }
        current = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    // An empty path leaves the walk where it began and answers null, not this transform.
    return const_cast<Transform*>(current == this ? nullptr : current);
}

// Local values stay as they are, so the world placement may jump; SetParent therefore reads the
// world values before calling this. The object's scene is not changed here.
void Transform::DetachFromParent()
{
    if (!m_parent) return;
    auto& siblings = m_parent->m_children;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    m_parent = nullptr;
    ++detail::hierarchyRevision;
    PlacementChanged();
    ++s_parentRevision;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays)
{
    if (parent == m_parent) return;
    if (parent && parent->IsChildOf(this))
    {
        Log::Error("Cannot make '", name(), "' a child of its own descendant '", parent->name(), "'");
        return;
    }
    const Vector3 worldPosition = position();
    const Quaternion worldRotation = rotation();
    const Vector3 worldScale = lossyScale();

    DetachFromParent();
    m_parent = parent;
    ++detail::hierarchyRevision;
    // DetachFromParent does nothing for a root, so gaining a parent has to be announced here as
    // well.
    PlacementChanged();
    ++s_parentRevision;
    if (parent)
    {
        parent->m_children.push_back(this);
        // Objects live in their root's scene.
        const int scene = parent->gameObject()->sceneHandle();
        // Breadth first over the moved subtree, with the list growing while it is read. Going by
        // index keeps the loop valid when insert reallocates.
        std::vector<Transform*> tree{this};
        for (size_t i = 0; i < tree.size(); ++i)
        {
            tree[i]->gameObject()->m_scene = scene;
            tree[i]->gameObject()->m_dontDestroyOnLoad = parent->gameObject()->m_dontDestroyOnLoad;
            tree.insert(tree.end(), tree[i]->m_children.begin(), tree[i]->m_children.end());
        }
    }
    if (worldPositionStays)
    {
        SetPosition(worldPosition);
        SetRotation(worldRotation);
        // Scale has no world setter, so the parent's is divided out per axis: world 3 under a
        // parent of 2 gives local 1.5. Under a parent axis of 0 the local scale becomes 0.
        const Vector3 parentScale = parent ? parent->lossyScale() : Vector3::one();
        SetLocalScale(Vector3(worldScale.x * SafeInverse(parentScale.x),
                              worldScale.y * SafeInverse(parentScale.y),
                              worldScale.z * SafeInverse(parentScale.z)));
    }
    gameObject()->RefreshActiveInHierarchy(parent ? parent->gameObject()->activeInHierarchy() : true);
}

// Applies scale, then rotation, then offset of each level, nearest parent first. A local x of 1
// under an unrotated parent of scale 2 at x 10 gives 12.
Vector3 Transform::position() const
{
    if (m_cached & kCachedPosition) return m_worldPosition;
    Vector3 p = m_localPosition;
    for (const Transform* t = m_parent; t; t = t->m_parent)
        p = t->m_localRotation * Vector3::Scale(t->m_localScale, p) + t->m_localPosition;
    m_worldPosition = p;
    NoteCached(kCachedPosition);
    return p;
}

void Transform::SetPosition(const Vector3& p)
{
    SetLocalPosition(m_parent ? m_parent->InverseTransformPoint(p) : p);
}

Quaternion Transform::rotation() const
{
    if (m_cached & kCachedRotation) return m_worldRotation;
    Quaternion q = m_localRotation;
    for (const Transform* t = m_parent; t; t = t->m_parent)
        q = t->m_localRotation * q;
    m_worldRotation = q;
    NoteCached(kCachedRotation);
    return q;
}

void Transform::SetRotation(const Quaternion& q)
{
    SetLocalRotation(m_parent ? Quaternion::Inverse(m_parent->rotation()) * q : q);
}

// Multiplies scales per axis and ignores rotation, so under a rotated parent of uneven scale it
// only approximates the world size.
Vector3 Transform::lossyScale() const
{
    if (m_cached & kCachedLossyScale) return m_lossyScale;
    Vector3 s = m_localScale;
    for (const Transform* t = m_parent; t; t = t->m_parent)
        s = Vector3::Scale(s, t->m_localScale);
    m_lossyScale = s;
    NoteCached(kCachedLossyScale);
    return s;
}

void Transform::SetPositionAndRotation(const Vector3& p, const Quaternion& q)
{
    SetPosition(p);
    SetRotation(q);
}

Vector3 Transform::TransformPoint(const Vector3& p) const
{
    Vector3 out = m_localRotation * Vector3::Scale(m_localScale, p) + m_localPosition;
    for (const Transform* t = m_parent; t; t = t->m_parent)
        out = t->m_localRotation * Vector3::Scale(t->m_localScale, out) + t->m_localPosition;
    return out;
}

Vector3 Transform::InverseTransformPoint(const Vector3& p) const
{
    // Into the parent's space first, from the root down; the chain is short, so no list is built.
    return InverseTransformPointFromParent(m_parent ? m_parent->InverseTransformPoint(p) : p);
}

// Undoes one level of TransformPoint in reverse: subtract the offset, unrotate, divide by the
// scale. With the object unrotated at x 10 and scale 2, a parent-space x of 12 becomes 1.
Vector3 Transform::InverseTransformPointFromParent(const Vector3& p) const
{
    if (!m_localInverseKept)
    {
        m_inverseLocalRotation = Quaternion::Inverse(m_localRotation);
        m_inverseLocalScale =
            Vector3(SafeInverse(m_localScale.x), SafeInverse(m_localScale.y), SafeInverse(m_localScale.z));
        m_localInverseKept = true;
    }
    const Vector3 out = m_inverseLocalRotation * (p - m_localPosition);
    return Vector3(out.x * m_inverseLocalScale.x, out.y * m_inverseLocalScale.y,
                   out.z * m_inverseLocalScale.z);
}

const Matrix4x4& Transform::localToWorldMatrix() const
{
    if (m_cached & kCachedLocalToWorld) return m_localToWorld;
    // From the parent's kept matrix: a moved object costs one product, not one per ancestor.
    m_localToWorld = m_parent ? m_parent->localToWorldMatrix() * localMatrix() : localMatrix();
    NoteCached(kCachedLocalToWorld);
    return m_localToWorld;
}

Matrix4x4 Transform::worldToLocalMatrix() const
{
    return localToWorldMatrix().inverse();
}

void Transform::Translate(const Vector3& delta, bool relativeToSelf)
{
    // A self-relative delta is rotated but not scaled, so the object moves by the length of delta
    // in world units.
    SetPosition(position() + (relativeToSelf ? TransformDirection(delta) : delta));
}

void Transform::Rotate(const Vector3& eulerDegrees, bool relativeToSelf)
{
    Rotate(Quaternion::Euler(eulerDegrees), relativeToSelf);
}

void Transform::Rotate(const Quaternion& r, bool relativeToSelf)
{
    // Multiplying on the right turns about the object's own axes, on the left about the world's.
    if (relativeToSelf)
        SetLocalRotation(m_localRotation * r);
    else
        SetRotation(r * rotation());
}

void Transform::LookAt(const Vector3& target, const Vector3& worldUp)
{
    const Vector3 dir = target - position();
    // Closer than 1e-6 units there is no usable direction, so the rotation stays as it is.
    if (dir.sqrMagnitude() < 1e-12f) return;
    SetRotation(Quaternion::LookRotation(dir, worldUp));
}

} // namespace engine
