/*
 * Holds the one-shot attribution events, which store their values through SetDictValue, so a value
 * whose type differs from the parameter's is dropped. The two conversion events share their
 * parameters: the item name is stored on construction, and the setters add the rest before the
 * event is logged. They differ in the event name and in the argument type of the cumulative
 * setter.
 */
#pragma once

#include "analytics/schemas/BaseSchema.h"

#include <optional>
#include <string>

namespace VTAnalytics::Analytics
{

// "trakko_conversion": a conversion value reported to the attribution SDK.
class TrakkoConversionSchema : public ClosedSchema
{
public:
    static constexpr const char* EVENT_NAME = "trakko_conversion";

    explicit TrakkoConversionSchema(const std::string& itemName)
        : TrakkoConversionSchema(EVENT_NAME, itemName)
    {
    }

    void SetDescription(const std::string& description)
    {
        SetDictValue(AnalyticParameterTypes::AppAttributionContext, description);
    }
    void SetValue(int value) { SetDictValue(AnalyticParameterTypes::AppAttributionValue, value); }
    void SetCummulativeValue(std::optional<float> value)
    {
        SetDictValue(AnalyticParameterTypes::AppAttributionCummulative, value);
    }

protected:
    // Lets a derived event pass its own name while the item name is still stored here.
    TrakkoConversionSchema(const char* eventName, const std::string& itemName) : ClosedSchema(eventName)
    {
        SetDictValue(AnalyticParameterTypes::AppAttributionType, itemName);
    }
};

// "cohort_conversion": as the attribution conversion, with a plain cumulative value.
class CohortConversionSchema : public TrakkoConversionSchema
{
public:
    static constexpr const char* EVENT_NAME = "cohort_conversion";

    explicit CohortConversionSchema(const std::string& itemName)
        : TrakkoConversionSchema(EVENT_NAME, itemName)
    {
    }

    // Hides the optional version of the base, it does not override it: a call through a
    // TrakkoConversionSchema reference still takes the base one.
    void SetCummulativeValue(float value)
    {
        SetDictValue(AnalyticParameterTypes::AppAttributionCummulative, value);
    }
};

// "game_trakko_start_called": the attribution SDK was started, with the boot count.
class TrakkoStartCalledSchema : public ClosedSchema
{
public:
    static constexpr const char* EVENT_NAME = "game_trakko_start_called";

    TrakkoStartCalledSchema();
};

} // namespace VTAnalytics::Analytics
