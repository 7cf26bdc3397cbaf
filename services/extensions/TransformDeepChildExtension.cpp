/*
 * Searches a transform tree by exact name using a queue instead of recursion, so deep hierarchies
 * do not grow the call stack. A null parent leaves the queue empty and yields null.
 */
#include "services/extensions/TransformDeepChildExtension.h"

#include "engine/scene/Transform.h"

#include <deque>

namespace VTGameCore
{

engine::Transform* TransformDeepChildExtension::FindDeepChild(engine::Transform* parent,
                                                              std::string_view name)
{
    std::deque<engine::Transform*> queue;
    if (parent) queue.push_back(parent);
    while (!queue.empty())
    {
        engine::Transform* current = queue.front();
        queue.pop_front();
        if (current->name() == name) return current;
        // Appending at the back keeps shallower transforms ahead of deeper ones.
        for (engine::Transform* child : current->children())
            queue.push_back(child);
    }
    return nullptr;
}

} // namespace VTGameCore
