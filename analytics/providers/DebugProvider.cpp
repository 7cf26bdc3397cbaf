/*
 * Copies each logged event into a bounded queue and then raises a static event with the stored
 * copy.
 */
#include "analytics/providers/DebugProvider.h"

#include "analytics/schemas/BaseSchema.h"
#include "engine/core/Engine.h"

namespace VTAnalytics::Analytics
{

engine::Event<const VTCore::VariantTable&> DebugProvider::DebugAnalyticSent;

namespace
{
// Initialising this constant registers the hook, which drops the listeners on an engine reset; the
// comma expression yields true.
const bool s_resetRegistered =
    (engine::Engine::AddResetHook([] { DebugProvider::DebugAnalyticSent.Clear(); }), true);
} // namespace

void DebugProvider::LogEventInternal(const BaseSchema& schema)
{
    (void)s_resetRegistered;
    // Dropping before appending keeps the size from passing MAX_EVENTS.
    if (m_eventList.size() == MAX_EVENTS) m_eventList.pop_front();
    m_eventList.push_back(schema.GetDataHastable());
    DebugAnalyticSent.Raise(m_eventList.back());
}

} // namespace VTAnalytics::Analytics
