#include "engine/math/RandomGenerator.h"

#include "engine/math/Mathf.h"

#include <cmath>

namespace engine
{

namespace
{

constexpr uint32_t Rotl(uint32_t x, int k)
{
    return (x << k) | (x >> (32 - k));
}

// SplitMix64 spreads a small seed over the whole state, so nearby seeds give unrelated streams.
uint64_t SplitMix64(uint64_t& x)
{
    uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

constexpr double kTwoPi = 6.283185307179586476925;

} // namespace

void RandomGenerator::InitState(int seed)
{
    uint64_t x = static_cast<uint32_t>(seed);
    const uint64_t a = SplitMix64(x);
    const uint64_t b = SplitMix64(x);
    m_state.s[0] = static_cast<uint32_t>(a);
    m_state.s[1] = static_cast<uint32_t>(a >> 32);
    m_state.s[2] = static_cast<uint32_t>(b);
    m_state.s[3] = static_cast<uint32_t>(b >> 32);
    if ((m_state.s[0] | m_state.s[1] | m_state.s[2] | m_state.s[3]) == 0) m_state.s[0] = 1;
}

void RandomGenerator::set_state(const State& state)
{
    if ((state.s[0] | state.s[1] | state.s[2] | state.s[3]) == 0)
        InitState(0);
    else
        m_state = state;
}

uint32_t RandomGenerator::NextUInt()
{
    uint32_t* s = m_state.s;
    const uint32_t result = Rotl(s[1] * 5u, 7) * 9u;
    const uint32_t t = s[1] << 9;
    s[2] ^= s[0];
    s[3] ^= s[1];
    s[1] ^= s[2];
    s[0] ^= s[3];
    s[2] ^= t;
    s[3] = Rotl(s[3], 11);
    return result;
}

uint32_t RandomGenerator::Below(uint32_t bound)
{
    // Multiply-shift with rejection of the few low products that would bias the result.
    uint64_t product = static_cast<uint64_t>(NextUInt()) * bound;
    uint32_t low = static_cast<uint32_t>(product);
    if (low < bound)
    {
        const uint32_t threshold = (0u - bound) % bound;
        while (low < threshold)
        {
            product = static_cast<uint64_t>(NextUInt()) * bound;
            low = static_cast<uint32_t>(product);
        }
    }
    return static_cast<uint32_t>(product >> 32);
}

double RandomGenerator::UnitOpen()
{
    return (NextUInt() >> 8) * (1.0 / 16777216.0);
}

int RandomGenerator::Range(int a, int b)
{
    if (b <= a) return a;
    const uint32_t span = static_cast<uint32_t>(static_cast<int64_t>(b) - a);
    return static_cast<int>(static_cast<int64_t>(a) + Below(span));
}

float RandomGenerator::Range(float a, float b)
{
    // In double so that even the widest float ranges neither overflow nor leave [a, b].
    const double t = value();
    const float result = static_cast<float>(a + (static_cast<double>(b) - a) * t);
    return Mathf::Clamp(result, Mathf::Min(a, b), Mathf::Max(a, b));
}

float RandomGenerator::value()
{
    // 2^24 + 1 equally likely steps, so that 0 and 1 are both reachable.
    return static_cast<float>(Below((1u << 24) + 1u) * (1.0 / 16777216.0));
}

Vector2 RandomGenerator::insideUnitCircle()
{
    // Rejection keeps the density uniform over the disc.
    for (;;)
    {
        const double x = UnitOpen() * 2.0 - 1.0;
        const double y = UnitOpen() * 2.0 - 1.0;
        if (x * x + y * y <= 1.0) return {static_cast<float>(x), static_cast<float>(y)};
    }
}

Vector3 RandomGenerator::insideUnitSphere()
{
    for (;;)
    {
        const double x = UnitOpen() * 2.0 - 1.0;
        const double y = UnitOpen() * 2.0 - 1.0;
        const double z = UnitOpen() * 2.0 - 1.0;
        if (x * x + y * y + z * z <= 1.0)
            return {static_cast<float>(x), static_cast<float>(y), static_cast<float>(z)};
    }
}

Vector3 RandomGenerator::onUnitSphere()
{
    // Uniform height and longitude give a uniform point on the sphere (Archimedes).
    const double z = UnitOpen() * 2.0 - 1.0;
    const double phi = UnitOpen() * kTwoPi;
    const double r = std::sqrt(1.0 - z * z);
    return {static_cast<float>(r * std::cos(phi)), static_cast<float>(r * std::sin(phi)),
            static_cast<float>(z)};
}

Quaternion RandomGenerator::rotation()
{
    // Shoemake's method: uniform over the unit 3-sphere of quaternions.
    const double u1 = UnitOpen();
    const double u2 = UnitOpen() * kTwoPi;
    const double u3 = UnitOpen() * kTwoPi;
    const double a = std::sqrt(1.0 - u1);
    const double b = std::sqrt(u1);
    return Quaternion(static_cast<float>(a * std::sin(u2)), static_cast<float>(a * std::cos(u2)),
                      static_cast<float>(b * std::sin(u3)), static_cast<float>(b * std::cos(u3)))
        .normalized();
}

} // namespace engine
