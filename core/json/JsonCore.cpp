#include "core/json/JsonCore.h"

#include "core/text/TextEncoding.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <new>
#include <vector>

#include <locale.h>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace VTCore::JsonCore
{

namespace
{

// Character classes of the reader, one table lookup per character.
enum CharClass : std::uint8_t
{
    OTHER = 0,
    WHITESPACE = 1, // exactly space, tab, line feed and carriage return
    DIGIT = 2,
    NUMBER_MARK = 4, // "+", "-": part of a number's text
    FLOAT_MARK = 8,  // ".", "e", "E": part of a number's text, and make it a float
};

constexpr std::array<std::uint8_t, 256> MakeCharClasses()
{
    std::array<std::uint8_t, 256> classes{};
    for (unsigned char c : {' ', '\t', '\n', '\r'})
        classes[c] = WHITESPACE;
    for (unsigned char c = '0'; c <= '9'; ++c)
        classes[c] = DIGIT;
    classes['+'] = NUMBER_MARK;
    classes['-'] = NUMBER_MARK;
    for (unsigned char c : {'.', 'e', 'E'})
        classes[c] = FLOAT_MARK;
    return classes;
}

constexpr std::array<std::uint8_t, 256> CHAR_CLASSES = MakeCharClasses();

std::uint8_t ClassOf(char c)
{
    return CHAR_CLASSES[static_cast<unsigned char>(c)];
}

bool IsWhitespace(char c)
{
    return ClassOf(c) == WHITESPACE;
}

bool IsNumberChar(char c)
{
    return (ClassOf(c) & (DIGIT | NUMBER_MARK | FLOAT_MARK)) != 0;
}

int HexValue(char c)
{
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

constexpr std::uint64_t ONES = 0x0101010101010101ull;
constexpr std::uint64_t HIGHS = 0x8080808080808080ull;

[[gnu::always_inline]] inline std::uint64_t Load8(const char* p)
{
    std::uint64_t word;
    std::memcpy(&word, p, sizeof word);
    return word;
}

// Nonzero when some byte of word equals byte.
[[gnu::always_inline]] inline std::uint64_t HasByte(std::uint64_t word, unsigned char byte)
{
    const std::uint64_t x = word ^ (ONES * byte);
    return (x - ONES) & ~x & HIGHS;
}

locale_t CLocale()
{
    static const locale_t locale = ::newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    return locale;
}

bool IsAsciiDigit(char c)
{
    return c >= '0' && c <= '9';
}

// A decimal number in the invariant form: one optional sign, leading or trailing; digits with
// at most one "."; an optional exponent marker with an optional sign and at least one digit.
// On success `normalized` holds the text with its sign in front and no "+".
bool NormalizeDecimal(std::string_view text, std::string& normalized, char& exponentMarker)
{
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-'))
    {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    else if (!text.empty() && (text.back() == '+' || text.back() == '-'))
    {
        negative = text.back() == '-';
        text.remove_suffix(1);
    }
    std::size_t i = 0;
    std::size_t mantissaDigits = 0;
    while (i < text.size() && IsAsciiDigit(text[i]))
        ++i, ++mantissaDigits;
    if (i < text.size() && text[i] == '.')
    {
        ++i;
        while (i < text.size() && IsAsciiDigit(text[i]))
            ++i, ++mantissaDigits;
    }
    if (mantissaDigits == 0) return false;
    exponentMarker = 0;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E'))
    {
        exponentMarker = text[i];
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
        std::size_t exponentDigits = 0;
        while (i < text.size() && IsAsciiDigit(text[i]))
            ++i, ++exponentDigits;
        if (exponentDigits == 0) return false;
    }
    if (i != text.size()) return false;
    normalized.clear();
    if (negative) normalized += '-';
    normalized.append(text);
    return true;
}

// The value of a normalized decimal as a double; no value beyond the double range.
std::optional<double> ToDouble(const std::string& normalized)
{
    char* end = nullptr;
    const double value = ::strtod_l(normalized.c_str(), &end, CLocale());
    if (end != normalized.c_str() + normalized.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

// Digits with an optional leading "-".
template <typename Int> bool ParseWhole(std::string_view text, Int& value)
{
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    return ec == std::errc() && ptr == end;
}

// NumberTyping::BySpelling for a whole number text; a text that does not parse fails with the
// 32-bit integer 0, and digits beyond the 64-bit range read as a double.
Variant ReadBySpelling(std::string_view text, bool& success)
{
    const auto fail = [&success]
    {
        success = false;
        return Variant(0);
    };
    const bool hasPoint = text.find('.') != std::string_view::npos;
    const bool hasLowerExponent = text.find('e') != std::string_view::npos;
    const bool hasUpperExponent = text.find('E') != std::string_view::npos;
    if (hasPoint && !hasLowerExponent && !hasUpperExponent && text.find('+') == std::string_view::npos &&
        text.find('-', 1) == std::string_view::npos)
    {
        // The common decimal: a float straight from the text, as the full path below gives it.
        float value = 0.0f;
        const char* end = text.data() + text.size();
        const auto [ptr, ec] = std::from_chars(text.data(), end, value);
        if (ec == std::errc() && ptr == end) return Variant(value);
    }
    if (hasPoint || hasLowerExponent || hasUpperExponent)
    {
        std::string normalized;
        char exponentMarker = 0;
        if (!NormalizeDecimal(text, normalized, exponentMarker)) return fail();
        const std::optional<double> wide = ToDouble(normalized);
        if (!wide) return fail();
        if (exponentMarker == 'E')
        {
            // The writer's exponent form: a whole value reads back as the integer it was written
            // from.
            constexpr double limit = 9223372036854775808.0; // 2^63
            if (*wide == std::trunc(*wide) && *wide < limit && *wide >= -limit)
            {
                const auto whole = static_cast<std::int64_t>(*wide);
                if (whole <= std::numeric_limits<std::int32_t>::max() &&
                    whole >= -std::numeric_limits<std::int32_t>::max())
                    return Variant(static_cast<std::int32_t>(whole));
                return Variant(whole);
            }
            return Variant(*wide);
        }
        if (std::fabs(*wide) > std::numeric_limits<float>::max()) return Variant(*wide);
        // Read straight to float so that the rounding is correct for 32 bits.
        float narrow = 0.0f;
        const char* end = normalized.data() + normalized.size();
        const auto [ptr, ec] = std::from_chars(normalized.data(), end, narrow);
        if (ec == std::errc() && ptr == end) return Variant(narrow);
        return Variant(static_cast<float>(*wide)); // underflow: zero or a subnormal
    }

    if (text.size() <= 9)
    {
        std::int32_t value = 0;
        if (!ParseWhole(text, value)) return fail();
        return Variant(value);
    }
    std::int64_t value = 0;
    if (!ParseWhole(text, value))
    {
        // Whole digits beyond 64 bits are a number all the same: read as a double, so that only
        // a field it does not fit refuses it, not the whole text.
        const char* end = text.data() + text.size();
        const auto [ptr, ec] = std::from_chars(text.data(), end, value);
        if (ec != std::errc::result_out_of_range || ptr != end) return fail();
        const std::optional<double> wide = ToDouble(std::string(text));
        if (!wide) return fail();
        return Variant(*wide);
    }
    if (text.size() <= 11 && value <= std::numeric_limits<std::int32_t>::max() &&
        value >= -std::numeric_limits<std::int32_t>::max())
        return Variant(static_cast<std::int32_t>(value));
    return Variant(value);
}

// Single pass over the text with an index, one step per grammar element. Every value is built
// in the place it ends up in: a container parses its members and elements straight into its
// own storage, reserved at the size of the last container of its kind closed at the same depth
// (siblings tend to have the same shape), so a container is mostly allocated once and its
// members are never moved.
class Parser
{
public:
    Parser(std::string_view json, const Policy& policy)
        : m_json(json.data()), m_length(json.size()), m_policy(policy)
    {
    }

    // out holds null.
    bool Run(Variant& out)
    {
        ParseValue(out);
        return m_success;
    }

private:
    using Entry = Variant::Table::Entry;

    // Depths beyond the last share its size hint.
    static constexpr std::size_t HINT_DEPTHS = 32;

    void EatWhitespace()
    {
        while (m_index < m_length && IsWhitespace(m_json[m_index]))
            ++m_index;
    }

    bool Matches(std::string_view literal) const
    {
        return m_length - m_index >= literal.size() &&
               std::memcmp(m_json + m_index, literal.data(), literal.size()) == 0;
    }

    // Reads the next value into out, which holds null (nothing to destroy, so the value is
    // constructed over it); out stays null when the value fails (a string with a bad escape may
    // read as the empty string instead). Dispatches on the first character of the next token.
    // Literals need all their letters ("tru" is no value). NaN, Infinity and -Infinity are no
    // value whatever the writer may give: a number that is not finite never reaches a caller.
    void ParseValue(Variant& out)
    {
        EatWhitespace();
        if (m_index == m_length)
        {
            m_success = false;
            return;
        }
        switch (m_json[m_index])
        {
        case '"':
            ParseStringValue(out);
            return;
        case '{':
            ParseObject(out);
            return;
        case '[':
            ParseArray(out);
            return;
        case '-':
        case '0':
        case '1':
        case '2':
        case '3':
        case '4':
        case '5':
        case '6':
        case '7':
        case '8':
        case '9':
            ::new (&out) Variant(ParseNumber());
            return;
        case 'f':
            if (Matches("false"))
            {
                m_index += 5;
                ::new (&out) Variant(false);
                return;
            }
            break;
        case 't':
            if (Matches("true"))
            {
                m_index += 4;
                ::new (&out) Variant(true);
                return;
            }
            break;
        case 'n':
            if (Matches("null"))
            {
                m_index += 4;
                return;
            }
            break;
        default:
            break;
        }
        m_success = false;
    }

    void ParseStringValue(Variant& out)
    {
        ::new (&out) Variant(std::string());
        std::string& text = *out.TryGetString();
        const StringRead read = ParseString(text);
        if (read == StringRead::Done) return;
        m_success = false;
        if (read == StringRead::BadEscape && m_policy.badEscapeGivesEmptyString)
            text.clear();
        else
            out = Variant();
    }

    // Whether c, or the literal at the read position, starts a token of the lenient token reader:
    // only such a token may open a member name when memberNameAnyOpener is set.
    bool StartsToken(char c) const
    {
        switch (c)
        {
        case '{':
        case '[':
        case ']':
        case ':':
        case '"':
        case '-':
            return true;
        default:
            return (c >= '0' && c <= '9') || Matches("false") || Matches("true") || Matches("null");
        }
    }

    // Whether a closing container's storage holds room for more than twice its elements (a hint
    // from a larger sibling); such storage is given back.
    static bool Oversized(std::size_t size, std::size_t capacity) { return capacity / 2 > size; }

    std::uint32_t& Hint(std::array<std::uint32_t, HINT_DEPTHS>& hints) const
    {
        return hints[std::min(static_cast<std::size_t>(m_depth), HINT_DEPTHS - 1)];
    }

    // Commas are optional and may repeat, lead or trail. A member name is a string; with
    // memberNameAnyOpener its first character is skipped whatever token it starts. A failed
    // object leaves out null.
    void ParseObject(Variant& out)
    {
        if (++m_depth > m_policy.maxDepth)
        {
            m_success = false;
            return;
        }
        ++m_index; // {
        std::uint32_t& hint = Hint(m_objectHints);
        std::vector<Entry> entries;
        entries.reserve(hint);
        for (;;)
        {
            EatWhitespace();
            if (m_index == m_length) break;
            const char c = m_json[m_index];
            if (c == ',')
            {
                ++m_index;
                continue;
            }
            if (c == '}')
            {
                ++m_index;
                --m_depth;
                hint = static_cast<std::uint32_t>(entries.size());
                if (Oversized(entries.size(), entries.capacity())) entries.shrink_to_fit();
                ::new (&out) Variant(Variant::Table(std::move(entries)));
                return;
            }
            if (c != '"' && !(m_policy.memberNameAnyOpener && StartsToken(c))) break;
            // The entry stays in place while its value is read: nested containers fill storage
            // of their own.
            Entry& entry = entries.emplace_back();
            if (ParseString(entry.first) != StringRead::Done) break;
            EatWhitespace();
            if (m_index == m_length || m_json[m_index] != ':') break;
            ++m_index;
            ParseValue(entry.second);
            if (!m_success) return;
        }
        m_success = false;
    }

    void ParseArray(Variant& out)
    {
        if (++m_depth > m_policy.maxDepth)
        {
            m_success = false;
            return;
        }
        ++m_index; // [
        std::uint32_t& hint = Hint(m_arrayHints);
        Variant::List elements;
        elements.reserve(hint);
        for (;;)
        {
            EatWhitespace();
            if (m_index == m_length) break;
            const char c = m_json[m_index];
            if (c == ',')
            {
                ++m_index;
                continue;
            }
            if (c == ']')
            {
                ++m_index;
                --m_depth;
                hint = static_cast<std::uint32_t>(elements.size());
                if (Oversized(elements.size(), elements.capacity())) elements.shrink_to_fit();
                ::new (&out) Variant(std::move(elements));
                return;
            }
            ParseValue(elements.emplace_back());
            if (!m_success) return;
        }
        m_success = false;
    }

    bool ReadHex4(std::size_t at, std::uint32_t& value) const
    {
        if (m_length - at < 4) return false;
        value = 0;
        for (std::size_t i = 0; i < 4; ++i)
        {
            const int digit = HexValue(m_json[at + i]);
            if (digit < 0) return false;
            value = value * 16 + static_cast<std::uint32_t>(digit);
        }
        return true;
    }

    // Index of the first quote or backslash at or after from, or m_length.
    std::size_t FindSpecial(std::size_t from) const
    {
        std::size_t i = from;
#ifdef __SSE2__
        // Sixteen characters a step: most names and short texts end within the first.
        const __m128i quote = _mm_set1_epi8('"');
        const __m128i backslash = _mm_set1_epi8('\\');
        while (i + 16 <= m_length)
        {
            const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i*>(m_json + i));
            const int hits = _mm_movemask_epi8(
                _mm_or_si128(_mm_cmpeq_epi8(chunk, quote), _mm_cmpeq_epi8(chunk, backslash)));
            if (hits) return i + static_cast<std::size_t>(__builtin_ctz(static_cast<unsigned>(hits)));
            i += 16;
        }
#endif
        while (i + 8 <= m_length)
        {
            const std::uint64_t word = Load8(m_json + i);
            const std::uint64_t hits = HasByte(word, '"') | HasByte(word, '\\');
            if (hits) return i + static_cast<std::size_t>(__builtin_ctzll(hits) / 8);
            i += 8;
        }
        while (i < m_length && m_json[i] != '"' && m_json[i] != '\\')
            ++i;
        return i;
    }

    enum class StringRead
    {
        Done,
        Failed,    // cut short
        BadEscape, // a \u escape with bad digits or a broken surrogate pair
    };

    // At the opening quote (which is skipped whatever it is). Plain characters (control and
    // non-ASCII ones included) are taken as they are; the end of the text before the closing
    // quote fails.
    StringRead ParseString(std::string& out)
    {
        ++m_index;
        std::size_t special = FindSpecial(m_index);
        if (special < m_length && m_json[special] == '"')
        {
            out.assign(m_json + m_index, special - m_index);
            m_index = special + 1;
            return StringRead::Done;
        }
        out.clear();
        for (;;)
        {
            out.append(m_json + m_index, special - m_index);
            m_index = special;
            if (m_index == m_length) return StringRead::Failed;
            if (m_json[m_index++] == '"') return StringRead::Done;
            if (m_index == m_length) return StringRead::Failed;
            const StringRead escape = ParseEscape(out);
            if (escape != StringRead::Done) return escape;
            special = FindSpecial(m_index);
        }
    }

    // After a backslash. An unknown escape drops both characters.
    StringRead ParseEscape(std::string& out)
    {
        const char escaped = m_json[m_index++];
        switch (escaped)
        {
        case '"':
        case '\\':
        case '/':
            out += escaped;
            return StringRead::Done;
        case 'b':
            out += '\b';
            return StringRead::Done;
        case 'f':
            out += '\f';
            return StringRead::Done;
        case 'n':
            out += '\n';
            return StringRead::Done;
        case 'r':
            out += '\r';
            return StringRead::Done;
        case 't':
            out += '\t';
            return StringRead::Done;
        case 'u':
            break;
        default:
            return StringRead::Done;
        }
        if (m_length - m_index < 4) return StringRead::Failed;
        std::uint32_t codePoint = 0;
        if (!ReadHex4(m_index, codePoint)) return StringRead::BadEscape;
        m_index += 4;
        if (codePoint >= 0xD800 && codePoint <= 0xDBFF)
        {
            // A high surrogate must be followed by the escape of a low one; the lenient form takes
            // the next six characters as that escape without looking at its "\\u".
            std::uint32_t low = 0;
            const bool marked =
                m_policy.lenientSurrogateEscape ||
                (m_length - m_index >= 2 && m_json[m_index] == '\\' && m_json[m_index + 1] == 'u');
            if (m_length - m_index < 6 || !marked || !ReadHex4(m_index + 2, low) || low < 0xDC00 ||
                low > 0xDFFF)
                return StringRead::BadEscape;
            m_index += 6;
            codePoint = 0x10000 + ((codePoint - 0xD800) << 10) + (low - 0xDC00);
        }
        else if (codePoint >= 0xDC00 && codePoint <= 0xDFFF)
        {
            return StringRead::BadEscape; // a lone low surrogate is no character
        }
        TextEncoding::AppendUtf8(out, codePoint);
        return StringRead::Done;
    }

    // The number's text runs while its characters are among "0123456789+-.eE". Plain integers
    // are typed alike by both policies: up to 9 characters an Int32, from 12 an Int64, and with
    // 10 or 11 an Int32 when the magnitude fits (so -2147483648 is an Int64); the sign counts.
    // Other texts are typed by the policy's numbers.
    Variant ParseNumber()
    {
        // Fast path: a sign and up to 18 digits, read in the same pass that finds the end.
        const std::size_t start = m_index;
        std::size_t i = start;
        const bool negative = m_json[i] == '-';
        if (negative) ++i;
        const std::size_t digitsStart = i;
        std::uint64_t magnitude = 0;
        while (i < m_length && m_json[i] >= '0' && m_json[i] <= '9')
        {
            magnitude = magnitude * 10 + static_cast<unsigned>(m_json[i] - '0');
            ++i;
        }
        const std::size_t digitCount = i - digitsStart;
        if ((i == m_length || !IsNumberChar(m_json[i])) && digitCount > 0 && digitCount <= 18)
        {
            m_index = i;
            const std::size_t length = i - start;
            const std::int64_t value =
                negative ? -static_cast<std::int64_t>(magnitude) : static_cast<std::int64_t>(magnitude);
            if (length <= 9 || (length <= 11 && magnitude <= static_cast<std::uint64_t>(
                                                                 std::numeric_limits<std::int32_t>::max())))
                return Variant(static_cast<std::int32_t>(value));
            return Variant(value);
        }

        // The rest of the number's text, noting whether it holds a float mark.
        std::uint8_t seen = 0;
        std::size_t end = i;
        while (end < m_length)
        {
            const std::uint8_t kind = ClassOf(m_json[end]);
            if (!(kind & (DIGIT | NUMBER_MARK | FLOAT_MARK))) break;
            seen |= kind;
            ++end;
        }
        const char* first = m_json + start;
        const char* last = m_json + end;
        const std::size_t length = end - start;
        m_index = end;
        if (m_policy.numbers == NumberTyping::BySpelling)
            return ReadBySpelling(std::string_view(first, length), m_success);
        if (seen & FLOAT_MARK) return ParseFloat(first, last);
        if (length <= 9)
        {
            std::int32_t value = 0;
            if (!ParseInteger(first, last, value)) m_success = false;
            return Variant(value);
        }
        std::int64_t value = 0;
        if (!ParseInteger(first, last, value))
        {
            m_success = false;
            return length >= 12 ? Variant(value) : Variant(0);
        }
        if (length <= 11 && value <= std::numeric_limits<std::int32_t>::max() &&
            value >= -std::numeric_limits<std::int32_t>::max())
            return Variant(static_cast<std::int32_t>(value));
        return Variant(value);
    }

    template <typename Int> static bool ParseInteger(const char* first, const char* end, Int& value)
    {
        const auto [ptr, ec] = std::from_chars(first, end, value);
        if (ec == std::errc() && ptr == end) return true;
        value = 0;
        return false;
    }

    // Floats keep the documented 32-bit precision; a magnitude beyond the float range (only a
    // double can have written it) is kept as a double instead of turning into infinity or zero.
    Variant ParseFloat(const char* first, const char* end)
    {
        float value = 0.0f;
        const auto [ptr, ec] = std::from_chars(first, end, value);
        if (ec == std::errc() && ptr == end) return Variant(value);
        if (ec == std::errc::result_out_of_range)
        {
            double wide = 0.0;
            const auto [widePtr, wideEc] = std::from_chars(first, end, wide);
            if (wideEc == std::errc() && widePtr == end) return Variant(wide);
        }
        m_success = false;
        return Variant(0.0f);
    }

    const char* m_json;
    std::size_t m_length;
    const Policy& m_policy;
    std::size_t m_index = 0;
    bool m_success = true;
    int m_depth = 0;
    std::array<std::uint32_t, HINT_DEPTHS> m_objectHints{};
    std::array<std::uint32_t, HINT_DEPTHS> m_arrayHints{};
};

constexpr char HEX_DIGITS[] = "0123456789abcdef";

// Nonzero when some byte of word must be escaped: below 32, the quote, the backslash, 127 and up.
[[gnu::always_inline]] inline std::uint64_t NeedsEscape(std::uint64_t word)
{
    const std::uint64_t control = (word - ONES * 0x20) & ~word & HIGHS;
    return control | (word & HIGHS) | HasByte(word, '"') | HasByte(word, '\\') | HasByte(word, 0x7F);
}

// A growing text buffer written through a cursor; cheaper than appending to a string piecewise.
// It grows with realloc, which extends large blocks in place or remaps them instead of copying
// into fresh, zero-filled memory.
class Output
{
public:
    Output() { Allocate(BUILDER_CAPACITY); }
    Output(const Output&) = delete;
    Output& operator=(const Output&) = delete;
    ~Output() { std::free(m_start); }

    [[gnu::always_inline]] char* Reserve(std::size_t count)
    {
        if (static_cast<std::size_t>(m_end - m_cursor) < count) Grow(count);
        return m_cursor;
    }
    [[gnu::always_inline]] void Commit(std::size_t count) { m_cursor += count; }
    [[gnu::always_inline]] void Put(char c)
    {
        *Reserve(1) = c;
        ++m_cursor;
    }
    [[gnu::always_inline]] void Put(const char* text, std::size_t count)
    {
        std::memcpy(Reserve(count), text, count);
        m_cursor += count;
    }
    template <std::size_t N> [[gnu::always_inline]] void Put(const char (&literal)[N])
    {
        Put(literal, N - 1);
    }
    void PutRepeated(char c, std::size_t count)
    {
        std::memset(Reserve(count), c, count);
        m_cursor += count;
    }
    std::string Text() const { return std::string(m_start, static_cast<std::size_t>(m_cursor - m_start)); }

private:
    void Allocate(std::size_t capacity)
    {
        const std::size_t used = static_cast<std::size_t>(m_cursor - m_start);
        char* grown = static_cast<char*>(std::realloc(m_start, capacity));
        if (!grown) throw std::bad_alloc();
        m_start = grown;
        m_cursor = grown + used;
        m_end = grown + capacity;
    }
    [[gnu::noinline]] void Grow(std::size_t count)
    {
        const std::size_t capacity = static_cast<std::size_t>(m_end - m_start);
        const std::size_t used = static_cast<std::size_t>(m_cursor - m_start);
        Allocate(std::max(capacity * 2, used + count));
    }

    char* m_start = nullptr;
    char* m_cursor = nullptr;
    char* m_end = nullptr;
};

// Starts loading the storage a value points to, so that walking a tree of containers does not
// wait on each pointer in turn.
void Prefetch(const Variant& value)
{
    if (const Variant::Table* table = value.TryGetTable(); table && !table->Empty())
        __builtin_prefetch(&*table->begin());
    else if (const Variant::List* list = value.TryGetList(); list && !list->empty())
        __builtin_prefetch(list->data());
}

class Writer
{
public:
    Writer(Output& out, const Policy& policy) : m_out(out), m_policy(policy) {}

    bool SerializeValue(const Variant& value, bool isPretty, int prettyLevel)
    {
        switch (value.GetType())
        {
        case Variant::Type::Null:
            m_out.Put("null");
            return true;
        case Variant::Type::String:
            SerializeString(*value.TryGetString());
            return true;
        case Variant::Type::Table:
            return SerializeObject(*value.TryGetTable(), isPretty, prettyLevel);
        case Variant::Type::List:
            return SerializeArray(*value.TryGetList());
        case Variant::Type::Int32:
            SerializeInteger(value.AsInt());
            return true;
        case Variant::Type::Int64:
            SerializeInteger(value.AsLong());
            return true;
        case Variant::Type::Float:
            return SerializeFloat(value.AsFloat());
        case Variant::Type::Double:
            return SerializeNumber(value.AsDouble());
        case Variant::Type::Bool:
            if (value.AsBool())
                m_out.Put("true");
            else
                m_out.Put("false");
            return true;
        }
        return false;
    }

private:
    bool Enter() { return ++m_depth <= m_policy.maxDepth; }

    // Compact: members in the table's order joined by ", ", no space after ":". Pretty: keys
    // sorted, one member per line indented by 3 spaces per level, ": " after the key.
    bool SerializeObject(const Variant::Table& table, bool isPretty, int prettyLevel)
    {
        if (!Enter()) return false;
        if (!isPretty)
        {
            m_out.Put('{');
            bool first = true;
            for (const auto& [key, value] : table)
            {
                Prefetch(value);
                if (!first) m_out.Put(", ");
                first = false;
                SerializeString(key);
                m_out.Put(':');
                if (!SerializeValue(value, false, prettyLevel + 1)) return false;
            }
            m_out.Put('}');
        }
        else
        {
            std::vector<const Variant::Table::Entry*> members;
            members.reserve(table.Size());
            for (const auto& entry : table)
                members.push_back(&entry);
            std::sort(members.begin(), members.end(),
                      [](const auto* a, const auto* b) { return a->first < b->first; });
            m_out.Put("{\n");
            bool first = true;
            for (const auto* member : members)
            {
                if (!first) m_out.Put(",\n");
                first = false;
                m_out.PutRepeated(' ', static_cast<std::size_t>(prettyLevel + 1) * 3);
                SerializeString(member->first);
                m_out.Put(": ");
                if (!SerializeValue(member->second, true, prettyLevel + 1)) return false;
            }
            m_out.Put('\n');
            m_out.PutRepeated(' ', static_cast<std::size_t>(prettyLevel) * 3);
            m_out.Put('}');
        }
        --m_depth;
        return true;
    }

    // Never pretty, also inside a pretty object.
    bool SerializeArray(const Variant::List& list)
    {
        if (!Enter()) return false;
        m_out.Put('[');
        for (const Variant& element : list)
            Prefetch(element);
        bool first = true;
        for (const Variant& element : list)
        {
            if (!first) m_out.Put(", ");
            first = false;
            if (!SerializeValue(element, false, 0)) return false;
        }
        m_out.Put(']');
        --m_depth;
        return true;
    }

    void PutUnicodeEscape(std::uint32_t unit)
    {
        const char escape[] = {'\\',
                               'u',
                               HEX_DIGITS[(unit >> 12) & 0xF],
                               HEX_DIGITS[(unit >> 8) & 0xF],
                               HEX_DIGITS[(unit >> 4) & 0xF],
                               HEX_DIGITS[unit & 0xF]};
        m_out.Put(escape, 6);
    }

    // End of the run of bytes from `from` that need no escape, eight at a time; the last few
    // bytes of a text of 8 or more are checked with one overlapping load.
    static std::size_t PlainRun(std::string_view text, std::size_t from)
    {
        const std::size_t size = text.size();
        std::size_t i = from;
        while (i + 8 <= size)
        {
            const std::uint64_t hits = NeedsEscape(Load8(text.data() + i));
            if (hits) return i + static_cast<std::size_t>(__builtin_ctzll(hits) / 8);
            i += 8;
        }
        if (i == size) return i;
        if (size >= 8)
        {
            const std::size_t base = size - 8;
            const std::uint64_t hits = NeedsEscape(Load8(text.data() + base)) & (~0ull << (8 * (i - base)));
            return hits ? base + static_cast<std::size_t>(__builtin_ctzll(hits) / 8) : size;
        }
        // Shorter than 8: check a copy padded with plain bytes.
        char padded[8] = {'a', 'a', 'a', 'a', 'a', 'a', 'a', 'a'};
        std::memcpy(padded, text.data() + i, size - i);
        const std::uint64_t hits = NeedsEscape(Load8(padded));
        return hits ? i + static_cast<std::size_t>(__builtin_ctzll(hits) / 8) : size;
    }

    // Printable ASCII as it is ("/" too), short escapes for the quote, the backslash and five
    // controls, \u and 4 lower-case hex digits for everything else, a character outside the
    // basic plane as its two surrogates; a byte that is not UTF-8 becomes U+FFFD.
    void SerializeString(std::string_view text)
    {
        m_out.Put('"');
        std::size_t i = 0;
        for (;;)
        {
            const std::size_t run = PlainRun(text, i);
            m_out.Put(text.data() + i, run - i);
            i = run;
            if (i == text.size()) break;
            const unsigned char c = static_cast<unsigned char>(text[i]);
            switch (c)
            {
            case '"':
                m_out.Put("\\\"");
                break;
            case '\\':
                m_out.Put("\\\\");
                break;
            case '\b':
                m_out.Put("\\b");
                break;
            case '\f':
                m_out.Put("\\f");
                break;
            case '\n':
                m_out.Put("\\n");
                break;
            case '\r':
                m_out.Put("\\r");
                break;
            case '\t':
                m_out.Put("\\t");
                break;
            default:
                if (c < 0x80)
                {
                    PutUnicodeEscape(c);
                    break;
                }
                std::uint32_t codePoint = 0;
                const std::size_t length = TextEncoding::DecodeUtf8(text, i, codePoint);
                if (length == 0)
                {
                    PutUnicodeEscape(0xFFFD);
                    break;
                }
                if (codePoint < 0x10000)
                {
                    PutUnicodeEscape(codePoint);
                }
                else
                {
                    PutUnicodeEscape(0xD800 + ((codePoint - 0x10000) >> 10));
                    PutUnicodeEscape(0xDC00 + ((codePoint - 0x10000) & 0x3FF));
                }
                i += length;
                continue;
            }
            ++i;
        }
        m_out.Put('"');
    }

    template <typename Int> void SerializeInteger(Int value)
    {
        // Up to 15 digits the general form is the integer itself; beyond, it rounds as a double.
        constexpr std::int64_t limit = 1'000'000'000'000'000;
        if (value < limit && value > -limit)
        {
            char* at = m_out.Reserve(24);
            const auto result = std::to_chars(at, at + 24, value);
            m_out.Commit(static_cast<std::size_t>(result.ptr - at));
            return;
        }
        SerializeNumber(static_cast<double>(value));
    }

    // The general format with at most 15 significant digits: plain notation while the decimal
    // exponent lies in (-5, 15), else d.dddE+XX with at least two exponent digits. A number that
    // is not finite is written as NaN or Infinity, or fails, by the policy.
    bool SerializeNumber(double value)
    {
        if (!std::isfinite(value))
        {
            if (!m_policy.nonFiniteNumbers) return false;
            if (std::isnan(value))
                m_out.Put("NaN");
            else if (value < 0)
                m_out.Put("-Infinity");
            else
                m_out.Put("Infinity");
            return true;
        }
        if (value == 0.0)
        {
            if (std::signbit(value) && m_policy.negativeZeroSign)
                m_out.Put("-0");
            else
                m_out.Put('0');
            return true;
        }
        if (std::abs(value) < 1e15 && value == std::trunc(value))
        {
            SerializeInteger(static_cast<std::int64_t>(value));
            return true;
        }

        char buffer[40];
        char digits[24];
        int digitCount = 0;
        int exponent = 0;
        if (!RoundFromShortest(value, digits, digitCount, exponent))
        {
            const auto result =
                std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific, 14);
            SplitScientific(buffer, result.ptr, digits, digitCount, exponent);
        }
        while (digitCount > 1 && digits[digitCount - 1] == '0')
            --digitCount;
        PutGeneral(value < 0, digits, digitCount, exponent);
        return true;
    }

    // A float is written as the double it widens to. Most floats take the short way below; the
    // rest, and every double, take SerializeNumber's.
    bool SerializeFloat(float value)
    {
        std::uint64_t rounded = 0;
        int exponent = 0;
        if (!RoundFloat(value, rounded, exponent)) return SerializeNumber(static_cast<double>(value));
        char digits[24];
        const auto end = std::to_chars(digits, digits + sizeof digits, rounded).ptr;
        int digitCount = static_cast<int>(end - digits);
        while (digitCount > 1 && digits[digitCount - 1] == '0')
            --digitCount;
        PutGeneral(value < 0, digits, digitCount, exponent);
        return true;
    }

    // The 15 significant digits (as an integer of exactly 15 digits) and the decimal exponent of a
    // float that is not whole and whose magnitude lies in [1e-5, 1e15), rounded half to even.
    // Such a float is m / 2^q with m below 2^24 and q below 42, so m * 10^p / 2^q with p at most
    // 19 is exact in 128 bits. False for any other value.
    static bool RoundFloat(float value, std::uint64_t& rounded, int& exponent)
    {
        static constexpr std::array<std::uint64_t, 20> POWERS_OF_TEN = []
        {
            std::array<std::uint64_t, 20> powers{};
            std::uint64_t power = 1;
            for (std::uint64_t& entry : powers)
            {
                entry = power;
                power *= 10; // wraps after the last entry, unused
            }
            return powers;
        }();
        const float magnitude = std::fabs(value);
        if (!(magnitude >= 1e-5f && magnitude < 1e15f) || magnitude == std::trunc(magnitude)) return false;
        // Such a magnitude is a normal float: mantissa * 2^(binaryExponent - 24), the mantissa with
        // its implicit bit in [2^23, 2^24).
        std::uint32_t bits = 0;
        std::memcpy(&bits, &magnitude, sizeof bits);
        const auto mantissa = (bits & 0x7FFFFFu) | 0x800000u;
        const int binaryExponent = static_cast<int>(bits >> 23) - 126;
        const int shift = 24 - binaryExponent;
        if (shift <= 0 || shift >= 64) return false;
        using Wide = unsigned __int128;
        // The magnitude lies in [2^(binaryExponent - 1), 2^binaryExponent), so its decimal exponent
        // is floor((binaryExponent - 1) * log10(2)) (78913 / 2^18 to the digits that matter here)
        // or one more; the loop below steps up when the estimate is short.
        int decimal = ((binaryExponent - 1) * 78913) >> 18;
        for (int attempt = 0; attempt < 3; ++attempt)
        {
            const int power = 14 - decimal;
            if (power < 0 || power > 19) return false;
            const Wide scaled = static_cast<Wide>(mantissa) * POWERS_OF_TEN[static_cast<std::size_t>(power)];
            std::uint64_t digits = static_cast<std::uint64_t>(scaled >> shift);
            const Wide remainder = scaled & ((static_cast<Wide>(1) << shift) - 1);
            const Wide half = static_cast<Wide>(1) << (shift - 1);
            if (remainder > half || (remainder == half && (digits & 1) != 0)) ++digits;
            if (digits == POWERS_OF_TEN[15])
            {
                rounded = POWERS_OF_TEN[14]; // rounded up to the next power of ten
                exponent = decimal + 1;
                return true;
            }
            if (digits > POWERS_OF_TEN[15])
            {
                ++decimal;
                continue;
            }
            if (digits < POWERS_OF_TEN[14])
            {
                --decimal;
                continue;
            }
            rounded = digits;
            exponent = decimal;
            return true;
        }
        return false;
    }

    // The 15-digit rounding of a normal double from its shortest round-trip digits S, which lie
    // within half an ulp (under 11.1 units of the 17th significant digit) of the exact value.
    // Up to 15 digits S is the answer; otherwise digits 16 and 17 decide the rounding unless they
    // lie within 12 units of the halfway point, where only the exact expansion can (false).
    static bool RoundFromShortest(double value, char* digits, int& digitCount, int& exponent)
    {
        if (std::abs(value) < std::numeric_limits<double>::min())
            return false; // subnormals carry fewer digits
        char buffer[40];
        const auto result =
            std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
        if (!SplitScientific(buffer, result.ptr, digits, digitCount, exponent)) return false;
        if (digitCount <= 15) return true;
        const int tail = (digits[15] - '0') * 10 + (digitCount > 16 ? digits[16] - '0' : 0);
        if (tail >= 50 - 12 && tail <= 50 + 12) return false;
        digitCount = 15;
        if (tail > 50)
        {
            int i = 14;
            while (i >= 0 && digits[i] == '9')
                digits[i--] = '0';
            if (i >= 0)
            {
                ++digits[i];
            }
            else
            {
                digits[0] = '1'; // 999... rounded up to the next power of ten
                ++exponent;
            }
        }
        return true;
    }

    void PutGeneral(bool negative, const char* digits, int digitCount, int exponent)
    {
        if (negative) m_out.Put('-');
        const auto count = [](int n) { return static_cast<std::size_t>(n); };
        if (exponent > -5 && exponent < 15)
        {
            if (exponent >= 0)
            {
                const int integerDigits = exponent + 1;
                if (digitCount <= integerDigits)
                {
                    m_out.Put(digits, count(digitCount));
                    m_out.PutRepeated('0', count(integerDigits - digitCount));
                }
                else
                {
                    m_out.Put(digits, count(integerDigits));
                    m_out.Put('.');
                    m_out.Put(digits + integerDigits, count(digitCount - integerDigits));
                }
            }
            else
            {
                m_out.Put("0.");
                m_out.PutRepeated('0', count(-exponent - 1));
                m_out.Put(digits, count(digitCount));
            }
            return;
        }
        m_out.Put(digits[0]);
        if (digitCount > 1)
        {
            m_out.Put('.');
            m_out.Put(digits + 1, count(digitCount - 1));
        }
        m_out.Put('E');
        m_out.Put(exponent < 0 ? '-' : '+');
        const int magnitude = exponent < 0 ? -exponent : exponent;
        if (magnitude < 10) m_out.Put('0');
        char* at = m_out.Reserve(4);
        const auto written = std::to_chars(at, at + 4, magnitude);
        m_out.Commit(static_cast<std::size_t>(written.ptr - at));
    }

    // Splits "-d.ddde+XX" into its significant digits (at most 23 kept) and decimal exponent.
    static bool SplitScientific(const char* first, const char* last, char* digits, int& digitCount,
                                int& exponent)
    {
        digitCount = 0;
        const char* p = first;
        if (p != last && *p == '-') ++p;
        for (; p != last && *p != 'e'; ++p)
        {
            if (*p == '.') continue;
            if (digitCount == 23) return false;
            digits[digitCount++] = *p;
        }
        if (p == last) return false;
        ++p; // e
        if (p != last && *p == '+') ++p;
        const auto parsed = std::from_chars(p, last, exponent);
        return parsed.ec == std::errc() && digitCount > 0;
    }

    Output& m_out;
    const Policy& m_policy;
    int m_depth = 0;
};

} // namespace

Variant Decode(std::string_view json, const Policy& policy, bool& success)
{
    Variant result;
    if (policy.maxInputSize != 0 && json.size() > policy.maxInputSize)
    {
        success = false;
        return result;
    }
    Parser parser(json, policy);
    success = parser.Run(result);
    return result;
}

std::optional<std::string> Encode(const Variant& value, const Policy& policy, bool isPretty)
{
    Output text;
    Writer writer(text, policy);
    if (!writer.SerializeValue(value, isPretty, 0)) return std::nullopt;
    return text.Text();
}

std::string AsciiText(std::span<const std::uint8_t> bytes)
{
    std::string text(bytes.size(), '?');
    for (std::size_t i = 0; i < bytes.size(); ++i)
        if (bytes[i] < 128) text[i] = static_cast<char>(bytes[i]);
    return text;
}

} // namespace VTCore::JsonCore
