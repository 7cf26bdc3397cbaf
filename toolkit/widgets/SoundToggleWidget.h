#pragma once

#include "engine/core/Object.h"
#include "engine/scene/Component.h"

namespace engine
{
class GameObject;
} // namespace engine

namespace DEZarudiza
{

// One button that switches music and sound effects on or off together; the on object shows
// while music is on, the off object while it is off.
class SoundToggleWidget : public engine::Behaviour
{
    ENGINE_COMPONENT(SoundToggleWidget, "DEZarudiza.SoundToggleWidget")

public:
    engine::Ref<engine::GameObject> m_on;
    engine::Ref<engine::GameObject> m_off;

    // Bound to the button (the name is kept as the bindings spell it).
    void OnMusicTooglePressed();
    void UpdateVisuals();

protected:
    void Start() override { UpdateVisuals(); }
};

} // namespace DEZarudiza
