/*
 * Reuses deactivated copies of a prefab instead of creating and destroying them. m_pools keeps the
 * idle copies by prefab ID, and m_records tells by instance ID which pool a copy belongs to and
 * whether it is out. A spawn takes an idle copy or instantiates one; a despawn returns it at once
 * or waits in m_pending until OnUpdate finds it due. OnFrameEnd now and then drops the entries of
 * destroyed objects.
 */
#include "engine/packages/pool/ObjectPool.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/Transform.h"

#include <algorithm>

namespace engine
{

GameObject* ObjectPool::SpawnInstance(const GameObject* prefab, const Vector3& position,
                                      const Quaternion& rotation, Transform* parent)
{
    if (!prefab || !prefab->IsAlive())
    {
        Log::Error("ObjectPool: cannot spawn a missing template");
        return nullptr;
    }
    Pool& pool = m_pools[prefab->GetInstanceID()];
    pool.prefab = const_cast<GameObject*>(prefab);

    GameObject* instance = nullptr;
    // The copy returned last is reused first. Entries whose object is gone or about to be
    // destroyed are discarded on the way.
    while (!pool.inactive.empty() && !instance)
    {
        instance = pool.inactive.back().Get();
        pool.inactive.pop_back();
        if (instance && instance->IsDestroyRequested()) instance = nullptr;
    }
    Engine& engine = Engine::Instance();
    if (instance)
    {
        Record& record = m_records[instance->GetInstanceID()];
        record.spawned = true;
        // A new generation cancels delayed despawns left from an earlier use: a request made in
        // generation 1 no longer matches once the copy is out again as 2.
        ++record.generation;
        instance->transform()->SetParent(parent, false);
        instance->transform()->SetPositionAndRotation(position, rotation);
        instance->SetActive(true);
        return instance;
    }
    // A new copy is placed before its enable callbacks run, as a reused one is.
    engine.BeginActivationBatch();
    instance = engine.Instantiate(prefab, parent, false);
    if (instance)
    {
        instance->transform()->SetPositionAndRotation(position, rotation);
        instance->SetActive(true);
        // Recorded before the batch ends, so an enable callback run there already finds the copy
        // as spawned and can despawn it.
        m_records[instance->GetInstanceID()] = Record{prefab->GetInstanceID(), instance, true, 1};
    }
    engine.EndActivationBatch();
    return instance;
}

void ObjectPool::DespawnInstance(GameObject* instance, float delay)
{
    if (!instance || !instance->IsAlive()) return;
    auto found = m_records.find(instance->GetInstanceID());
    if (found == m_records.end())
    {
        Log::Warning("ObjectPool: \"", instance->name(), "\" was not spawned by a pool; destroying it");
        Engine::Instance().Destroy(instance);
        return;
    }
    // A second despawn must do nothing, or the copy would be listed as idle twice and handed to
    // two spawners.
    if (!found->second.spawned) return;
    // The copy stays spawned while it waits, so it can still be despawned at once; a zero or
    // negative delay does not wait.
    if (delay > 0.f)
    {
        m_pending.push_back({instance, found->second.generation, Time::timeAsDouble() + delay});
        return;
    }
    DespawnNow(found->second);
}

void ObjectPool::DespawnNow(Record& record)
{
    GameObject* instance = record.object.Get();
    if (!instance) return;
    // Cleared before SetActive, so a disable callback that despawns the same copy returns early.
    record.spawned = false;
    const int pool = record.pool; // disable callbacks may spawn, moving the records
    instance->SetActive(false);
    // The callbacks may also have destroyed the copy, which must then not become idle.
    if (!instance->IsAlive() || instance->IsDestroyRequested()) return;
    // Out of its last parent, so the parent's end does not take the pooled copy with it.
    instance->transform()->SetParent(nullptr, true);
    m_pools[pool].inactive.push_back(instance);
}

bool ObjectPool::IsSpawned(const GameObject* instance) const
{
    if (!instance) return false;
    const auto found = m_records.find(instance->GetInstanceID());
    return found != m_records.end() && found->second.spawned && found->second.object;
}

int ObjectPool::CountInactive(const GameObject* prefab) const
{
    if (!prefab) return 0;
    const auto found = m_pools.find(prefab->GetInstanceID());
    if (found == m_pools.end()) return 0;
    return static_cast<int>(std::count_if(found->second.inactive.begin(), found->second.inactive.end(),
                                          [](const Ref<GameObject>& r) { return static_cast<bool>(r); }));
}

// Walks the records of all pools, so its cost grows with every pooled copy, not just this
// prefab's.
int ObjectPool::CountActive(const GameObject* prefab) const
{
    if (!prefab) return 0;
    int count = 0;
    for (const auto& [id, record] : m_records)
        if (record.pool == prefab->GetInstanceID() && record.spawned && record.object) ++count;
    return count;
}

void ObjectPool::OnUpdate()
{
    if (m_pending.empty()) return;
    const double now = Time::timeAsDouble();
    std::vector<PendingDespawn> due;
    // Due entries are moved out before any is handled, because the callbacks in DespawnNow may
    // queue new despawns and change m_pending.
    std::erase_if(m_pending,
                  [&](const PendingDespawn& p)
                  {
                      if (p.at > now) return false;
                      due.push_back(p);
                      return true;
                  });
    for (const PendingDespawn& p : due)
    {
        GameObject* instance = p.object.Get();
        if (!instance) continue;
        // Looked up afresh for each entry, as the despawn before it may have returned, respawned
        // or destroyed this copy.
        auto found = m_records.find(instance->GetInstanceID());
        if (found == m_records.end() || !found->second.spawned || found->second.generation != p.generation)
            continue;
        DespawnNow(found->second);
    }
}

void ObjectPool::OnFrameEnd()
{
    // Instances destroyed by their scene or by hand leave records behind; sweep them now and then.
    if (m_records.size() >= 2 * m_recordsAtLastSweep + 64) ForgetDead();
}

void ObjectPool::ForgetDead()
{
    std::erase_if(m_records, [](const auto& entry) { return !entry.second.object; });
    for (auto& [id, pool] : m_pools)
        std::erase_if(pool.inactive, [](const Ref<GameObject>& r) { return !r; });
    // A pool goes only when its prefab is dead and no idle copy remains, so the idle lists have to
    // be swept first.
    std::erase_if(m_pools,
                  [](const auto& entry) { return !entry.second.prefab && entry.second.inactive.empty(); });
    m_recordsAtLastSweep = m_records.size();
}

} // namespace engine
