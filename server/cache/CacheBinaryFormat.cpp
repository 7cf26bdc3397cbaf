#include "server/cache/CacheBinaryFormat.h"

#include "settings/model/ServerObjectFactory.h"

#include <bit>
#include <cstring>
#include <memory>
#include <stdexcept>
#include <typeinfo>
#include <utility>

namespace VTServer
{

using VTCore::Variant;
using VTCore::VariantTable;

namespace
{

constexpr std::uint8_t MAGIC[4] = {'O', 'V', 'X', 'C'};

enum Tag : std::uint8_t
{
    TAG_NULL = 0,
    TAG_FALSE = 1,
    TAG_TRUE = 2,
    TAG_INT32 = 3,
    TAG_INT64 = 4,
    TAG_FLOAT = 5,
    TAG_DOUBLE = 6,
    TAG_STRING = 7,
    TAG_LIST = 8,
    TAG_TABLE = 9,
};

std::uint64_t ZigZag(std::int64_t value) noexcept
{
    return (static_cast<std::uint64_t>(value) << 1) ^ static_cast<std::uint64_t>(value >> 63);
}

std::int64_t UnZigZag(std::uint64_t value) noexcept
{
    return static_cast<std::int64_t>(value >> 1) ^ -static_cast<std::int64_t>(value & 1);
}

// Marks as absent (null) the nested objects that GenerateHashTable writes as {} when they are
// absent: a present object always writes every key of its class, so an empty table under a
// class that has keys can only mean "absent".
void NullAbsentNested(VariantTable& table, const ServerObjectMap& map)
{
    for (const MapObject& entry : map.Entries())
    {
        const ServerObjectMap* nested = entry.field->ObjectMap();
        if (!nested) continue;
        Variant* value = table.Find(entry.key);
        if (!value) continue;
        switch (entry.field->Kind())
        {
        case ValueKind::Object:
            if (VariantTable* inner = value->TryGetTable())
            {
                if (inner->Empty() && nested->Size() > 0)
                    *value = Variant();
                else
                    NullAbsentNested(*inner, *nested);
            }
            break;
        case ValueKind::Array:
            if (Variant::List* list = value->TryGetList())
                for (Variant& element : *list)
                    if (VariantTable* inner = element.TryGetTable()) NullAbsentNested(*inner, *nested);
            break;
        case ValueKind::Dictionary:
            if (VariantTable* inner = value->TryGetTable())
                for (const auto& [key, element] : *inner)
                    if (VariantTable* item = inner->Find(key)->TryGetTable())
                        NullAbsentNested(*item, *nested);
            break;
        default:
            break;
        }
    }
}

} // namespace

class CacheBinaryFormat::Writer
{
public:
    explicit Writer(std::vector<std::uint8_t>& out) : m_out(out) {}

    void Byte(std::uint8_t value) { m_out.push_back(value); }

    void Count(std::uint64_t value)
    {
        while (value >= 0x80)
        {
            m_out.push_back(static_cast<std::uint8_t>(value | 0x80));
            value >>= 7;
        }
        m_out.push_back(static_cast<std::uint8_t>(value));
    }

    void Integer(std::int64_t value) { Count(ZigZag(value)); }
    void Bool(bool value) { Byte(value ? 1 : 0); }

    template <typename Bits> void Fixed(Bits bits)
    {
        for (std::size_t i = 0; i < sizeof(Bits); ++i)
            m_out.push_back(static_cast<std::uint8_t>(bits >> (8 * i)));
    }

    void String(std::string_view text)
    {
        Count(text.size());
        m_out.insert(m_out.end(), text.begin(), text.end());
    }

    void OptionalString(const std::optional<std::string>& text)
    {
        if (!text)
        {
            Byte(TAG_NULL);
            return;
        }
        Byte(TAG_STRING);
        String(*text);
    }

