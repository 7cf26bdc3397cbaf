/*
 * Raises two independent static events that carry a can-track flag, and clears both when the
 * engine resets.
 */
#include "services/consent/GDPREvents.h"

#include "engine/core/Engine.h"

namespace VTGDPR
{

engine::Event<bool> GDPREvents::GDPRCanTrackEvent;
engine::Event<bool> GDPREvents::DelayedGDPRCanTrackEvent;

namespace
{
// The comma expression registers Reset() during static initialisation; the stored true exists only
// to give that call a place.
const bool s_resetRegistered = (engine::Engine::AddResetHook(&GDPREvents::Reset), true);
} // namespace

void GDPREvents::SendGDPRCanTrackEvent(bool canTrack)
{
    (void)s_resetRegistered;
    GDPRCanTrackEvent.Raise(canTrack);
}

void GDPREvents::SendDelayedGDPRCanTrackEvent(bool canTrack)
{
    DelayedGDPRCanTrackEvent.Raise(canTrack);
}

void GDPREvents::Reset()
{
    GDPRCanTrackEvent.Clear();
    DelayedGDPRCanTrackEvent.Clear();
}

} // namespace VTGDPR
