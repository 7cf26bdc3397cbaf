/*
 * Forwards the popups' keyed event calls to the analytics manager and fixes the event class to
 * PlayerPopupSchema, so an event of another class under the same key is not closed as a popup's.
 */
#include "analytics/AnalyticsPopUpEvents.h"

#include "analytics/AnalyticsManager.h"
#include "analytics/schemas/PlayerSchemas.h"

#include <memory>

namespace VTAnalytics::Analytics
{

int AnalyticsPopUpEvents::AddEventWithKey(const std::string& popupType)
{
    return m_manager.AddOpenEventWithKey(std::make_unique<PlayerPopupSchema>(popupType));
}

VTCore::IPlayerPopupSchema* AnalyticsPopUpEvents::GetOrJoinEventWithKey(int key)
{
    return m_manager.GetOpenOrJoinEventWithKey<PlayerPopupSchema>(key);
}

void AnalyticsPopUpEvents::CloseEventWithKey(int key)
{
    m_manager.CloseOpenEventWithKey<PlayerPopupSchema>(key);
}

} // namespace VTAnalytics::Analytics
