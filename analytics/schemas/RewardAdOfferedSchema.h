#pragma once

#include "analytics/schemas/BaseSchema.h"

namespace VTAnalytics::Analytics
{

// How many times rewarded videos were offered, counted into one open event until it is
// closed or the session is flushed.
class RewardAdOfferedSchema : public OpenSchema
{
public:
    static constexpr const char* EVENT_NAME = "ad_reward_offered";
    static constexpr const char* OFFERED_COUNT = "app_ad_value";

    RewardAdOfferedSchema() : OpenSchema(EVENT_NAME) {}

    // 0 until a count is set.
    int OfferedCount() const
    {
        const VTCore::Variant* value = GetDictValue(OFFERED_COUNT);
        return value ? value->AsInt() : 0;
    }
    void SetOfferedCount(int count) { SetDictValue(OFFERED_COUNT, count); }
};

} // namespace VTAnalytics::Analytics
