#pragma once

#include "engine/core/Event.h"

namespace VTGDPR
{

// Whether the player may be tracked: raised at every re-evaluation, and again 2 s later by
// its delayed twin. Main thread; every new engine starts without subscribers.
class GDPREvents
{
public:
    static engine::Event<bool> GDPRCanTrackEvent;
    static engine::Event<bool> DelayedGDPRCanTrackEvent;

    static void SendGDPRCanTrackEvent(bool canTrack);
    static void SendDelayedGDPRCanTrackEvent(bool canTrack);

    static void Reset();
};

} // namespace VTGDPR
