#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <limits>
#include <new>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace VTCore
{

class Variant;

// Every integer type but bool, which has its own constructor.
template <typename T>
concept VariantInteger = std::integral<T> && !std::same_as<T, bool>;

// String-keyed table that keeps insertion order. Small tables are searched linearly; larger
// ones keep a hash index beside the entries, maintained on every change, so lookups stay O(1)
// and reading a const table never modifies it (several threads may read one table at once).
class VariantTable
{
public:
    using Entry = std::pair<std::string, Variant>;
    using const_iterator = std::vector<Entry>::const_iterator;

    VariantTable() noexcept;
    VariantTable(std::initializer_list<Entry> entries);
    // Takes the entries in their order; a repeated key keeps its first place and last value.
    explicit VariantTable(std::vector<Entry> entries);
    VariantTable(const VariantTable& other);
    VariantTable(VariantTable&& other) noexcept;
    VariantTable& operator=(const VariantTable& other);
    VariantTable& operator=(VariantTable&& other) noexcept;
    ~VariantTable();

    std::size_t Size() const noexcept;
    bool Empty() const noexcept;
    // Iteration is in insertion order; values change through operator[], Set or Find.
    const_iterator begin() const noexcept;
    const_iterator end() const noexcept;

    // nullptr when the key is absent.
    const Variant* Find(std::string_view key) const noexcept;
    Variant* Find(std::string_view key) noexcept;
    bool Contains(std::string_view key) const noexcept;
    // The value under key; an absent key is appended with a null value.
    Variant& operator[](std::string_view key);
    // Stores value under key: an existing key keeps its position, a new one goes last.
    Variant& Set(std::string key, Variant value);
    // Removes key and keeps the order of the rest (linear in the size). False when absent.
    bool Erase(std::string_view key);
    void Clear() noexcept;
    void Reserve(std::size_t capacity);

    // Same keys with equal values; order is not compared.
    friend bool operator==(const VariantTable& a, const VariantTable& b) noexcept;

private:
    struct Index;
    static constexpr std::size_t NOT_FOUND = static_cast<std::size_t>(-1);

    std::size_t IndexOf(std::string_view key) const noexcept;
    Variant& Append(std::string key, Variant value);
    void RebuildIndex();
    void DropIndex() noexcept;
    void MergeDuplicates();

    std::vector<Entry> m_entries;
    Index* m_index = nullptr; // owned; only once the table outgrows a linear scan
};

// The framework's dynamic value: null, bool, 32/64-bit integer, float, double, string, list or
// table. Readers say what they do on a type mismatch:
//   AsX(fallback)  converts between the number kinds (a float becomes an integer by truncation,
//                  saturated at the type's range; NaN gives the fallback); AsBool also takes a
//                  number (non-zero is true); every other type answers the fallback.
//   AsString/AsList/AsTable  the held value, else the fallback or an empty one.
//   TryGetX()      the held value only when the type matches (integers: Int32 or Int64;
//                  numbers: any number kind), else nullptr / no value.
class Variant
{
public:
    enum class Type : std::uint8_t
    {
        Null,
        Bool,
        Int32,
        Int64,
        Float,
        Double,
        String,
        List,
        Table,
    };
    using List = std::vector<Variant>;
    using Table = VariantTable;

    Variant() noexcept : m_type(Type::Null) {}
    Variant(std::nullptr_t) noexcept : Variant() {}
    Variant(bool value) noexcept : m_type(Type::Bool) { m_bool = value; }
    // Signed types up to 32 bits become Int32, every wider or unsigned 32-bit type Int64
    // (an unsigned 64-bit value above the Int64 range wraps).
    template <VariantInteger T> Variant(T value) noexcept
    {
        if constexpr (sizeof(T) < 4 || (sizeof(T) == 4 && std::is_signed_v<T>))
        {
            m_type = Type::Int32;
            m_int32 = static_cast<std::int32_t>(value);
        }
        else
        {
            m_type = Type::Int64;
            m_int64 = static_cast<std::int64_t>(value);
        }
    }
    Variant(float value) noexcept : m_type(Type::Float) { m_float = value; }
    Variant(double value) noexcept : m_type(Type::Double) { m_double = value; }
    Variant(const char* value) : Variant(std::string(value)) {}
    Variant(std::string_view value) : Variant(std::string(value)) {}
    Variant(std::string value) noexcept : m_type(Type::String)
    {
        new (&m_string) std::string(std::move(value));
    }
    Variant(List value) noexcept : m_type(Type::List) { new (&m_list) List(std::move(value)); }
    Variant(Table value) noexcept : m_type(Type::Table) { new (&m_table) Table(std::move(value)); }
    template <typename T> Variant(T*) = delete; // no silent pointer-to-bool

    Variant(const Variant& other);
    Variant(Variant&& other) noexcept { MoveFrom(other); }
    Variant& operator=(const Variant& other);
    Variant& operator=(Variant&& other) noexcept;
    ~Variant() { Destroy(); }

    static Variant MakeList() { return Variant(List()); }
    static Variant MakeTable() { return Variant(Table()); }

    Type GetType() const noexcept { return m_type; }
    bool IsNull() const noexcept { return m_type == Type::Null; }
    bool IsBool() const noexcept { return m_type == Type::Bool; }
    bool IsInt32() const noexcept { return m_type == Type::Int32; }
    bool IsInt64() const noexcept { return m_type == Type::Int64; }
    bool IsInteger() const noexcept { return m_type == Type::Int32 || m_type == Type::Int64; }
    bool IsFloat() const noexcept { return m_type == Type::Float; }
    bool IsDouble() const noexcept { return m_type == Type::Double; }
    bool IsNumber() const noexcept { return m_type >= Type::Int32 && m_type <= Type::Double; }
    bool IsString() const noexcept { return m_type == Type::String; }
    bool IsList() const noexcept { return m_type == Type::List; }
    bool IsTable() const noexcept { return m_type == Type::Table; }

    bool AsBool(bool fallback = false) const noexcept;
    std::int32_t AsInt(std::int32_t fallback = 0) const noexcept;
    std::int64_t AsLong(std::int64_t fallback = 0) const noexcept;
    float AsFloat(float fallback = 0.0f) const noexcept;
    double AsDouble(double fallback = 0.0) const noexcept;
    std::string_view AsString(std::string_view fallback = {}) const noexcept;
    const List& AsList() const noexcept;
    const Table& AsTable() const noexcept;

    std::optional<bool> TryGetBool() const noexcept;
    std::optional<std::int64_t> TryGetInteger() const noexcept;
    std::optional<double> TryGetNumber() const noexcept;
    const std::string* TryGetString() const noexcept { return IsString() ? &m_string : nullptr; }
    std::string* TryGetString() noexcept { return IsString() ? &m_string : nullptr; }
    const List* TryGetList() const noexcept { return IsList() ? &m_list : nullptr; }
    List* TryGetList() noexcept { return IsList() ? &m_list : nullptr; }
    const Table* TryGetTable() const noexcept { return IsTable() ? &m_table : nullptr; }
    Table* TryGetTable() noexcept { return IsTable() ? &m_table : nullptr; }

    // Elements of a list or members of a table; 0 for every other type.
    std::size_t Size() const noexcept;

    // Table access. The mutable operator[] turns a null value into an empty table and appends
    // an absent key; on any other type it throws std::logic_error (a programming fault). The
    // const one answers a null value for an absent key or a non-table, so lookups chain safely.
    Variant& operator[](std::string_view key);
    const Variant& operator[](std::string_view key) const noexcept;
    const Variant* Find(std::string_view key) const noexcept;
    Variant* Find(std::string_view key) noexcept;
    bool Contains(std::string_view key) const noexcept { return Find(key) != nullptr; }
    bool Erase(std::string_view key);

    // List access. The mutable operator[] throws std::out_of_range outside a list's bounds; the
    // const one answers a null value. PushBack turns a null value into a list; on any other
    // type it throws std::logic_error.
    Variant& operator[](std::size_t index);
    const Variant& operator[](std::size_t index) const noexcept;
    void PushBack(Variant value);

    // Same type and equal value (integers of different widths are different types; NaN is
    // unequal to itself; tables compare as maps, lists element by element).
    friend bool operator==(const Variant& a, const Variant& b) noexcept;

private:
    void Destroy() noexcept;
    void MoveFrom(Variant& other) noexcept;
    void CopyScalar(const Variant& other) noexcept;

    union
    {
        bool m_bool;
        std::int32_t m_int32;
        std::int64_t m_int64;
        float m_float;
        double m_double;
        std::string m_string;
        List m_list;
        Table m_table;
    };
    Type m_type;
};

inline void Variant::Destroy() noexcept
{
    switch (m_type)
    {
    case Type::String:
        m_string.~basic_string();
        break;
    case Type::List:
        m_list.~vector();
        break;
    case Type::Table:
        m_table.~VariantTable();
        break;
    default:
        break;
    }
    m_type = Type::Null;
}

inline void Variant::CopyScalar(const Variant& other) noexcept
{
    switch (other.m_type)
    {
    case Type::Bool:
        m_bool = other.m_bool;
        break;
    case Type::Int32:
        m_int32 = other.m_int32;
        break;
    case Type::Int64:
        m_int64 = other.m_int64;
        break;
    case Type::Float:
        m_float = other.m_float;
        break;
    case Type::Double:
        m_double = other.m_double;
        break;
    default:
        break;
    }
}

inline void Variant::MoveFrom(Variant& other) noexcept
{
    m_type = other.m_type;
    switch (m_type)
    {
    case Type::String:
        new (&m_string) std::string(std::move(other.m_string));
        break;
    case Type::List:
        new (&m_list) List(std::move(other.m_list));
        break;
    case Type::Table:
        new (&m_table) Table(std::move(other.m_table));
        break;
    default:
        CopyScalar(other);
        break;
    }
    other.Destroy();
}

inline Variant& Variant::operator=(Variant&& other) noexcept
{
    if (this == &other) return *this;
    if (m_type != Type::List && m_type != Type::Table)
    {
        Destroy(); // nothing held here can contain other
        MoveFrom(other);
        return *this;
    }
    // Through a temporary, so that assigning a value's own child to it stays valid.
    Variant moved(std::move(other));
    Destroy();
    MoveFrom(moved);
    return *this;
}

namespace VariantDetail
{
template <typename Int> Int SaturatingCast(double value, Int fallback) noexcept
{
    if (value != value) return fallback; // NaN
    // The upper bound as a double is 2^N exactly, so >= catches every value out of range.
    constexpr double upper = static_cast<double>(std::numeric_limits<Int>::max()) + 1.0;
    constexpr double lower = static_cast<double>(std::numeric_limits<Int>::min());
    if (value >= upper) return std::numeric_limits<Int>::max();
    if (value <= lower) return std::numeric_limits<Int>::min();
    return static_cast<Int>(value);
}
} // namespace VariantDetail

inline bool Variant::AsBool(bool fallback) const noexcept
{
    switch (m_type)
    {
    case Type::Bool:
        return m_bool;
    case Type::Int32:
        return m_int32 != 0;
    case Type::Int64:
        return m_int64 != 0;
    case Type::Float:
        return m_float != 0.0f;
    case Type::Double:
        return m_double != 0.0;
    default:
        return fallback;
    }
}

inline std::int32_t Variant::AsInt(std::int32_t fallback) const noexcept
{
    switch (m_type)
    {
    case Type::Int32:
        return m_int32;
    case Type::Int64:
        if (m_int64 > std::numeric_limits<std::int32_t>::max())
            return std::numeric_limits<std::int32_t>::max();
        if (m_int64 < std::numeric_limits<std::int32_t>::min())
            return std::numeric_limits<std::int32_t>::min();
        return static_cast<std::int32_t>(m_int64);
    case Type::Float:
        return VariantDetail::SaturatingCast<std::int32_t>(m_float, fallback);
    case Type::Double:
        return VariantDetail::SaturatingCast<std::int32_t>(m_double, fallback);
    default:
        return fallback;
    }
}

inline std::int64_t Variant::AsLong(std::int64_t fallback) const noexcept
{
    switch (m_type)
    {
    case Type::Int32:
        return m_int32;
    case Type::Int64:
        return m_int64;
    case Type::Float:
        return VariantDetail::SaturatingCast<std::int64_t>(m_float, fallback);
    case Type::Double:
        return VariantDetail::SaturatingCast<std::int64_t>(m_double, fallback);
    default:
        return fallback;
    }
}

inline float Variant::AsFloat(float fallback) const noexcept
{
    std::optional<double> number = TryGetNumber();
    if (!number) return fallback;
    if (m_type == Type::Float) return m_float;
    // Beyond the float range the conversion itself would be undefined; IEEE rounding gives infinity.
    if ((*number < 0 ? -*number : *number) > std::numeric_limits<float>::max())
    {
        constexpr float infinity = std::numeric_limits<float>::infinity();
        return *number < 0 ? -infinity : infinity;
    }
    return static_cast<float>(*number);
}

inline double Variant::AsDouble(double fallback) const noexcept
{
    return TryGetNumber().value_or(fallback);
}

inline std::string_view Variant::AsString(std::string_view fallback) const noexcept
{
    return IsString() ? std::string_view(m_string) : fallback;
}

inline std::optional<bool> Variant::TryGetBool() const noexcept
{
    if (IsBool()) return m_bool;
    return std::nullopt;
}

inline std::optional<std::int64_t> Variant::TryGetInteger() const noexcept
{
    if (m_type == Type::Int32) return m_int32;
    if (m_type == Type::Int64) return m_int64;
    return std::nullopt;
}

inline std::optional<double> Variant::TryGetNumber() const noexcept
{
    switch (m_type)
    {
    case Type::Int32:
        return m_int32;
    case Type::Int64:
        return static_cast<double>(m_int64);
    case Type::Float:
        return m_float;
    case Type::Double:
        return m_double;
    default:
        return std::nullopt;
    }
}

inline VariantTable::VariantTable() noexcept = default;
inline VariantTable::VariantTable(VariantTable&& other) noexcept
    : m_entries(std::move(other.m_entries)), m_index(std::exchange(other.m_index, nullptr))
{
}
inline std::size_t VariantTable::Size() const noexcept
{
    return m_entries.size();
}
inline bool VariantTable::Empty() const noexcept
{
    return m_entries.empty();
}
inline VariantTable::const_iterator VariantTable::begin() const noexcept
{
    return m_entries.begin();
}
inline VariantTable::const_iterator VariantTable::end() const noexcept
{
    return m_entries.end();
}
inline bool VariantTable::Contains(std::string_view key) const noexcept
{
    return IndexOf(key) != NOT_FOUND;
}

inline const Variant* VariantTable::Find(std::string_view key) const noexcept
{
    std::size_t i = IndexOf(key);
    return i == NOT_FOUND ? nullptr : &m_entries[i].second;
}

inline Variant* VariantTable::Find(std::string_view key) noexcept
{
    std::size_t i = IndexOf(key);
    return i == NOT_FOUND ? nullptr : &m_entries[i].second;
}

} // namespace VTCore
