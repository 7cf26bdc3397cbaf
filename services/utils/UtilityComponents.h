#pragma once

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/Screen.h"
#include "engine/scene/Component.h"
#include "services/audio/AudioClipReference.h"

#include <string>
#include <vector>

namespace engine
{
class RectTransform;
}

namespace VTGameCore
{

// Fits its rectangle's anchors to the safe area, once, when the screen is in landscape.
class UIOrientationConstrainer : public engine::Behaviour
{
    ENGINE_COMPONENT(UIOrientationConstrainer, "VTGameCore.UIOrientationConstrainer")
public:
    void Awake() override;

private:
    engine::Ref<engine::RectTransform> m_rectTransform;
    engine::ScreenOrientation m_currentOrientation = engine::ScreenOrientation::Portrait;
};

// Forwards a named event, for animation events that must reach another object.
class EventPropagator : public engine::Behaviour
{
    ENGINE_COMPONENT(EventPropagator, "VTGameCore.EventPropagator")
public:
    using StringEvent = engine::Event<const std::string&>;
    StringEvent m_event;

    void PropagateEvent(const std::string& eventName) { m_event.Raise(eventName); }
};

// Plays a sound effect once, from a button or an animation, when sound effects are on.
class PlayOneShotAudio : public engine::Behaviour
{
    ENGINE_COMPONENT(PlayOneShotAudio, "VTGameCore.PlayOneShotAudio")
public:
    int m_channel = 0;
    float m_volume = 1.f;
    VTAudio::AudioClipReference m_audio;
    std::vector<VTAudio::AudioClipReference> m_audioArray;

    void Play();
    void PlayRandom();
    void PlayOneShot() { Play(); }

private:
    static void PlayClip(const VTAudio::AudioClipReference& clip, float volume, int channel);
};

} // namespace VTGameCore
