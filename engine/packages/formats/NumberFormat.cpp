/*
 * Turns numbers into text by format strings, fills composite formats and rounds values.
 * FormatNumber reads the format as a standard letter or a custom pattern, FixedDigits or
 * IntegerDigits splits the value into rounded digit strings, and FixedText or ApplyPattern joins
 * them with the culture's separators. An empty or unreadable format, or a value that is not
 * finite, takes the general form, which GeneralDigits builds for floating-point values.
 * CompositeImpl parses the placeholders and hands each argument to FormatArg::Format, which leads
 * numbers back into the same path.
 */
#include "engine/packages/formats/NumberFormat.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

namespace engine
{

namespace
{

// std::to_chars without a precision gives the shortest digits that read back as the same value, so
// what remains is to place the point. 1234.5 arrives as "1.2345e+03": digits "12345", exponent 3,
// `point` 4, giving "1234.5". `precision` rounds nothing; it only helps decide when the scientific
// form starts.
template <typename Number> std::string GeneralDigits(Number value, size_t precision)
{
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    char buffer[64];
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
    const std::string_view text(buffer, static_cast<size_t>(written.ptr - buffer));
    const size_t e = text.find('e');
    std::string out;
    std::string digits;
    for (char c : text.substr(0, e))
    {
        // The loop stops before the exponent, so a '-' met here is the sign of the number itself.
        if (c == '-')
            out += '-';
        else if (c != '.')
            digits += c;
    }
    const int exponent = std::atoi(std::string(text.substr(e + 1)).c_str());
    int point = exponent + 1;
    // `point` is the number of digits before the decimal point. For a double, 1E+14 has point 15
    // and is written out, while 1E+15 has 16 and stays scientific. For small values, 0.00012 has
    // point -3 and is written out, while 0.000015 has -4 and gives "1.5E-05".
    if (point > static_cast<int>(std::max(digits.size(), precision)) || point < -3)
    {
        out += digits[0];
        if (digits.size() > 1) out.append(".").append(digits, 1);
        const std::string magnitude = std::to_string(std::abs(exponent));
        out.append("E")
            .append(exponent < 0 ? "-" : "+")
            .append(magnitude.size() < 2 ? "0" : "")
            .append(magnitude);
        return out;
    }
    size_t next = 0;
    // Places beyond the last digit are filled with zeros: 1500 has digits "15" and `point` 4, so
    // two zeros follow.
    if (point > 0)
        for (; point > 0; --point)
            out += next < digits.size() ? digits[next++] : '0';
    else
        out += '0';
    // A negative `point` counts the zeros between the decimal point and the first digit: 0.0012
    // has digits "12" and `point` -2, so "00" comes before them.
    if (next < digits.size() || point < 0)
    {
        out += '.';
        for (; point < 0; ++point)
            out += '0';
        out.append(digits, next);
    }
    return out;
}

// The general form with the culture's decimal separator.
std::string WithSeparator(std::string text, const NumberCulture& culture)
{
    if (culture.decimalSeparator == ".") return text;
    // The scientific form is covered too, "1.5E-05" becoming "1,5E-05"; a text without a point,
    // such as "Infinity", stays as it is.
    const size_t point = text.find('.');
    if (point != std::string::npos) text.replace(point, 1, culture.decimalSeparator);
    return text;
}

// A number split into the digits left and right of its point, already rounded.
struct Digits
{
    bool negative = false;
    std::string integer; // no leading zeros; empty for zero
    std::string fraction;
};

// Lets snprintf round the magnitude and cuts its text at the point; the sign is handled apart.
// 1234.567 with two decimals gives integer "1234" and fraction "57".
Digits FixedDigits(double value, int decimals)
{
    Digits out;
    char buffer[400];
    const int written = std::snprintf(buffer, sizeof buffer, "%.*f", decimals, std::fabs(value));
    std::string_view text(buffer, static_cast<size_t>(std::max(written, 0)));
    const size_t point = text.find('.');
    std::string_view integer = text.substr(0, point);
    // 0.5 leaves the integer part empty, and the caller decides whether a zero is written there:
    // FixedText always writes one, ApplyPattern only when the pattern asks for it.
    while (!integer.empty() && integer.front() == '0')
        integer.remove_prefix(1);
    out.integer = std::string(integer);
    if (point != std::string_view::npos) out.fraction = std::string(text.substr(point + 1));
    // The sign is judged on the rounded digits, not on the value: -0.004 with two decimals is all
    // zeros and loses its minus, -0.006 gives "-0.01".
    const bool zero = out.integer.empty() && out.fraction.find_first_not_of('0') == std::string::npos;
    out.negative = std::signbit(value) && !zero;
    return out;
}

Digits IntegerDigits(int64_t value, int decimals)
{
    Digits out;
    // Negating in unsigned arithmetic keeps the lowest int64_t correct; its magnitude does not fit
    // the signed type.
    const uint64_t magnitude = value < 0 ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
    if (magnitude != 0) out.integer = std::to_string(magnitude);
    // A whole number has nothing to round, so its decimals are plain zeros: 5 under "F2" gets the
    // fraction "00".
    out.fraction.assign(static_cast<size_t>(decimals), '0');
    out.negative = value < 0;
    return out;
}

// Puts a separator wherever the digits still to come are a multiple of three. "1234567" gets one
// before index 1 (six left) and one before index 4 (three left). Digits only: a sign would be
// counted as a digit.
std::string Grouped(const std::string& integer, const NumberCulture& culture)
{
    std::string out;
    const size_t n = integer.size();
    for (size_t i = 0; i < n; ++i)
    {
        if (i > 0 && (n - i) % 3 == 0) out += culture.groupSeparator;
        out += integer[i];
    }
    return out;
}

// A custom format of digit placeholders between literal texts.
struct Pattern
{
    std::string prefix;
    std::string suffix;
    // Shorter integer parts are filled with zeros on the left up to this length; 0 lets a zero
    // integer part vanish.
    int minInteger = 0;
    bool grouping = false;
    int minFraction = 0;
    // The number of decimals the value is rounded to; those past minFraction are dropped again
    // when they are trailing zeros.
    int maxFraction = 0;
    bool hasDigits = false;
};

// Walks the format once, with `part` moving only forward from prefix to integer, fraction and
// suffix. "#,##0.0#" gives grouping, minInteger 1, minFraction 1 and maxFraction 2. On false,
// `pattern` may be half filled and must not be used.
bool ParsePattern(std::string_view format, Pattern& pattern)
{
    enum class Part
    {
        Prefix,
        Integer,
        Fraction,
        Suffix
    } part = Part::Prefix;
    bool seenIntegerZero = false;
    for (size_t i = 0; i < format.size(); ++i)
    {
        const char c = format[i];
        std::string* literal = part == Part::Prefix ? &pattern.prefix : &pattern.suffix;
        if (c == '\\' || c == '\'' || c == '"')
        {
            if (part == Part::Integer || part == Part::Fraction) part = Part::Suffix;
            literal = part == Part::Prefix ? &pattern.prefix : &pattern.suffix;
            if (c == '\\')
            {
                if (++i >= format.size()) return false;
                *literal += format[i];
                continue;
            }
            // Quoted text runs to the next quote of the same kind, so each kind can enclose the
            // other; without a closing quote the format is rejected.
            const size_t close = format.find(c, i + 1);
            if (close == std::string_view::npos) return false;
            literal->append(format.substr(i + 1, close - i - 1));
            i = close;
            continue;
        }
        const bool digit = c == '0' || c == '#';
        if (c == ';') return false; // sections are not supported
        // A comma means grouping only inside the integer part; before the first digit or after the
        // decimals it is literal text.
        if (digit || c == '.' || (c == ',' && (part == Part::Integer)))
        {
            if (part == Part::Suffix) return false; // a second number
            if (part == Part::Prefix) part = Part::Integer;
            if (c == '.')
            {
                if (part == Part::Fraction) return false;
                part = Part::Fraction;
                continue;
            }
            if (c == ',')
            {
                pattern.grouping = true;
                continue;
            }
            pattern.hasDigits = true;
            if (part == Part::Integer)
            {
                if (c == '0') seenIntegerZero = true;
                // Once a 0 has been seen, a later # counts as well, so "0#" asks for two digits
                // while "#0" asks for one.
                if (seenIntegerZero) ++pattern.minInteger;
            }
            else
            {
                ++pattern.maxFraction;
                // The last 0 sets the minimum and takes in any # before it: "0.#0" always writes
                // two decimals.
                if (c == '0') pattern.minFraction = pattern.maxFraction;
            }
            continue;
        }
        if (part == Part::Integer || part == Part::Fraction) part = Part::Suffix;
        (part == Part::Prefix ? pattern.prefix : pattern.suffix) += c;
    }
    return true;
}

// Expects `digits` rounded to maxFraction decimals, since it only trims and pads.
std::string ApplyPattern(const Pattern& pattern, Digits digits, const NumberCulture& culture)
{
    // A format of literal text alone yields that text, and the number is not written.
    if (!pattern.hasDigits) return pattern.prefix + pattern.suffix;
    // 1.5 under "0.0##" arrives with the fraction "500" and is trimmed to "5"; under "0.00#" it
    // stops at "50".
    while (static_cast<int>(digits.fraction.size()) > pattern.minFraction && !digits.fraction.empty() &&
           digits.fraction.back() == '0')
        digits.fraction.pop_back();
    std::string integer = digits.integer;
    // With minInteger 0 the integer part of zero stays empty, so 0 under "#" gives an empty text
    // and 0.5 under "#.0" gives ".5".
    if (static_cast<int>(integer.size()) < pattern.minInteger)
        integer.insert(0, static_cast<size_t>(pattern.minInteger) - integer.size(), '0');
    std::string out = pattern.prefix;
    if (digits.negative) out += '-';
    out += pattern.grouping ? Grouped(integer, culture) : integer;
    if (!digits.fraction.empty()) out += culture.decimalSeparator + digits.fraction;
    out += pattern.suffix;
    return out;
}

// A standard format: one letter and an optional precision of up to two digits.
bool StandardFormat(std::string_view format, char& letter, int& precision)
{
    if (format.empty() || format.size() > 3 || !std::isalpha(static_cast<unsigned char>(format[0])))
        return false;
    letter = static_cast<char>(std::toupper(static_cast<unsigned char>(format[0])));
    // -1 marks a missing precision, so that "F" (two decimals) can be told from "F0" (none).
    precision = -1;
    if (format.size() > 1)
    {
        int p = 0;
        for (const char c : format.substr(1))
        {
            if (c < '0' || c > '9') return false;
            p = p * 10 + (c - '0');
        }
        precision = p;
    }
    return true;
}

std::string FixedText(const Digits& digits, bool grouped, const NumberCulture& culture)
{
    std::string out = digits.negative ? "-" : "";
    const std::string integer = digits.integer.empty() ? "0" : digits.integer;
    out += grouped ? Grouped(integer, culture) : integer;
    if (!digits.fraction.empty()) out += culture.decimalSeparator + digits.fraction;
    return out;
}

void WarnFormat(std::string_view format)
{
    Log::Warning("Number format \"", format, "\" cannot be read; the general form is used");
}

// Tries the readings in a fixed order: empty, standard, custom. A single letter, alone or with one
// or two digits, therefore counts as standard and never as literal text, and an unknown one warns.
// Both instantiations share this body; the `if constexpr` branches keep whole numbers out of
// floating point, where large ones would lose digits.
template <typename Number>
std::string FormatNumber(Number value, std::string_view format, const NumberCulture& culture)
{
    constexpr bool isInteger = std::is_integral_v<Number>;
    auto general = [&]
    {
        if constexpr (isInteger)
            return (value < 0 ? std::string("-") : std::string()) +
                   std::to_string(value < 0 ? 0 - static_cast<uint64_t>(value)
                                            : static_cast<uint64_t>(value));
        else
            return NumberFormat::General(value, culture);
    };
    // NaN and the infinities have no digits to split, so they skip the format altogether, without
    // a warning.
    if constexpr (!isInteger)
        if (!std::isfinite(value)) return general();
    auto digitsFor = [&](int decimals)
    {
        if constexpr (isInteger)
            return IntegerDigits(value, decimals);
        else
            return FixedDigits(static_cast<double>(value), decimals);
    };
    char letter = 0;
    int precision = -1;
    if (format.empty()) return general();
    if (StandardFormat(format, letter, precision))
    {
        switch (letter)
        {
        case 'F':
            return FixedText(digitsFor(precision < 0 ? 2 : precision), false, culture);
        case 'N':
            return FixedText(digitsFor(precision < 0 ? 2 : precision), true, culture);
        case 'G':
        case 'R':
            // Takes both a missing precision and an explicit 0; a positive one, as in "G3", falls
            // through to the warning.
            if (precision <= 0) return general();
            break;
        case 'D':
            if constexpr (isInteger)
            {
                Digits digits = IntegerDigits(value, 0);
                // The digits of zero are empty, so a width of at least 1 is what makes "D" write
                // "0". -7 under "D3" gives "-007", the minus not counting towards the width.
                if (static_cast<int>(digits.integer.size()) < std::max(precision, 1))
                    digits.integer.insert(
                        0, static_cast<size_t>(std::max(precision, 1)) - digits.integer.size(), '0');
                return (digits.negative ? "-" : "") + digits.integer;
            }
            break;
        default:
            break;
        }
        WarnFormat(format);
        return general();
    }
    Pattern pattern;
    if (!ParsePattern(format, pattern))
    {
        WarnFormat(format);
        return general();
    }
    // Rounding to maxFraction has to come before the trimming: 1.999 under "0.##" becomes "2.00"
    // and then "2".
    return ApplyPattern(pattern, digitsFor(pattern.maxFraction), culture);
}

} // namespace

std::string NumberFormat::Format(double value, std::string_view format, const NumberCulture& culture)
{
    return FormatNumber(value, format, culture);
}

std::string NumberFormat::Format(int64_t value, std::string_view format, const NumberCulture& culture)
{
    return FormatNumber(value, format, culture);
}

std::string NumberFormat::General(double value, const NumberCulture& culture)
{
    return WithSeparator(GeneralDigits(value, 15), culture);
}

std::string NumberFormat::General(float value, const NumberCulture& culture)
{
    return WithSeparator(GeneralDigits(value, 7), culture);
}

// A text argument ignores its format string. A float without one keeps to the float overload of
// General, so 0.1f reads "0.1"; widened to double it would show the digits of its binary value.
std::string FormatArg::Format(std::string_view format, const NumberCulture& culture) const
{
    return std::visit(
        [&](const auto& v) -> std::string
        {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, std::string>)
                return v;
            else if constexpr (std::is_same_v<T, float>)
                return format.empty() ? NumberFormat::General(v, culture)
                                      : NumberFormat::Format(v, format, culture);
            else
                return NumberFormat::Format(v, format, culture);
        },
        m_value);
}

