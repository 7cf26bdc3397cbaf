#pragma once

#include "ads/impressions/CoreMediatorImpressionData.h"
#include "engine/core/Event.h"

namespace VTAds
{

// A revenue hook for impressions that game code may raise and read.
class AdImpressionEvents
{
public:
    static engine::Event<const CoreMediatorImpressionData&> OnAdRevenuePaidEvent;

    static void SendRevenuePaidEvent(const CoreMediatorImpressionData& impressionData);

    // Drops every subscription; run for each new engine.
    static void Reset();
};

} // namespace VTAds
