#pragma once

#include "engine/core/Engine.h"
#include "engine/core/Object.h"

#include <cstdint>
#include <vector>

namespace engine
{

class CameraBrain;
class VirtualCamera;

// Keeps the enabled virtual cameras and brains of the engine and steps the brains after every
// late update.
class VirtualCameraSystem final : public EngineSystem
{
public:
    static VirtualCameraSystem& Instance() { return Engine::Instance().System<VirtualCameraSystem>(); }

    // The enabled camera of highest priority, the last raised among equals; null for none.
    VirtualCamera* Live() const;
    const std::vector<Ref<VirtualCamera>>& cameras() const { return m_cameras; }

    void Add(VirtualCamera* camera);
    void Remove(VirtualCamera* camera);
    void Add(CameraBrain* brain);
    void Remove(CameraBrain* brain);
    uint64_t NextActivation() { return ++m_activations; }

    void OnLateUpdate() override;

private:
    std::vector<Ref<VirtualCamera>> m_cameras;
    std::vector<Ref<CameraBrain>> m_brains;
    uint64_t m_activations = 0;
};

} // namespace engine
