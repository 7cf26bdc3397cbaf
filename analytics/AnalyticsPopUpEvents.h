#pragma once

#include "core/ui/PopUpServices.h"

#include <string>

namespace VTAnalytics::Analytics
{

class AnalyticsManager;

// The popups' keyed "player_popup" events, kept by the analytics manager.
class AnalyticsPopUpEvents : public VTCore::PopUpAnalytics
{
public:
    explicit AnalyticsPopUpEvents(AnalyticsManager& manager) : m_manager(manager) {}

    int AddEventWithKey(const std::string& popupType) override;
    VTCore::IPlayerPopupSchema* GetOrJoinEventWithKey(int key) override;
    void CloseEventWithKey(int key) override;

private:
    AnalyticsManager& m_manager;
};

} // namespace VTAnalytics::Analytics
