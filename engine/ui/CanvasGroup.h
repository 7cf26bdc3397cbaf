#pragma once

#include "engine/scene/Component.h"

#include <cstdint>

namespace engine
{

class Transform;

// Alpha and input switches for a UI subtree. Groups combine down the hierarchy until one
// that ignores its parents; a disabled group has no effect.
class CanvasGroup final : public Behaviour
{
    ENGINE_COMPONENT(CanvasGroup, "UI.CanvasGroup")
public:
    float alpha() const { return m_alpha; }
    void SetAlpha(float alpha);
    bool interactable() const { return m_interactable; }
    void SetInteractable(bool value) { m_interactable = value; }
    bool blocksRaycasts() const { return m_blocksRaycasts; }
    void SetBlocksRaycasts(bool value);
    bool ignoreParentGroups() const { return m_ignoreParentGroups; }
    void SetIgnoreParentGroups(bool value);

    // Whether the groups at and above `node` let controls there be used.
    static bool AllowsInteraction(const Transform* node);
    // Whether the groups at and above `node` let its graphics catch pointers: each must
    // block raycasts and be visible (alpha above 0).
    static bool AllowsRaycasts(const Transform* node);
    // Counts the changes of any group's say over raycasts (blocking, ignoring its parents, turning
    // fully transparent or back, or the group coming, going or switched on or off), so that answers
    // kept for graphics can tell they still hold. As for canvases, a group above an active graphic
    // comes, goes and is switched through these callbacks.
    static std::uint64_t raycastRevision() { return s_raycastRevision; }

    void Awake() override { ++s_raycastRevision; }
    void OnEnable() override { ++s_raycastRevision; }
    void OnDisable() override { ++s_raycastRevision; }
    void OnDestroy() override { ++s_raycastRevision; }

private:
    static inline std::uint64_t s_raycastRevision = 1;
    float m_alpha = 1.f;
    bool m_interactable = true;
    bool m_blocksRaycasts = true;
    bool m_ignoreParentGroups = false;
};

} // namespace engine
