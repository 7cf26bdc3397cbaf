#pragma once

#include "engine/core/Event.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "toolkit/ghosts/GhostManager.h"

#include <functional>
#include <memory>
#include <vector>

namespace DEZarudiza
{

class IGhostPlayer;

// Replays one recording on its controller: interpolates between frames, fires the recorded
// events once each, blends in from where the object stood, and lets the controller stretch or
// shrink the speed (rubber banding).
class GhostPlayer : public engine::Behaviour
{
    ENGINE_COMPONENT(GhostPlayer, "DEZarudiza.GhostPlayer")

public:
    using BasicDelegate = std::function<void()>;
    using Metadata = GhostManager::Metadata;

    // Every player rewinds to the start on it.
    static engine::Event<> GhostReset;

    // Seconds over which the pose blends in from the object's starting position.
    float m_lerpTime = 3.f;
    // Advance in the physics step rather than once per rendered frame.
    bool m_fixedUpdate = true;

    float LerpTime() const { return m_lerpTime; }
    float PlaybackTime() const { return m_time; }
    bool IsPlaying() const { return m_ghostData != nullptr; }

    // Keeps the playback time.
    void StartPlayback(std::shared_ptr<GhostManager::GhostData> ghostData)
    {
        m_ghostData = std::move(ghostData);
    }
    void RegisterAIController(IGhostPlayer* ai) { m_aiController = ai; }
    // Multiplies the speed factor of every step.
    void SetSpeedModifier(float modifier) { m_topSpeedModifier = modifier; }
    // Events of frames replayed again do not fire again.
    void Rewind(float timeToRewind);
    static void SendGhostResetEvent();
    void CalculateRubberBanding();
    // Bit n of the mask, from bit 0 up, fires event n.
    void TriggerEvents(int mask, const std::vector<Metadata>* metadata);
    void InternalUpdate(float dt);

    void Awake() override;
    void OnDestroy() override;
    void FixedUpdate() override;
    void LateUpdate() override;

    static void Reset();

private:
    void ResetPlayback();

    IGhostPlayer* m_aiController = nullptr;
    std::shared_ptr<GhostManager::GhostData> m_ghostData;
    engine::Vector3 m_initialPos;
    float m_rubberBandSpeedControl = 1.f;
    float m_time = 0.f;
    int m_lastFrame = 0;
    float m_topSpeedModifier = 1.f;
    bool m_doRubberBanding = false;
    engine::EventToken m_resetToken;
};

} // namespace DEZarudiza
