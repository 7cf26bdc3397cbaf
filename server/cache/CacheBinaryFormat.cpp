/*
 * Turns a cache snapshot into one flat byte stream and back. The Writer fills a buffer owned by
 * the caller, the Reader walks a bounded span, and both share the value tags and the zigzag and
 * varint coding. Serialize and Deserialize go through objects, answers and requests in the same
 * order, and the parts of an entry are told apart by position alone, so a change to one must be
 * mirrored in the other. Nesting beyond the limit makes the Writer throw, while the Reader hands
 * false up the chain and keeps the first reason.
 */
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

// The numbers are stored in the files, so an existing one must keep its meaning. Booleans carry
// their value in the tag and have no payload. TAG_NULL and TAG_STRING also mark absent and present
// optional strings.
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

// Folds the sign into the lowest bit so that small negative numbers stay short as varints: 0, -1,
// 1, -2 become 0, 1, 2, 3. For -2 the left shift gives -4, the right shift gives all ones, and
// their XOR is 3.
std::uint64_t ZigZag(std::int64_t value) noexcept
{
    return (static_cast<std::uint64_t>(value) << 1) ^ static_cast<std::uint64_t>(value >> 63);
}

// Undoes ZigZag: the low bit picks a mask of all zeros or all ones. For 3 that is 1 XOR -1, which
// is -2.
std::int64_t UnZigZag(std::uint64_t value) noexcept
{
    return static_cast<std::int64_t>(value >> 1) ^ -static_cast<std::int64_t>(value & 1);
}

} // namespace

// Stores through raw pointers into a vector sized ahead of the data, so the vector's size is not
// the written length until Finish cuts it. Growing may move the storage, so no pointer into the
// buffer may be kept across calls.
class CacheBinaryFormat::Writer
{
public:
    explicit Writer(std::vector<std::uint8_t>& out, std::size_t sizeHint) : m_out(out)
    {
        // Serialize passes the vector's capacity as the hint; resizing up to that does not
        // reallocate, so a buffer kept between writes is used at its full room.
        m_out.resize(std::max<std::size_t>(sizeHint, 4096));
        m_begin = m_out.data();
        m_pos = m_begin;
        m_end = m_begin + m_out.size();
    }

    // Cuts the buffer to what was written.
    void Finish() { m_out.resize(static_cast<std::size_t>(m_pos - m_begin)); }

    void Byte(std::uint8_t value)
    {
        Room(1);
        *m_pos++ = value;
    }

    void Bytes(const void* data, std::size_t size)
    {
        Room(size);
        std::memcpy(m_pos, data, size);
        m_pos += size;
    }

    void Count(std::uint64_t value)
    {
        // A 64-bit value takes at most ten bytes at seven bits each, so one check covers the whole
        // loop.
        Room(10);
        // Low seven bits go first, with the top bit set while more follow: 300 is stored as AC 02.
        while (value >= 0x80)
        {
            *m_pos++ = static_cast<std::uint8_t>(value | 0x80);
            value >>= 7;
        }
        *m_pos++ = static_cast<std::uint8_t>(value);
    }

    void Integer(std::int64_t value) { Count(ZigZag(value)); }
    void Bool(bool value) { Byte(value ? 1 : 0); }

    // Shifts out the lowest byte first, so the stored order does not depend on the machine: 1.0f,
    // with the bits 3F800000, becomes 00 00 80 3F.
    template <typename Bits> void Fixed(Bits bits)
    {
        Room(sizeof(Bits));
        for (std::size_t i = 0; i < sizeof(Bits); ++i)
            *m_pos++ = static_cast<std::uint8_t>(bits >> (8 * i));
    }

    void String(std::string_view text)
    {
        Count(text.size());
        Bytes(text.data(), text.size());
    }

    // The leading tag keeps an absent string apart from an empty one: absent is the single byte 0,
    // empty is 7 followed by the length 0.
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

