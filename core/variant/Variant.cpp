#include "core/variant/Variant.h"

#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <stdexcept>

namespace VTCore
{

namespace
{

// Up to this many members a linear scan beats hashing the key.
constexpr std::size_t LINEAR_LIMIT = 8;

const Variant NULL_VALUE;
const Variant::List EMPTY_LIST;
const Variant::Table EMPTY_TABLE;

bool SameKey(const std::string& a, const std::string& b) noexcept
{
    return a.size() == b.size() && std::memcmp(a.data(), b.data(), a.size()) == 0;
}

std::uint64_t HashKey(std::string_view key) noexcept
{
    return std::hash<std::string_view>{}(key);
}

} // namespace

// Open addressing with linear probing. A slot holds the upper 32 bits of the key's hash and the
// entry's position + 1 (0 marks an empty slot); the load stays at or below one half.
struct VariantTable::Index
{
    std::vector<std::uint64_t> slots;
    std::size_t mask = 0;

    void Reset(std::size_t entryCount)
    {
        std::size_t capacity = 16;
        while (capacity < entryCount * 2)
            capacity *= 2;
        slots.assign(capacity, 0);
        mask = capacity - 1;
    }

    void Add(std::uint64_t hash, std::size_t position) noexcept
    {
        std::size_t i = hash & mask;
        while (slots[i] != 0)
            i = (i + 1) & mask;
        slots[i] = (hash & 0xFFFFFFFF00000000ull) | static_cast<std::uint64_t>(position + 1);
    }
};

VariantTable::VariantTable(std::initializer_list<Entry> entries)
{
    m_entries.reserve(entries.size());
    for (const Entry& entry : entries)
        Set(entry.first, entry.second);
}

VariantTable::VariantTable(std::vector<Entry> entries) : m_entries(std::move(entries))
{
    MergeDuplicates();
}

// One pass that moves every first occurrence to its final place and the values of repeats onto
// it; for a large table the positions it hashes are the final ones, so they become the index.
void VariantTable::MergeDuplicates()
{
    const std::size_t count = m_entries.size();
    std::size_t kept = 0;
    const auto keep = [&](std::size_t i)
    {
        if (kept != i) m_entries[kept] = std::move(m_entries[i]);
        ++kept;
    };
    if (count <= LINEAR_LIMIT)
    {
        // Most tables repeat no key: look for a repeat before moving anything.
        bool repeated = false;
        for (std::size_t i = 1; i < count && !repeated; ++i)
            for (std::size_t j = 0; j < i && !repeated; ++j)
                repeated = SameKey(m_entries[j].first, m_entries[i].first);
        if (!repeated) return;
        for (std::size_t i = 0; i < count; ++i)
        {
            std::size_t j = 0;
            while (j < kept && !SameKey(m_entries[j].first, m_entries[i].first))
                ++j;
            if (j < kept)
                m_entries[j].second = std::move(m_entries[i].second);
            else
                keep(i);
        }
    }
    else
    {
        auto* index = new Index();
        DropIndex();
        m_index = index;
        index->Reset(count);
        for (std::size_t i = 0; i < count; ++i)
        {
            const std::uint64_t hash = HashKey(m_entries[i].first);
            const std::uint64_t tag = hash & 0xFFFFFFFF00000000ull;
            for (std::size_t k = hash & index->mask;; k = (k + 1) & index->mask)
            {
                const std::uint64_t slot = index->slots[k];
                if (slot == 0)
                {
                    index->slots[k] = tag | static_cast<std::uint64_t>(kept + 1);
                    keep(i);
                    break;
                }
                Entry& existing = m_entries[static_cast<std::size_t>(slot & 0xFFFFFFFFull) - 1];
                if ((slot & 0xFFFFFFFF00000000ull) == tag && existing.first == m_entries[i].first)
                {
                    existing.second = std::move(m_entries[i].second);
                    break;
                }
            }
        }
    }
    m_entries.erase(m_entries.begin() + static_cast<std::ptrdiff_t>(kept), m_entries.end());
    if (m_index && kept <= LINEAR_LIMIT) DropIndex();
}

VariantTable::VariantTable(const VariantTable& other) : m_entries(other.m_entries)
{
    if (other.m_index) m_index = new Index(*other.m_index);
}

VariantTable& VariantTable::operator=(const VariantTable& other)
{
    if (this != &other)
    {
        VariantTable copy(other);
        *this = std::move(copy);
    }
    return *this;
}

VariantTable& VariantTable::operator=(VariantTable&& other) noexcept
{
    if (this != &other)
    {
        // Through a temporary, so that assigning a table held inside this one stays valid.
        VariantTable moved(std::move(other));
        m_entries = std::move(moved.m_entries);
        std::swap(m_index, moved.m_index);
    }
    return *this;
}

VariantTable::~VariantTable()
{
    delete m_index;
}

std::size_t VariantTable::IndexOf(std::string_view key) const noexcept
{
    if (!m_index)
    {
        for (std::size_t i = 0; i < m_entries.size(); ++i)
        {
            const std::string& candidate = m_entries[i].first;
            if (candidate.size() == key.size() && std::memcmp(candidate.data(), key.data(), key.size()) == 0)
                return i;
        }
        return NOT_FOUND;
    }
    const std::uint64_t hash = HashKey(key);
    const std::uint64_t tag = hash & 0xFFFFFFFF00000000ull;
    for (std::size_t i = hash & m_index->mask;; i = (i + 1) & m_index->mask)
    {
        const std::uint64_t slot = m_index->slots[i];
        if (slot == 0) return NOT_FOUND;
        if ((slot & 0xFFFFFFFF00000000ull) == tag)
        {
            const std::size_t position = static_cast<std::size_t>(slot & 0xFFFFFFFFull) - 1;
            if (m_entries[position].first == key) return position;
        }
    }
}

Variant& VariantTable::Append(std::string key, Variant value)
{
    const std::uint64_t hash = m_index ? HashKey(key) : 0;
    m_entries.emplace_back(std::move(key), std::move(value));
    if (m_index)
    {
        if (m_entries.size() * 2 > m_index->slots.size())
            RebuildIndex();
        else
            m_index->Add(hash, m_entries.size() - 1);
    }
    else if (m_entries.size() > LINEAR_LIMIT)
    {
        RebuildIndex();
    }
    return m_entries.back().second;
}

void VariantTable::RebuildIndex()
{
    if (m_entries.size() <= LINEAR_LIMIT)
    {
        DropIndex();
        return;
    }
    if (!m_index) m_index = new Index();
    m_index->Reset(m_entries.size());
    for (std::size_t i = 0; i < m_entries.size(); ++i)
        m_index->Add(HashKey(m_entries[i].first), i);
}

Variant& VariantTable::operator[](std::string_view key)
{
    std::size_t i = IndexOf(key);
    if (i != NOT_FOUND) return m_entries[i].second;
    return Append(std::string(key), Variant());
}

Variant& VariantTable::Set(std::string key, Variant value)
{
    std::size_t i = IndexOf(key);
    if (i != NOT_FOUND)
    {
        m_entries[i].second = std::move(value);
        return m_entries[i].second;
    }
    return Append(std::move(key), std::move(value));
}

bool VariantTable::Erase(std::string_view key)
{
    std::size_t i = IndexOf(key);
    if (i == NOT_FOUND) return false;
    m_entries.erase(m_entries.begin() + static_cast<std::ptrdiff_t>(i));
    if (m_index) RebuildIndex(); // positions after i have shifted
    return true;
}

void VariantTable::DropIndex() noexcept
{
    delete m_index;
    m_index = nullptr;
}

void VariantTable::Clear() noexcept
{
    m_entries.clear();
    DropIndex();
}

void VariantTable::Reserve(std::size_t capacity)
{
    m_entries.reserve(capacity);
}

bool operator==(const VariantTable& a, const VariantTable& b) noexcept
{
    if (a.Size() != b.Size()) return false;
    for (const auto& [key, value] : a)
    {
        const Variant* other = b.Find(key);
        if (!other || !(*other == value)) return false;
    }
    return true;
}

Variant::Variant(const Variant& other) : m_type(Type::Null)
{
    switch (other.m_type)
    {
    case Type::String:
        new (&m_string) std::string(other.m_string);
        break;
    case Type::List:
        new (&m_list) List(other.m_list);
        break;
    case Type::Table:
        new (&m_table) Table(other.m_table);
        break;
    default:
        CopyScalar(other);
        break;
    }
    m_type = other.m_type;
}

Variant& Variant::operator=(const Variant& other)
{
    if (this != &other)
    {
        Variant copy(other);
        *this = std::move(copy);
    }
    return *this;
}

const Variant::List& Variant::AsList() const noexcept
{
    return IsList() ? m_list : EMPTY_LIST;
}

const Variant::Table& Variant::AsTable() const noexcept
{
    return IsTable() ? m_table : EMPTY_TABLE;
}

std::size_t Variant::Size() const noexcept
{
    if (IsList()) return m_list.size();
    if (IsTable()) return m_table.Size();
    return 0;
}

Variant& Variant::operator[](std::string_view key)
{
    if (IsNull()) *this = MakeTable();
    if (!IsTable()) throw std::logic_error("Variant: key access on a value that is not a table");
    return m_table[key];
}

const Variant& Variant::operator[](std::string_view key) const noexcept
{
    const Variant* found = Find(key);
    return found ? *found : NULL_VALUE;
}

const Variant* Variant::Find(std::string_view key) const noexcept
{
    return IsTable() ? m_table.Find(key) : nullptr;
}

Variant* Variant::Find(std::string_view key) noexcept
{
    return IsTable() ? m_table.Find(key) : nullptr;
}

bool Variant::Erase(std::string_view key)
{
    return IsTable() && m_table.Erase(key);
}

Variant& Variant::operator[](std::size_t index)
{
    if (!IsList() || index >= m_list.size()) throw std::out_of_range("Variant: list index out of range");
    return m_list[index];
}

const Variant& Variant::operator[](std::size_t index) const noexcept
{
    return IsList() && index < m_list.size() ? m_list[index] : NULL_VALUE;
}

void Variant::PushBack(Variant value)
{
    if (IsNull()) *this = MakeList();
    if (!IsList()) throw std::logic_error("Variant: PushBack on a value that is not a list");
    m_list.push_back(std::move(value));
}

bool operator==(const Variant& a, const Variant& b) noexcept
{
    if (a.m_type != b.m_type) return false;
    switch (a.m_type)
    {
    case Variant::Type::Null:
        return true;
    case Variant::Type::Bool:
        return a.m_bool == b.m_bool;
    case Variant::Type::Int32:
        return a.m_int32 == b.m_int32;
    case Variant::Type::Int64:
        return a.m_int64 == b.m_int64;
    case Variant::Type::Float:
        return a.m_float == b.m_float;
    case Variant::Type::Double:
        return a.m_double == b.m_double;
    case Variant::Type::String:
        return a.m_string == b.m_string;
    case Variant::Type::List:
        return a.m_list == b.m_list;
    case Variant::Type::Table:
        return a.m_table == b.m_table;
    }
    return false;
}

} // namespace VTCore
