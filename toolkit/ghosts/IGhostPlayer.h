#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "toolkit/ghosts/GhostManager.h"

#include <vector>

namespace DEZarudiza
{

// The replayed object (an AI-driven racer). Metadata is null when the update carries none.
class IGhostPlayer
{
public:
    using Metadata = GhostManager::Metadata;

    virtual ~IGhostPlayer() = default;
    // The ghost's pose for this update.
    virtual void SetRecordData(engine::Vector3 position, engine::Quaternion rotation,
                               const std::vector<Metadata>* metadata) = 0;
    virtual void TriggerEvent(int recordedEvent, const std::vector<Metadata>* metadata) = 0;
    // The recording has ended.
    virtual void Finish() = 0;
    // Playback advances only while this holds.
    virtual bool IsMoving() = 0;
    // The speed factor of rubber banding.
    virtual float RubberBandingValue() = 0;
};

} // namespace DEZarudiza
