#pragma once

#include "core/variant/Variant.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace VTServer
{

// Receives the values of an object's mapped fields straight from their typed members, in the
// shape of the table form GenerateHashTable gives, without building that table (the cache files
// are written this way). A container opened by BeginList or BeginTable holds the given number of
// values (a table: each after its Key) and is closed by End.
class FieldWriter
{
public:
    virtual ~FieldWriter() = default;

    virtual void Null() = 0;
    virtual void Bool(bool value) = 0;
    virtual void Int32(std::int32_t value) = 0;
    virtual void Int64(std::int64_t value) = 0;
    virtual void Float(float value) = 0;
    virtual void String(std::string_view value) = 0;
    // A value held as a dynamic value (a free table, or a field written through its table form).
    virtual void Value(const VTCore::Variant& value) = 0;
    virtual void Table(const VTCore::VariantTable& table) = 0;
    virtual void BeginList(std::size_t count) = 0;
    virtual void BeginTable(std::size_t count) = 0;
    virtual void Key(std::string_view key) = 0;
    virtual void End() = 0;
    // An absent nested object field whose class declares classKeys keys (its table form is {}).
    virtual void AbsentObject(std::size_t classKeys) = 0;
};

} // namespace VTServer
