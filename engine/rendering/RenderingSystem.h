#pragma once

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/rendering/DrawCallRecorder.h"

#include <vector>

namespace engine
{

class Camera;
class ParticleSystem;
class Renderer;

// Keeps this engine's cameras, renderers and particle systems; advances the particles
// after Update and records the frame's draws after LateUpdate.
class RenderingSystem : public EngineSystem
{
public:
    int Order() const override { return 200; }
    void OnUpdate() override;
    void OnLateUpdate() override;

    void Add(Camera* camera);
    void Add(Renderer* renderer);
    void Add(ParticleSystem* system);

    // Every live camera, in creation order.
    std::vector<Camera*> Cameras() const;
    // Every live particle system, in the order they woke.
    std::vector<ParticleSystem*> ParticleSystems() const;
    DrawCallRecorder& recorder() { return m_recorder; }

private:
    template <typename T> static std::vector<T*> Live(std::vector<Ref<T>>& list);

    std::vector<Ref<Camera>> m_cameras;
    std::vector<Ref<Renderer>> m_renderers;
    std::vector<Renderer*> m_drawnRenderers; // this frame's enabled renderers, while recording
    std::vector<Ref<ParticleSystem>> m_particles;
    DrawCallRecorder m_recorder;
};

} // namespace engine
