#pragma once

#include "core/variant/Variant.h"
#include "settings/model/ServerObjectMappings.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace VTServer
{

struct QueueItem;

namespace detail
{
struct ServerObjectAccess;
}

// The base of every backend object and every settings section. A class declares its keys once,
// next to its fields, in a static AddMappings, and derives through ServerObject<Class, Base>:
//
//     class Waterfall : public ServerObject<Waterfall>
//     {
//     public:
//         std::optional<std::string> adUnit;
//         bool enable = false;
//
//         static void AddMappings(Mapper& m)
//         {
//             m.Map("ad_unit", &Waterfall::adUnit);
//             m.Map("enable", &Waterfall::enable);
//         }
//     };
//
// From that declaration alone the object parses a decoded JSON table, nested objects, arrays
// and dictionaries included, and writes itself back into a table. Parsing never fails: an
// absent or null key is skipped, a value of the wrong shape or one that does not convert leaves
// the field as it was (and is logged once per class and key), and the other keys go on.
// Objects may be parsed on worker threads; the key maps they read are immutable.
class ServerObjectBase
{
public:
    // A list or table with more entries than this, under an array or dictionary field, is
    // ignored as hostile.
    static constexpr std::size_t MAX_COLLECTION_SIZE = 100000;

    // Logging switch; nothing reads it.
    static inline bool s_enableLogs = false;
    // Set by SetAllMappingsShouldNowBeCreated; nothing reads it.
    static inline bool s_debugMappingShouldHaveBeenSet = false;

    virtual ~ServerObjectBase() = default;

    // Whether this object should replace cacheData in the backend cache.
    virtual bool IsNewer(const ServerObjectBase* cacheData) const;
    virtual void Initialise(const std::string& objectID);
    // The quick parse used when the full parse is deferred (ParseResponse without populateNow).
    virtual void ParseResponePartial(const VTCore::VariantTable& responseData, bool initEmptyArrays);
    virtual std::optional<std::string> GetObjectID() const;
    // Populates, then answers the ids of other objects this one needs: none.
    virtual std::optional<std::vector<std::string>> GetCacheDependecies();
    // The keys of the object's concrete class (ServerObject<> provides it).
    virtual const ServerObjectMap& GetMappings() const = 0;

    // Keeps responseData; with populateNow parses every key at once, else only the partial
    // parse, leaving the rest to Populate.
    void ParseResponse(const VTCore::VariantTable& responseData, bool populateNow);
    void ParseResponse(VTCore::VariantTable&& responseData, bool populateNow);
    // Parses the kept table once, when not yet populated.
    void Populate();
    // Parses every key without touching the kept table or the populated flag.
    void ParseResponseInternal(const VTCore::VariantTable& responseData, bool initEmptyArrays);
    // Parses the given keys, in the given order; keys the class does not declare are skipped.
    void ParseResponseForKeys(const VTCore::VariantTable& responseData,
                              std::span<const std::string> keysToParse, bool initEmptyArrays);

    // Populates, then writes every key (or only the uploadable ones) in declaration order:
    // nested objects as tables ({} when absent), arrays as lists (null when absent),
    // dictionaries as tables ({} when absent), strings as text (null when absent).
    VTCore::VariantTable GenerateHashTable(bool onlyUploadableFields);
    void PopulateHashTable(VTCore::VariantTable& table, bool onlyUploadableFields);
    // Populates, then writes the table GenerateHashTable(false) gives into out as one table.
    void WriteFields(FieldWriter& out);
    // Takes every key of serverObject (as serialised) into this object, empty arrays included.
    void Clone(ServerObjectBase& serverObject);

    // Conversion of a value that is not of the field's exact type: a float (or double) to an
    // integer rounds half to even and fails outside the range; integers widen, narrow within
    // range, and become the nearest float; a number becomes its decimal text; a text becomes a
    // number when it is one. A value of the expected type itself, a bool, list or table, and
    // anything for a bool field, fail. out changes only on success.
    template <typename T> static bool TryToCast(const VTCore::Variant& value, T& out);
    // out = responseData[key] when present, not null and exactly of out's type.
    static void GetValue(VTCore::VariantTable& out, std::string_view key,
                         const VTCore::VariantTable& responseData);
    static void GetValue(VTCore::Variant::List& out, std::string_view key,
                         const VTCore::VariantTable& responseData);
    static bool IsNumber(ValueKind checkType) noexcept;
    static void SetAllMappingsShouldNowBeCreated(bool created) noexcept
    {
        s_debugMappingShouldHaveBeenSet = created;
    }

    void SetWriteToDisk() noexcept { m_writeToDisk = true; }
    bool ShouldWriteToDisk() const noexcept { return m_writeToDisk; }
    bool IsPopulated() const noexcept { return m_populated; }
    // The table last handed to ParseResponse (nested objects keep none: they are parsed at once).
    const VTCore::VariantTable& ResponseData() const noexcept { return m_responseData; }
    // The request this object depends on; not owned.
    QueueItem* QueueItemDependancy() const noexcept { return m_dependantQueueItem; }
    void SetQueueItemDependancy(QueueItem* item) noexcept { m_dependantQueueItem = item; }

protected:
    ServerObjectBase() = default;
    ServerObjectBase(const ServerObjectBase&) = default;
    ServerObjectBase(ServerObjectBase&&) noexcept = default;
    ServerObjectBase& operator=(const ServerObjectBase&) = default;
    ServerObjectBase& operator=(ServerObjectBase&&) noexcept = default;

    VTCore::VariantTable m_responseData;
    QueueItem* m_dependantQueueItem = nullptr;
    bool m_populated = false;
    bool m_writeToDisk = false;

private:
    friend struct detail::ServerObjectAccess;

    void ParseKept(bool populateNow);
    void ParseAllKeys(const VTCore::VariantTable& responseData, bool initEmptyArrays);
    void ParseNested(const VTCore::VariantTable& responseData);
};

// Derive server object classes from this: it ties the class to its declared keys and declares
// them at the first construction. Base is ServerObjectBase, ServerObjectDocument or another
// server object class.
template <typename Derived, typename Base = ServerObjectBase> class ServerObject : public Base
{
public:
    using Mapper = ServerObjectMapper<Derived>;

    const ServerObjectMap& GetMappings() const override { return ServerObjectMappings::Of<Derived>(); }

protected:
    ServerObject() { (void)ServerObjectMappings::Of<Derived>(); }
    ServerObject(const ServerObject&) = default;
    ServerObject(ServerObject&&) noexcept = default;
    ServerObject& operator=(const ServerObject&) = default;
    ServerObject& operator=(ServerObject&&) noexcept = default;
};

namespace detail
{
bool CastValue(const VTCore::Variant& value, bool& out) noexcept;
bool CastValue(const VTCore::Variant& value, std::int32_t& out) noexcept;
bool CastValue(const VTCore::Variant& value, std::int64_t& out) noexcept;
bool CastValue(const VTCore::Variant& value, float& out) noexcept;
bool CastValue(const VTCore::Variant& value, std::string& out);
bool CastValue(const VTCore::Variant& value, std::optional<std::string>& out);

struct ServerObjectAccess
{
    static void ParseNested(ServerObjectBase& object, const VTCore::VariantTable& table)
    {
        object.ParseNested(table);
    }
};
} // namespace detail

template <typename T> bool ServerObjectBase::TryToCast(const VTCore::Variant& value, T& out)
{
    return detail::CastValue(value, out);
}

} // namespace VTServer

#include "settings/model/ServerObjectCodec.h"
