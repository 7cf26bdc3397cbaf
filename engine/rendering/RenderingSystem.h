#pragma once

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/rendering/DrawCallRecorder.h"

#include <cstdint>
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
    // Enabled cameras of active objects, by depth, then in creation order. Good until the next
    // call or the next change of the scene.
    const std::vector<Camera*>& DrawingCameras();
    // Every live particle system, in the order they woke.
    std::vector<ParticleSystem*> ParticleSystems() const;
    DrawCallRecorder& recorder() { return m_recorder; }

private:
    // Drops the dead from `list` and puts the rest into `out`, whose room is kept.
    template <typename T> static void Live(std::vector<Ref<T>>& list, std::vector<T*>& out);
    // Which cameras and renderers take part changes only when a component comes or dies, an
    // object changes parent (the hierarchy revision), or an activity, an enabled flag or a
    // destroy request changes (the activity revision); the lists are refilled only then, and
    // the live ones only with the hierarchy revision. A dead camera or renderer moves the
    // hierarchy revision on, so the kept pointers are never stale.
    void RefreshTakingPart();

    std::vector<Ref<Camera>> m_cameras;
    std::vector<Ref<Renderer>> m_renderers;
    std::uint64_t m_keptHierarchy = 0;
    std::uint64_t m_keptActivity = 0;
    std::vector<Camera*> m_liveCameras; // what the hierarchy revision vouches for
    std::vector<Renderer*> m_liveRenderers;
    std::vector<Camera*> m_activeCameras;    // enabled, of active objects, in creation order
    std::vector<Camera*> m_drawingCameras;   // the same by depth
    std::vector<Renderer*> m_drawnRenderers; // enabled, of active objects, in the order they came
    std::vector<Ref<ParticleSystem>> m_particles;
    std::vector<ParticleSystem*> m_advancing; // this frame's, while advancing them
    DrawCallRecorder m_recorder;
};

} // namespace engine