    void Value(const Variant& value, int depth)
    {
        if (depth > MAX_DEPTH) throw std::length_error("cache value nested too deeply");
        switch (value.GetType())
        {
        case Variant::Type::Null:
            Byte(TAG_NULL);
            break;
        case Variant::Type::Bool:
            Byte(value.AsBool() ? TAG_TRUE : TAG_FALSE);
            break;
        case Variant::Type::Int32:
            Byte(TAG_INT32);
            Integer(value.AsInt());
            break;
        case Variant::Type::Int64:
            Byte(TAG_INT64);
            Integer(value.AsLong());
            break;
        case Variant::Type::Float:
            Byte(TAG_FLOAT);
            Fixed(std::bit_cast<std::uint32_t>(value.AsFloat()));
            break;
        case Variant::Type::Double:
            Byte(TAG_DOUBLE);
            Fixed(std::bit_cast<std::uint64_t>(value.AsDouble()));
            break;
        case Variant::Type::String:
            Byte(TAG_STRING);
            String(*value.TryGetString());
            break;
        case Variant::Type::List:
            Byte(TAG_LIST);
            Count(value.AsList().size());
            for (const Variant& element : value.AsList())
                Value(element, depth + 1);
            break;
        case Variant::Type::Table:
            Byte(TAG_TABLE);
            Table(value.AsTable(), depth);
            break;
        }
    }

    void Table(const VariantTable& table, int depth)
    {
        Count(table.Size());
        for (const auto& [key, element] : table)
        {
            String(key);
            Value(element, depth + 1);
        }
    }

    void Strings(const std::vector<std::string>& items)
    {
        Count(items.size());
        for (const std::string& item : items)
            String(item);
    }

private:
    std::vector<std::uint8_t>& m_out;
};

class CacheBinaryFormat::Reader
{
public:
    explicit Reader(std::span<const std::uint8_t> in) : m_in(in) {}

    const char* error = nullptr;

    bool Fail(const char* reason)
    {
        if (!error) error = reason;
        return false;
    }

    std::size_t Remaining() const noexcept { return m_in.size() - m_pos; }

    bool Byte(std::uint8_t& out)
    {
        if (m_pos >= m_in.size()) return Fail("cut short");
        out = m_in[m_pos++];
        return true;
    }

    bool Expect(std::span<const std::uint8_t> bytes)
    {
        if (Remaining() < bytes.size() || std::memcmp(m_in.data() + m_pos, bytes.data(), bytes.size()) != 0)
            return Fail("not a cache");
        m_pos += bytes.size();
        return true;
    }

    bool Count(std::uint64_t& out)
    {
        out = 0;
        for (int shift = 0; shift < 64; shift += 7)
        {
            std::uint8_t byte = 0;
            if (!Byte(byte)) return false;
            out |= static_cast<std::uint64_t>(byte & 0x7F) << shift;
            if ((byte & 0x80) == 0) return true;
        }
        return Fail("bad number");
    }

    // A count of items that each take at least one byte.
    bool ItemCount(std::size_t& out)
    {
        std::uint64_t count = 0;
        if (!Count(count)) return false;
        if (count > Remaining()) return Fail("count beyond the data");
        out = static_cast<std::size_t>(count);
        return true;
    }

    bool Integer(std::int64_t& out)
    {
        std::uint64_t raw = 0;
        if (!Count(raw)) return false;
        out = UnZigZag(raw);
        return true;
    }

    bool Bool(bool& out)
    {
        std::uint8_t byte = 0;
        if (!Byte(byte)) return false;
        if (byte > 1) return Fail("bad flag");
        out = byte == 1;
        return true;
    }

    template <typename Bits> bool Fixed(Bits& out)
    {
        if (Remaining() < sizeof(Bits)) return Fail("cut short");
        out = 0;
        for (std::size_t i = 0; i < sizeof(Bits); ++i)
            out |= static_cast<Bits>(m_in[m_pos + i]) << (8 * i);
        m_pos += sizeof(Bits);
        return true;
    }

    bool String(std::string& out)
    {
        std::size_t length = 0;
        if (!ItemCount(length)) return false;
        out.assign(reinterpret_cast<const char*>(m_in.data() + m_pos), length);
        m_pos += length;
        return true;
    }

    bool OptionalString(std::optional<std::string>& out)
    {
        std::uint8_t tag = 0;
        if (!Byte(tag)) return false;
        if (tag == TAG_NULL)
        {
            out.reset();
            return true;
        }
        if (tag != TAG_STRING) return Fail("expected a string");
        std::string text;
        if (!String(text)) return false;
        out = std::move(text);
        return true;
    }

