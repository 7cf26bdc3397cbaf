#pragma once

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace engine
{

class GameObject;
class Transform;

// Reuses copies of templates instead of creating and destroying them: one pool per template.
// A spawned instance is active, so its enable callbacks run (after it has been placed); a
// despawned one is deactivated, so its disable callbacks run and its routines end, while the
// tweens that target it run on. The next spawn of the same template reuses it. One pool
// system per engine, made on first use.
class ObjectPool final : public EngineSystem
{
public:
    static ObjectPool& Instance() { return Engine::Instance().System<ObjectPool>(); }

    // A copy of `prefab` at `position` and `rotation` (world) under `parent`, or at the root;
    // null, with an error logged, for a missing template.
    static GameObject* Spawn(const GameObject* prefab, const Vector3& position, const Quaternion& rotation,
                             Transform* parent = nullptr)
    {
        return Instance().SpawnInstance(prefab, position, rotation, parent);
    }
    // The same component on the spawned copy of the component's object.
    template <typename T>
    static T* Spawn(const T* prefab, const Vector3& position, const Quaternion& rotation,
                    Transform* parent = nullptr);

    // Takes the instance back now, or after `delay` seconds of scaled time. An object that no
    // pool made is destroyed with a warning; despawning a despawned instance does nothing; a
    // delayed despawn of an instance that was despawned and spawned again meanwhile is void.
    static void Despawn(GameObject* instance, float delay = 0.f)
    {
        Instance().DespawnInstance(instance, delay);
    }

    GameObject* SpawnInstance(const GameObject* prefab, const Vector3& position, const Quaternion& rotation,
                              Transform* parent);
    void DespawnInstance(GameObject* instance, float delay);

    // The instance came from a pool and is out (not despawned).
    bool IsSpawned(const GameObject* instance) const;
    // Instances of `prefab` waiting for reuse, and those out in the scene.
    int CountInactive(const GameObject* prefab) const;
    int CountActive(const GameObject* prefab) const;

    void OnUpdate() override;
    void OnFrameEnd() override;

private:
    struct Record
    {
        int pool = 0; // the template's instance id
        Ref<GameObject> object;
        bool spawned = false;
        uint32_t generation = 0;
    };
    struct Pool
    {
        Ref<GameObject> prefab;
        std::vector<Ref<GameObject>> inactive;
    };
    struct PendingDespawn
    {
        Ref<GameObject> object;
        uint32_t generation;
        double at;
    };

    void DespawnNow(Record& record);
    void ForgetDead();

    std::unordered_map<int, Pool> m_pools;
    std::unordered_map<int, Record> m_records; // by the instance's id
    std::vector<PendingDespawn> m_pending;
    size_t m_recordsAtLastSweep = 0;
};

} // namespace engine

#include "engine/scene/GameObject.h"

namespace engine
{
template <typename T>
T* ObjectPool::Spawn(const T* prefab, const Vector3& position, const Quaternion& rotation, Transform* parent)
{
    GameObject* instance = Spawn(prefab ? prefab->gameObject() : nullptr, position, rotation, parent);
    return instance ? instance->GetComponent<T>() : nullptr;
}
} // namespace engine
