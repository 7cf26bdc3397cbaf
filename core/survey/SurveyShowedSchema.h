#pragma once

#include "analytics/schemas/BaseSchema.h"

namespace VTGameCore
{

// The analytics event of an opened survey; it carries the common parameters only.
class SurveyShowedSchema : public VTAnalytics::Analytics::ClosedSchema
{
public:
    static constexpr const char* EVENT_NAME = "survey_shown";
    SurveyShowedSchema() : ClosedSchema(EVENT_NAME) {}
};

} // namespace VTGameCore
