#include "analytics/AnalyticsAccess.h"

namespace VTCore
{

// The analytics manager does not exist yet.
void Zirodadu::AnalyticsAccess::FlushSession()
{
    Missing("AnalyticsAccess::FlushSession");
}

} // namespace VTCore