    // Writes a tag and then its payload, recursing into lists and tables. Int32 and Int64 share
    // the varint form but keep separate tags, so that a value reads back with the type it had.
    void Value(const Variant& value, int depth)
    {
        // Reader::Value applies the same limit, so a value accepted here is not refused for its
        // depth later. It also bounds the recursion.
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

    // Writes no tag itself. Documents and request arguments are stored in this bare form, since a
    // table is certain there, and Deserialize reads them with Reader::Table to match.
    void Table(const VariantTable& table, int depth)
    {
        Count(table.Size());
        for (const auto& [key, element] : table)
        {
            String(key);
            Value(element, depth + 1);
        }
    }

    // A document's full table form, written straight from its typed fields without building
    // any of its table.
    void Document(ServerObjectDocument& document)
    {
        document.Populate();
        const std::vector<MapObject>& entries = document.GetMappings().Entries();
        // The count is fixed before the fields are written, so WriteTo must yield exactly one
        // value per entry, even for a field that holds nothing.
        Count(entries.size());
        TypedFields fields(*this);
        for (const MapObject& entry : entries)
        {
            String(entry.key);
            entry.field->WriteTo(document, fields);
        }
    }

    void Strings(const std::vector<std::string>& items)
    {
        Count(items.size());
        for (const std::string& item : items)
            String(item);
    }

private:
    // The tagged values of a document's fields. GenerateHashTable writes an absent nested object
    // as {}, while a present one writes every key of its class; such an absent one is stored as
    // null, so that the object reads back absent.
    class TypedFields final : public FieldWriter
    {
    public:
        explicit TypedFields(Writer& writer) : m_writer(writer) {}

        void Null() override { m_writer.Byte(TAG_NULL); }
        void Bool(bool value) override { m_writer.Byte(value ? TAG_TRUE : TAG_FALSE); }
        void Int32(std::int32_t value) override
        {
            m_writer.Byte(TAG_INT32);
            m_writer.Integer(value);
        }
        void Int64(std::int64_t value) override
        {
            m_writer.Byte(TAG_INT64);
            m_writer.Integer(value);
        }
        void Float(float value) override
        {
            m_writer.Byte(TAG_FLOAT);
            m_writer.Fixed(std::bit_cast<std::uint32_t>(value));
        }
        void String(std::string_view value) override
        {
            m_writer.Byte(TAG_STRING);
            m_writer.String(value);
        }
        // A ready value sits one level below the open containers, so it continues their depth
        // instead of starting again at 0.
        void Value(const Variant& value) override { m_writer.Value(value, m_depth + 1); }
        void Table(const VariantTable& table) override
        {
            m_writer.Byte(TAG_TABLE);
            m_writer.Table(table, m_depth + 1);
        }
        // Writes only the header. Exactly count elements must follow and then End, because the
        // stream has no end mark.
        void BeginList(std::size_t count) override
        {
            m_writer.Byte(TAG_LIST);
            m_writer.Count(count);
            ++m_depth;
        }
        void BeginTable(std::size_t count) override
        {
            // The Reader visits this table at depth m_depth + 1, so with 512 containers open
            // another one is refused here rather than when the file is read.
            if (m_depth + 1 > MAX_DEPTH) throw std::length_error("cache value nested too deeply");
            m_writer.Byte(TAG_TABLE);
            m_writer.Count(count);
            ++m_depth;
        }
        void Key(std::string_view key) override { m_writer.String(key); }
        // Writes nothing, as containers are closed by their count. Each Begin call needs its End,
        // or the depth of later values is wrong.
        void End() override { --m_depth; }
        void AbsentObject(std::size_t classKeys) override
        {
            if (classKeys > 0)
            {
                m_writer.Byte(TAG_NULL);
                return;
            }
            // A class without keys looks the same present or absent, so the plain empty table is
            // kept.
            m_writer.Byte(TAG_TABLE);
            m_writer.Count(0);
        }

    private:
        Writer& m_writer;
        // Containers begun and not yet ended. It starts at 0 for each document, as Deserialize
        // reads a document's table at depth 0.
        int m_depth = 0;
    };

    // Makes sure that size bytes fit at m_pos. Doubling keeps repeated copying rare, and a single
    // large item gets what it needs: with a buffer of 4096, 4000 used and 10000 asked for, it
    // grows to 14000, not 8192. The pointers are rebuilt from the offset because resize may have
    // moved the storage.
    void Room(std::size_t size)
    {
        if (static_cast<std::size_t>(m_end - m_pos) >= size) return;
        const std::size_t used = static_cast<std::size_t>(m_pos - m_begin);
        m_out.resize(std::max(m_out.size() * 2, used + size));
        m_begin = m_out.data();
        m_pos = m_begin + used;
        m_end = m_begin + m_out.size();
    }

    std::vector<std::uint8_t>& m_out;
    // From m_begin to m_pos is written, from m_pos to m_end is free; Room must reset the three
    // together.
    std::uint8_t* m_begin;
    std::uint8_t* m_pos;
    std::uint8_t* m_end;
};

// Reads from a span it does not own, which must outlive it. Lengths are checked before bytes are
// touched. After a false result the position and the output arguments may be partly advanced, so a
// caller must stop there.
class CacheBinaryFormat::Reader
{
public:
    explicit Reader(std::span<const std::uint8_t> in) : m_in(in) {}

