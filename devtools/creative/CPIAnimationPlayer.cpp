/*
 * Awake subscribes to touch and level-complete events, gathers the animators, timelines and videos
 * under the listed objects, and brings them to a stop. From then on a press calls Play and any
 * other touch event calls Stop, until completion clears m_enabled. Animators are ramped through
 * their own speed and videos are played or paused directly, while timelines are started once and
 * afterwards held through the global time scale. The ramps count unscaled time, since they would
 * otherwise never get away from a time scale of 0.
 */
#include "devtools/creative/CPIAnimationPlayer.h"

#include "devtools/creative/CPICompletedEvent.h"
#include "engine/animation/Animator.h"
#include "engine/animation/PlayableDirector.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/video/VideoPlayer.h"

#include <algorithm>

namespace Tundrabit
{
namespace
{
// init + (end - init) x t over `time` seconds of real time, then end.
template <typename Set> engine::Routine Ramp(float init, float end, float time, Set set)
{
    // As a coroutine, this keeps its own copy of set, so the captures stay alive between frames.
    float timer = 0.f;
    while (timer < time)
    {
        // With time 0.5 and timer 0.25, t is 0.5, so a ramp from 1 to 0 sets 0.5. A time of 0
        // skips the loop, and with it the division, and goes straight to end.
        const float t = std::clamp(timer / time, 0.f, 1.f);
        if (!set(init + (end - init) * t)) co_return;
        timer += engine::Time::unscaledDeltaTime();
        // The loop's last value falls short of end, so the exact one is set after it.
        co_yield engine::NextFrame{};
    }
    set(end);
}
} // namespace

// Event tokens, gathered components and running ramps are left out: they belong to the original,
// and the copy gets its own in Awake.
CPIAnimationPlayer::CPIAnimationPlayer(const CPIAnimationPlayer& other)
    : Behaviour(other), m_gameObjects(other.m_gameObjects), m_playStopTime(other.m_playStopTime),
      m_enabled(other.m_enabled), m_playing(other.m_playing)
{
}

void CPIAnimationPlayer::Awake()
{
    m_inputToken = DEZarudiza::TouchArea::Input.Add([this](PressType press) { Event_Input(press); });
    m_completeToken =
        CPICompletedEvent::CPILevelComplete.Add([this] { CPICompletedEvent_CPILevelComplete(); });
    for (const auto& object : m_gameObjects)
    {
        if (!object) continue;
        for (auto* animator : object->GetComponentsInChildren<engine::Animator>(true))
            m_animators.emplace_back(animator);
        for (auto* director : object->GetComponentsInChildren<engine::PlayableDirector>(true))
            m_directors.emplace_back(director);
        for (auto* video : object->GetComponentsInChildren<engine::VideoPlayer>(true))
            m_videos.emplace_back(video);
    }
    // This must follow the gathering, as Stop works on those lists. The zero time stops the
    // animators without a ramp.
    Stop(0.f);
    // The time scale is global and may still be 0 from an earlier stop.
    engine::Time::SetTimeScale(1.f);
}

void CPIAnimationPlayer::OnDestroy()
{
    // Both events are static and outlive this object, while their listeners capture this.
    DEZarudiza::TouchArea::Input.Remove(m_inputToken);
    CPICompletedEvent::CPILevelComplete.Remove(m_completeToken);
}

void CPIAnimationPlayer::Event_Input(PressType press)
{
    if (!m_enabled) return;
    if (press == PressType::DOWN)
        Play(m_playStopTime);
    else
        Stop(m_playStopTime);
}

void CPIAnimationPlayer::CPICompletedEvent_CPILevelComplete()
{
    // Releases are ignored from here on as well, so a scene completed while held keeps running.
    m_enabled = false;
}

void CPIAnimationPlayer::Play(float time)
{
    for (const auto& animator : m_animators)
        if (animator) StartSpeedRamp(animator.Get(), 0.f, 1.f, time);
    // m_playing means started once, not running now: Stop leaves it set, so a later press resumes
    // the timelines through the time scale and does not call their Play again.
    if (!m_playing)
    {
        for (const auto& director : m_directors)
            if (director) director->Play();
    }
    else if (!m_directors.empty())
        StartTimeScaleRamp(0.f, 1.f, time);
    for (const auto& video : m_videos)
        if (video) video->Play();
    m_playing = true;
}

void CPIAnimationPlayer::Stop(float time)
{
    for (const auto& animator : m_animators)
        if (animator) StartSpeedRamp(animator.Get(), 1.f, 0.f, time);
    // Before the first press there is nothing to hold, and without timelines the time scale is
    // left alone.
    if (m_playing && !m_directors.empty()) StartTimeScaleRamp(1.f, 0.f, time);
    for (const auto& video : m_videos)
        if (video) video->Pause();
}

engine::Routine CPIAnimationPlayer::SpeedOnTime(engine::Ref<engine::Animator> animator, float init, float end,
                                                float time)
{
    return Ramp(init, end, time,
                [animator](float value)
                {
                    // The animator may be destroyed during the ramp; returning false ends the
                    // coroutine.
                    if (!animator) return false;
                    animator->SetSpeed(value);
                    return true;
                });
}

engine::Routine CPIAnimationPlayer::TimeScaleOnTime(float init, float end, float time)
{
    return Ramp(init, end, time,
                [](float value)
                {
                    engine::Time::SetTimeScale(value);
                    return true;
                });
}

void CPIAnimationPlayer::StartSpeedRamp(engine::Animator* animator, float init, float end, float time)
{
    // Without this stop, a quick release after a press would leave two ramps writing opposite
    // speeds to one animator.
    if (auto running = m_speedRamps.find(animator); running != m_speedRamps.end())
        StopCoroutine(running->second);
    m_speedRamps[animator] = StartCoroutine(SpeedOnTime(animator, init, end, time));
}

void CPIAnimationPlayer::StartTimeScaleRamp(float init, float end, float time)
{
    StopCoroutine(m_timeScaleRamp);
    m_timeScaleRamp = StartCoroutine(TimeScaleOnTime(init, end, time));
}

} // namespace Tundrabit
