#pragma once

#include <string_view>
#include <vector>

namespace engine
{
class GameObject;
class Transform;
} // namespace engine

namespace VTGameCore
{

// Bulk operations on the children of a transform.
class TransformExtensions
{
public:
    // Direct children, the last first.
    static void DestroyAllChildren(engine::Transform* transform);
    static void DisableAllChildren(engine::Transform* transform);
    // The object's layer; with withChildren also that of every object beneath it (inactive
    // ones only with includeInactive).
    static void SetLayer(engine::GameObject* gameObject, int layer, bool includeInactive, bool withChildren);
    static void SetLayer(engine::GameObject* gameObject, std::string_view layerName, bool includeInactive,
                         bool withChildren);
    // Direct children in hierarchy order; inactive ones only with includeInactive.
    static std::vector<engine::Transform*> GetFirstLevelChildren(engine::Transform* parent,
                                                                 bool includeInactive);
};

} // namespace VTGameCore