    // Null until the first failure, then a string literal that needs no freeing.
    const char* error = nullptr;

    // Keeps only the first reason, so a later one cannot hide the cause nearest to the bytes. The
    // constant false lets a caller return the call itself.
    bool Fail(const char* reason)
    {
        if (!error) error = reason;
        return false;
    }

    // Cannot wrap, since m_pos moves only after a check that the bytes are there.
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

    // Gathers seven bits per byte until one has its top bit clear: AC 02 gives 2C + (2 << 7) =
    // 300. The shift runs from 0 to 63, so a tenth byte that still claims a successor is refused.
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

    // Room reserved for a claimed count: each item takes at least one byte, but an item in memory
    // takes far more than its byte, and nested claims add up; the rest grows with what is read.
    static std::size_t Reservation(std::size_t count) noexcept { return std::min<std::size_t>(count, 1024); }

    // A count of items that each take at least one byte.
    bool ItemCount(std::size_t& out)
    {
        std::uint64_t count = 0;
        if (!Count(count)) return false;
        // Refuses an impossible count before a loop or a reservation relies on it. The comparison
        // is done in 64 bits, ahead of the cast to size_t.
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

    // A character takes one byte, so ItemCount doubles as the length check that keeps the copy
    // inside the span. The text's encoding is not checked.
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
        // Other tags are refused, and out is replaced only after the text has been read whole.
        if (tag != TAG_STRING) return Fail("expected a string");
        std::string text;
        if (!String(text)) return false;
        out = std::move(text);
        return true;
    }

    bool Value(Variant& out, int depth)
    {
        // Tested before the tag is read, so data made of nothing but nested list headers cannot
        // drive the recursion past the limit.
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
            // An int32 travels as a 64-bit varint, so its range is tested before narrowing:
            // 2147483648 under this tag is refused, not wrapped to a negative number.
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
            Variant::List list;
            list.reserve(Reservation(count));
            // Each new element starts out in the list and is filled in place by the nested call.
            // out receives the list only when it is complete.
            for (std::size_t i = 0; i < count; ++i)
                if (!Value(list.emplace_back(), depth + 1)) return false;
            out = Variant(std::move(list));
            return true;
        }
        case TAG_TABLE:
        {
            VariantTable table;
            // Table adds the level for its elements itself, so depth is passed on unchanged, as in
            // Writer::Value.
            if (!Table(table, depth)) return false;
            out = Variant(std::move(table));
            return true;
        }
        default:
            return Fail("unknown value tag");
        }
    }

    // Collects the pairs in stored order and builds the table from them at once, so out is
    // untouched on failure. Repeated keys are not looked for here.
    bool Table(VariantTable& out, int depth)
    {
        std::size_t count = 0;
        if (!ItemCount(count)) return false;
        std::vector<VariantTable::Entry> entries;
        entries.reserve(Reservation(count));
        for (std::size_t i = 0; i < count; ++i)
        {
            auto& [key, value] = entries.emplace_back();
            if (!String(key) || !Value(value, depth + 1)) return false;
        }
        out = VariantTable(std::move(entries));
        return true;
    }

    // Fills out directly, so on failure it holds the strings read so far.
    bool Strings(std::vector<std::string>& out)
    {
        std::size_t count = 0;
        if (!ItemCount(count)) return false;
        out.clear();
        out.reserve(Reservation(count));
        for (std::size_t i = 0; i < count; ++i)
            if (!String(out.emplace_back())) return false;
        return true;
    }

private:
    std::span<const std::uint8_t> m_in;
    std::size_t m_pos = 0;
};

