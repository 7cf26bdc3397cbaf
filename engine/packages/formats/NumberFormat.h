#pragma once

#include "engine/packages/formats/NumberCulture.h"

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine
{

// One argument of a composite format: a whole number, a float, a double or a text.
class FormatArg
{
public:
    FormatArg(int v) : m_value(static_cast<int64_t>(v)) {}
    FormatArg(long v) : m_value(static_cast<int64_t>(v)) {}
    FormatArg(long long v) : m_value(static_cast<int64_t>(v)) {}
    FormatArg(unsigned v) : m_value(static_cast<int64_t>(v)) {}
    FormatArg(float v) : m_value(v) {}
    FormatArg(double v) : m_value(v) {}
    FormatArg(const char* v) : m_value(std::string(v ? v : "")) {}
    FormatArg(std::string v) : m_value(std::move(v)) {}
    FormatArg(std::string_view v) : m_value(std::string(v)) {}

    std::string Format(std::string_view format, const NumberCulture& culture) const;

private:
    std::variant<int64_t, float, double, std::string> m_value;
};

// Numbers as text, by the format strings game code writes:
// - standard: "F2" (fixed decimals, F alone is F2), "N0" (fixed with group separators, N alone
//   is N2), "D3" (whole numbers, at least that many digits), "G" or "R" or "" (the general form);
// - custom: "0.00", "#", "#,#", "#,##0", "#.##", "00" and the like, where 0 is a digit always
//   written, # a digit written only when it counts, "," between digits turns grouping on and "."
//   starts the decimals; other characters, and text in quotes, stand as they are.
// Decimals are rounded on the number's exact value with an exact half to the even neighbour
// (2.5 gives "2", 3.5 gives "4", 0.125 gives "0.12"); a value that rounds to zero has no minus.
// A format that cannot be read gives the general form, with a warning.
class NumberFormat
{
public:
    static std::string Format(double value, std::string_view format,
                              const NumberCulture& culture = NumberCulture::Current());
    static std::string Format(float value, std::string_view format,
                              const NumberCulture& culture = NumberCulture::Current())
    {
        return Format(static_cast<double>(value), format, culture);
    }
    static std::string Format(int64_t value, std::string_view format,
                              const NumberCulture& culture = NumberCulture::Current());
    static std::string Format(int value, std::string_view format,
                              const NumberCulture& culture = NumberCulture::Current())
    {
        return Format(static_cast<int64_t>(value), format, culture);
    }

    // The shortest text that reads back as the same value, so without trailing zeros; in
    // scientific form ("1E+20", "1.5E-05") when the exponent is below -4 or at least
    // max(digits, 15) (7 for a float).
    static std::string General(double value, const NumberCulture& culture = NumberCulture::Current());
    static std::string General(float value, const NumberCulture& culture = NumberCulture::Current());

    // Fills "{0}", "{1:0.00}", "{0,6:N0}" ... with the arguments, each formatted by its format
    // string; "{{" and "}}" are braces. A placeholder without an argument is left as it stands.
    static std::string Composite(std::string_view format, std::initializer_list<FormatArg> args,
                                 const NumberCulture& culture = NumberCulture::Current());
    template <typename Container>
    static std::string CompositeOf(std::string_view format, const Container& args,
                                   const NumberCulture& culture = NumberCulture::Current());

private:
    static std::string CompositeImpl(std::string_view format, const FormatArg* args, size_t count,
                                     const NumberCulture& culture);
};

template <typename Container>
std::string NumberFormat::CompositeOf(std::string_view format, const Container& args,
                                      const NumberCulture& culture)
{
    std::vector<FormatArg> converted;
    converted.reserve(args.size());
    for (const auto& arg : args)
        converted.emplace_back(arg);
    return CompositeImpl(format, converted.data(), converted.size(), culture);
}

// Rounding to the nearest value, an exact half going to the even neighbour (2.5 to 2, 3.5 to
// 4); the decimal forms round the value scaled by 10 or 100, so 0.35 gives 0.4. Whole-number
// results outside the type's range are clamped to it; NaN gives 0.
class Rounding
{
public:
    static int ToInt(float value);
    static int ToInt(double value);
    static int64_t ToInt64(double value);
    static float ToTenths(float value);
    static double ToTenths(double value);
    static float ToHundredths(float value);
    static double ToHundredths(double value);
};

} // namespace engine
