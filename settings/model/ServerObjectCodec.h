#pragma once

// How each supported field type is parsed from and written to dynamic values. Included by
// ServerObjectBase.h; nothing here is meant to be used directly.

#include "settings/model/FieldWriter.h"
#include "settings/model/ServerObjectBase.h"

#include <concepts>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace VTServer::detail
{

template <typename T>
concept ServerObjectClass = std::derived_from<T, ServerObjectBase>;

std::string_view VariantTypeName(const VTCore::Variant& value) noexcept;
const VTCore::VariantTable& EmptyTable() noexcept;
void WarnMismatch(const FieldSite& site, std::string_view expected, const VTCore::Variant& value);
void WarnTooLarge(const FieldSite& site, std::size_t size);

inline bool TakeExact(const VTCore::Variant& value, bool& out) noexcept
{
    if (!value.IsBool()) return false;
    out = value.AsBool();
    return true;
}
inline bool TakeExact(const VTCore::Variant& value, std::int32_t& out) noexcept
{
    if (!value.IsInt32()) return false;
    out = value.AsInt();
    return true;
}
inline bool TakeExact(const VTCore::Variant& value, std::int64_t& out) noexcept
{
    if (!value.IsInt64()) return false;
    out = value.AsLong();
    return true;
}
inline bool TakeExact(const VTCore::Variant& value, float& out) noexcept
{
    if (!value.IsFloat()) return false;
    out = value.AsFloat();
    return true;
}
inline bool TakeExact(const VTCore::Variant& value, std::string& out)
{
    const std::string* text = value.TryGetString();
    if (!text) return false;
    out = *text;
    return true;
}
inline bool TakeExact(const VTCore::Variant& value, std::optional<std::string>& out)
{
    const std::string* text = value.TryGetString();
    if (!text) return false;
    out = *text;
    return true;
}

inline VTCore::Variant ToVariant(bool value) noexcept
{
    return VTCore::Variant(value);
}
inline VTCore::Variant ToVariant(std::int32_t value) noexcept
{
    return VTCore::Variant(value);
}
inline VTCore::Variant ToVariant(std::int64_t value) noexcept
{
    return VTCore::Variant(value);
}
inline VTCore::Variant ToVariant(float value) noexcept
{
    return VTCore::Variant(value);
}
inline VTCore::Variant ToVariant(const std::string& value)
{
    return VTCore::Variant(value);
}
inline VTCore::Variant ToVariant(const std::optional<std::string>& value)
{
    return value ? VTCore::Variant(*value) : VTCore::Variant();
}

inline void WriteScalar(FieldWriter& out, bool value)
{
    out.Bool(value);
}
inline void WriteScalar(FieldWriter& out, std::int32_t value)
{
    out.Int32(value);
}
inline void WriteScalar(FieldWriter& out, std::int64_t value)
{
    out.Int64(value);
}
inline void WriteScalar(FieldWriter& out, float value)
{
    out.Float(value);
}
inline void WriteScalar(FieldWriter& out, const std::string& value)
{
    out.String(value);
}
inline void WriteScalar(FieldWriter& out, const std::optional<std::string>& value)
{
    if (value)
        out.String(*value);
    else
        out.Null();
}

// Each codec's WriteTo gives what its Write gives. HOLDS_OBJECT: the field holds server objects,
// whose fields are written through their own bindings.
//
// bool, int, long, float and string: the exact type, else a conversion, else unchanged.
template <typename S, ValueKind Kind> struct ScalarCodec
{
    static constexpr ValueKind KIND = Kind;

    static const ServerObjectMap* DeclareNested() noexcept { return nullptr; }

    static void ParseField(S& field, const VTCore::Variant& value, bool, const FieldSite& site)
    {
        if (TakeExact(value, field) || CastValue(value, field)) return;
        WarnMismatch(site, ValueKindName(Kind), value);
    }

    // A null entry or one that does not convert leaves the element at its default.
    static void ParseElement(S& element, const VTCore::Variant& entry, bool, const FieldSite& site)
    {
        if (entry.IsNull() || TakeExact(entry, element) || CastValue(entry, element)) return;
        WarnMismatch(site, ValueKindName(Kind), entry);
    }

    template <typename Dictionary>
    static void ParseDictEntry(Dictionary& dictionary, const std::string& key, const VTCore::Variant& value,
                               const FieldSite& site)
    {
        if (value.IsNull()) return;
        S converted{};
        if (TakeExact(value, converted) || CastValue(value, converted))
            dictionary.insert_or_assign(key, std::move(converted));
        else
            WarnMismatch(site, ValueKindName(Kind), value);
    }

    static VTCore::Variant Write(const S& value, bool) { return ToVariant(value); }

    static constexpr bool HOLDS_OBJECT = false;
    static void WriteTo(const S& value, FieldWriter& out) { WriteScalar(out, value); }
};

template <> struct FieldCodec<bool> : ScalarCodec<bool, ValueKind::Bool>
{
};
template <> struct FieldCodec<std::int32_t> : ScalarCodec<std::int32_t, ValueKind::Int>
{
};
template <> struct FieldCodec<std::int64_t> : ScalarCodec<std::int64_t, ValueKind::Long>
{
};
template <> struct FieldCodec<float> : ScalarCodec<float, ValueKind::Float>
{
};
template <> struct FieldCodec<std::string> : ScalarCodec<std::string, ValueKind::String>
{
};
template <>
struct FieldCodec<std::optional<std::string>> : ScalarCodec<std::optional<std::string>, ValueKind::String>
{
};

// A free table: taken as it is when the value is a table.
template <> struct FieldCodec<std::optional<VTCore::VariantTable>>
{
    using Field = std::optional<VTCore::VariantTable>;
    static constexpr ValueKind KIND = ValueKind::Table;

    static const ServerObjectMap* DeclareNested() noexcept { return nullptr; }

    static void ParseField(Field& field, const VTCore::Variant& value, bool, const FieldSite& site)
    {
        if (const VTCore::VariantTable* table = value.TryGetTable())
            field = *table;
        else
            WarnMismatch(site, "table", value);
    }

    static void ParseElement(Field& element, const VTCore::Variant& entry, bool initEmptyArrays,
                             const FieldSite& site)
    {
        if (!entry.IsNull()) ParseField(element, entry, initEmptyArrays, site);
    }

    template <typename Dictionary>
    static void ParseDictEntry(Dictionary& dictionary, const std::string& key, const VTCore::Variant& value,
                               const FieldSite& site)
    {
        if (value.IsNull()) return;
        if (const VTCore::VariantTable* table = value.TryGetTable())
            dictionary.insert_or_assign(key, Field(*table));
        else
            WarnMismatch(site, "table", value);
    }

    static VTCore::Variant Write(const Field& value, bool)
    {
        return value ? VTCore::Variant(*value) : VTCore::Variant();
    }

    static constexpr bool HOLDS_OBJECT = false;
    static void WriteTo(const Field& value, FieldWriter& out)
    {
        if (value)
            out.Table(*value);
        else
            out.Null();
    }
};

// A server object as an array element or a dictionary value: always an object, parsed from the
// entry (an entry that is not a table counts as an empty one).
template <ServerObjectClass T> struct FieldCodec<T>
{
    static constexpr ValueKind KIND = ValueKind::Object;

    static const ServerObjectMap* DeclareNested()
    {
        return t_declaring<T> ? nullptr : &ServerObjectMappings::Of<T>();
    }

    static void ParseElement(T& element, const VTCore::Variant& entry, bool, const FieldSite& site)
    {
        const VTCore::VariantTable* table = entry.TryGetTable();
        if (!table && !entry.IsNull()) WarnMismatch(site, "table", entry);
        ServerObjectAccess::ParseNested(element, table ? *table : EmptyTable());
    }

    template <typename Dictionary>
    static void ParseDictEntry(Dictionary& dictionary, const std::string& key, const VTCore::Variant& value,
                               const FieldSite& site)
    {
        const VTCore::VariantTable* table = value.TryGetTable();
        if (!table && !value.IsNull()) WarnMismatch(site, "table", value);
        auto [position, inserted] = dictionary.try_emplace(key);
        (void)inserted;
        ServerObjectAccess::ParseNested(position->second, table ? *table : EmptyTable());
    }

    static VTCore::Variant Write(T& value, bool onlyUploadableFields)
    {
        return VTCore::Variant(value.GenerateHashTable(onlyUploadableFields));
    }

    static constexpr bool HOLDS_OBJECT = true;
    static void WriteTo(T& value, FieldWriter& out) { value.WriteFields(out); }
};

// An element of an array or a value of a dictionary: a server object through its own bindings;
// any other container of server objects as its table form, as a whole.
template <typename E> void WriteElementTo(E&& element, FieldWriter& out)
{
    using Element = std::remove_cvref_t<E>;
    if constexpr (!ServerObjectClass<Element> && FieldCodec<Element>::HOLDS_OBJECT)
        out.Value(FieldCodec<Element>::Write(element, false));
    else
        FieldCodec<Element>::WriteTo(element, out);
}

// A nested server object field: parsed from a table into the object it holds, or a new one.
// Any other value leaves the field as it was.
template <ServerObjectClass T> struct FieldCodec<std::optional<T>>
{
    static constexpr ValueKind KIND = ValueKind::Object;

    static const ServerObjectMap* DeclareNested()
    {
        return t_declaring<T> ? nullptr : &ServerObjectMappings::Of<T>();
    }

    static void ParseField(std::optional<T>& field, const VTCore::Variant& value, bool, const FieldSite& site)
    {
        const VTCore::VariantTable* table = value.TryGetTable();
        if (!table)
        {
            WarnMismatch(site, "table", value);
            return;
        }
        // Moved in rather than built in place: a nested type read inside its enclosing class does not
        // count as default-constructible for every compiler.
        if (!field) field = T{};
        ServerObjectAccess::ParseNested(*field, *table);
    }

    static VTCore::Variant Write(std::optional<T>& value, bool onlyUploadableFields)
    {
        return value ? VTCore::Variant(value->GenerateHashTable(onlyUploadableFields))
                     : VTCore::Variant(VTCore::VariantTable());
    }

    static constexpr bool HOLDS_OBJECT = true;
    static void WriteTo(std::optional<T>& value, FieldWriter& out)
    {
        if (value)
            value->WriteFields(out);
        else
            out.AbsentObject(ServerObjectMappings::Of<T>().Size());
    }
};

// An array: built anew from a list. An empty list keeps the field unless empty arrays are asked
// for; a value that is not a list, or a list above MAX_COLLECTION_SIZE, keeps it always.
template <typename E> struct FieldCodec<std::optional<std::vector<E>>>
{
    using Field = std::optional<std::vector<E>>;
    static constexpr ValueKind KIND = ValueKind::Array;

    static const ServerObjectMap* DeclareNested() { return FieldCodec<E>::DeclareNested(); }

    static void ParseField(Field& field, const VTCore::Variant& value, bool initEmptyArrays,
                           const FieldSite& site)
    {
        const VTCore::Variant::List* list = value.TryGetList();
        if (!list)
        {
            WarnMismatch(site, "list", value);
            return;
        }
        if (!list->empty() || initEmptyArrays) Build(field, *list, initEmptyArrays, site);
    }

    // An inner array: an entry that is not a list, or an empty one unless empty arrays are asked
    // for, leaves the element null.
    static void ParseElement(Field& element, const VTCore::Variant& entry, bool initEmptyArrays,
                             const FieldSite& site)
    {
        const VTCore::Variant::List* list = entry.TryGetList();
        if (!list)
        {
            if (!entry.IsNull()) WarnMismatch(site, "list", entry);
            return;
        }
        if (!list->empty() || initEmptyArrays) Build(element, *list, initEmptyArrays, site);
    }

    // In a dictionary an array is always made, empty for a value that is not a list.
    template <typename Dictionary>
    static void ParseDictEntry(Dictionary& dictionary, const std::string& key, const VTCore::Variant& value,
                               const FieldSite& site)
    {
        const VTCore::Variant::List* list = value.TryGetList();
        if (!list && !value.IsNull()) WarnMismatch(site, "list", value);
        static const VTCore::Variant::List empty;
        Field built;
        if (Build(built, list ? *list : empty, true, site))
            dictionary.insert_or_assign(key, std::move(built));
    }

    static VTCore::Variant Write(Field& value, bool onlyUploadableFields)
    {
        if (!value) return VTCore::Variant();
        VTCore::Variant::List list;
        list.reserve(value->size());
        for (auto&& element : *value)
            list.push_back(FieldCodec<E>::Write(element, onlyUploadableFields));
        return VTCore::Variant(std::move(list));
    }

    static constexpr bool HOLDS_OBJECT = FieldCodec<E>::HOLDS_OBJECT;
    static void WriteTo(Field& value, FieldWriter& out)
    {
        if (!value)
        {
            out.Null();
            return;
        }
        out.BeginList(value->size());
        for (auto&& element : *value)
        {
            if constexpr (std::is_same_v<E, bool>)
                WriteElementTo(static_cast<bool>(element), out);
            else
                WriteElementTo(element, out);
        }
        out.End();
    }

private:
    static bool Build(Field& target, const VTCore::Variant::List& list, bool initEmptyArrays,
                      const FieldSite& site)
    {
        if (list.size() > ServerObjectBase::MAX_COLLECTION_SIZE)
        {
            WarnTooLarge(site, list.size());
            return false;
        }
        std::vector<E> built(list.size());
        for (std::size_t i = 0; i < list.size(); ++i)
        {
            if constexpr (std::is_same_v<E, bool>)
            {
                bool element = false; // vector<bool> hands out proxies, not references
                FieldCodec<E>::ParseElement(element, list[i], initEmptyArrays, site);
                built[i] = element;
            }
            else
            {
                FieldCodec<E>::ParseElement(built[i], list[i], initEmptyArrays, site);
            }
        }
        target = std::move(built);
        return true;
    }
};

// A dictionary: filled entry by entry from a table into the dictionary it holds, or a new one;
// an entry replaces the one under the same key. Any other value, or a table above
// MAX_COLLECTION_SIZE, keeps the field.
template <typename V, typename Compare> struct FieldCodec<std::optional<std::map<std::string, V, Compare>>>
{
    using Dictionary = std::map<std::string, V, Compare>;
    using Field = std::optional<Dictionary>;
    static constexpr ValueKind KIND = ValueKind::Dictionary;

    static const ServerObjectMap* DeclareNested() { return FieldCodec<V>::DeclareNested(); }

    static void ParseField(Field& field, const VTCore::Variant& value, bool, const FieldSite& site)
    {
        const VTCore::VariantTable* table = value.TryGetTable();
        if (!table)
        {
            WarnMismatch(site, "table", value);
            return;
        }
        if (table->Size() > ServerObjectBase::MAX_COLLECTION_SIZE)
        {
            WarnTooLarge(site, table->Size());
            return;
        }
        if (!field) field.emplace();
        Fill(*field, *table, site);
    }

    // A dictionary inside a dictionary: the entry under key is kept or made, then filled.
    template <typename Outer>
    static void ParseDictEntry(Outer& dictionary, const std::string& key, const VTCore::Variant& value,
                               const FieldSite& site)
    {
        const VTCore::VariantTable* table = value.TryGetTable();
        if (!table && !value.IsNull()) WarnMismatch(site, "table", value);
        if (table && table->Size() > ServerObjectBase::MAX_COLLECTION_SIZE)
        {
            WarnTooLarge(site, table->Size());
            return;
        }
        Field& entry = dictionary[key];
        if (!entry) entry.emplace();
        if (table) Fill(*entry, *table, site);
    }

    static VTCore::Variant Write(Field& value, bool onlyUploadableFields)
    {
        VTCore::VariantTable table;
        if (!value) return VTCore::Variant(std::move(table));
        table.Reserve(value->size());
        for (auto& [key, entry] : *value)
            table.Set(key, FieldCodec<V>::Write(entry, onlyUploadableFields));
        return VTCore::Variant(std::move(table));
    }

    static constexpr bool HOLDS_OBJECT = FieldCodec<V>::HOLDS_OBJECT;
    static void WriteTo(Field& value, FieldWriter& out)
    {
        out.BeginTable(value ? value->size() : 0);
        if (value)
            for (auto& [key, entry] : *value)
            {
                out.Key(key);
                WriteElementTo(entry, out);
            }
        out.End();
    }

private:
    static void Fill(Dictionary& dictionary, const VTCore::VariantTable& source, const FieldSite& site)
    {
        for (const auto& [key, entry] : source)
            FieldCodec<V>::ParseDictEntry(dictionary, key, entry, site);
    }
};

template <typename C, typename F> class MemberBinding final : public FieldBinding
{
public:
    MemberBinding(F C::*member, const ServerObjectMap* objectMap) noexcept
        : FieldBinding(FieldCodec<F>::KIND, objectMap), m_member(member)
    {
    }

    void Parse(ServerObjectBase& object, const VTCore::Variant& value, bool initEmptyArrays,
               const FieldSite& site) const override
    {
        FieldCodec<F>::ParseField(static_cast<C&>(object).*m_member, value, initEmptyArrays, site);
    }

    VTCore::Variant Write(ServerObjectBase& object, bool onlyUploadableFields) const override
    {
        return FieldCodec<F>::Write(static_cast<C&>(object).*m_member, onlyUploadableFields);
    }

    // A class that holds itself has no nested map here; such a field goes through its table form.
    void WriteTo(ServerObjectBase& object, FieldWriter& out) const override
    {
        if constexpr (FieldCodec<F>::HOLDS_OBJECT)
            if (!ObjectMap())
            {
                out.Value(Write(object, false));
                return;
            }
        FieldCodec<F>::WriteTo(static_cast<C&>(object).*m_member, out);
    }

private:
    F C::*m_member;
};

} // namespace VTServer::detail
