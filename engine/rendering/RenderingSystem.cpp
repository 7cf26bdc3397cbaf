#include "engine/rendering/RenderingSystem.h"

#include "engine/core/Time.h"
#include "engine/rendering/Camera.h"
#include "engine/rendering/ParticleSystem.h"
#include "engine/rendering/Renderer.h"

#include <algorithm>

namespace engine
{

template <typename T> std::vector<T*> RenderingSystem::Live(std::vector<Ref<T>>& list)
{
    std::erase_if(list, [](const Ref<T>& r) { return !r.Get(); });
    std::vector<T*> out;
    out.reserve(list.size());
    for (const auto& r : list)
        out.push_back(r.Get());
    return out;
}

void RenderingSystem::Add(Camera* camera)
{
    m_cameras.emplace_back(camera);
}

void RenderingSystem::Add(Renderer* renderer)
{
    m_renderers.emplace_back(renderer);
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

std::vector<ParticleSystem*> RenderingSystem::ParticleSystems() const
{
    std::vector<ParticleSystem*> out;
    for (const auto& r : m_particles)
        if (ParticleSystem* p = r.Get()) out.push_back(p);
    return out;
}

void RenderingSystem::OnUpdate()
{
    for (ParticleSystem* ps : Live(m_particles))
        if (ps->gameObject()->activeInHierarchy()) ps->Advance(Time::deltaTime(), Time::unscaledDeltaTime());
}

void RenderingSystem::OnLateUpdate()
{
    std::vector<Camera*> cameras = Camera::allCameras();
    std::erase_if(m_renderers, [](const Ref<Renderer>& r) { return !r.Get(); });
    m_drawnRenderers.clear(); // kept between frames for its room
    for (const Ref<Renderer>& ref : m_renderers)
        if (Renderer* r = ref.Get(); r->isActiveAndEnabled() && !r->IsDestroyRequested())
            m_drawnRenderers.push_back(r);
    m_recorder.Record(Time::frameCount(), cameras, m_drawnRenderers);
    m_drawnRenderers.clear();
}

} // namespace engine
