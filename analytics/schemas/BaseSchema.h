#pragma once

#include "analytics/AnalyticParameterTypes.h"
#include "core/variant/Variant.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <utility>

namespace VTAnalytics::Analytics
{

// One analytics event: its name and a bag of typed parameters, filled when it is made (the
// common parameters first) and read by the providers through GetDataHastable, which adds the
// parameters that belong to the moment of reading.
class BaseSchema
{
public:
    static constexpr std::string_view APP_VERSION = "1.9.1.1120";
    static constexpr std::string_view FRAMEWORK_VERSION = "6.1.5";
    static constexpr std::string_view GAME_ID = "tazzaroll";

    explicit BaseSchema(std::string eventName);
    virtual ~BaseSchema() = default;
    BaseSchema(const BaseSchema&) = default;
    BaseSchema& operator=(const BaseSchema&) = default;
    BaseSchema(BaseSchema&&) = default;
    BaseSchema& operator=(BaseSchema&&) = default;

    const std::string& EventName() const { return m_eventName; }

    // Stores value under the parameter's key, replacing an earlier one, only when its type is
    // exactly the parameter's: null, an int for a 64-bit parameter or a double for a float one
    // store nothing.
    void SetDictValue(const BaseParameterType& parameter, VTCore::Variant value);
    // A nullable value counts as its underlying type; without a value nothing is stored.
    template <typename T> void SetDictValue(const BaseParameterType& parameter, const std::optional<T>& value)
    {
        if (value) SetDictValue(parameter, VTCore::Variant(*value));
    }

    // The stored value as V; V's default when the parameter's type is not V's or nothing is stored.
    template <typename V> V GetDictValue(const BaseParameterType& parameter) const;

    // The parameters as set, without the read-time ones.
    const VTCore::VariantTable& DataDict() const { return m_dataDict; }
    // A copy of the parameters with the read-time ones applied; each call applies them anew.
    VTCore::VariantTable GetDataHastable() const;

protected:
    // Adds the parameters that belong to the moment of reading.
    virtual void ApplySpecialParams(VTCore::VariantTable& data) const;
    void SetEventName(std::string eventName) { m_eventName = std::move(eventName); }
    // For string parameters that are sent only when not empty.
    void SetIfNotEmpty(const BaseParameterType& parameter, const std::string& value)
    {
        if (!value.empty()) SetDictValue(parameter, VTCore::Variant(value));
    }

private:
    std::string m_eventName;
    VTCore::VariantTable m_dataDict;
};

template <typename V> V BaseSchema::GetDictValue(const BaseParameterType& parameter) const
{
    using VTCore::Variant;
    Variant::Type type = Variant::Type::Null;
    if constexpr (std::is_same_v<V, bool>)
        type = Variant::Type::Bool;
    else if constexpr (std::is_same_v<V, std::int32_t>)
        type = Variant::Type::Int32;
    else if constexpr (std::is_same_v<V, std::int64_t>)
        type = Variant::Type::Int64;
    else if constexpr (std::is_same_v<V, float>)
        type = Variant::Type::Float;
    else if constexpr (std::is_same_v<V, double>)
        type = Variant::Type::Double;
    else if constexpr (std::is_same_v<V, std::string>)
        type = Variant::Type::String;
    if (type != parameter.Type()) return V();
    const Variant* value = m_dataDict.Find(parameter.Name());
    if (!value || value->GetType() != type) return V();
    if constexpr (std::is_same_v<V, bool>)
        return value->AsBool();
    else if constexpr (std::is_same_v<V, std::int32_t>)
        return value->AsInt();
    else if constexpr (std::is_same_v<V, std::int64_t>)
        return value->AsLong();
    else if constexpr (std::is_same_v<V, float>)
        return value->AsFloat();
    else if constexpr (std::is_same_v<V, double>)
        return value->AsDouble();
    else if constexpr (std::is_same_v<V, std::string>)
        return std::string(value->AsString());
    else
        return V();
}

// An event that is complete when made and is logged at once.
class ClosedSchema : public BaseSchema
{
public:
    using BaseSchema::BaseSchema;
};

// An event that stays open in the analytics manager while the game adds to it. Its parts are
// linked by a join id: opening one through the manager gives its join key a fresh id, which
// every event of that key read later carries, until the key's next opening.
class OpenSchema : public BaseSchema
{
public:
    using BaseSchema::BaseSchema;

    virtual bool RequiresJoinKey() const { return true; }
    virtual std::string GetUniqueKeyForJoin() const = 0;

    // A new join id for this event's join key (a GUID, 36 lower-case characters).
    void SetAsNewInstance();

    // Join key -> join id, for the life of the process.
    static std::unordered_map<std::string, std::string> s_jointKeys;

protected:
    void ApplySpecialParams(VTCore::VariantTable& data) const override;
};

} // namespace VTAnalytics::Analytics
