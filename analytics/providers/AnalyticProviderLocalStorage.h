#pragma once

#include "core/variant/Variant.h"

#include <vector>

namespace VTAnalytics::Analytics
{

// Parks events made before network time is known in the save store, one JSON object per page
// ("item_json" + page number), with the page count under "item_count". Pages are overwritten
// once the count is reset, never deleted.
class AnalyticProviderLocalStorage
{
public:
    void Initialise();

    void SaveEvent(const VTCore::VariantTable& event);
    void SaveEvent(const std::vector<VTCore::VariantTable>& events);

    // Every parked event in page order; pages that do not hold a non-empty object are skipped.
    // With clear the count goes back to 0 at once.
    std::vector<VTCore::VariantTable> GetAllEvents(bool clear);
    std::vector<VTCore::VariantTable> GetAllEventsFromStorage(bool clear);

    int NumPages() const { return m_numPages; }

private:
    int m_numPages = 0;
};

} // namespace VTAnalytics::Analytics
