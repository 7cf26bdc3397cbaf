#pragma once

#include "analytics/schemas/BaseSchema.h"

#include <string>

namespace VTAnalytics::Analytics
{

// "ad_reward_offered": how many times rewarded videos were offered, counted into one open event
// until it is closed or the session is flushed. It carries no join id.
class RewardAdOfferedSchema : public OpenSchema
{
public:
    static constexpr const char* EVENT_NAME = "ad_reward_offered";
    static constexpr const char* JOIN_KEY = "VTAnalytics.Analytics.RewardAdOfferedSchema";

    RewardAdOfferedSchema() : OpenSchema(EVENT_NAME) {}

    // 0 until a count is set.
    int OfferedCount() const { return GetDictValue<int>(AnalyticParameterTypes::AppAdValue); }
    void SetOfferedCount(int count) { SetDictValue(AnalyticParameterTypes::AppAdValue, count); }

    bool RequiresJoinKey() const override { return false; }
    std::string GetUniqueKeyForJoin() const override { return JOIN_KEY; }
};

} // namespace VTAnalytics::Analytics
