#pragma once

#include "core/variant/Variant.h"

#include <atomic>
#include <concepts>
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <unordered_map>
#include <utility>
#include <vector>

namespace VTServer
{

class FieldWriter;
class ServerObjectBase;
class ServerObjectMap;

// The declared type of a mapped field.
enum class ValueKind
{
    Bool,
    Int,   // 32-bit signed
    Long,  // 64-bit signed
    Float, // 32-bit
    String,
    Table,  // a free table, kept as parsed
    Object, // a nested server object
    Array,
    Dictionary,
};

std::string_view ValueKindName(ValueKind kind) noexcept;

// Where a value is being parsed: the class map and the position of its key. Bad input is
// reported through it, once per class and key for the life of the engine (of the process, in
// the game).
struct FieldSite
{
    const ServerObjectMap* map;
    std::size_t index;

    void Warn(std::string_view reason) const;
};

// Reads and writes one member of one class. Made by ServerObjectMapper::Map; immutable.
class FieldBinding
{
public:
    explicit FieldBinding(ValueKind kind, const ServerObjectMap* objectMap) noexcept
        : m_kind(kind), m_objectMap(objectMap)
    {
    }
    virtual ~FieldBinding() = default;
    FieldBinding(const FieldBinding&) = delete;
    FieldBinding& operator=(const FieldBinding&) = delete;

    ValueKind Kind() const noexcept { return m_kind; }
    // The map of the nested class for an object field, or of the element class for an array or
    // dictionary of objects; nullptr otherwise, and for a class that holds itself.
    const ServerObjectMap* ObjectMap() const noexcept { return m_objectMap; }

    // value is never null here: absent and null keys are skipped before.
    virtual void Parse(ServerObjectBase& object, const VTCore::Variant& value, bool initEmptyArrays,
                       const FieldSite& site) const = 0;
    virtual VTCore::Variant Write(ServerObjectBase& object, bool onlyUploadableFields) const = 0;
    // The value Write(object, false) gives, into out, without building it.
    virtual void WriteTo(ServerObjectBase& object, FieldWriter& out) const = 0;

private:
    ValueKind m_kind;
    const ServerObjectMap* m_objectMap;
};

// One declared key: the field it fills and whether it goes into uploads.
struct MapObject
{
    std::string key;
    std::shared_ptr<const FieldBinding> field;
    bool uploadable = false;
};

// The keys of one class in declaration order, which is the order of every parse and
// serialisation. Built once per class by ServerObjectMappings::Of and never changed afterwards,
// so any number of threads may read it.
class ServerObjectMap
{
public:
    ServerObjectMap(std::string typeName, std::vector<MapObject> entries);
    ServerObjectMap(const ServerObjectMap&) = delete;
    ServerObjectMap& operator=(const ServerObjectMap&) = delete;

    // Readable class name, for diagnostics.
    const std::string& TypeName() const noexcept { return m_typeName; }
    const std::vector<MapObject>& Entries() const noexcept { return m_entries; }
    const std::vector<std::string>& Keys() const noexcept { return m_keys; }
    std::size_t Size() const noexcept { return m_entries.size(); }
    // nullptr for an undeclared key.
    const MapObject* Find(std::string_view key) const noexcept;

    // Logs reason for the key at index, the first time in each engine only.
    void WarnOnce(std::size_t index, std::string_view reason) const;

private:
    struct StringHash
    {
        using is_transparent = void;
        std::size_t operator()(std::string_view text) const noexcept
        {
            return std::hash<std::string_view>{}(text);
        }
    };

