/*
 * Builds the SDK start event: the base constructor stores the common parameters, then the saved
 * boot count is added, sent as 0 when there is no core facade.
 */
#include "analytics/schemas/AttributionSchemas.h"

#include "core/facade/CoreAccess.h"
#include "core/facade/Zirodadu.h"
#include "core/save/buckets/BucketUseStats.h"

namespace VTAnalytics::Analytics
{

TrakkoStartCalledSchema::TrakkoStartCalledSchema() : ClosedSchema(EVENT_NAME)
{
    const VTCore::Zirodadu::CoreAccess* core = VTCore::Zirodadu::Core();
    SetDictValue(AnalyticParameterTypes::GameBootCount,
                 core ? core->GetInt(VTCore::BucketUseStats::STATS_BOOT_COUNT, 0) : 0);
}

} // namespace VTAnalytics::Analytics
