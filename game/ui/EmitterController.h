#pragma once

#include "engine/core/Object.h"
#include "engine/scene/Component.h"

namespace engine
{
class GameObject;
} // namespace engine

namespace Tazzaroll
{

// Publishes the scene's liquid-spill emitter, which a spilling cup moves to itself.
class EmitterController : public engine::Behaviour
{
    ENGINE_COMPONENT(EmitterController, "Tazzaroll.EmitterController")
public:
    static engine::Ref<EmitterController> instance;

    engine::Ref<engine::GameObject> emitter;

    ~EmitterController() override;

protected:
    void Awake() override;
    void OnDestroy() override;
};

} // namespace Tazzaroll
