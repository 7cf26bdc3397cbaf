#pragma once

#include "engine/core/Object.h"
#include "engine/scene/Component.h"

namespace engine
{
class GameObject;
} // namespace engine

namespace VTCrossPromotion
{

// The ad screen's sound switch.
class AdAudioController : public engine::Behaviour
{
    ENGINE_COMPONENT(AdAudioController, "VTCrossPromotion.AdAudioController")
public:
    // Flips the audio state, shows the matching icon and reports the new state.
    void ToggleAudio();

    bool audioOn() const { return m_audioOn; }

    // Scene values.
    engine::Ref<engine::GameObject> m_audioOnIcon;
    engine::Ref<engine::GameObject> m_audioOffIcon;

private:
    bool m_audioOn = true;
};

} // namespace VTCrossPromotion
