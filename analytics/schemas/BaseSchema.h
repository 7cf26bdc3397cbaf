#pragma once

#include "core/variant/Variant.h"

#include <string>
#include <utility>

namespace VTAnalytics::Analytics
{

// The base of every analytics event: its name and its parameters by name. The common
// parameters join when the analytics manager records the event.
class BaseSchema
{
public:
    explicit BaseSchema(std::string eventName) : m_eventName(std::move(eventName)) {}
    virtual ~BaseSchema() = default;

    const std::string& EventName() const { return m_eventName; }

    void SetDictValue(const std::string& parameter, VTCore::Variant value)
    {
        m_parameters.Set(parameter, std::move(value));
    }
    // Null when the parameter is not set.
    const VTCore::Variant* GetDictValue(const std::string& parameter) const
    {
        return m_parameters.Find(parameter);
    }
    const VTCore::VariantTable& Parameters() const { return m_parameters; }

private:
    std::string m_eventName;
    VTCore::VariantTable m_parameters;
};

// An event sent at once.
class ClosedSchema : public BaseSchema
{
public:
    using BaseSchema::BaseSchema;
};

// An event kept open and joined until it is closed.
class OpenSchema : public BaseSchema
{
public:
    using BaseSchema::BaseSchema;
};

} // namespace VTAnalytics::Analytics
