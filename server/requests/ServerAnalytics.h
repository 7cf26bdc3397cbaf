#pragma once

#include "core/variant/Variant.h"
#include "server/QueueCallbacks.h"
#include "server/requests/BaseOptions.h"

#include <string>

namespace VTServer
{

// The request builder of the backend's own analytics endpoint.
class ServerAnalytics
{
public:
    static constexpr const char* ENDPOINT = "analytics_events";

    class AnalyticsOptions : public BaseOptions
    {
    public:
        static constexpr const char* KEY_EVENTS = "events";
        static constexpr const char* KEY_FORCE_RECORD_ANALYTICS = "force_record_analytics";
        AnalyticsOptions(VTCore::Variant::List events, bool forceRecordAnalytics)
            : m_events(std::move(events)), m_forceRecordAnalytics(forceRecordAnalytics)
        {
        }
        // "events", and "force_record_analytics" = true only when the flag is set.
        void UpdateArgs(VTCore::Variant::Table& args) const override;
        VTCore::Variant::List m_events;
        bool m_forceRecordAnalytics = false;
    };

    // POST "analytics_events", kept for the next start until answered, sent even in frozen mode.
    static std::string Send(const AnalyticsOptions& options, QueueCallbacks::ErrorCallback error,
                            QueueCallbacks::HandlerCallback finished);
};

} // namespace VTServer
