#pragma once

#include "analytics/providers/BaseProvider.h"
#include "core/variant/Variant.h"
#include "engine/core/Event.h"

#include <cstddef>
#include <deque>

namespace VTAnalytics::Analytics
{

// Keeps a copy of the newest events in memory for inspection.
class DebugProvider : public BaseProvider
{
public:
    // The oldest events give way beyond this many, so a long session does not grow without bound.
    static constexpr std::size_t MAX_EVENTS = 1000;

    // Raised with every event's table.
    static engine::Event<const VTCore::VariantTable&> DebugAnalyticSent;

    void StartSession() override {}
    void FlushSession() override {}
    void LogEventInternal(const BaseSchema& schema) override;

    const std::deque<VTCore::VariantTable>& Events() const { return m_eventList; }

private:
    std::deque<VTCore::VariantTable> m_eventList;
};

} // namespace VTAnalytics::Analytics
