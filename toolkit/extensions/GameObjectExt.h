#pragma once

#include <typeindex>
#include <vector>

namespace engine
{
class GameObject;
class Transform;
} // namespace engine

namespace DEZarudiza
{

class GameObjectExt
{
public:
    // A copy under newParent keeping its world placement; none for no source. The template
    // link has no meaning at run time.
    static engine::GameObject* DuplicateGameObject(const engine::GameObject* source,
                                                   engine::Transform* newParent, bool keepPrefabLink = false);
    // Destroys every component whose exact type is not listed; transforms always stay. Deferred
    // while the application plays, immediate otherwise.
    static void StripComponents(engine::GameObject* go, const std::vector<std::type_index>& toKeep);
};

} // namespace DEZarudiza