std::string NumberFormat::Composite(std::string_view format, std::initializer_list<FormatArg> args,
                                    const NumberCulture& culture)
{
    return CompositeImpl(format, args.begin(), args.size(), culture);
}

// Scans left to right, copying plain characters and replacing placeholders. Inserted texts are not
// scanned again, so braces inside an argument are harmless to the parse.
std::string NumberFormat::CompositeImpl(std::string_view format, const FormatArg* args, size_t count,
                                        const NumberCulture& culture)
{
    std::string out;
    out.reserve(format.size() + 8 * count);
    for (size_t i = 0; i < format.size(); ++i)
    {
        const char c = format[i];
        // Doubled braces are tested first; otherwise "{{" would be taken for the start of a
        // placeholder. A single "}" is copied as it is.
        if ((c == '{' || c == '}') && i + 1 < format.size() && format[i + 1] == c)
        {
            out += c;
            ++i;
            continue;
        }
        if (c != '{')
        {
            out += c;
            continue;
        }
        // {index[,alignment][:format]}
        const size_t close = format.find('}', i + 1);
        if (close == std::string_view::npos)
        {
            Log::Warning("Composite format \"", format, "\" has an unclosed brace");
            out.append(format.substr(i));
            break;
        }
        const std::string_view inside = format.substr(i + 1, close - i - 1);
        const size_t colon = inside.find(':');
        const std::string_view head = inside.substr(0, colon);
        const std::string_view spec =
            colon == std::string_view::npos ? std::string_view() : inside.substr(colon + 1);
        const size_t comma = head.find(',');
        const std::string_view indexText = head.substr(0, comma);
        size_t index = 0;
        int alignment = 0;
        const auto [end, error] =
            std::from_chars(indexText.data(), indexText.data() + indexText.size(), index);
        // The whole index text must be consumed, so "{0x}" and "{ 0}" are not placeholders; a
        // minus fails as well because `index` is unsigned.
        bool valid = !indexText.empty() && error == std::errc() && end == indexText.data() + indexText.size();
        if (valid && comma != std::string_view::npos)
        {
            std::string_view alignText = head.substr(comma + 1);
            while (!alignText.empty() && alignText.front() == ' ')
                alignText.remove_prefix(1);
            const auto [alignEnd, alignError] =
                std::from_chars(alignText.data(), alignText.data() + alignText.size(), alignment);
            valid = alignError == std::errc() && alignEnd == alignText.data() + alignText.size();
        }
        if (!valid || index >= count)
        {
            out.append(format.substr(i, close - i + 1)); // left as it stands
            i = close;
            continue;
        }
        std::string text = args[index].Format(spec, culture);
        const size_t width = static_cast<size_t>(std::abs(alignment));
        // The width is a minimum and never cuts. 1234 under "{0,6:N0}" gives "1,234" with one
        // blank in front in the invariant culture; under "{0,-6:N0}" the blank follows.
        if (text.size() < width)
        {
            if (alignment > 0)
                text.insert(0, width - text.size(), ' ');
            else
                text.append(width - text.size(), ' ');
        }
        out += text;
        i = close;
    }
    return out;
}

