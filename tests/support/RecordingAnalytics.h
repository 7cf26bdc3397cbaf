#pragma once

#include "analytics/AnalyticsAccess.h"
#include "analytics/AnalyticsManager.h"
#include "analytics/providers/BaseProvider.h"
#include "analytics/schemas/BaseSchema.h"
#include "core/facade/Zirodadu.h"
#include "core/variant/Variant.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace testsupport
{

// One event as a provider received it: its name and its table as read.
struct RecordedEvent
{
    std::string name;
    VTCore::VariantTable parameters;
};

// A provider that records every event it receives and every flush.
class RecordingProvider : public VTAnalytics::Analytics::BaseProvider
{
public:
    explicit RecordingProvider(std::vector<RecordedEvent>& events) : m_events(events) {}

    void StartSession() override {}
    void FlushSession() override
    {
        ++flushes;
        trace.push_back("flush");
    }
    void LogEventInternal(const VTAnalytics::Analytics::BaseSchema& schema) override
    {
        m_events.push_back({schema.EventName(), schema.GetDataHastable()});
        trace.push_back("event:" + schema.EventName());
        if (onEvent) onEvent(m_events.back());
    }
    void AppSuspendHasBegun(bool suspend) override { trace.push_back(suspend ? "suspend" : "resume"); }

    int flushes = 0;
    // What reached the provider, in order: "event:<name>", "flush", "suspend", "resume".
    std::vector<std::string> trace;
    std::function<void(const RecordedEvent&)> onEvent;

private:
    std::vector<RecordedEvent>& m_events;
};

// An analytics manager with a recording provider, installed behind the facade's analytics
// access (when the facade has none yet).
class RecordingAnalytics
{
public:
    RecordingAnalytics()
    {
        auto provider = std::make_unique<RecordingProvider>(events);
        this->provider = provider.get();
        manager.RegisterProvider(std::move(provider));
        VTCore::Zirodadu::InitialiseAnalyticsZirodadu(&manager);
    }

    // The names of the recorded events, in order.
    std::vector<std::string> Names() const
    {
        std::vector<std::string> names;
        for (const RecordedEvent& event : events)
            names.push_back(event.name);
        return names;
    }

    std::vector<RecordedEvent> events;
    VTAnalytics::Analytics::AnalyticsManager manager;
    RecordingProvider* provider = nullptr;
};

} // namespace testsupport
