#pragma once

#include "engine/core/Object.h"
#include "engine/math/Color.h"
#include "engine/physics/LayerMask.h"
#include "engine/scene/Component.h"

#include <vector>

namespace engine
{
class Collider;
} // namespace engine

namespace DEZarudiza
{

// Draws every collider under its object each frame, inactive ones included in the list.
class ColliderRenderer : public engine::Behaviour
{
    ENGINE_COMPONENT(ColliderRenderer, "DEZarudiza.ColliderRenderer")
public:
    engine::LayerMask m_layers = engine::LayerMask::kEverything;
    engine::Color m_color{0.f, 1.f, 0.f, 0.25f};
    engine::Color m_triggerColor{1.f, 1.f, 0.f, 0.25f};
    bool m_autoUpdate = true;
    std::vector<engine::Ref<engine::Collider>> m_colliders;

    void Initialise(engine::LayerMask layers, const engine::Color& color, const engine::Color& triggerColor);
    // The validation hook: the list is found again.
    void OnValidate();

protected:
    void Awake() override;
    void Update() override;

private:
    void RefreshColliders();
};

} // namespace DEZarudiza
