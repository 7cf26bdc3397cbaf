/*
 * Tracks cameras, renderers and particle systems through Ref handles and feeds them to the frame's
 * two steps. OnUpdate advances particles; OnLateUpdate sorts the cameras and passes them with the
 * drawable renderers to the recorder. Lists of raw pointers are cached between frames and refilled
 * when the global revision counters move.
 */
#include "engine/rendering/RenderingSystem.h"

#include "engine/core/Time.h"
#include "engine/rendering/Camera.h"
#include "engine/rendering/ParticleSystem.h"
#include "engine/rendering/Renderer.h"
#include "engine/scene/Component.h"

#include <algorithm>

namespace engine
{

template <typename T> void RenderingSystem::Live(std::vector<Ref<T>>& list, std::vector<T*>& out)
{
    std::erase_if(list, [](const Ref<T>& r) { return !r.Get(); });
    out.clear();
    for (const auto& r : list)
        out.push_back(r.Get());
}

void RenderingSystem::Add(Camera* camera)
{
    m_cameras.emplace_back(camera);
    // Zero must differ from the current hierarchy revision for the next refresh to see a change.
    m_keptHierarchy = 0; // list again
}

void RenderingSystem::Add(Renderer* renderer)
{
    m_renderers.emplace_back(renderer);
    m_keptHierarchy = 0; // list again
}

void RenderingSystem::Add(ParticleSystem* system)
{
    m_particles.emplace_back(system);
}

std::vector<Camera*> RenderingSystem::Cameras() const
{
    std::vector<Camera*> out;
    for (const auto& r : m_cameras)
        if (Camera* c = r.Get()) out.push_back(c);
    return out;
}

void RenderingSystem::RefreshTakingPart()
{
    // Compared before the kept value is overwritten, as the answer is needed again below.
    const bool hierarchyMoved = m_keptHierarchy != detail::hierarchyRevision;
    if (!hierarchyMoved && m_keptActivity == detail::activityRevision) return;
    m_keptHierarchy = detail::hierarchyRevision;
    m_keptActivity = detail::activityRevision;
    // When only the activity moved, the live lists still hold and just the filtering below is
    // repeated.
    if (hierarchyMoved)
    {
        Live(m_cameras, m_liveCameras);
        Live(m_renderers, m_liveRenderers);
    }
    m_activeCameras.clear();
    for (Camera* c : m_liveCameras)
        if (c->isActiveAndEnabled() && !c->IsDestroyRequested()) m_activeCameras.push_back(c);
    m_drawnRenderers.clear();
    for (Renderer* r : m_liveRenderers)
        if (r->isActiveAndEnabled() && !r->IsDestroyRequested()) m_drawnRenderers.push_back(r);
}

const std::vector<Camera*>& RenderingSystem::DrawingCameras()
{
    RefreshTakingPart();
    // Depths change without either revision moving, so the order is worked out on every call,
    // always from the creation order.
    m_drawingCameras = m_activeCameras;
    // Stable, so equal depths keep creation order: A, B, C with depths 1, 0, 1 become B, A, C.
    std::stable_sort(m_drawingCameras.begin(), m_drawingCameras.end(),
                     [](const Camera* a, const Camera* b) { return a->depth() < b->depth(); });
    return m_drawingCameras;
}

std::vector<ParticleSystem*> RenderingSystem::ParticleSystems() const
{
    std::vector<ParticleSystem*> out;
    for (const auto& r : m_particles)
        if (ParticleSystem* p = r.Get()) out.push_back(p);
    return out;
}

void RenderingSystem::OnUpdate()
{
    // Advancing walks a separate list, so a system added meanwhile cannot disturb the loop and
    // first advances in the next update.
    Live(m_particles, m_advancing);
    // Only the object's activity is checked here, not the component's enabled flag.
    for (ParticleSystem* ps : m_advancing)
        if (ps->gameObject()->activeInHierarchy()) ps->Advance(Time::deltaTime(), Time::unscaledDeltaTime());
}

void RenderingSystem::OnLateUpdate()
{
    // Must come before m_drawnRenderers is read, or the recorder could get last frame's list.
    const std::vector<Camera*>& cameras = DrawingCameras(); // refreshes the renderers too
    m_recorder.Record(Time::frameCount(), cameras, m_drawnRenderers);
}

} // namespace engine