    std::string m_typeName;
    std::vector<MapObject> m_entries;
    std::vector<std::string> m_keys;
    std::unordered_map<std::string, std::size_t, StringHash, std::equal_to<>> m_index;
    // Per key, the warning round in which it last warned.
    std::unique_ptr<std::atomic<unsigned>[]> m_warned;
};

namespace detail
{
// Parsing and writing rules per field type; specialised in ServerObjectCodec.h.
template <typename F> struct FieldCodec;
template <typename C, typename F> class MemberBinding;
std::string ReadableTypeName(const std::type_info& type);
// Set while this thread declares T, so that a class holding itself does not declare itself again.
template <typename T> inline thread_local bool t_declaring = false;
} // namespace detail

// Collects the keys of class T while its AddMappings runs.
//
//     static void AddMappings(Mapper& m)
//     {
//         m.Include<ServerObjectDocument>();          // the parent's keys first, when wanted
//         m.Map("ad_unit", &Waterfall::adUnit);       // key -> member
//         m.Map("consent_id", &Element::consentID, true); // uploadable
//     }
//
// A member may belong to T or to a base of T. Supported member types: bool, std::int32_t,
// std::int64_t, float, std::string, std::optional<std::string>, std::optional<VTCore::VariantTable>
// (a free table), std::optional<S> for a nested server object S, std::optional<std::vector<E>>
// and std::optional<std::map<std::string, V, std::less<>>>, where E and V are any of the plain
// types, a server object class or again an optional vector (V also an optional map).
template <typename T> class ServerObjectMapper
{
public:
    // The first declaration of a key wins; a later one is ignored. Either way the field's type is
    // examined, so every server object class it holds has its keys declared now.
    template <typename C, typename F>
    requires std::derived_from<T, C>
    void Map(std::string key, F C::*member, bool uploadable = false);

    // Appends the keys of a base class, in its order (the first declaration still wins).
    template <typename Base>
    requires std::derived_from<T, Base>
    void Include();

    std::vector<MapObject> Take() && { return std::move(m_entries); }

private:
    bool Has(std::string_view key) const noexcept
    {
        for (const MapObject& entry : m_entries)
            if (entry.key == key) return true;
        return false;
    }

    std::vector<MapObject> m_entries;
};

// The key maps of every server object class. A class's map is declared the first time it is
// needed (its first construction, its registration in ServerObjectFactory, or the declaration
// of a class that holds it), exactly once even when threads race for it, and is immutable
// afterwards. A class may hold itself, directly or through others; such classes must be
// declared on one thread (registered, or first constructed) before other threads use them.
class ServerObjectMappings
{
public:
    template <typename T> static const ServerObjectMap& Of()
    {
        static const ServerObjectMap map = Declare<T>();
        return map;
    }

    template <typename T> static const std::vector<std::string>& GetKeys() { return Of<T>().Keys(); }
    // The field bound to key, or nullptr.
    template <typename T> static const MapObject* GetValue(std::string_view key) { return Of<T>().Find(key); }
    template <typename T> static bool GetUploadable(std::string_view key)
    {
        const MapObject* entry = Of<T>().Find(key);
        return entry != nullptr && entry->uploadable;
    }

private:
    template <typename T> static ServerObjectMap Declare()
    {
        struct Marker
        {
            Marker() { detail::t_declaring<T> = true; }
            ~Marker() { detail::t_declaring<T> = false; }
        } marker;
        ServerObjectMapper<T> mapper;
        T::AddMappings(mapper);
        return ServerObjectMap(detail::ReadableTypeName(typeid(T)), std::move(mapper).Take());
    }
};

template <typename T> template <typename C, typename F>
requires std::derived_from<T, C>
void ServerObjectMapper<T>::Map(std::string key, F C::*member, bool uploadable)
{
    // Declares the nested classes whether or not the key is taken.
    const ServerObjectMap* objectMap = detail::FieldCodec<F>::DeclareNested();
    if (Has(key)) return;
    m_entries.push_back(MapObject{
        std::move(key), std::make_shared<const detail::MemberBinding<C, F>>(member, objectMap), uploadable});
}

template <typename T> template <typename Base>
requires std::derived_from<T, Base>
void ServerObjectMapper<T>::Include()
{
    for (const MapObject& entry : ServerObjectMappings::Of<Base>().Entries())
        if (!Has(entry.key)) m_entries.push_back(entry);
}

} // namespace VTServer
