/*
 * Adds one to the offered count of the joined reward-ad event; with both switches on, one enable
 * and one start together add 2.
 */
#include "analytics/RewardAdOfferedTrigger.h"

#include "analytics/AnalyticsAccess.h"
#include "analytics/schemas/RewardAdOfferedSchema.h"

namespace VTAnalytics::Analytics
{

void RewardAdOfferedTrigger::Start()
{
    if (m_triggerOnStart) IncrementCounter();
}

void RewardAdOfferedTrigger::OnEnable()
{
    if (m_triggerOnEnable) IncrementCounter();
}

void RewardAdOfferedTrigger::IncrementCounter()
{
    auto* analytics = VTCore::Zirodadu::Analytics();
    auto* event = analytics ? analytics->GetOrJoinEvent<RewardAdOfferedSchema>() : nullptr;
    // Without analytics or an event the offer goes uncounted.
    if (event) event->SetOfferedCount(event->OfferedCount() + 1);
}

} // namespace VTAnalytics::Analytics
