#pragma once

#include <string_view>

namespace engine
{
class Transform;
} // namespace engine

namespace VTGameCore
{

class TransformDeepChildExtension
{
public:
    // Breadth first: the parent itself, then its children, then theirs, level by level;
    // inactive ones included. Null when no name matches exactly.
    static engine::Transform* FindDeepChild(engine::Transform* parent, std::string_view name);
};

} // namespace VTGameCore
