/*
 * Stores event tables as numbered JSON pages in the save store and reads them back. m_numPages is
 * both the page count and the number of the next page to write. Initialise restores it and has to
 * run before the first save, or new events would start again at page 0 over those of an earlier
 * run. A save appends pages and then stores the count; a read walks the pages below the count.
 */
#include "analytics/providers/AnalyticProviderLocalStorage.h"

#include "core/facade/CoreAccess.h"
#include "core/facade/Zirodadu.h"
#include "core/json/JsonSerializer.h"
#include "core/save/BucketBase.h"
#include "core/save/buckets/BucketAnalyticsProviderLocalStorage.h"
#include "engine/core/Log.h"

#include <exception>
#include <string>

namespace VTAnalytics::Analytics
{
namespace
{
using Bucket = VTCore::BucketAnalyticsProviderLocalStorage;
} // namespace

void AnalyticProviderLocalStorage::Initialise()
{
    const VTCore::Zirodadu::CoreAccess* core = VTCore::Zirodadu::Core();
    m_numPages = core ? core->GetInt(Bucket::ITEM_COUNT, 0) : 0;
    // A negative count would turn into a huge size in the reserve call of the read.
    if (m_numPages < 0) m_numPages = 0;
}

void AnalyticProviderLocalStorage::SaveEvent(const VTCore::VariantTable& event)
{
    SaveEvent(std::vector<VTCore::VariantTable>{event});
}

void AnalyticProviderLocalStorage::SaveEvent(const std::vector<VTCore::VariantTable>& events)
{
    VTCore::Zirodadu::CoreAccess* core = VTCore::Zirodadu::Core();
    for (const VTCore::VariantTable& event : events)
    {
        // A page whose event cannot be stored is used up all the same. One holding NaN or an
        // infinity would be written as text that no JSON reader takes back.
        const VTCore::Variant value(event);
        if (!VTCore::AllNumbersFinite(value))
        {
            engine::Log::Error("Analytics page ", m_numPages,
                               " is left empty: its event holds a number that is not finite");
            ++m_numPages;
            continue;
        }
        try
        {
            // An exception here ends only this event; the loop goes on with the next one on the
            // next page.
            const std::optional<std::string> json = VTCore::JsonSerializer::JsonEncode(value);
            if (core && json) core->SetString(Bucket::ITEM_JSON, *json, std::to_string(m_numPages));
        }
        catch (const std::exception&)
        {
        }
        ++m_numPages;
    }
    // Stored once after the loop: with 3 pages in use, saving 2 events fills pages 3 and 4 and
    // stores 5.
    if (core) core->SetInt(Bucket::ITEM_COUNT, m_numPages);
}

std::vector<VTCore::VariantTable> AnalyticProviderLocalStorage::GetAllEvents(bool clear)
{
    return GetAllEventsFromStorage(clear);
}

std::vector<VTCore::VariantTable> AnalyticProviderLocalStorage::GetAllEventsFromStorage(bool clear)
{
    std::vector<VTCore::VariantTable> events;
    VTCore::Zirodadu::CoreAccess* core = VTCore::Zirodadu::Core();
    // Without the store nothing is read, and the count is kept even when clear is set.
    if (!core) return events;
    events.reserve(static_cast<std::size_t>(m_numPages));
    for (int page = 0; page < m_numPages; ++page)
    {
        const std::string text = core->GetString(Bucket::ITEM_JSON, "", std::to_string(page));
        bool parsed = false;
        VTCore::Variant value = VTCore::JsonSerializer::JsonDecode(text, parsed);
        if (!parsed) continue;
        if (VTCore::VariantTable* table = value.TryGetTable(); table && !table->Empty())
            events.push_back(std::move(*table));
    }
    if (clear)
    {
        // The reset has to follow the loop, which is bounded by the same count.
        m_numPages = 0;
        core->SetInt(Bucket::ITEM_COUNT, 0);
    }
    return events;
}

} // namespace VTAnalytics::Analytics
