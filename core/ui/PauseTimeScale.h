#pragma once

#include "engine/scene/Component.h"

namespace VTCore
{

// Stops game time while it exists; time runs again once the last one is destroyed.
class PauseTimeScale : public engine::Behaviour
{
    ENGINE_COMPONENT(PauseTimeScale, "VTCore.PauseTimeScale")
public:
    static int pauseCount() { return m_pauseCount; }

    void Awake() override;
    void OnDestroy() override;

private:
    static void EnsureStatics();
    static inline int m_pauseCount = 0;
};

} // namespace VTCore
