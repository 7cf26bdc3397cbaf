#pragma once

#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "toolkit/input/TouchArea.h"

#include <map>
#include <vector>

namespace engine
{
class Animator;
class GameObject;
class PlayableDirector;
class VideoPlayer;
} // namespace engine

namespace Tundrabit
{

// Runs a staged capture scene only while the finger is down: a press ramps its animators, timelines
// and videos up, a release ramps them down to a stop. The level-complete event ends its control.
class CPIAnimationPlayer : public engine::Behaviour
{
    ENGINE_COMPONENT(CPIAnimationPlayer, "Tundrabit.CPIAnimationPlayer")
public:
    using PressType = DEZarudiza::TouchArea::PressType;

    std::vector<engine::Ref<engine::GameObject>> m_gameObjects;
    float m_playStopTime = 0.f;
    std::vector<engine::Ref<engine::Animator>> m_animators;
    std::vector<engine::Ref<engine::PlayableDirector>> m_directors;
    std::vector<engine::Ref<engine::VideoPlayer>> m_videos;
    bool m_enabled = true;
    bool m_playing = false;

    CPIAnimationPlayer() = default;
    CPIAnimationPlayer(const CPIAnimationPlayer& other);

    void Play(float time);
    void Stop(float time);
    engine::Routine SpeedOnTime(engine::Ref<engine::Animator> animator, float init, float end, float time);
    engine::Routine TimeScaleOnTime(float init, float end, float time);

    void Event_Input(PressType press);
    void CPICompletedEvent_CPILevelComplete();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    // A new ramp takes over from one still running on the same value.
    void StartSpeedRamp(engine::Animator* animator, float init, float end, float time);
    void StartTimeScaleRamp(float init, float end, float time);

    engine::EventToken m_inputToken;
    engine::EventToken m_completeToken;
    std::map<const engine::Animator*, engine::Coroutine> m_speedRamps;
    engine::Coroutine m_timeScaleRamp;
};

} // namespace Tundrabit