namespace
{
// NaN is caught first because it fails both range tests below and would reach a cast that is
// undefined for it.
template <typename Int, typename Real> Int ClampedRound(Real value)
{
    if (std::isnan(value)) return 0;
    const Real rounded = std::nearbyint(value); // the default mode: halves to even
    // As a float, the largest int becomes 2147483648, one past the range, so the test must be >=
    // for the cast to stay defined. The same holds for int64_t in a double.
    if (rounded >= static_cast<Real>(std::numeric_limits<Int>::max())) return std::numeric_limits<Int>::max();
    if (rounded <= static_cast<Real>(std::numeric_limits<Int>::min())) return std::numeric_limits<Int>::min();
    return static_cast<Int>(rounded);
}
} // namespace

int Rounding::ToInt(float value)
{
    return ClampedRound<int>(value);
}

int Rounding::ToInt(double value)
{
    return ClampedRound<int>(value);
}

int64_t Rounding::ToInt64(double value)
{
    return ClampedRound<int64_t>(value);
}

// No clamping here, unlike ToInt: NaN and the infinities come out unchanged. 0.25 scales to 2.5,
// goes to the even 2 and gives 0.2.
float Rounding::ToTenths(float value)
{
    return std::nearbyint(value * 10.f) / 10.f;
}

double Rounding::ToTenths(double value)
{
    return std::nearbyint(value * 10.0) / 10.0;
}

float Rounding::ToHundredths(float value)
{
    return std::nearbyint(value * 100.f) / 100.f;
}

// 0.125 scales to exactly 12.5 and gives 0.12; 0.375 scales to 37.5 and gives 0.38.
double Rounding::ToHundredths(double value)
{
    return std::nearbyint(value * 100.0) / 100.0;
}

} // namespace engine
