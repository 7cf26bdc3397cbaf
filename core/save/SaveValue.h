#pragma once

#include "core/variant/Variant.h"

#include <cstdint>
#include <string>
#include <vector>

namespace VTCore
{

// How an element of a saved list or dictionary becomes a value of the holder's JSON text and back.
// Numbers, booleans and strings are provided; a record type specialises SaveValue with its
// serialisable fields as a table by field name. FromVariant answers a default-constructed value for a
// value of another type, as the platform's serialiser does for a field it cannot fill.
template <typename T> struct SaveValue;

template <typename T>
requires std::is_arithmetic_v<T> &&(!std::is_same_v<T, bool>)struct SaveValue<T>
{
    static Variant ToVariant(T value) { return Variant(value); }
    static T FromVariant(const Variant& value)
    {
        if constexpr (std::is_floating_point_v<T>)
            return static_cast<T>(value.AsDouble(0.0));
        else if constexpr (sizeof(T) > 4 || std::is_unsigned_v<T>)
            return static_cast<T>(value.AsLong(0));
        else
            return static_cast<T>(value.AsInt(0));
    }
};

template <> struct SaveValue<bool>
{
    static Variant ToVariant(bool value) { return Variant(value); }
    static bool FromVariant(const Variant& value) { return value.AsBool(false); }
};

template <> struct SaveValue<std::string>
{
    static Variant ToVariant(const std::string& value) { return Variant(value); }
    static std::string FromVariant(const Variant& value) { return std::string(value.AsString()); }
};

// The record a saved list is written as: {"savedList": [elements in order]}.
template <typename T> struct ListSaveHolder
{
    static constexpr const char* SAVED_LIST = "savedList";
    std::vector<T> savedList;
};

// The record a saved dictionary is written as: {"key": [...], "value": [...]}, entry i being
// key[i] -> value[i].
template <typename K, typename V> struct TemplateDictionary
{
    static constexpr const char* KEY = "key";
    static constexpr const char* VALUE = "value";
    std::vector<K> key;
    std::vector<V> value;
};

} // namespace VTCore
