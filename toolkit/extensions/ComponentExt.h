#pragma once

#include <string>
#include <typeindex>
#include <vector>

namespace engine
{
class Component;
class GameObject;
class Transform;
} // namespace engine

namespace DEZarudiza
{

class ComponentExt
{
public:
    // As GameObjectExt::StripComponents on c's object; an empty list keeps c's own type.
    static void StripComponents(engine::Component* c, std::vector<std::type_index> toKeep);
    // A new empty object under c's transform, at the world origin.
    static engine::GameObject* AddChildGameObject(engine::Component* c, const std::string& name);
    // Copies source's object under newParent with its local placement and answers the copy's
    // component at source's position; none when anything is missing.
    static engine::Component* DuplicateGameObject(const engine::Component* source,
                                                  engine::Transform* newParent, bool keepPrefabLink = false);
};

} // namespace DEZarudiza