    bool Value(Variant& out, int depth)
    {
        if (depth > MAX_DEPTH) return Fail("nested too deeply");
        std::uint8_t tag = 0;
        if (!Byte(tag)) return false;
        switch (tag)
        {
        case TAG_NULL:
            out = Variant();
            return true;
        case TAG_FALSE:
        case TAG_TRUE:
            out = Variant(tag == TAG_TRUE);
            return true;
        case TAG_INT32:
        {
            std::int64_t value = 0;
            if (!Integer(value)) return false;
            if (value < INT32_MIN || value > INT32_MAX) return Fail("bad int32");
            out = Variant(static_cast<std::int32_t>(value));
            return true;
        }
        case TAG_INT64:
        {
            std::int64_t value = 0;
            if (!Integer(value)) return false;
            out = Variant(value);
            return true;
        }
        case TAG_FLOAT:
        {
            std::uint32_t bits = 0;
            if (!Fixed(bits)) return false;
            out = Variant(std::bit_cast<float>(bits));
            return true;
        }
        case TAG_DOUBLE:
        {
            std::uint64_t bits = 0;
            if (!Fixed(bits)) return false;
            out = Variant(std::bit_cast<double>(bits));
            return true;
        }
        case TAG_STRING:
        {
            std::string text;
            if (!String(text)) return false;
            out = Variant(std::move(text));
            return true;
        }
        case TAG_LIST:
        {
            std::size_t count = 0;
            if (!ItemCount(count)) return false;
            Variant::List list(count);
            for (Variant& element : list)
                if (!Value(element, depth + 1)) return false;
            out = Variant(std::move(list));
            return true;
        }
        case TAG_TABLE:
        {
            VariantTable table;
            if (!Table(table, depth)) return false;
            out = Variant(std::move(table));
            return true;
        }
        default:
            return Fail("unknown value tag");
        }
    }

    bool Table(VariantTable& out, int depth)
    {
        std::size_t count = 0;
        if (!ItemCount(count)) return false;
        std::vector<VariantTable::Entry> entries(count);
        for (auto& [key, value] : entries)
            if (!String(key) || !Value(value, depth + 1)) return false;
        out = VariantTable(std::move(entries));
        return true;
    }

