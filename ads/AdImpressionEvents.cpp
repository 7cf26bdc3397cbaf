/*
 * Holds one process-wide revenue event, raised with a reference to the caller's record and cleared
 * by an engine reset hook; it is separate from the revenue event of AdEvents, which is not raised
 * here.
 */
#include "ads/AdImpressionEvents.h"

#include "engine/core/Engine.h"

namespace VTAds
{

engine::Event<const CoreMediatorImpressionData&> AdImpressionEvents::OnAdRevenuePaidEvent;

namespace
{
const bool s_resetRegistered = (engine::Engine::AddResetHook(&AdImpressionEvents::Reset), true);
} // namespace

void AdImpressionEvents::SendRevenuePaidEvent(const CoreMediatorImpressionData& impressionData)
{
    OnAdRevenuePaidEvent.Raise(impressionData);
}

void AdImpressionEvents::Reset()
{
    (void)s_resetRegistered;
    OnAdRevenuePaidEvent.Clear();
}

} // namespace VTAds
