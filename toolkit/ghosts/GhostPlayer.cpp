/*
 * Plays a recording back by turning elapsed time into a position between two frames and passing
 * the blended pose to m_aiController. Either FixedUpdate or LateUpdate drives InternalUpdate,
 * depending on m_fixedUpdate. The static GhostReset event restarts the subscribed players
 * together, and m_lastFrame remembers how far recorded events have been fired.
 */
#include "toolkit/ghosts/GhostPlayer.h"

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/math/Quaternion.h"
#include "engine/scene/Transform.h"
#include "toolkit/ghosts/IGhostPlayer.h"

#include <algorithm>
#include <cstdint>

namespace DEZarudiza
{

engine::Event<> GhostPlayer::GhostReset;

namespace
{
// Registers the hook during static initialisation; the comma expression only supplies a value for
// the constant.
const bool s_resetRegistered = (engine::Engine::AddResetHook(&GhostPlayer::Reset), true);
} // namespace

void GhostPlayer::Reset()
{
    GhostReset.Clear();
}

void GhostPlayer::Awake()
{
    ResetPlayback();
    m_resetToken = GhostReset.Add([this] { ResetPlayback(); }, this);
}

void GhostPlayer::OnDestroy()
{
    // The subscribed lambda captures this, so it must be gone before the object is.
    GhostReset.Remove(m_resetToken);
    m_resetToken = {};
}

void GhostPlayer::ResetPlayback()
{
    m_time = 0.f;
    m_lastFrame = 0;
    // The current position becomes the start of the blend onto the recorded path.
    m_initialPos = transform()->position();
    m_doRubberBanding = GhostManager::RubberBandingOnPlay();
}

void GhostPlayer::SendGhostResetEvent()
{
    GhostReset.Raise();
}

void GhostPlayer::Rewind(float timeToRewind)
{
    // m_lastFrame stays as it is, so events already fired are not repeated when their frames are
    // passed again.
    m_time = std::max(m_time - timeToRewind, 0.f);
}

void GhostPlayer::CalculateRubberBanding()
{
    m_rubberBandSpeedControl =
        m_doRubberBanding && m_aiController ? m_aiController->RubberBandingValue() : 1.f;
}

void GhostPlayer::TriggerEvents(int mask, const std::vector<Metadata>* metadata)
{
    if (!m_aiController) return;
    // Unsigned, so that shifting a mask with bit 31 set brings in zeros. Mask 5 triggers events 0
    // and 2, then the loop stops.
    const auto bits = static_cast<std::uint32_t>(mask);
    for (int n = 0; n < 32 && (bits >> n) != 0; ++n)
        if ((bits >> n) & 1u) m_aiController->TriggerEvent(n, metadata);
}

void GhostPlayer::FixedUpdate()
{
    if (m_fixedUpdate) InternalUpdate(engine::Time::fixedDeltaTime());
}

void GhostPlayer::LateUpdate()
{
    if (!m_fixedUpdate) InternalUpdate(engine::Time::deltaTime());
}

void GhostPlayer::InternalUpdate(float dt)
{
    if (!m_ghostData || !m_aiController || !m_aiController->IsMoving()) return;
    CalculateRubberBanding();
    m_rubberBandSpeedControl *= m_topSpeedModifier;
    m_time += m_rubberBandSpeedControl * dt;

    // A speed factor below zero may take the time before the start; it holds the first frame.
    const float f = std::max(m_time * m_ghostData->m_frameRate, 0.f);
    const int frameCount = static_cast<int>(m_ghostData->m_frames.size());
    // Past the last frame pair (or a time gone wrong): the run is over.
    if (!(f < static_cast<float>(frameCount - 1)))
    {
        m_aiController->Finish();
        m_ghostData = nullptr;
        return;
    }
    const int i = static_cast<int>(f);
    // At 30 frames a second, 0.55 seconds gives f = 16.5: halfway between frames 16 and 17.
    const float t = std::clamp(f - static_cast<float>(i), 0.f, 1.f);
    // The recording stays alive through the callbacks even if one of them replaces it.
    const std::shared_ptr<GhostManager::GhostData> data = m_ghostData;
    const GhostManager::Frame& a = data->m_frames[static_cast<size_t>(i)];
    const GhostManager::Frame& b = data->m_frames[static_cast<size_t>(i) + 1];

    const std::vector<Metadata>* metadata = nullptr;
    if (i > m_lastFrame)
    {
        // A long step may skip frames, so their events are caught up in order: from 3 to 6 fires
        // those of 4, 5 and 6.
        for (int k = m_lastFrame + 1; k <= i; ++k)
        {
            const GhostManager::Frame& frame = data->m_frames[static_cast<size_t>(k)];
            TriggerEvents(frame.events, frame.metadata ? &*frame.metadata : nullptr);
        }
        m_lastFrame = i;
        metadata = a.metadata ? &*a.metadata : nullptr;
    }

    const engine::Quaternion rotation = engine::Quaternion::Lerp(a.rotation, b.rotation, t);
    engine::Vector3 position = a.position + (b.position - a.position) * t;
    // Eases from the starting position onto the path; a blend time of zero skips this from time
    // zero on.
    if (m_time < m_lerpTime)
        position = m_initialPos + (position - m_initialPos) * std::clamp(m_time / m_lerpTime, 0.f, 1.f);
    m_aiController->SetRecordData(position, rotation, metadata);
}

} // namespace DEZarudiza