    bool Strings(std::vector<std::string>& out)
    {
        std::size_t count = 0;
        if (!ItemCount(count)) return false;
        out.resize(count);
        for (std::string& item : out)
            if (!String(item)) return false;
        return true;
    }

private:
    std::span<const std::uint8_t> m_in;
    std::size_t m_pos = 0;
};

VariantTable CacheBinaryFormat::DocumentTable(ServerObjectDocument& document)
{
    VariantTable table = document.GenerateHashTable(false);
    NullAbsentNested(table, document.GetMappings());
    return table;
}

std::vector<std::uint8_t> CacheBinaryFormat::Serialize(const ServerCache::CacheSerializer& serializer)
{
    std::vector<std::uint8_t> out;
    out.reserve(64 * 1024);
    Writer writer(out);
    out.insert(out.end(), std::begin(MAGIC), std::end(MAGIC));
    writer.Byte(FORMAT_VERSION);

    writer.Count(serializer.cacheObjects.Size());
    for (const auto& [id, document] : serializer.cacheObjects)
    {
        writer.String(id);
        writer.String(document ? ServerObjectFactory::GetObjectType(typeid(*document)).value_or("") : "");
        writer.Bool(document && document->isTempObject);
        writer.Table(document ? DocumentTable(*document) : VariantTable(), 0);
    }

    std::size_t handlers = 0;
    for (const auto& entry : serializer.cacheRequests)
        handlers += entry.second ? 1 : 0;
    writer.Count(handlers);
    for (const auto& [key, handler] : serializer.cacheRequests)
    {
        if (!handler) continue;
        writer.String(key);
        writer.Integer(handler->m_creationTime);
        writer.OptionalString(handler->m_creationKey);
        writer.Count(handler->m_order.size());
        for (const std::optional<std::string>& id : handler->m_order)
            writer.OptionalString(id);
        writer.Strings(handler->m_serializableHitObjectIDs.value_or(std::vector<std::string>()));
        writer.Strings(handler->m_serializableHelperObjectIDs.value_or(std::vector<std::string>()));
    }

    writer.Count(serializer.localCache.Size());
    for (const auto& [key, request] : serializer.localCache)
    {
        writer.String(key);
        writer.OptionalString(request.method);
        writer.OptionalString(request.endpoint);
        writer.OptionalString(request.uriObject);
        writer.OptionalString(request.action);
        writer.OptionalString(request.requestHash);
        writer.OptionalString(request.urlOverride);
        writer.Integer(request.utcOffset);
        writer.Table(request.requestData.args, 0);
        writer.Integer(request.requestData.time);
        writer.OptionalString(request.requestData.uri);
        writer.OptionalString(request.requestData.argsString);
        writer.Bool(request.saveRequestOnExit);
        writer.Bool(request.forceDoRequest);
    }
    return out;
}

std::optional<ServerCache::CacheSerializer>
CacheBinaryFormat::Deserialize(std::span<const std::uint8_t> content, ServerCache& cache, std::string* error)
{
    Reader reader(content);
    ServerCache::CacheSerializer serializer;
    auto failed = [&]() -> std::optional<ServerCache::CacheSerializer>
    {
        if (error) *error = reader.error ? reader.error : "unreadable";
        return std::nullopt;
    };

    std::uint8_t version = 0;
    if (!reader.Expect(MAGIC) || !reader.Byte(version)) return failed();
    if (version != FORMAT_VERSION)
    {
        reader.Fail("unknown format version");
        return failed();
    }

    std::size_t count = 0;
    if (!reader.ItemCount(count)) return failed();
    for (std::size_t i = 0; i < count; ++i)
    {
        std::string id;
        std::string type;
        bool temporary = false;
        VariantTable table;
        if (!reader.String(id) || !reader.String(type) || !reader.Bool(temporary) || !reader.Table(table, 0))
            return failed();
        std::unique_ptr<ServerObjectDocument> made = ServerObjectFactory::CreateInstance(type);
        if (!made) continue;
        made->ParseResponseInternal(table, true);
        made->isTempObject = temporary;
        serializer.cacheObjects.Set(std::move(id), std::shared_ptr<ServerObjectDocument>(std::move(made)));
    }

    if (!reader.ItemCount(count)) return failed();
    for (std::size_t i = 0; i < count; ++i)
    {
        std::string key;
        auto handler = std::make_shared<ResponseObjectHandler>(cache);
        std::size_t orderCount = 0;
        if (!reader.String(key) || !reader.Integer(handler->m_creationTime) ||
            !reader.OptionalString(handler->m_creationKey) || !reader.ItemCount(orderCount))
            return failed();
        handler->m_order.resize(orderCount);
        for (std::optional<std::string>& id : handler->m_order)
            if (!reader.OptionalString(id)) return failed();
        std::vector<std::string> hits;
        std::vector<std::string> helpers;
        if (!reader.Strings(hits) || !reader.Strings(helpers)) return failed();
        handler->m_serializableHitObjectIDs = std::move(hits);
        handler->m_serializableHelperObjectIDs = std::move(helpers);
        serializer.cacheRequests.Set(std::move(key), std::move(handler));
    }

    if (!reader.ItemCount(count)) return failed();
    for (std::size_t i = 0; i < count; ++i)
    {
        std::string key;
        SavedRequest request;
        if (!reader.String(key) || !reader.OptionalString(request.method) ||
            !reader.OptionalString(request.endpoint) || !reader.OptionalString(request.uriObject) ||
            !reader.OptionalString(request.action) || !reader.OptionalString(request.requestHash) ||
            !reader.OptionalString(request.urlOverride) || !reader.Integer(request.utcOffset) ||
            !reader.Table(request.requestData.args, 0) || !reader.Integer(request.requestData.time) ||
            !reader.OptionalString(request.requestData.uri) ||
            !reader.OptionalString(request.requestData.argsString) ||
            !reader.Bool(request.saveRequestOnExit) || !reader.Bool(request.forceDoRequest))
            return failed();
        serializer.localCache.Set(std::move(key), std::move(request));
    }
    return serializer;
}

} // namespace VTServer
