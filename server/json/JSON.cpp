#include "server/json/JSON.h"

#include "core/text/TextEncoding.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>

#include <locale.h>

namespace VTServer
{

using VTCore::Variant;

struct JSON::Reader
{
    const char* json;
    std::size_t length;
    std::size_t index = 0;
    bool success = true;
    // Reused by every string read, so each value gets a right-sized copy.
    std::string buffer;
};

namespace
{

constexpr std::string_view NUMBER_CHARS = "0123456789+-.eE";
constexpr char HEX_DIGITS[] = "0123456789abcdef";

bool IsWhitespace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

bool IsNumberChar(char c)
{
    return NUMBER_CHARS.find(c) != std::string_view::npos;
}

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

int HexValue(char c)
{
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

bool ParseHex4(const char* text, std::uint32_t& value)
{
    value = 0;
    for (int i = 0; i < 4; ++i)
    {
        const int digit = HexValue(text[i]);
        if (digit < 0) return false;
        value = value * 16 + static_cast<std::uint32_t>(digit);
    }
    return true;
}


locale_t CLocale()
{
    static const locale_t locale = ::newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    return locale;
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
    while (i < text.size() && IsDigit(text[i]))
        ++i, ++mantissaDigits;
    if (i < text.size() && text[i] == '.')
    {
        ++i;
        while (i < text.size() && IsDigit(text[i]))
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
        while (i < text.size() && IsDigit(text[i]))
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

// Digits with an optional leading "-" (a number's text never starts with "+").
template <typename Int> bool ParseInteger(std::string_view text, Int& value)
{
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    return ec == std::errc() && ptr == end;
}

} // namespace

// ---- reading ----

Variant JSON::JsonDecode(std::string_view json)
{
    bool success = true;
    return JsonDecode(json, success);
}

Variant JSON::JsonDecode(std::string_view json, bool& success)
{
    Reader reader{json.data(), json.size(), 0, true, std::string()};
    reader.buffer.reserve(BUILDER_CAPACITY);
    Variant value = ParseValue(reader, 0);
    success = reader.success;
    return value;
}

Variant JSON::JsonDecode(std::span<const std::uint8_t> json)
{
    std::string text(json.size(), '?');
    for (std::size_t i = 0; i < json.size(); ++i)
        if (json[i] < 0x80) text[i] = static_cast<char>(json[i]);
    return JsonDecode(std::string_view(text));
}

void JSON::EatWhitespace(const Reader& reader, std::size_t& index)
{
    while (index < reader.length && IsWhitespace(reader.json[index]))
        ++index;
}

int JSON::LookAhead(const Reader& reader)
{
    std::size_t index = reader.index;
    return NextToken(reader, index);
}

int JSON::NextToken(const Reader& reader, std::size_t& index)
{
    EatWhitespace(reader, index);
    if (index == reader.length) return TOKEN_NONE;
    const char c = reader.json[index++];
    switch (c)
    {
    case '{':
        return TOKEN_CURLY_OPEN;
    case '}':
        return TOKEN_CURLY_CLOSE;
    case '[':
        return TOKEN_SQUARED_OPEN;
    case ']':
        return TOKEN_SQUARED_CLOSE;
    case ',':
        return TOKEN_COMMA;
    case '"':
        return TOKEN_STRING;
    case ':':
        return TOKEN_COLON;
    default:
        break;
    }
    if (c == '-' || IsDigit(c)) return TOKEN_NUMBER;
    --index;
    const std::size_t remaining = reader.length - index;
    const std::string_view rest(reader.json + index, remaining);
    if (remaining >= 5 && rest.starts_with("false"))
    {
        index += 5;
        return TOKEN_FALSE;
    }
    if (remaining >= 4 && rest.starts_with("true"))
    {
        index += 4;
        return TOKEN_TRUE;
    }
    if (remaining >= 4 && rest.starts_with("null"))
    {
        index += 4;
        return TOKEN_NULL;
    }
    return TOKEN_NONE;
}

Variant JSON::ParseValue(Reader& reader, int depth)
{
    switch (LookAhead(reader))
    {
    case TOKEN_STRING:
        return ParseString(reader);
    case TOKEN_NUMBER:
        return ParseNumber(reader);
    case TOKEN_CURLY_OPEN:
        return ParseObject(reader, depth + 1);
    case TOKEN_SQUARED_OPEN:
        return ParseArray(reader, depth + 1);
    case TOKEN_TRUE:
        NextToken(reader, reader.index);
        return Variant(true);
    case TOKEN_FALSE:
        NextToken(reader, reader.index);
        return Variant(false);
    case TOKEN_NULL:
        NextToken(reader, reader.index);
        return Variant();
    default:
        reader.success = false;
        return Variant();
    }
}

// Commas are skipped wherever they stand, so they are optional between members and allowed
// before the first and after the last; a repeated key keeps its last value.
Variant JSON::ParseObject(Reader& reader, int depth)
{
    if (depth > MAX_DEPTH)
    {
        reader.success = false;
        return Variant();
    }
    NextToken(reader, reader.index); // {
    Variant::Table table;
    for (;;)
    {
        const int token = LookAhead(reader);
        if (token == TOKEN_NONE)
        {
            reader.success = false;
            return Variant();
        }
        if (token == TOKEN_COMMA)
        {
            NextToken(reader, reader.index);
            continue;
        }
        if (token == TOKEN_CURLY_CLOSE)
        {
            NextToken(reader, reader.index);
            return Variant(std::move(table));
        }
        Variant name = ParseString(reader);
        if (!reader.success) return Variant();
        if (NextToken(reader, reader.index) != TOKEN_COLON)
        {
            reader.success = false;
            return Variant();
        }
        Variant value = ParseValue(reader, depth);
        if (!reader.success) return Variant();
        std::string* key = name.TryGetString();
        table.Set(std::move(*key), std::move(value));
    }
}

Variant JSON::ParseArray(Reader& reader, int depth)
{
    if (depth > MAX_DEPTH)
    {
        reader.success = false;
        return Variant();
    }
    NextToken(reader, reader.index); // [
    Variant::List list;
    for (;;)
    {
        const int token = LookAhead(reader);
        if (token == TOKEN_NONE)
        {
            reader.success = false;
            return Variant();
        }
        if (token == TOKEN_COMMA)
        {
            NextToken(reader, reader.index);
            continue;
        }
        if (token == TOKEN_SQUARED_CLOSE)
        {
            NextToken(reader, reader.index);
            return Variant(std::move(list));
        }
        Variant value = ParseValue(reader, depth);
        if (!reader.success) return Variant();
        list.push_back(std::move(value));
    }
}

// Skips white space and one character, the opening quote (for a member name, whatever stands
// there), then reads up to the closing quote. Characters other than escapes, non-ASCII bytes
// included, are taken as they are.
Variant JSON::ParseString(Reader& reader)
{
    const char* json = reader.json;
    const std::size_t length = reader.length;
    std::size_t& index = reader.index;
    std::string& s = reader.buffer;
    s.clear();
    EatWhitespace(reader, index);
    if (index < length) ++index;
    const auto fail = [&reader](Variant value)
    {
        reader.success = false;
        return value;
    };
    for (;;)
    {
        std::size_t run = index;
        while (run < length && json[run] != '"' && json[run] != '\\')
            ++run;
        s.append(json + index, run - index);
        index = run;
        if (index == length) return fail(Variant()); // unterminated
        if (json[index++] == '"') return Variant(std::string(s));
        if (index == length) return fail(Variant());
        const char escaped = json[index++];
        switch (escaped)
        {
        case '"':
        case '\\':
        case '/':
            s += escaped;
            continue;
        case 'b':
            s += '\b';
            continue;
        case 'f':
            s += '\f';
            continue;
        case 'n':
            s += '\n';
            continue;
        case 'r':
            s += '\r';
            continue;
        case 't':
            s += '\t';
            continue;
        case 'u':
            break;
        default:
            continue; // an unknown escape drops both characters
        }
        if (length - index < 4) return fail(Variant());
        std::uint32_t codePoint = 0;
        if (!ParseHex4(json + index, codePoint)) return fail(Variant(std::string()));
        index += 4;
        if (codePoint >= 0xD800 && codePoint <= 0xDBFF)
        {
            // The next six characters are taken as the low surrogate's escape.
            std::uint32_t low = 0;
            if (length - index < 6 || !ParseHex4(json + index + 2, low) || low < 0xDC00 || low > 0xDFFF)
                return fail(Variant(std::string()));
            index += 6;
            codePoint = 0x10000 + ((codePoint - 0xD800) << 10) + (low - 0xDC00);
        }
        else if (codePoint >= 0xDC00 && codePoint <= 0xDFFF)
        {
            return fail(Variant(std::string())); // a low surrogate on its own
        }
        VTCore::TextEncoding::AppendUtf8(s, codePoint);
    }
}

std::size_t JSON::GetLastIndexOfNumber(const Reader& reader, std::size_t index)
{
    std::size_t last = index;
    while (last < reader.length && IsNumberChar(reader.json[last]))
        ++last;
    return last - 1;
}

Variant JSON::ParseNumber(Reader& reader)
{
    EatWhitespace(reader, reader.index);
    const std::size_t start = reader.index;
    const std::size_t last = GetLastIndexOfNumber(reader, start);
    const std::string_view text(reader.json + start, last + 1 - start);
    reader.index = last + 1;
    const auto fail = [&reader]
    {
        reader.success = false;
        return Variant(0);
    };

    const bool hasPoint = text.find('.') != std::string_view::npos;
    const bool hasLowerExponent = text.find('e') != std::string_view::npos;
    const bool hasUpperExponent = text.find('E') != std::string_view::npos;
    if (hasPoint || hasLowerExponent || hasUpperExponent)
    {
        std::string normalized;
        char exponentMarker = 0;
        if (!NormalizeDecimal(text, normalized, exponentMarker)) return fail();
        const std::optional<double> wide = ToDouble(normalized);
        if (!wide) return fail();
        if (exponentMarker == 'E')
        {
            // The writer's exponent form: keep the value it wrote.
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
        if (!ParseInteger(text, value)) return fail();
        return Variant(value);
    }
    std::int64_t value = 0;
    if (!ParseInteger(text, value)) return fail();
    if (text.size() <= 11 && value <= std::numeric_limits<std::int32_t>::max() &&
        value >= -std::numeric_limits<std::int32_t>::max())
        return Variant(static_cast<std::int32_t>(value));
    return Variant(value);
}

// ---- writing ----

std::optional<std::string> JSON::JsonEncode(const Variant& json)
{
    std::string builder;
    builder.reserve(BUILDER_CAPACITY);
    if (!SerializeValue(json, builder, 0)) return std::nullopt;
    return builder;
}

bool JSON::IsNumeric(const Variant& value)
{
    const std::optional<double> number = value.TryGetNumber();
    return number && std::isfinite(*number);
}

bool JSON::SerializeValue(const Variant& value, std::string& builder, int depth)
{
    switch (value.GetType())
    {
    case Variant::Type::Null:
        builder += "null";
        return true;
    case Variant::Type::String:
        SerializeString(value.AsString(), builder);
        return true;
    case Variant::Type::Table:
        return SerializeObject(value.AsTable(), builder, depth + 1);
    case Variant::Type::List:
        return SerializeArray(value.AsList(), builder, depth + 1);
    case Variant::Type::Bool:
        builder += value.AsBool() ? "true" : "false";
        return true;
    case Variant::Type::Int32:
    case Variant::Type::Int64:
    case Variant::Type::Float:
    case Variant::Type::Double:
        if (!IsNumeric(value)) return false;
        SerializeNumber(value.AsDouble(), builder);
        return true;
    }
    return false;
}

bool JSON::SerializeObject(const Variant::Table& table, std::string& builder, int depth)
{
    if (depth > MAX_DEPTH) return false;
    builder += '{';
    bool first = true;
    for (const auto& [key, value] : table)
    {
        if (!first) builder += ", ";
        first = false;
        SerializeString(key, builder);
        builder += ':';
        if (!SerializeValue(value, builder, depth)) return false;
    }
    builder += '}';
    return true;
}

bool JSON::SerializeArray(const Variant::List& list, std::string& builder, int depth)
{
    if (depth > MAX_DEPTH) return false;
    builder += '[';
    bool first = true;
    for (const Variant& item : list)
    {
        if (!first) builder += ", ";
        first = false;
        if (!SerializeValue(item, builder, depth)) return false;
    }
    builder += ']';
    return true;
}

namespace
{
void PutUnicodeEscape(std::string& builder, std::uint32_t unit)
{
    const char escape[] = {'\\',
                           'u',
                           HEX_DIGITS[(unit >> 12) & 0xF],
                           HEX_DIGITS[(unit >> 8) & 0xF],
                           HEX_DIGITS[(unit >> 4) & 0xF],
                           HEX_DIGITS[unit & 0xF]};
    builder.append(escape, sizeof escape);
}
} // namespace

// Printable ASCII as it is (the slash too), two-character escapes for the quote, the backslash
// and five control characters, \u with 4 lower-case hex digits for everything else (a
// character outside the basic plane as its two surrogates). A byte that is not UTF-8 stands
// for U+FFFD, as a decoder would read it.
void JSON::SerializeString(std::string_view text, std::string& builder)
{
    builder += '"';
    std::size_t i = 0;
    while (i < text.size())
    {
        std::size_t run = i;
        while (run < text.size())
        {
            const auto c = static_cast<unsigned char>(text[run]);
            if (c < 32 || c > 126 || c == '"' || c == '\\') break;
            ++run;
        }
        builder.append(text.data() + i, run - i);
        i = run;
        if (i == text.size()) break;
        const auto c = static_cast<unsigned char>(text[i]);
        switch (c)
        {
        case '"':
            builder += "\\\"";
            break;
        case '\\':
            builder += "\\\\";
            break;
        case '\b':
            builder += "\\b";
            break;
        case '\f':
            builder += "\\f";
            break;
        case '\n':
            builder += "\\n";
            break;
        case '\r':
            builder += "\\r";
            break;
        case '\t':
            builder += "\\t";
            break;
        default:
        {
            if (c < 0x80)
            {
                PutUnicodeEscape(builder, c);
                break;
            }
            std::uint32_t codePoint = 0;
            const std::size_t length = VTCore::TextEncoding::DecodeUtf8(text, i, codePoint);
            if (length == 0)
            {
                PutUnicodeEscape(builder, 0xFFFD);
                break;
            }
            if (codePoint < 0x10000)
            {
                PutUnicodeEscape(builder, codePoint);
            }
            else
            {
                PutUnicodeEscape(builder, 0xD800 + ((codePoint - 0x10000) >> 10));
                PutUnicodeEscape(builder, 0xDC00 + ((codePoint - 0x10000) & 0x3FF));
            }
            i += length;
            continue;
        }
        }
        ++i;
    }
    builder += '"';
}

// The general format with at most 15 significant digits: plain digits while the decimal
// exponent lies in (-5, 15), otherwise mantissa, "E", the exponent's sign and at least two
// exponent digits (1E+15, 1.5E-06).
void JSON::SerializeNumber(double number, std::string& builder)
{
    if (number == 0.0)
    {
        builder += '0';
        return;
    }
    char buffer[64];
    if (std::fabs(number) < 1e15 && number == std::trunc(number))
    {
        const auto result = std::to_chars(buffer, buffer + sizeof buffer, static_cast<std::int64_t>(number));
        builder.append(buffer, result.ptr);
        return;
    }
    // "d.dddddddddddddde+XX", correctly rounded to 15 significant digits.
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, number, std::chars_format::scientific, 14);
    const std::string_view scientific(buffer, static_cast<std::size_t>(result.ptr - buffer));
    const std::size_t e = scientific.find('e');
    std::string_view mantissa = scientific.substr(0, e);
    const bool negative = mantissa.front() == '-';
    if (negative) mantissa.remove_prefix(1);
    char digits[16];
    int digitCount = 0;
    for (char c : mantissa)
        if (c != '.') digits[digitCount++] = c;
    while (digitCount > 1 && digits[digitCount - 1] == '0')
        --digitCount;
    int exponent = 0;
    std::string_view exponentText = scientific.substr(e + 1);
    if (exponentText.front() == '+') exponentText.remove_prefix(1);
    std::from_chars(exponentText.data(), exponentText.data() + exponentText.size(), exponent);

    if (negative) builder += '-';
    if (exponent > -5 && exponent < 15)
    {
        if (exponent >= 0)
        {
            const int integerDigits = exponent + 1;
            if (digitCount <= integerDigits)
            {
                builder.append(digits, static_cast<std::size_t>(digitCount));
                builder.append(static_cast<std::size_t>(integerDigits - digitCount), '0');
            }
            else
            {
                builder.append(digits, static_cast<std::size_t>(integerDigits));
                builder += '.';
                builder.append(digits + integerDigits, static_cast<std::size_t>(digitCount - integerDigits));
            }
        }
        else
        {
            builder += "0.";
            builder.append(static_cast<std::size_t>(-exponent - 1), '0');
            builder.append(digits, static_cast<std::size_t>(digitCount));
        }
        return;
    }
    builder += digits[0];
    if (digitCount > 1)
    {
        builder += '.';
        builder.append(digits + 1, static_cast<std::size_t>(digitCount - 1));
    }
    builder += 'E';
    builder += exponent < 0 ? '-' : '+';
    const int magnitude = exponent < 0 ? -exponent : exponent;
    if (magnitude < 10) builder += '0';
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, magnitude);
    builder.append(buffer, written.ptr);
}

} // namespace VTServer
