/*
 * Converts between float and byte colours, interpolates them, parses hex strings and prints them.
 * Floats become bytes through one helper that clamps and rounds, and parsing collects bytes first,
 * then assigns them through Color32 to the float colour. Everything is stateless.
 */
#include "engine/math/Color.h"

#include "engine/math/Mathf.h"

#include <ostream>

namespace engine
{

namespace
{

int HexDigit(char c)
{
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Clamping first keeps the cast in byte range: 0.5 gives 127.5, which rounds to the even 128. NaN
// passes the clamp but RoundToInt turns it into 0.
uint8_t ToByte(float channel)
{
    return static_cast<uint8_t>(Mathf::RoundToInt(Mathf::Clamp01(channel) * 255.0f));
}

} // namespace

Color::Color(const Color32& c) : r(c.r / 255.0f), g(c.g / 255.0f), b(c.b / 255.0f), a(c.a / 255.0f) {}

Color32::Color32(const Color& c) : r(ToByte(c.r)), g(ToByte(c.g)), b(ToByte(c.b)), a(ToByte(c.a)) {}

Color Color::Lerp(const Color& a, const Color& b, float t)
{
    return LerpUnclamped(a, b, Mathf::Clamp01(t));
}

Color Color::LerpUnclamped(const Color& a, const Color& b, float t)
{
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

bool Color::TryParseHtmlString(std::string_view html, Color& color)
{
    if (html.empty() || html.front() != '#') return false;
    const std::string_view digits = html.substr(1);
    const size_t n = digits.size();
    if (n != 3 && n != 4 && n != 6 && n != 8) return false;

    // Short forms repeat each digit: #F80 is #FF8800.
    const size_t perChannel = n <= 4 ? 1 : 2;
    uint8_t channels[4] = {0, 0, 0, 255};
    for (size_t i = 0; i * perChannel < n; ++i)
    {
        int value = 0;
        for (size_t k = 0; k < perChannel; ++k)
        {
            const int d = HexDigit(digits[i * perChannel + k]);
            if (d < 0) return false;
            value = value * 16 + d;
        }
        // Multiplying by 17 repeats the digit: 8 becomes 136, which is 0x88.
        channels[i] = static_cast<uint8_t>(perChannel == 1 ? value * 17 : value);
    }
    // Assigned only once every digit has parsed, so a bad one leaves the caller's colour alone.
    color = Color32(channels[0], channels[1], channels[2], channels[3]);
    return true;
}

std::ostream& operator<<(std::ostream& out, const Color& c)
{
    return out << "RGBA(" << c.r << ", " << c.g << ", " << c.b << ", " << c.a << ')';
}

std::ostream& operator<<(std::ostream& out, const Color32& c)
{
    // Without the int conversion the stream would print bytes as characters.
    return out << "RGBA(" << int{c.r} << ", " << int{c.g} << ", " << int{c.b} << ", " << int{c.a} << ')';
}

} // namespace engine