// Writes the three sections in the order Deserialize expects. If a value is nested too deeply the
// exception passes through before Finish, and out then holds unfinished bytes that must not be
// stored.
void CacheBinaryFormat::Serialize(const ServerCache::CacheSerializer& serializer,
                                  std::vector<std::uint8_t>& out)
{
    Writer writer(out, out.capacity());
    writer.Bytes(MAGIC, sizeof MAGIC);
    writer.Byte(FORMAT_VERSION);

    writer.Count(serializer.cacheObjects.Size());
    for (const auto& [id, document] : serializer.cacheObjects)
    {
        writer.String(id);
        const ServerObjectDocument* held = document.get();
        // An object of an unregistered type is written with an empty type name instead of being
        // dropped, since the entry count is already out.
        writer.String(held ? ServerObjectFactory::GetObjectType(typeid(*held)).value_or("") : "");
        writer.Bool(document && document->isTempObject);
        // A null document still writes a bare empty table, so that its entry has the same shape as
        // the others.
        if (document)
            writer.Document(*document);
        else
            writer.Table(VariantTable(), 0);
    }

    // Null handlers are skipped below, so they are left out of the count first. With three
    // entries, one of them null, the count must be 2, or the reader would take the start of the
    // requests for a third answer.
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
        // Absent ids are written too, so the ids after them keep their positions.
        for (const std::optional<std::string>& id : handler->m_order)
            writer.OptionalString(id);
        // An unset list is written as an empty one; the difference between the two is not stored.
        writer.Strings(handler->m_serializableHitObjectIDs.value_or(std::vector<std::string>()));
        writer.Strings(handler->m_serializableHelperObjectIDs.value_or(std::vector<std::string>()));
    }

    writer.Count(serializer.localCache.Size());
    for (const auto& [key, request] : serializer.localCache)
    {
        writer.String(key);
        writer.String(request.method);
        writer.String(request.endpoint);
        writer.String(request.uriObject);
        writer.String(request.action);
        writer.String(request.requestHash);
        writer.String(request.urlOverride);
        writer.Integer(request.utcOffset);
        writer.Table(request.requestData.args, 0);
        writer.Integer(request.requestData.time);
        writer.String(request.requestData.uri);
        writer.OptionalString(request.requestData.argsString);
        writer.Bool(request.saveRequestOnExit);
        writer.Bool(request.forceDoRequest);
    }
    // Without this the unused tail of the enlarged buffer would stay in out.
    writer.Finish();
}

// Rebuilds the snapshot all or nothing: at the first fault the entries read so far are dropped
// with the local serializer and no value is returned. An object whose type cannot be made is not a
// fault and is passed over.
std::optional<ServerCache::CacheSerializer>
CacheBinaryFormat::Deserialize(std::span<const std::uint8_t> content, ServerCache& cache, std::string* error)
{
    Reader reader(content);
    ServerCache::CacheSerializer serializer;
    // Takes the reason from the reader at the time of the call, so reader.Fail must come before
    // it. The caller may pass no error string.
    auto failed = [&]() -> std::optional<ServerCache::CacheSerializer>
    {
        if (error) *error = reader.error ? reader.error : "unreadable";
        return std::nullopt;
    };

    std::uint8_t version = 0;
    if (!reader.Expect(MAGIC) || !reader.Byte(version)) return failed();
    // Only an exact match is read, so raising FORMAT_VERSION makes files of the earlier version
    // unreadable here.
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
        // The || chain fixes the order of the reads and stops at the first failure; swapping two
        // of them would give each the other's bytes.
        if (!reader.String(id) || !reader.String(type) || !reader.Bool(temporary) || !reader.Table(table, 0))
            return failed();
        std::unique_ptr<ServerObjectDocument> made = ServerObjectFactory::CreateInstance(type);
        // The entry has been read to its end by now, so skipping it leaves the reader at the next
        // one.
        if (!made) continue;
        made->ParseResponseInternal(table, true);
        // Set after the parse, so the stored flag is the one that stays.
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
        handler->m_order.reserve(Reader::Reservation(orderCount));
        // Each slot starts absent and is filled only if an id was stored, which keeps gaps in
        // place.
        for (std::size_t n = 0; n < orderCount; ++n)
            if (!reader.OptionalString(handler->m_order.emplace_back())) return failed();
        std::vector<std::string> hits;
        std::vector<std::string> helpers;
        if (!reader.Strings(hits) || !reader.Strings(helpers)) return failed();
        // Both lists are set from here on, even when nothing was stored in them.
        handler->m_serializableHitObjectIDs = std::move(hits);
        handler->m_serializableHelperObjectIDs = std::move(helpers);
        serializer.cacheRequests.Set(std::move(key), std::move(handler));
    }

    if (!reader.ItemCount(count)) return failed();
    for (std::size_t i = 0; i < count; ++i)
    {
        std::string key;
        Server::Request request;
        // Follows the write order of Serialize field by field. The stored time replaces the one
        // RequestData took at construction, so the request keeps its original stamp.
        if (!reader.String(key) || !reader.String(request.method) || !reader.String(request.endpoint) ||
            !reader.String(request.uriObject) || !reader.String(request.action) ||
            !reader.String(request.requestHash) || !reader.String(request.urlOverride) ||
            !reader.Integer(request.utcOffset) || !reader.Table(request.requestData.args, 0) ||
            !reader.Integer(request.requestData.time) || !reader.String(request.requestData.uri) ||
            !reader.OptionalString(request.requestData.argsString) ||
            !reader.Bool(request.saveRequestOnExit) || !reader.Bool(request.forceDoRequest))
            return failed();
        serializer.localCache.Set(std::move(key), std::move(request));
    }
    return serializer;
}

} // namespace VTServer
